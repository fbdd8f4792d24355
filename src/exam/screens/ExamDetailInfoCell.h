/*
 * Declares a cell whose value labels sit in a list and are reached by name through fixed
 * positions. The constructor fills that list, so the accessors are valid for the whole life of the
 * cell.
 */
#pragma once

#include "exam/screens/ExamDetailInfoCellModel.h"
#include "platform/ui/table/TableViewCell.h"

#include <optional>

class Label;

// The exam's facts: time allowed, full marks, pass mark, best score, attempts and questions.
class ExamDetailInfoCell final : public TableViewCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ExamDetailInfoCell)

public:
    explicit ExamDetailInfoCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~ExamDetailInfoCell() override;

    View *vDotLine() const { return m_vDotLine; }
    // Each index follows the caption order in the constructor; a wrong one would show a figure
    // beside another fact's caption.
    Label *lblDuration() const { return m_values.at(0); }
    Label *lblTotalScore() const { return m_values.at(1); }
    Label *lblPassScore() const { return m_values.at(2); }
    Label *lblBestScore() const { return m_values.at(3); }
    Label *lblExamCount() const { return m_values.at(4); }
    Label *lblExerciseCount() const { return m_values.at(5); }

    const std::optional<ExamDetailInfoCellModel> &model() const { return m_model; }
    void setModel(const ExamDetailInfoCellModel &model);
    // Measures the current label texts, so call it after setModel.
    double fittingHeight(double width) const;

    void awakeFromNib() override;
    void layoutSubviews() override;

private:
    View *m_vDotLine = nullptr;
    // Runs parallel to m_values: entry i here captions entry i there, and layoutSubviews relies on
    // equal lengths.
    QList<Label *> m_captions;
    QList<Label *> m_values;
    std::optional<ExamDetailInfoCellModel> m_model;
};
