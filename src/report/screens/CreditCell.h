/*
 * Declares a table row that holds an optional copy of its model beside the labels showing it, the
 * labels being filled from that copy on layout.
 */
#pragma once

#include "platform/ui/table/TableViewCell.h"
#include "report/screens/CreditCellModel.h"

#include <optional>

class Label;

// A credits row: the course, its time, and "+n" in green when passed or "未通过" in orange.
class CreditCell : public TableViewCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CreditCell)

public:
    explicit CreditCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~CreditCell() override;

    // Equal to the height of the labels built in the constructor; change both together.
    static double heightForData() { return 38; }

    Label *lblCourseName() const { return m_lblCourseName; }
    Label *lblTime() const { return m_lblTime; }
    Label *lblCredit() const { return m_lblCredit; }

    // Empty until the first setCreditCellModel; the reference points into the cell.
    const std::optional<CreditCellModel> &creditCellModel() const { return m_model; }
    void setCreditCellModel(const CreditCellModel &model);

    void layoutSubviews() override;

private:
    Label *m_lblCourseName = nullptr;
    Label *m_lblTime = nullptr;
    Label *m_lblCredit = nullptr;
    std::optional<CreditCellModel> m_model;
};
