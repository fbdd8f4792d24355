/*
 * Declares a tree row that pairs a shared model with the views it fills; setCellModel is the way
 * in for data, and the getters lend out what the cell holds.
 */
#pragma once

#include "toolkit/tree/IndentBaseCell.h"

#include <memory>

class ImageView;
class Label;
class StudentCellModel;

// A staff row of the student tree and of the search results: avatar, name and post.
class StudentCell : public IndentBaseCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StudentCell)

public:
    explicit StudentCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~StudentCell() override;

    // Static, so a table can set its row height before it has a cell.
    static double heightForData() { return 44; }

    ImageView *ivHeader() const { return m_ivHeader; }
    Label *lblName() const { return m_lblName; }
    Label *lblPost() const { return m_lblPost; }
    // Borrowed, and null until a model is set.
    const StudentCellModel *cellModel() const { return m_cellModel.get(); }
    void setCellModel(std::shared_ptr<StudentCellModel> model);

private:
    ImageView *m_ivHeader = nullptr;
    Label *m_lblName = nullptr;
    Label *m_lblPost = nullptr;
    std::shared_ptr<StudentCellModel> m_cellModel;
};
