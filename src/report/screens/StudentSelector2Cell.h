/*
 * Declares a plain table row that keeps a shared model and the four labels showing it.
 * setCellModel replaces the model and rewrites the labels in the same call, so the two stay in
 * step.
 */
#pragma once

#include "platform/ui/table/TableViewCell.h"

#include <memory>

class Label;
class StudentSelector2CellModel;

// A row of the course completion list: name, post, courses to learn and courses passed.
class StudentSelector2Cell : public TableViewCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StudentSelector2Cell)

public:
    explicit StudentSelector2Cell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~StudentSelector2Cell() override;

    // Static, so the controller can answer for a row's height without a cell.
    static double heightForData() { return 44; }

    Label *lblName() const { return m_lblName; }
    Label *lblPosition() const { return m_lblPosition; }
    Label *lblNeedStudy() const { return m_lblNeedStudy; }
    Label *lblHasStudy() const { return m_lblHasStudy; }
    // Null until a model is set, and borrowed from the cell, which may drop it at the next
    // setCellModel.
    const StudentSelector2CellModel *cellModel() const { return m_cellModel.get(); }
    void setCellModel(std::shared_ptr<StudentSelector2CellModel> model);

private:
    Label *m_lblName = nullptr;
    Label *m_lblPosition = nullptr;
    Label *m_lblNeedStudy = nullptr;
    Label *m_lblHasStudy = nullptr;
    std::shared_ptr<StudentSelector2CellModel> m_cellModel;
};
