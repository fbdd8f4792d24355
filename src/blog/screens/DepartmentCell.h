#pragma once

#include "core/model/BaseModel.h"
#include "platform/GuardedRef.h"
#include "toolkit/tree/DepartmentObj.h"
#include "toolkit/tree/IndentBaseCell.h"

class Button;
class DepartmentCell;
class ImageView;
class Label;

// Told when the view-staff button of a department row is tapped.
class DepartmentCellDelegate
{
public:
    virtual ~DepartmentCellDelegate() = default;
    virtual void departmentCell(DepartmentCell *cell, const ModelPtr &data) = 0;
};

// A department row of an organisation tree: the expand arrow, the name and an optional
// view-staff button. `data` holds whatever record the screen puts behind the row.
class DepartmentCell : public IndentBaseCell, public DepartmentObjDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DepartmentCell)

public:
    static constexpr double arrowDuration = 0.4;

    explicit DepartmentCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~DepartmentCell() override;

    static double rowHeight() { return 36; }

    ImageView *vIndicator() const { return m_vIndicator; }
    Label *lblDepartmentName() const { return m_lblDepartmentName; }
    Button *btnView() const { return m_btnView; }

    bool expended() const { return m_expended; }
    bool showView() const { return m_showView; }
    void setShowView(bool show);
    // Shows the department's name and follows its opening and closing from now on.
    void showDepartment(const std::shared_ptr<DepartmentObj> &department);
    DepartmentCellDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(DepartmentCellDelegate *delegate) { m_delegate.reset(delegate); }
    ModelPtr data() const { return m_data; }
    void setData(const ModelPtr &data) { m_data = data; }

    // The arrow's turn in degrees as drawn now: 0 open (pointing down), -90 closed.
    double arrowAngle() const;
    // Takes the item's flag and turns the arrow to it.
    void didChangeExpendInDepartmentObj(DepartmentObj *department) override;
    void viewStaff();

    void prepareForReuse() override;

private:
    void setArrowAtOnce();

    ImageView *m_vIndicator = nullptr;
    Label *m_lblDepartmentName = nullptr;
    Button *m_btnView = nullptr;
    bool m_expended = false;
    bool m_showView = false;
    GuardedRef<DepartmentCellDelegate> m_delegate;
    ModelPtr m_data;
};
