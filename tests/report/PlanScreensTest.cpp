/*
 * Runs the add, edit and list screens for learning plans on a test stage, with courses and plans
 * supplied by the development server. In the form tests a FormHost acts as delegate and records
 * the plans handed over, which tells a refused save from an accepted one; in the list tests the
 * list screen opens the forms itself and works on the store. A form test shows the form, waits for
 * its courses, sets time and course, saves, then reads the alert or the recorded plan. Course
 * lists, syncs and removals finish asynchronously, so their results are awaited with waitUntil().
 */
#include "LearningFixture.h"

#include "core/hooks/ScreenHooks.h"
#include "endpoints/CourseDevData.h"
#include "platform/VXProgressHUD.h"
#include "platform/controllers/AlertView.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/ControllerTestSupport.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiTestSupport.h"
#include "platform/ui/table/KWDatePickerFormElementCell.h"
#include "platform/ui/table/KWRadioGroupController.h"
#include "platform/ui/table/TableView.h"
#include "report/data/PlansManager.h"
#include "report/screens/AddPlanController.h"
#include "report/screens/EditPlanController.h"
#include "report/screens/LearningPlanCell.h"
#include "report/screens/LearningPlanController.h"
#include "report/screens/QZRadioGroup.h"
#include "report/screens/QZRadioGroupController.h"
#include "toolkit/alert/AlertViewBlock.h"

#include <QDateTimeEdit>

#include <gtest/gtest.h>

namespace {

// Records what the forms hand over.
class FormHost final : public EditPlanControllerDelegate
{
public:
    QList<PlanModel::Ptr> saved;
    QList<PlanModel::Ptr> edited;
    QList<PlanModel::Ptr> deleted;
    int cancels = 0;

    void addPlanControllerDidSavePlan(AddPlanController *, const PlanModel::Ptr &plan) override { saved.append(plan); }
    void addPlanControllerDidCancel(AddPlanController *) override { ++cancels; }
    void editPlanControllerDidSave(EditPlanController *, const PlanModel::Ptr &plan) override { edited.append(plan); }
    void editPlanControllerDidCancel(EditPlanController *) override { ++cancels; }
    void editPlanControllerDidDelete(EditPlanController *, const PlanModel::Ptr &plan) override
    {
        deleted.append(plan);
    }
};

class PlanScreens : public LearningTest
{
protected:
    // Shows the form in a navigation stack and waits for its course list.
    void show(AddPlanController *form, bool expectCourses = true)
    {
        stage.setRoot(new NavigationController(form));
        stage.settle();
        // expectCourses is false where the list stays empty, since waiting for courses would then
        // end in a timeout failure.
        if (expectCourses) {
            ASSERT_TRUE(waitUntil([form] { return !form->arrCourses().isEmpty(); }));
        }
    }

    // Reloads the table first so that the row is built from the form's present selection. An empty
    // result means either that there is no cell or that the row shows no course.
    QString courseRowText(AddPlanController *form)
    {
        form->tableView()->reloadData();
        TableViewCell *cell = form->tableView()->cellForRow(IndexPath{0, 0});
        return cell ? cell->detailTextLabel()->text() : QString();
    }

    // Row 2 holds the date picker. The result is null if the cell is missing or of another kind,
    // so callers check it before use.
    QDateTimeEdit *picker(AddPlanController *form)
    {
        auto *cell = qobject_cast<KWDatePickerFormElementCell *>(form->tableView()->cellForRow(IndexPath{0, 2}));
        return cell ? cell->datePicker() : nullptr;
    }

    // The message is read before closeAlerts() takes the alert down, which also clears the way for
    // the next onlyAlert(). A null alert gives an empty string, which fails the comparison with an
    // expected message.
    QString alertMessage()
    {
        AlertView *alert = onlyAlert();
        const QString message = alert ? alert->message() : QString();
        closeAlerts();
        return message;
    }

    ControllerTest::Stage stage;
    FormHost host;
};

} // namespace

TEST_F(PlanScreens, TheAddFormRefusesAPastTimeAndCutsTheMinute)
{
    auto *form = new AddPlanController;
    form->setDelegate(&host);
    show(form);
    EXPECT_EQ(form->title(), QStringLiteral("添加学习提醒"));
    EXPECT_EQ(form->arrCourses().size(), 5);
    EXPECT_EQ(courseRowText(form), QStringLiteral("高效沟通技巧"));

    // Through the picker, as the user sets it: a few seconds before now.
    QDateTimeEdit *edit = picker(form);
    ASSERT_TRUE(edit);
    // The picker's format has to show seconds here, because the times tried lie just five seconds
    // either side of now.
    edit->setDisplayFormat(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    edit->setDateTime(now.addSecs(-5));
    EXPECT_EQ(form->courseFireDate(), now.addSecs(-5));
    form->navigationItem()->rightBarButtonItem()->trigger();
    EXPECT_EQ(alertMessage(), QStringLiteral("提醒时间不能早于现在日期"));
    EXPECT_TRUE(host.saved.isEmpty());

    // A few seconds after now, on the third course: stored cut to the minute.
    form->courseGroup()->chooseIdentifier(2);
    edit->setDateTime(now.addSecs(5));
    form->navigationItem()->rightBarButtonItem()->trigger();
    ASSERT_EQ(host.saved.size(), 1);
    const PlanModel::Ptr plan = host.saved.first();
    // With the clock 20 seconds into its minute, now plus 5 seconds is second 25 and is cut to
    // second 0, which is earlier than now. The save passed, so the check against now has to run on
    // the uncut time.
    EXPECT_EQ(plan->fireDate, PlanModel::minuteOf(now));
    EXPECT_EQ(plan->planTitle, QStringLiteral("团队协作与领导力"));
    EXPECT_EQ(plan->courseIdText(), QStringLiteral("103"));
    EXPECT_EQ(plan->type, PlanModel::Personal);
    EXPECT_FALSE(plan->isSynWithServer);
    EXPECT_EQ(courseRowText(form), QStringLiteral("团队协作与领导力"));
    stage.window()->screenshot().save(UiTest::screenFile(QStringLiteral("plan_add_form.png")));
}

TEST_F(PlanScreens, TheCourseRowOpensItsChoicesWithTheBackButton)
{
    auto *form = new AddPlanController;
    form->setDelegate(&host);
    show(form);
    TableViewCell *row = form->tableView()->cellForRow(IndexPath{0, 0});
    ASSERT_TRUE(row);
    row->tap();
    stage.settle();
    auto *choices = qobject_cast<QZRadioGroupController *>(form->navigationController()->topViewController());
    ASSERT_TRUE(choices);
    EXPECT_EQ(choices->title(), QStringLiteral("选择学习任务"));
    EXPECT_TRUE(choices->navigationItem()->leftBarButtonItem()) << "the app's back button";
    ASSERT_EQ(choices->tableView()->numberOfRows(0), 5);
    // The first course is the form's default, so its row carries the checkmark before anything is
    // chosen.
    EXPECT_EQ(choices->tableView()->cellForRow(IndexPath{0, 0})->accessoryType(),
              TableViewCell::AccessoryType::Checkmark);
    choices->tableView()->cellForRow(IndexPath{0, 3})->tap();
    stage.settle();
    EXPECT_EQ(form->courseSelectedIndex(), 3);
    EXPECT_EQ(courseRowText(form), QStringLiteral("客户服务礼仪"));
}

TEST_F(PlanScreens, WithoutCoursesSavingSaysSoEvenForAPastTime)
{
    logout(li);
    loggedIn(QStringLiteral("T02"), QStringLiteral("wang"), QStringLiteral("654321"));
    auto *form = new AddPlanController;
    form->setDelegate(&host);
    show(form, false);
    // The course list stays empty with or without an answer, so the request count shows that the
    // fetch was made, and settle() lets the form take in the result.
    ASSERT_TRUE(waitUntil([&] { return trainingCount(QStringLiteral("course/getTrainingCourse")) > 0; }));
    stage.settle();
    // An hour in the past would be refused too; the message about missing courses proves that this
    // check comes first.
    form->setCourseFireDate(now.addSecs(-3600));
    form->actionSave();
    EXPECT_EQ(alertMessage(), QStringLiteral("该用户没有课程数据,不能设置学习提醒."));
    EXPECT_TRUE(host.saved.isEmpty());
}

TEST_F(PlanScreens, ACourseListFailureShowsItsMessage)
{
    CourseDevData::of(server()).setFault(QStringLiteral("course/getTrainingCourse"), CourseDevData::FaultKind::ServerError);
    // Cleared before the form loads, because an error box counted earlier would end the wait below
    // at once.
    VXProgressHUD::resetRecord();
    auto *form = new AddPlanController;
    form->setDelegate(&host);
    show(form, false);
    ASSERT_TRUE(waitUntil([] { return VXProgressHUD::errorBoxCount() > 0; }));
    EXPECT_EQ(VXProgressHUD::lastErrorStatus(), QStringLiteral("服务器内部错误"));
    // A valid time leaves the missing course list as the one reason to refuse.
    form->setCourseFireDate(now.addSecs(600));
    form->actionSave();
    EXPECT_EQ(alertMessage(), QStringLiteral("该用户没有课程数据,不能设置学习提醒."));
}

TEST_F(PlanScreens, TheEditFormChangesTheStoredPlanOnlyWhenTheChecksPass)
{
    const PlanModel::Ptr plan = userPlan(120, 104, QStringLiteral("客户服务礼仪"));
    store()->addPlan(plan);
    auto *form = EditPlanController::loadFromSB();
    form->setPlan(plan);
    form->setDelegate(&host);
    stage.setRoot(new NavigationController(form));
    stage.settle();
    EXPECT_EQ(form->courseSelectedIndex(), 0) << "option 0 until the list arrives";
    ASSERT_TRUE(waitUntil([form] { return !form->arrCourses().isEmpty(); }));
    EXPECT_EQ(form->courseSelectedIndex(), 3) << "the plan's course, by name";
    EXPECT_EQ(form->courseFireDate(), plan->fireDate);
    stage.window()->screenshot().save(UiTest::screenFile(QStringLiteral("plan_edit_form.png")));

    const QDateTime before = plan->fireDate;
    // Course and time are both changed before the refused save, so a form that wrote the course
    // before checking the time would be caught by the course id below.
    form->courseGroup()->chooseIdentifier(1);
    form->setCourseFireDate(now.addSecs(-60));
    form->actionSave();
    EXPECT_EQ(alertMessage(), QStringLiteral("提醒时间不能早于现在日期"));
    EXPECT_EQ(plan->fireDate, before) << "a refused save leaves the stored plan alone";
    EXPECT_EQ(plan->courseIdText(), QStringLiteral("104"));

    // Course 1 is still chosen from the refused attempt, so the accepted save stores id 102
    // together with the new time.
    form->setCourseFireDate(now.addSecs(3 * 3600));
    form->actionSave();
    ASSERT_EQ(host.edited.size(), 1);
    EXPECT_EQ(host.edited.first(), plan) << "the store's own record";
    EXPECT_EQ(plan->courseIdText(), QStringLiteral("102"));
    EXPECT_EQ(plan->fireDate, PlanModel::minuteOf(now.addSecs(3 * 3600)));

    form->actionDelete();
    AlertView *confirm = onlyAlert();
    ASSERT_TRUE(confirm);
    EXPECT_EQ(confirm->title(), QStringLiteral("提示"));
    EXPECT_EQ(confirm->message(), QStringLiteral("确定删除该条学习计划？"));
    AlertViewBlock::alertViewDidDismissWithButtonIndex(confirm, 1);
    confirm->dismissQuietly(false);
    // The form asks its delegate to delete; the host records the request and leaves the store
    // untouched.
    EXPECT_EQ(host.deleted, QList<PlanModel::Ptr>{plan});
}

TEST_F(PlanScreens, APlanWhoseCourseIsNotOfferedKeepsIt)
{
    // The courses offered do not include 999, while the time, two hours ahead, passes its check,
    // so the course is the one unusual thing here.
    const PlanModel::Ptr plan = userPlan(120, 999, QStringLiteral("已下架课程"));
    auto *form = EditPlanController::loadFromSB();
    form->setPlan(plan);
    form->setDelegate(&host);
    stage.setRoot(new NavigationController(form));
    stage.settle();
    ASSERT_TRUE(waitUntil([form] { return !form->arrCourses().isEmpty(); }));
    // No option matches, so the selection is empty and not the default 0, which would swap the
    // plan to the first course on saving.
    EXPECT_EQ(form->courseSelectedIndex(), KWRadioGroup::kNoSelection);
    EXPECT_EQ(courseRowText(form), QString());
    form->actionSave();
    ASSERT_EQ(host.edited.size(), 1);
    EXPECT_EQ(plan->courseIdText(), QStringLiteral("999"));
    EXPECT_EQ(plan->planTitle, QStringLiteral("已下架课程"));
}

TEST_F(PlanScreens, TheListShowsPlansEarliestFirstAndLeadsToTheFormsAndTheCourse)
{
    // 14400 minutes, or ten days, put this plan behind the pushed ones, so it is expected in the
    // last row.
    const PlanModel::Ptr later = userPlan(24 * 60 * 10, 105, QStringLiteral("项目管理基础"));
    store()->addPlan(later);
    ModelPtr opened;
    // The hook keeps the course it is asked to open and returns null in place of a screen, so the
    // list stays on top.
    ScreenHooks::shared().courseDetail = [&opened](const ModelPtr &course) -> ViewController * {
        opened = course;
        return nullptr;
    };
    auto *list = LearningPlanController::loadFromSB();
    stage.setRoot(new NavigationController(list));
    stage.settle();
    EXPECT_EQ(list->title(), QStringLiteral("学习提醒"));
    // The pushed plans come with the lists of the sync and of the screen; the second list
    // withdraws one of them. Those of unknown kinds come too.
    // (On a loaded machine the two lists can take a while; a further sync changes nothing.)
    ASSERT_TRUE(waitUntil([&] { return learning().listCalls.value(10001) >= 2 && store()->countOfPlan() == 4; }, 20000))
        << learning().listCalls.value(10001) << " lists, " << store()->countOfPlan() << " plans";
    // Whichever list comes last, the sync's or the screen's own, the screen shows what it
    // merged, without being opened again.
    ASSERT_TRUE(waitUntil([&] { return list->tableView()->numberOfRows(0) == 4; }));
    stage.settle();
    // Four rows: the plan added above and the three pushed plans that are not withdrawn. The
    // pushed plan for course 101 fires first.
    auto *first = qobject_cast<LearningPlanCell *>(list->tableView()->cellForRow(IndexPath{0, 0}));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->lblPlanTitle()->text(), QStringLiteral("高效沟通技巧"));
    auto *last = qobject_cast<LearningPlanCell *>(list->tableView()->cellForRow(IndexPath{0, 3}));
    ASSERT_TRUE(last);
    EXPECT_EQ(last->lblPlanTitle()->text(), QStringLiteral("项目管理基础"));
    EXPECT_EQ(last->lblPlanTimeStamp()->text(), later->fireDate.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")));
    stage.window()->screenshot().save(UiTest::screenFile(QStringLiteral("plan_list.png")));

    // A pushed plan offers only "立即学习", which opens its course.
    first->tap();
    AlertView *pushed = onlyAlert();
    ASSERT_TRUE(pushed);
    EXPECT_EQ(pushed->numberOfButtons(), 2);
    EXPECT_EQ(pushed->buttonTitleAtIndex(1), QStringLiteral("立即学习"));
    // Index 1 is the button just checked. The course opens asynchronously, hence the wait before
    // opened is read.
    AlertViewBlock::alertViewDidDismissWithButtonIndex(pushed, 1);
    closeAlerts();
    ASSERT_TRUE(waitUntil([&] { return opened != nullptr; }));
    EXPECT_EQ(opened->value(QStringLiteral("course_id")).toLongLong(), 101);

    // A plan of an unknown type shows no alert.
    for (int row = 0; row < int(store()->countOfPlan()); ++row) {
        const PlanModel::Ptr plan = store()->planAtIndex(row);
        // Type 0 is what a kind outside the known ones is read as, so rows of other types are
        // passed over.
        if (plan->type != 0)
            continue;
        list->tableView()->cellForRow(IndexPath{0, row})->tap();
        EXPECT_TRUE(AlertView::visibleAlerts().isEmpty());
    }

    // A plan of the user's offers both; "调整计划" pushes the edit form on this plan. The list
    // may have laid its rows out again since (the return from the course reloads it), so the
    // plan's row is looked up anew rather than through a cell that may show another plan now.
    qsizetype laterRow = -1;
    for (int row = 0; row < int(store()->countOfPlan()); ++row) {
        if (store()->planAtIndex(row) == later)
            laterRow = row;
    }
    ASSERT_GE(laterRow, 0);
    list->tableView()->cellForRow(IndexPath{0, int(laterRow)})->tap();
    AlertView *own = onlyAlert();
    ASSERT_TRUE(own);
    EXPECT_EQ(own->message(), QStringLiteral("项目管理基础"));
    // For a plan of the user's the edit button takes index 1 and moves the course button to 2, so
    // a handler must know the plan's kind before it reads the index.
    EXPECT_EQ(own->buttonTitleAtIndex(1), QStringLiteral("调整计划"));
    EXPECT_EQ(own->buttonTitleAtIndex(2), QStringLiteral("立即学习"));
    AlertViewBlock::alertViewDidDismissWithButtonIndex(own, 0 + 1);
    closeAlerts();
    stage.settle();
    auto *form = qobject_cast<EditPlanController *>(list->navigationController()->topViewController());
    ASSERT_TRUE(form);
    EXPECT_EQ(form->plan(), later);

    // Deleting pops the form at once; the row goes when the removal has run.
    list->editPlanControllerDidDelete(form, later);
    stage.settle();
    EXPECT_EQ(list->navigationController()->topViewController(), list);
    ASSERT_TRUE(waitUntil([&] { return list->tableView()->numberOfRows(0) == 3; }));
    // On a busy machine the sync may already have taken the deletion up by now.
    const QStringList queued = queueIds();
    EXPECT_TRUE(queued.isEmpty() || queued == QStringList{later->identifier}) << queued.join(u',').toStdString();
    ASSERT_TRUE(waitUntil([&] { return queueIds().isEmpty(); })) << "the sync took the deletion up";
}

TEST_F(PlanScreens, AnEmptyListSaysSoAndExpiredPlansLeaveOnAPlanChange)
{
    // Marks the user as already seeded, which keeps the pushed plans out and leaves the list to
    // the plan added here.
    learning().seeded.insert(10001, true);
    // Fires at the start of the next minute, 40 seconds from now, so the jump of 120 seconds below
    // makes it expired.
    const PlanModel::Ptr soon = userPlan(1);
    store()->addPlan(soon);
    auto *list = LearningPlanController::loadFromSB();
    stage.setRoot(new NavigationController(list));
    stage.settle();
    ASSERT_TRUE(waitUntil([&] { return soon->isSynWithServer; }));
    EXPECT_EQ(list->tableView()->numberOfRows(0), 1);

    now = now.addSecs(120);
    PlansManager::postPlanChangeNotification();
    // Checked without settling, so the list has to handle the notification before the call
    // returns.
    EXPECT_EQ(list->tableView()->numberOfRows(0), 0);
    stage.settle();
    Label *hint = nullptr;
    for (Label *label : list->tableView()->findChildren<Label *>()) {
        // isVisibleTo() asks about the label and its parents up to the table, so the hint counts
        // even if the window itself is not shown.
        if (label->text() == QStringLiteral("暂无学习计划") && label->isVisibleTo(list->tableView()))
            hint = label;
    }
    EXPECT_TRUE(hint) << "the empty hint shows";
}

TEST_F(PlanScreens, SavingFromTheAddFormStoresSchedulesAndUploads)
{
    learning().seeded.insert(10001, true);
    auto *list = LearningPlanController::loadFromSB();
    stage.setRoot(new NavigationController(list));
    stage.settle();
    list->navigationItem()->rightBarButtonItem()->trigger();
    stage.settle();
    auto *navigation = qobject_cast<NavigationController *>(list->presentedViewController());
    ASSERT_TRUE(navigation);
    auto *form = qobject_cast<AddPlanController *>(navigation->topViewController());
    ASSERT_TRUE(form);
    ASSERT_TRUE(waitUntil([form] { return !form->arrCourses().isEmpty(); }));
    form->setCourseFireDate(now.addSecs(3600));
    form->actionSave();
    stage.settle();
    EXPECT_FALSE(list->presentedViewController());
    EXPECT_EQ(list->tableView()->numberOfRows(0), 1);
    // The local reminder exists without waiting for the server; the upload comes through later.
    EXPECT_EQ(reminderIds().size(), 1);
    ASSERT_TRUE(waitUntil([&] { return serverIds().size() == 1; }));
}
