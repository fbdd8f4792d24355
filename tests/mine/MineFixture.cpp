/*
 * Gives the tests that derive from MineTest a known starting state and small helpers to reach into
 * the development server. SetUp saves the sample users, rewrites their figures and starts two
 * recordings: the message-box log m_hud, read by errors(), and the paths of finished account
 * requests, read by finishedReplies(). TearDown puts the users back and takes the recorder away.
 * The remaining helpers change or read the server's state and its list of received requests,
 * mostly for user 10001.
 */
#include "MineFixture.h"

#include "common/RecordingHud.h"

#include "../platform/controllers/ControllerTestSupport.h"

#include "DevServer.h"
#include "DevState.h"
#include "core/config/AppEnvironment.h"
#include "core/net/QZHttpManager.h"
#include "endpoints/CourseDevData.h"
#include "endpoints/Endpoints.h"
#include "endpoints/MineDevData.h"
#include "platform/VXProgressHUD.h"
#include "platform/controllers/AlertView.h"
#include "platform/controllers/NavigationController.h"
#include "platform/net/NetworkEngine.h"


namespace {

// 320 of 500 puts the bar at 0.64 with 180 still to earn, the figures the header test expects.
constexpr qint64 kSampleGold = 88;
constexpr qint64 kSampleExp = 320;
constexpr qint64 kSampleMaxExp = 500;

} // namespace

void MineTest::SetUp()
{
    SessionTest::SetUp();
    // The copy has to be taken before the loop below writes to the profiles, or TearDown would
    // restore the changed figures.
    m_savedUsers = server().state().users;
    CourseDevData::of(server()).clearFaults();
    // A profile without max_exp also reads as 0 here and is skipped in the same way.
    for (DevUser &user : server().state().users) {
        // The top-level sample user keeps having no next level.
        if (user.profile.value(QStringLiteral("max_exp")).toInteger() == 0)
            continue;
        user.profile.insert(QStringLiteral("gold"), kSampleGold);
        user.profile.insert(QStringLiteral("exp"), kSampleExp);
        user.profile.insert(QStringLiteral("max_exp"), kSampleMaxExp);
    }
    // Fresh magazines: no favours of an earlier test.
    Endpoints::installMagazines(server());
    VXProgressHUD::setBackend(std::make_shared<RecordingHud>(m_hud));
    // The lambda holds its own share of the list, not the fixture, so a reply that finishes after
    // the test object is gone still appends to a living list.
    QObject::connect(AppEnvironment::httpMgrAccount()->networkAccess(), &NetworkAccess::finished,
                     AppEnvironment::httpMgrAccount(),
                     [finished = m_finished](const QUrl &url) { finished->append(url.path()); });
}

void MineTest::TearDown()
{
    // An alert a test left on screen would answer the next test's wait for its own.
    for (AlertView *alert : AlertView::visibleAlerts())
        alert->dismissQuietly(false);
    VXProgressHUD::setBackend(nullptr);
    CourseDevData::of(server()).clearFaults();
    server().state().users = m_savedUsers;
    SessionTest::TearDown();
}

UserModel::Ptr MineTest::loginLi()
{
    return loggedIn(QStringLiteral("T01"), QStringLiteral("li"), QStringLiteral("123456"));
}

std::shared_ptr<MineDevData> MineTest::mineData()
{
    return MineDevData::of(server());
}

void MineTest::setGold(qint64 gold)
{
    // The server side is fixed to user 10001, the local side is whoever is logged in; the two
    // match only after loginLi().
    if (DevUser *user = server().state().userById(10001))
        user->profile.insert(QStringLiteral("gold"), gold);
    if (const UserModel::Ptr user = UserModel::currentUser(); user && user->userDetail)
        user->userDetail->gold = gold;
}

qint64 MineTest::serverGold()
{
    // User 10001 must exist in the sample state: unlike setGold(), this uses the looked-up pointer
    // directly.
    return server().state().userById(10001)->profile.value(QStringLiteral("gold")).toInteger();
}

void MineTest::fault(const QString &path, const QString &what)
{
    // Joins the two into one entry, such as "wel/listStimulateRules=500".
    CourseDevData::of(server()).readFaults(path + QLatin1Char('=') + what);
}

int MineTest::accountCount(const QString &path) const
{
    return testServer().receivedCount(QStringLiteral("account"), path);
}

QUrlQuery MineTest::lastQuery(const QString &path) const
{
    // With no request received the query is empty, so a test for an absent parameter must know
    // that the request was made.
    const DevServer::Received *request = testServer().lastReceived(QStringLiteral("account"), path);
    return request ? QUrlQuery(request->query) : QUrlQuery();
}

NavigationController *MineTest::push(ControllerTest::Stage &stage, ViewController *screen)
{
    // A plain controller serves as the root, so the screen under test arrives by a push and can be
    // covered or popped like in use.
    auto *navigation = new NavigationController(new ViewController);
    stage.setRoot(navigation);
    navigation->pushViewController(screen, false);
    stage.settle();
    return navigation;
}

int MineTest::finishedReplies(const QString &path) const
{
    int count = 0;
    // The slash in front makes the match start at a path segment: "wel/getExpList" doesn't count a
    // path ending in "xwel/getExpList".
    for (const QString &finished : *m_finished)
        count += finished.endsWith(QLatin1Char('/') + path) ? 1 : 0;
    return count;
}

QStringList MineTest::errors() const
{
    QStringList result;
    // "error:" is six characters long, so mid(6) leaves just the text shown.
    for (const QString &entry : *m_hud)
        if (entry.startsWith(QLatin1String("error:")))
            result.append(entry.mid(6));
    return result;
}
