#pragma once

#include "course/data/records/CourseModel.h"
#include "platform/GuardedRef.h"
#include "platform/ui/table/KWRadioGroupDelegate.h"
#include "platform/ui/table/TableViewController.h"
#include "report/data/PlanModel.h"
#include "toolkit/controller/ViewControllerAutoBackBarItem.h"

#include <QDateTime>
#include <QList>

#include <memory>

class AddPlanControllerDelegate;
class AlertView;
class CourseManager;
class DatePickerFormElement;
class KWCellFactory;
class KWMutableTableViewModel;
class QZRadioGroup;

// The form that sets a learning plan's course and reminder minute: a course row that opens
// the user's scheduled courses, and a date-and-time row. "保存" hands the plan to the
// delegate once the checks pass; the back button cancels.
class AddPlanController : public TableViewController, public KWRadioGroupDelegate, public AutoBackScreen
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AddPlanController)

public:
    explicit AddPlanController(QObject *parent = nullptr);
    ~AddPlanController() override;

    AddPlanControllerDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(AddPlanControllerDelegate *delegate) { m_delegate = GuardedRef<AddPlanControllerDelegate>(delegate); }

    // The plan the form fills; a new one is made on first use when the opener set none.
    PlanModel::Ptr plan();
    void setPlan(const PlanModel::Ptr &plan) { m_plan = plan; }
    // An optional preset: the only course offered, and no row can be chosen.
    CourseModel::Ptr defaultCourse() const { return m_defaultCourse; }
    void setDefaultCourse(const CourseModel::Ptr &course) { m_defaultCourse = course; }

    QZRadioGroup *courseGroup() const { return m_courseGroup.get(); }
    DatePickerFormElement *fireDateElement() const { return m_fireDateElement.get(); }
    const QList<CourseModel::Ptr> &arrCourses() const { return m_arrCourses; }
    int courseSelectedIndex() const { return m_courseSelectedIndex; }
    void setCourseSelectedIndex(int index);
    QDateTime courseFireDate() const { return m_courseFireDate; }
    void setCourseFireDate(const QDateTime &date) { m_courseFireDate = date; }

    // The checks, then the delegate. Public: the "保存" button calls it.
    virtual void actionSave();

    void radioGroupDidSelectIdentifier(KWRadioGroup *radioGroup, int identifier) override;
    QString radioGroupTextForIdentifier(KWRadioGroup *radioGroup, int identifier) override;
    std::optional<IndexPath> willSelectRow(TableView *tableView, const IndexPath &indexPath) override;
    void autoBackBarItem_actionBack(QObject *sender) override;

protected:
    void viewDidLoad() override;

    virtual void setupDefaultCourse(int index);
    // Writes the form into `target`: the minute, and the chosen course when one is offered.
    void saveFormDataToPlan(const PlanModel::Ptr &target);
    // Whether the form may be saved; shows the alert that says why not.
    bool checkBeforeSaving();
    void loadCourseData();
    void didTapTableView();
    // Whether the plan was set before the view loaded (an edit, or a preset plan).
    bool planPreset() const { return m_planPreset; }
    // The index of the course in the offered list, by name; -1 when it is not there.
    int indexOfCourse(const CourseModel::Ptr &course) const;

    PlanModel::Ptr m_plan;

private:
    void setupTable();
    void reloadCourseOptions();

    GuardedRef<AddPlanControllerDelegate> m_delegate;
    CourseModel::Ptr m_defaultCourse;
    std::shared_ptr<QZRadioGroup> m_courseGroup;
    std::shared_ptr<DatePickerFormElement> m_fireDateElement;
    KWMutableTableViewModel *m_model = nullptr;
    KWCellFactory *m_cellFactory = nullptr;
    QList<CourseModel::Ptr> m_arrCourses;
    int m_courseSelectedIndex = 0;
    QDateTime m_courseFireDate;
    bool m_planPreset = false;
};
