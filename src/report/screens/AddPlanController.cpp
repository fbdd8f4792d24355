/*
 * A form for one study reminder: a radio group picks the course, a date element picks the time,
 * and saving writes both into the plan and tells the delegate. The chosen course is held as an
 * index into m_arrCourses, and the same index is the option's identifier in the group, so list and
 * options must be rebuilt together. The courses are either the one default course or a list
 * fetched from CourseManager. Table events go to the group first, which forwards the rest here.
 */
#include "report/screens/AddPlanController.h"

#include "core/net/CommonErrorResInfo.h"
#include "core/net/ResponseObject.h"
#include "course/data/CourseManager.h"
#include "platform/VXProgressHUD.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/ui/TapGestureRecognizer.h"
#include "platform/ui/table/KWCellFactory.h"
#include "platform/ui/table/KWMutableTableViewModel.h"
#include "report/data/PlansManager.h"
#include "report/screens/AddPlanControllerDelegate.h"
#include "report/screens/DatePickerFormElement.h"
#include "report/screens/LineObject.h"
#include "report/screens/QZRadioGroup.h"
#include "toolkit/alert/AlertViewTovak.h"
#include "toolkit/list/KWSubtitleCellObject.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QWidget>

AddPlanController::AddPlanController(QObject *parent)
    : TableViewController(TableView::Style::Plain, parent)
{
    setTitle(QStringLiteral("添加学习提醒"));
}

AddPlanController::~AddPlanController() = default;

// Created on first use, so callers never get null; a plan handed in earlier is returned as it is.
PlanModel::Ptr AddPlanController::plan()
{
    if (!m_plan)
        m_plan = PlanModel::create();
    return m_plan;
}

void AddPlanController::viewDidLoad()
{
    TableViewController::viewDidLoad();
    // Noted now, because plan() may create an empty plan later and m_plan alone would no longer
    // tell whether one was handed in.
    m_planPreset = m_plan != nullptr;
    ViewControllerAutoBackBarItem::enableAutoBack(this);
    QPointer<AddPlanController> self(this);
    navigationItem()->setRightBarButtonItem(new BarButtonItem(QStringLiteral("保存"), BarButtonItem::Style::Plain, this,
                                                              [self](BarButtonItem *) {
                                                                  if (self)
                                                                      self->actionSave();
                                                              },
                                                              this));
    auto *tap = new TapGestureRecognizer(this, [self](GestureRecognizer *) {
        if (self)
            self->didTapTableView();
    });
    // Taps still reach the rows below, so the course row can be opened.
    tap->setCancelsTouchesInView(false);
    tableView()->addGestureRecognizer(tap);
    // The order matters: setupTable builds its elements from the index and date set here, and
    // loadCourseData needs the group that setupTable creates.
    setupDefaultCourse(0);
    setupTable();
    loadCourseData();
}

void AddPlanController::setupDefaultCourse(int index)
{
    setCourseSelectedIndex(index);
    // The plan's own time is used only if the plan was there when the view loaded and its date is
    // valid; otherwise the form proposes the current time.
    m_courseFireDate = m_planPreset && m_plan && m_plan->fireDate.isValid() ? m_plan->fireDate : PlansManager::now();
}

void AddPlanController::setCourseSelectedIndex(int index)
{
    m_courseSelectedIndex = index;
    // Before setupTable there is no group; the stored index is passed to it on creation.
    if (m_courseGroup)
        m_courseGroup->setSelectedIdentifier(index);
}

void AddPlanController::setupTable()
{
    m_courseGroup = std::make_shared<QZRadioGroup>(this);
    m_courseGroup->setDelegate(this);
    m_courseGroup->setTitle(QStringLiteral("学习任务"));
    m_courseGroup->setControllerTitle(QStringLiteral("选择学习任务"));
    m_courseGroup->setSelectedIdentifier(m_courseSelectedIndex);

    m_fireDateElement = std::make_shared<DatePickerFormElement>(
        0, QStringLiteral("提醒时间"), m_courseFireDate, KWDatePickerFormElement::DatePickerMode::DateAndTime);
    QPointer<AddPlanController> self(this);
    m_fireDateElement->setDidChangeTarget(this, [self](KWDatePickerFormElementCell *) {
        // The member follows the picker, since saving and checking read m_courseFireDate and not
        // the element.
        if (self && self->m_fireDateElement)
            self->m_courseFireDate = self->m_fireDateElement->date();
    });

    m_cellFactory = new KWCellFactory(this);
    m_model = new KWMutableTableViewModel(m_cellFactory, this);
    m_model->addObject(m_courseGroup);
    m_model->addObject(LineObject::line());
    m_model->addObject(m_fireDateElement);
    m_model->addObject(LineObject::line());

    TableView *table = tableView();
    table->setSeparatorStyle(TableView::SeparatorStyle::None);
    table->setDataSource(m_model);
    // The group handles its own row and passes the rest on to this form.
    m_courseGroup->setForwardDelegate(this);
    table->setDelegate(m_courseGroup.get());
    table->reloadData();
}

void AddPlanController::reloadCourseOptions()
{
    // Nothing to fill until setupTable has run.
    if (!m_courseGroup)
        return;
    m_courseGroup->removeAllOptions();
    // The loop index becomes the identifier, which radioGroupTextForIdentifier and
    // saveFormDataToPlan use to look the course up again.
    for (int i = 0; i < m_arrCourses.size(); ++i)
        m_courseGroup->mapObject(KWSubtitleCellObject::objectWithTitle(m_arrCourses.at(i)->course_name, QString()), i);
    // Set again because the options were just replaced.
    m_courseGroup->setSelectedIdentifier(m_courseSelectedIndex);
    if (m_fireDateElement)
        m_fireDateElement->setDate(m_courseFireDate);
    tableView()->reloadData();
}

void AddPlanController::loadCourseData()
{
    // A fixed course needs no request: it becomes the whole list, at index 0.
    if (m_defaultCourse) {
        m_arrCourses = {m_defaultCourse};
        setupDefaultCourse(0);
        reloadCourseOptions();
        return;
    }
    // The answer can arrive after the screen has been closed; the QPointer is null then.
    QPointer<AddPlanController> self(this);
    CourseManager::shareCourseManager()->fetchCourseScheduleListOnSuc(
        [self](RequestOperation *, const ResponseObject &answer) {
            if (!self)
                return;
            QList<CourseModel::Ptr> courses;
            // An answer that is not an array gives no rows, and checkBeforeSaving then refuses to
            // save for lack of courses.
            for (const QJsonValue &value : answer.json().toArray()) {
                const QJsonObject row = value.toObject();
                auto course = CourseModel::create();
                course->course_id = row.value(QStringLiteral("course_id")).toVariant();
                course->course_name = row.value(QStringLiteral("course_name")).toString();
                courses.append(course);
            }
            int index = 0;
            // No default course existed when the request was sent; this covers one set while it
            // was running.
            if (const CourseModel::Ptr preset = self->m_defaultCourse) {
                for (int i = 0; i < courses.size(); ++i) {
                    // Compared as numbers, so an id held as the text "12" matches the number 12.
                    // Without a match index 0 stays selected.
                    if (courses.at(i)->course_id.toLongLong() == preset->course_id.toLongLong())
                        index = i;
                }
            }
            // The list is replaced first, then the index into it, then the options drawn from
            // both.
            self->m_arrCourses = courses;
            self->setupDefaultCourse(index);
            self->reloadCourseOptions();
        },
        [self](RequestOperation *, const ErrorInfoPtr &error) {
            if (self)
                VXProgressHUD::showErrorNowWithStatus(error ? error->message : QString());
        });
}

// Returns the position of the first equal course, or -1 when the list has none.
int AddPlanController::indexOfCourse(const CourseModel::Ptr &course) const
{
    for (int i = 0; i < m_arrCourses.size(); ++i) {
        if (m_arrCourses.at(i)->isEqual(course.get()))
            return i;
    }
    return -1;
}

void AddPlanController::radioGroupDidSelectIdentifier(KWRadioGroup *radioGroup, int identifier)
{
    // Answers for this form's own group only; the index is read on saving and when the options are
    // rebuilt.
    if (radioGroup == m_courseGroup.get())
        m_courseSelectedIndex = identifier;
}

QString AddPlanController::radioGroupTextForIdentifier(KWRadioGroup *, int identifier)
{
    // The identifier may not fit the list, for instance 0 while no courses are loaded; the text is
    // then empty.
    if (identifier < 0 || identifier >= m_arrCourses.size())
        return {};
    return m_arrCourses.at(identifier)->course_name;
}

std::optional<IndexPath> AddPlanController::willSelectRow(TableView *, const IndexPath &indexPath)
{
    // With a default course there is nothing to choose, and returning no path refuses the
    // selection.
    if (m_defaultCourse)
        return std::nullopt;
    return indexPath;
}

void AddPlanController::didTapTableView()
{
    // Ends editing: the picker gives up the keyboard.
    if (QWidget *focused = QApplication::focusWidget(); focused && view()->isAncestorOf(focused))
        focused->clearFocus();
}

void AddPlanController::saveFormDataToPlan(const PlanModel::Ptr &target)
{
    // Cut to the minute: 10:05:40 is stored as 10:05:00.
    target->fireDate = PlanModel::minuteOf(m_courseFireDate);
    // A course outside the offered list is never taken: the plan keeps its own.
    if (m_courseSelectedIndex < 0 || m_courseSelectedIndex >= m_arrCourses.size())
        return;
    const CourseModel::Ptr course = m_arrCourses.at(m_courseSelectedIndex);
    // The plan gets its own copy, so changes to the course there do not reach the entry in the
    // list.
    target->course = std::make_shared<CourseModel>(*course);
    target->planTitle = course->course_name;
    target->setCourseName(course->course_name);
    // The plan holds the id as decimal text, so the number 12 becomes "12".
    target->setCourseId(QString::number(course->course_id.toLongLong()));
    target->isSynWithServer = false;
    target->type = PlanModel::Personal;
}

// Shows an alert for the first rule that fails and returns false. A time equal to the current one
// passes.
bool AddPlanController::checkBeforeSaving()
{
    if (m_arrCourses.isEmpty()) {
        AlertViewTovak::alert(QStringLiteral("该用户没有课程数据,不能设置学习提醒."));
        return false;
    }
    // The picked time itself counts, not the minute it is cut to.
    if (PlansManager::now() > m_courseFireDate) {
        AlertViewTovak::alert(QStringLiteral("提醒时间不能早于现在日期"));
        return false;
    }
    return true;
}

void AddPlanController::actionSave()
{
    // Takes the focus from a field that is still being edited before the form is read.
    didTapTableView();
    const PlanModel::Ptr target = plan();
    saveFormDataToPlan(target);
    if (!checkBeforeSaving())
        return;
    // The delegate hears of the save only after the check has passed; storing the plan and closing
    // the screen are not done here.
    if (AddPlanControllerDelegate *target2 = delegate())
        target2->addPlanControllerDidSavePlan(this, target);
}

void AddPlanController::autoBackBarItem_actionBack(QObject *)
{
    // Leaving this way writes nothing from the form into the plan.
    if (AddPlanControllerDelegate *target = delegate())
        target->addPlanControllerDidCancel(this);
}
