/*
 * Declares the table cell for one past result, which keeps its own copy of the values it shows, so
 * a layout pass can fill the labels again at any time.
 */
#pragma once

#include "platform/ui/table/TableViewCell.h"
#include "report/screens/HistoryGradeCellModel.h"

#include <optional>

class Label;

// A grade row: the course in 《》, the score and the time.
class HistoryGradeCell : public TableViewCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HistoryGradeCell)

public:
    explicit HistoryGradeCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~HistoryGradeCell() override;

    // Must cover the label frames: the lower pair ends at 44 + 22 = 66, which leaves 12 points
    // below.
    static double heightForData() { return 78; }

    Label *lblCourseName() const { return m_lblCourseName; }
    Label *lblScore() const { return m_lblScore; }
    Label *lblTime() const { return m_lblTime; }

    const std::optional<HistoryGradeCellModel> &gradeCellModel() const { return m_model; }
    void setGradeCellModel(const HistoryGradeCellModel &model);

    void layoutSubviews() override;

private:
    Label *m_lblCourseName = nullptr;
    Label *m_lblScore = nullptr;
    Label *m_lblTime = nullptr;
    // Empty until the first setGradeCellModel call.
    std::optional<HistoryGradeCellModel> m_model;
};
