/*
 * Declares a passive two-label table row that holds no record and exposes its labels for the owner
 * to fill.
 */
#pragma once

#include "platform/ui/table/TableViewCell.h"

class Label;

// One fact of a course exam: its label and its value.
class ExamBaseInfoCell final : public TableViewCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ExamBaseInfoCell)

public:
    // Fits the 20-high labels with 10 above and below, and is also the row height
    // ExamBaseInfoController reports.
    static constexpr double kRowHeight = 40;

    explicit ExamBaseInfoCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~ExamBaseInfoCell() override;

    Label *lblInfoTitle() const { return m_lblInfoTitle; }
    Label *lblInfoValue() const { return m_lblInfoValue; }

private:
    Label *m_lblInfoTitle = nullptr;
    Label *m_lblInfoValue = nullptr;
};
