/*
 * Puts the process-wide state that training screens depend on into a known condition before a test
 * and undoes it afterwards: shared managers, network flags, server faults and sample data, message
 * boxes and the URL opener. The helpers then read two records, the server's list of received
 * requests and the message list filled by RecordingHud. SetUp has to run before the helpers are of
 * use.
 */
#include "TrainingFixture.h"

#include "common/RecordingHud.h"

#include "../platform/controllers/ControllerTestSupport.h"

#include "DevServer.h"
#include "core/config/AppConfig.h"
#include "course/data/CourseManager.h"
#include "endpoints/CourseDevData.h"
#include "endpoints/Endpoints.h"
#include "endpoints/TrainingDevData.h"
#include "platform/UrlOpener.h"
#include "platform/VXProgressHUD.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/Label.h"
#include "training/data/OpenCourseCollectedManager.h"
#include "training/data/OpenCourseHistoryManager.h"
#include "training/data/OpenCourseHotManager.h"
#include "training/data/OpenCourseNewManager.h"
#include "training/data/OpenCourseNewTopManager.h"
#include "training/data/StudentManager.h"
#include "training/data/TrainingManager.h"

namespace {

// The shared list managers keep their paging for the process; every test starts without.
void dropSharedManagers()
{
    CourseManager::dropShared();
    TrainingManager::dropShared();
    StudentManager::dropShared();
    OpenCourseNewManager::dropShared();
    OpenCourseHotManager::dropShared();
    OpenCourseNewTopManager::dropShared();
    OpenCourseHistoryManager::dropShared();
    OpenCourseCollectedManager::dropShared();
}

} // namespace

void TrainingTest::SetUp()
{
    // The session's own set-up comes first; the faults and the sample data below are applied to
    // its server.
    SessionTest::SetUp();
    dropSharedManagers();
    AppConfig::sharedConfig()->setIsReachAble(true);
    AppConfig::sharedConfig()->setIsWifi(true);
    faults().clearFaults();
    // Every test starts from the sample sign-ups and attendance.
    Endpoints::installTraining(server());
    // The recorder shares both lists with the fixture, so what a screen shows during the test can
    // be read from m_hud at once.
    VXProgressHUD::setBackend(std::make_shared<RecordingHud>(m_hud, m_progressTexts));
    // The opener captures the fixture itself, which is why TearDown has to replace it before the
    // fixture is destroyed.
    UrlOpener::setOpener([this](const QUrl &url) { m_opened.append(url); });
}

void TrainingTest::TearDown()
{
    UrlOpener::setOpener({});
    VXProgressHUD::setBackend(nullptr);
    faults().clearFaults();
    dropSharedManagers();
    // The configuration outlives the test, so a test that went offline must not leave the next one
    // offline.
    AppConfig::sharedConfig()->setIsReachAble(true);
    SessionTest::TearDown();
}

UserModel::Ptr TrainingTest::loginLi()
{
    return loggedIn(QStringLiteral("T01"), QStringLiteral("li"), QStringLiteral("123456"));
}

UserModel::Ptr TrainingTest::loginWang()
{
    return loggedIn(QStringLiteral("T02"), QStringLiteral("wang"), QStringLiteral("654321"));
}

CourseDevData &TrainingTest::faults()
{
    return CourseDevData::of(server());
}

std::shared_ptr<TrainingDevData> TrainingTest::trainingData()
{
    return TrainingDevData::of(server());
}

int TrainingTest::trainingCount(const QString &path) const
{
    return testServer().receivedCount(QStringLiteral("training"), path);
}

// Gives an empty query when no such request was received, so a value looked up in it is simply
// empty.
QUrlQuery TrainingTest::lastQuery(const QString &path) const
{
    const DevServer::Received *request = testServer().lastReceived(QStringLiteral("training"), path);
    return request ? QUrlQuery(request->query) : QUrlQuery();
}

NavigationController *TrainingTest::push(ControllerTest::Stage &stage, ViewController *screen)
{
    // An empty controller serves as the root, so the screen under test is a pushed one and can be
    // popped.
    auto *navigation = new NavigationController(new ViewController);
    stage.setRoot(navigation);
    navigation->pushViewController(screen, false);
    stage.settle();
    return navigation;
}

QStringList TrainingTest::successes() const
{
    QStringList result;
    for (const QString &entry : *m_hud)
        if (entry.startsWith(QLatin1String("success:")))
            result.append(entry.mid(8));
    return result;
}

QStringList TrainingTest::errors() const
{
    QStringList result;
    for (const QString &entry : *m_hud)
        if (entry.startsWith(QLatin1String("error:")))
            result.append(entry.mid(6));
    return result;
}

// Searches depth first and needs the label's whole text to match. A null view counts as showing
// nothing, so a missing background view can be passed as it is. Hidden labels are found too.
bool showsText(View *view, const QString &text)
{
    if (!view)
        return false;
    if (const auto *label = qobject_cast<Label *>(view); label && label->text() == text)
        return true;
    for (View *child : view->subviews())
        if (showsText(child, text))
            return true;
    return false;
}
