/*
 * Declares the cell for one report figure, which is filled from a row object and keeps only its
 * labels, not the data.
 */
#pragma once

#include "platform/ui/table/IndexPath.h"
#include "platform/ui/table/KWCell.h"
#include "platform/ui/table/TableViewCell.h"

class Label;

// A figure of the monthly report: its label, then the value and unit.
class MonthlyReportCell : public TableViewCell, public KWCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MonthlyReportCell)

public:
    explicit MonthlyReportCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~MonthlyReportCell() override;

    // Static, so the height can be had without creating a cell.
    static double heightForObject(KWCellObject *object, const IndexPath &indexPath, TableView *tableView);

    Label *lblTitle() const { return m_lblTitle; }
    Label *lblValue() const { return m_lblValue; }

    // Accepts any object, null included, and returns true in each case; an unsuitable one just
    // blanks the row.
    bool shouldUpdateCellWithObject(KWCellObject *object) override;

private:
    Label *m_lblTitle = nullptr;
    Label *m_lblValue = nullptr;
};
