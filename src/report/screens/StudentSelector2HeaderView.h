/*
 * Declares the header view and the delegate interface through which it asks its owner to pick a
 * department. The owner sets itself with setDelegate and writes the department name into the
 * exposed label.
 */
#pragma once

#include "platform/GuardedRef.h"
#include "platform/ui/View.h"

class Button;
class Label;
class StudentSelector2HeaderView;

class StudentSelector2HeaderViewDelegate
{
public:
    virtual ~StudentSelector2HeaderViewDelegate() = default;
    virtual void selectDeptInHeaderView(StudentSelector2HeaderView *headerView) = 0;
};

// The section header of the course completion list: the department shown, the button that
// picks another, and the column titles.
class StudentSelector2HeaderView : public View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StudentSelector2HeaderView)

public:
    // Room for the 60-point strip and the titles, which run from 68 to 98, with 7 points left
    // below.
    static constexpr double height = 105;

    explicit StudentSelector2HeaderView(const QRectF &frame = QRectF(0, 0, 375, height));
    ~StudentSelector2HeaderView() override;

    Label *lblDepartmentName() const { return m_lblDepartmentName; }
    Button *btnSelect() const { return m_btnSelect; }
    StudentSelector2HeaderViewDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(StudentSelector2HeaderViewDelegate *delegate) { m_delegate.reset(delegate); }

    void selectDepartment();

private:
    // Both pointers are set in the constructor and belong to the view tree as subviews.
    Label *m_lblDepartmentName = nullptr;
    Button *m_btnSelect = nullptr;
    GuardedRef<StudentSelector2HeaderViewDelegate> m_delegate;
};
