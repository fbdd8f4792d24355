/*
 * Feeds push and local notification payloads to NotificationRouter and checks which screen it
 * presents, which hooks it calls and what badge number it sets. The fixture puts a home screen in
 * a test window, makes a user current and fills the global hooks with lambdas that record their
 * arguments and return logging screens. A test sends a payload and then calls presented(), which
 * settles the stage and looks at what the home screen is showing. Hooks, current user and call
 * records are process-wide, so SetUp starts them afresh before each test.
 */
#include "RoutingModels.h"
#include "common/TestSupport.h"
#include "platform/controllers/ControllerTestSupport.h"

#include "core/hooks/CourseHooks.h"
#include "core/hooks/PlanHooks.h"
#include "core/hooks/ScreenHooks.h"
#include "core/net/CommonErrorResInfo.h"
#include "core/routing/NotificationRouter.h"
#include "core/session/SessionHooks.h"
#include "core/session/UserModel.h"
#include "platform/NotificationCenter.h"
#include "platform/PravixClient.h"
#include "platform/VXProgressHUD.h"
#include "platform/controllers/AlertView.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/ui/Application.h"
#include "platform/ui/Control.h"
#include "toolkit/alert/AlertViewHook.h"

#include <gtest/gtest.h>

using ControllerTest::LoggingScreen;
using ControllerTest::Stage;
using Router = NotificationRouter::AppState;

namespace {

class Routing : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The plan test reads AlertViewHook::lastShownAlert(), so the hook is on before any
        // payload is routed.
        AlertViewHook::enableHook();
        stage = std::make_unique<Stage>();
        home = new LoggingScreen(QStringLiteral("home"), &log);
        stage->setRoot(home);
        // The router gets no window or controller as an argument; the stage's window becomes the
        // application's delegate window instead.
        Application::shared()->setDelegateWindow(stage->window());
        stage->settle();

        // A push is dropped when nobody is logged in, so the tests begin with a current user.
        auto user = UserModel::create();
        user->username = QStringLiteral("li");
        user->setTicket(QStringLiteral("ticket"));
        UserModel::setCurrentUser(user);

        // Assigning an empty value drops whatever an earlier test installed. Hooks not set again
        // below stay empty, which PushesThatOpenNothing relies on for its missing screen.
        ScreenHooks::shared() = {};
        CourseHooks::shared() = {};
        PlanHooks::shared() = {};
        SessionHooks::shared() = {};
        SessionHooks::shared().setApplicationIconBadgeNumber = [this](qint64 n) { badges.append(n); };
        ScreenHooks::shared().courseList = [this](int type) {
            listTypes.append(type);
            return new LoggingScreen(QStringLiteral("list"), &log);
        };
        ScreenHooks::shared().announcementDetail = [this](qint64 id) {
            announcementIds.append(id);
            return new LoggingScreen(QStringLiteral("announcement"), &log);
        };
        ScreenHooks::shared().courseDetail = [this](const ModelPtr &course) {
            openedCourses.append(course);
            return new LoggingScreen(QStringLiteral("course"), &log);
        };
        // Cleared at the end of the setup, so that a test can compare the whole call list with
        // what its own push caused.
        PravixClient::shared()->clearCalls();
        VXProgressHUD::resetRecord();
    }
    void TearDown() override
    {
        // A test that stopped early can leave its alert up; it is closed while the stage still
        // exists.
        for (AlertView *alert : AlertView::visibleAlerts())
            alert->dismissQuietly(false);
        UserModel::setCurrentUser(nullptr);
        // These lambdas capture the fixture, so they are removed before it is destroyed.
        ScreenHooks::shared() = {};
        CourseHooks::shared() = {};
        PlanHooks::shared() = {};
        SessionHooks::shared() = {};
        stage.reset();
    }

    // Returns the top screen of the navigation controller that home presents, after letting the
    // stage settle. The result is null when nothing is presented, and also when the presented
    // controller is not a navigation controller, because qobject_cast gives null in both cases.
    ViewController *presented()
    {
        stage->settle();
        auto *navigation = qobject_cast<NavigationController *>(home->presentedViewController());
        return navigation ? navigation->topViewController() : nullptr;
    }

    // The screens hold a pointer to this list, so it is declared ahead of the stage and outlives
    // it.
    QStringList log;
    std::unique_ptr<Stage> stage;
    LoggingScreen *home = nullptr;
    // Numbers in the order they were set; a test compares the sequence, so one extra badge call
    // makes it fail.
    QList<qint64> badges;
    QList<int> listTypes;
    QList<qint64> announcementIds;
    ModelList openedCourses;
};

// Builds a push payload. With no id, module_id is left out of the map altogether instead of being
// stored as an empty value.
QVariantMap push(const QString &module, const QVariant &id = {})
{
    QVariantMap payload{{QStringLiteral("module"), module}};
    if (id.isValid())
        payload.insert(QStringLiteral("module_id"), id);
    return payload;
}

} // namespace

// Inactive is the state in which a push counts as tapped. The list comes up inside its own
// navigation controller, and the custom view of its left bar item is the control that closes it.
TEST_F(Routing, ATappedPushOpensItsScreenModallyWithACloseButton)
{
    NotificationRouter::didReceiveRemoteNotification(push(QStringLiteral("coursetraining")), Router::Inactive);
    ViewController *list = presented();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->title(), QStringLiteral("待学课程"));
    // One entry of 0 shows that the list screen was built once, with type 0.
    EXPECT_EQ(listTypes, QList<int>{0});
    EXPECT_TRUE(list->hidesBottomBarWhenPushed());
    EXPECT_EQ(badges, QList<qint64>{0});
    EXPECT_EQ(PravixClient::shared()->callNames(), (QStringList{"setAutoAlert", "handleRemoteNotification"}));

    BarButtonItem *close = list->navigationItem()->leftBarButtonItem();
    ASSERT_TRUE(close);
    auto *button = qobject_cast<Control *>(close->customView());
    ASSERT_TRUE(button);
    // Sends the touch event directly to the control; the stage must settle before the dismissal
    // can be checked.
    button->sendActionsForControlEvents(Control::TouchUpInside);
    stage->settle();
    EXPECT_FALSE(home->presentedViewController());
}

// Four pushes go out one after another and a single check at the end covers them, since any one
// that opened a screen would leave it presented.
TEST_F(Routing, PushesThatOpenNothing)
{
    NotificationRouter::didReceiveRemoteNotification(push(QStringLiteral("coursetraining")), Router::Active);
    NotificationRouter::didReceiveRemoteNotification(push(QStringLiteral("Announcement"), 3), Router::Inactive);
    NotificationRouter::didReceiveRemoteNotification(push(QStringLiteral("unknown")), Router::Inactive);
    NotificationRouter::didReceiveRemoteNotification(push(QStringLiteral("welfare")), Router::Inactive);
    EXPECT_FALSE(presented()) << "in front, a wrong letter case, an unknown module, a missing screen";

    UserModel::setCurrentUser(nullptr);
    // Handled pushes leave calls in the client's record, so it is emptied before checking that a
    // push without a user adds none.
    PravixClient::shared()->clearCalls();
    NotificationRouter::didReceiveRemoteNotification(push(QStringLiteral("coursetraining")), Router::Inactive);
    EXPECT_TRUE(PravixClient::shared()->calls().isEmpty()) << "dropped without a logged-in user";
}

TEST_F(Routing, AnnouncementIdsReadAsIntegers)
{
    // Text "12" gives 12, 12.7 is cut to 12 and not rounded to 13, and "abc" gives 0. The invalid
    // variant makes push() omit module_id, which also reads as 0; the screen opens in each case.
    const QList<std::pair<QVariant, qint64>> cases = {{QStringLiteral("12"), 12}, {12.7, 12}, {QStringLiteral("abc"), 0}, {QVariant(), 0}};
    for (const auto &[id, expected] : cases) {
        // Emptied per case, so a size of 1 means that this push built one screen.
        announcementIds.clear();
        NotificationRouter::didReceiveRemoteNotification(push(QStringLiteral("announcement"), id), Router::Inactive);
        ASSERT_EQ(announcementIds.size(), 1);
        EXPECT_EQ(announcementIds.first(), expected) << id.toString().toStdString();
        // Home must be free again before the next case can present its own screen.
        home->dismissViewControllerAnimated(false);
        stage->settle();
    }
}

// Type 3 is passed on as a notice and opens nothing; type 4 looks up a course and opens it, unless
// the app is in front.
TEST_F(Routing, LocalRemindersOfEachKind)
{
    int notices = 0;
    QObject receiver;
    NotificationCenter::defaultCenter()->observe(&receiver, NotificationRouter::QZNotiReceiveLocalNotify,
                                                 [&](const Notification &) { ++notices; });
    NotificationRouter::didReceiveLocalNotification({{NotificationRouter::kLocalNotiTypeKey, 3}}, Router::Inactive);
    EXPECT_EQ(notices, 1);
    EXPECT_FALSE(presented());

    QStringList fetched;
    // Answers inside the call with a course that carries the requested id, so the test needs no
    // server and no waiting.
    CourseHooks::shared().fetchCourseInfoWithId = [&](const QString &id, CourseHooks::CourseSuccess onSucc,
                                                      CourseHooks::CourseError) {
        fetched.append(id);
        auto course = RoutedCourse::create();
        course->course_id = id;
        onSucc(course);
    };
    const QVariantMap review{{NotificationRouter::kLocalNotiTypeKey, 4}, {NotificationRouter::kCourseIdT1, QStringLiteral("88")}};
    NotificationRouter::didReceiveLocalNotification(review, Router::Active);
    // The list has been filling since the start of the test, so the expected pair covers both
    // reminders sent so far.
    EXPECT_EQ(badges, (QList<qint64>{1, 0}));
    EXPECT_TRUE(fetched.isEmpty()) << "received in front it only clears the badge";

    NotificationRouter::didReceiveLocalNotification(review, Router::Inactive);
    EXPECT_EQ(fetched, QStringList{"88"});
    ViewController *detail = presented();
    ASSERT_TRUE(detail);
    // The course handed to onSucc went on to the courseDetail hook, once.
    EXPECT_EQ(openedCourses.size(), 1);
}

TEST_F(Routing, ACourseThatCannotBeFoundShowsWhyAtOnce)
{
    // Fails inside the call, so the message can be checked on the next line without waiting.
    CourseHooks::shared().fetchCourseInfoWithId = [](const QString &, CourseHooks::CourseSuccess,
                                                     CourseHooks::CourseError onError) {
        auto error = std::make_shared<CommonErrorResInfo>();
        error->message = QStringLiteral("课程不存在");
        onError(error);
    };
    // With the throttle reset, "earlier" is shown for certain. The course error follows
    // immediately, and if it were throttled the last status would still read "earlier".
    VXProgressHUD::resetThrottle();
    VXProgressHUD::showErrorWithStatus(QStringLiteral("earlier"));
    NotificationRouter::openCourse(QStringLiteral("5"));
    EXPECT_EQ(VXProgressHUD::lastErrorStatus(), QStringLiteral("课程不存在")) << "never throttled";
    EXPECT_FALSE(presented());
}

// In front, a plan reminder raises an alert instead of opening the course. The alert's first other
// button is the one that moves the plan's reminder.
TEST_F(Routing, APlanReminderInFrontAsksAndCanRemindAgainInTwoHours)
{
    auto plan = RoutedPlan::create();
    plan->course = RoutedCourse::create();
    plan->course->course_name = QStringLiteral("沟通技巧");
    plan->course->course_id = QStringLiteral("7");
    int changes = 0;
    ModelPtr updated;
    // Knows the single identifier p1 and gives null for others, so an alert shows that the
    // identifier was read from the payload.
    PlanHooks::shared().planWithIdentifier = [&](const QString &id) { return id == QLatin1String("p1") ? plan : nullptr; };
    PlanHooks::shared().postPlanChangeNotification = [&] { ++changes; };
    PlanHooks::shared().updatePlan = [&](const ModelPtr &p) { updated = p; };

    const QVariantMap reminder{{NotificationRouter::kLocalNotiTypeKey, 1}, {NotificationRouter::KPlanIdentifier, QStringLiteral("p1")}};
    NotificationRouter::didReceiveLocalNotification(reminder, Router::Active);
    AlertView *alert = AlertViewHook::lastShownAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title(), QStringLiteral("培训小助手提醒您"));
    EXPECT_EQ(alert->message(), QStringLiteral("您设置的提醒时间到了，请学习课程 <<沟通技巧>>"));
    EXPECT_EQ(alert->numberOfButtons(), 3);
    EXPECT_EQ(badges, QList<qint64>{0});

    // Two hours after 9:15:42 is 11:15:42, and the seconds are dropped to give 11:15:00. A fixed
    // input allows an exact comparison here.
    EXPECT_EQ(NotificationRouter::remindAgainDate(QDateTime(QDate(2026, 12, 12), QTime(9, 15, 42))),
              QDateTime(QDate(2026, 12, 12), QTime(11, 15, 0)));
    // The button path works from the current time, so just the zero seconds of the new date are
    // checked. The hook must receive the same plan object, now marked as not synchronised, and one
    // change notice is posted.
    alert->dismissWithClickedButtonIndex(alert->firstOtherButtonIndex(), false);
    EXPECT_EQ(updated, plan);
    EXPECT_FALSE(plan->isSynWithServer);
    EXPECT_EQ(plan->fireDate.time().second(), 0);
    EXPECT_EQ(changes, 1);
}
