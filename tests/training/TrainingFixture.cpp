#include "TrainingFixture.h"

#include "../platform/controllers/ControllerTestSupport.h"

#include "DevServer.h"
#include "core/config/AppConfig.h"
#include "endpoints/CourseDevData.h"
#include "endpoints/Endpoints.h"
#include "endpoints/TrainingDevData.h"
#include "platform/UrlOpener.h"
#include "platform/VXProgressHUD.h"
#include "platform/controllers/NavigationController.h"
#include "training/data/StudentManager.h"
#include "training/data/TrainingManager.h"

namespace {

class RecordingTrainingHud final : public VXProgressHUD::Backend
{
public:
    explicit RecordingTrainingHud(std::shared_ptr<QStringList> log)
        : m_log(std::move(log))
    {
    }
    void show(const QString &) override { m_log->append(QStringLiteral("progress")); }
    void showSuccessWithStatus(const QString &status) override { m_log->append(QStringLiteral("success:") + status); }
    void showErrorWithStatus(const QString &status) override { m_log->append(QStringLiteral("error:") + status); }
    void dismiss() override { m_log->append(QStringLiteral("dismiss")); }
    void showImage(const Image &, const QString &status) override { m_log->append(QStringLiteral("error:") + status); }

private:
    std::shared_ptr<QStringList> m_log;
};

} // namespace

void TrainingTest::SetUp()
{
    SessionTest::SetUp();
    TrainingManager::dropShared();
    StudentManager::dropShared();
    AppConfig::sharedConfig()->setIsReachAble(true);
    faults().clearFaults();
    // Every test starts from the sample sign-ups and attendance.
    Endpoints::installTraining(server());
    VXProgressHUD::setBackend(std::make_shared<RecordingTrainingHud>(m_hud));
    UrlOpener::setOpener([this](const QUrl &url) { m_opened.append(url); });
}

void TrainingTest::TearDown()
{
    UrlOpener::setOpener({});
    VXProgressHUD::setBackend(nullptr);
    faults().clearFaults();
    TrainingManager::dropShared();
    StudentManager::dropShared();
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

QUrlQuery TrainingTest::lastQuery(const QString &path) const
{
    const DevServer::Received *request = testServer().lastReceived(QStringLiteral("training"), path);
    return request ? QUrlQuery(request->query) : QUrlQuery();
}

NavigationController *TrainingTest::push(ControllerTest::Stage &stage, ViewController *screen)
{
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
