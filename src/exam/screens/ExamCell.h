#pragma once

#include "exam/screens/ExamCellModel.h"
#include "platform/ui/table/TableViewCell.h"

#include <optional>

class Label;

// One exam of the exam lists: title, opening and closing times, the pass state and what is
// left of the time to take it.
class ExamCell : public TableViewCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ExamCell)

public:
    explicit ExamCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~ExamCell() override;

    Label *lblName() const { return m_lblName; }
    Label *lblStartTime() const { return m_lblStartTime; }
    Label *lblEndTime() const { return m_lblEndTime; }
    Label *lblStatus() const { return m_lblStatus; }
    Label *lblRestDay() const { return m_lblRestDay; }

    const std::optional<ExamCellModel> &model() const { return m_model; }
    void setModel(const ExamCellModel &model);

    // The row's height for a title: only the title's lines change it.
    double fittingHeight(const QString &examName, double width);

    void layoutSubviews() override;

private:
    void writeTexts();

    Label *m_lblName = nullptr;
    Label *m_lblStartTime = nullptr;
    Label *m_lblEndTime = nullptr;
    Label *m_lblStatus = nullptr;
    Label *m_lblRestDay = nullptr;
    std::optional<ExamCellModel> m_model;
};
