/*
 * Declares a tree row that keeps a shared model next to pointers to the views showing it. Data
 * enters through setLoginCellModel, which updates both together.
 */
#pragma once

#include "toolkit/tree/IndentBaseCell.h"

#include <memory>

class ImageView;
class Label;
class StaffLoginCellModel;

// An employee row of the latest-login tree: avatar, name, position and the latest login, or
// "未登录" in red.
class StaffLoginCell : public IndentBaseCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StaffLoginCell)

public:
    explicit StaffLoginCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~StaffLoginCell() override;

    // Static, so a height can be given before a cell exists; the constructor sizes its views from
    // it too.
    static double heightForData() { return 65; }

    ImageView *ivHeader() const { return m_ivHeader; }
    Label *lblName() const { return m_lblName; }
    Label *lblPosition() const { return m_lblPosition; }
    Label *lblLoginTime() const { return m_lblLoginTime; }
    // Null until a model is set; the pointer is borrowed and may dangle once the cell takes
    // another model.
    const StaffLoginCellModel *loginCellModel() const { return m_model.get(); }
    void setLoginCellModel(std::shared_ptr<StaffLoginCellModel> model);

private:
    ImageView *m_ivHeader = nullptr;
    Label *m_lblName = nullptr;
    Label *m_lblPosition = nullptr;
    Label *m_lblLoginTime = nullptr;
    std::shared_ptr<StaffLoginCellModel> m_model;
};
