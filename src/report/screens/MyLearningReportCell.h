#pragma once

#include "platform/ui/table/TableViewCell.h"

class Label;

// A row of a learner's report: a title that wraps within 200 points and its content beside
// it, with a separator line at the bottom.
class MyLearningReportCell : public TableViewCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MyLearningReportCell)

public:
    static constexpr double titleWidth = 200;

    explicit MyLearningReportCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~MyLearningReportCell() override;

    Label *lblTitle() const { return m_lblTitle; }
    Label *lblContent() const { return m_lblContent; }
    View *vLine() const { return m_vLine; }

    void setupCellWithTitle(const QString &title, const QString &content);
    void hideBottomLine(bool hide);

    // The height of a text in the title's font wrapped at any character within 200 points.
    static double titleHeight(const QString &text);

private:
    Label *m_lblTitle = nullptr;
    Label *m_lblContent = nullptr;
    View *m_vLine = nullptr;
};
