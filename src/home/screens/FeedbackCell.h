#pragma once

#include "toolkit/list/CalculateHeightCell.h"

class ImageView;
class Label;

// A feedback: its text in full, whether it was handled ("已处理" green, "未处理" orange) and
// when it was sent; the row is as high as its text makes it.
class FeedbackCell : public CalculateHeightCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FeedbackCell)

public:
    explicit FeedbackCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~FeedbackCell() override;

    void updateCellWithObject(KWCellObject *object) override;

    Label *lblContent() const { return m_lblContent; }
    Label *lblStatus() const { return m_lblStatus; }
    Label *lblTime() const { return m_lblTime; }
    View *vLine() const { return m_vLine; }
    ImageView *ivArrow() const { return m_ivArrow; }

protected:
    double calculatedContentHeightFromSubviewFrames() override;

private:
    Label *m_lblContent = nullptr;
    Label *m_lblStatus = nullptr;
    Label *m_lblTime = nullptr;
    View *m_vLine = nullptr;
    ImageView *m_ivArrow = nullptr;
};
