/*
 * Declares a table row that keeps its own copy of the slot it shows. The table's owner passes a
 * model in for each row, and the labels are updated at once rather than at the next layout.
 */
#pragma once

#include "platform/ui/table/TableViewCell.h"
#include "training/screens/TrainingSignHistoryCellModel.h"

class Label;

// One slot of the sign-in record: its window and "已签到" or "缺勤".
class TrainingSignHistoryCell : public TableViewCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TrainingSignHistoryCell)

public:
    static constexpr double rowHeight = 65;

    explicit TrainingSignHistoryCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~TrainingSignHistoryCell() override;

    // Refers to the cell's own copy, so its content changes with the next setModel.
    const TrainingSignHistoryCellModel &model() const { return m_model; }
    void setModel(const TrainingSignHistoryCellModel &model);

    Label *lblTime() const { return m_lblTime; }
    Label *lblStatus() const { return m_lblStatus; }

private:
    // Until setModel is called it holds invalid times and status 0.
    TrainingSignHistoryCellModel m_model;
    Label *m_lblTime = nullptr;
    Label *m_lblStatus = nullptr;
};
