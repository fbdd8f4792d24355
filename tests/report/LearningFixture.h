#pragma once

#include "common/SessionFixture.h"

#include "endpoints/LearningDevData.h"
#include "report/data/PlanModel.h"

#include <QDateTime>
#include <QUrlQuery>

class AlertView;
class PlansManager;

// A learning test: the session test's fresh state, a fresh reminder store on the back end,
// no plan store in memory, an empty reminder scheduler on a clock the test moves, and the
// first sample user logged in.
class LearningTest : public SessionTest
{
public:
    void SetUp() override;
    void TearDown() override;

    LearningDevData &learning();
    std::shared_ptr<PlansManager> store();
    // A user-made plan of a scheduled course, `minutes` from now.
    PlanModel::Ptr userPlan(int minutes, qint64 courseId = 101, const QString &name = QStringLiteral("高效沟通技巧"));
    // Runs a sync and waits until it has ended; whether it got through.
    bool sync();
    // Fetches the list (not in the background) and waits for the merge.
    bool fetchList();

    QStringList ids(const QList<PlanModel::Ptr> &plans) const;
    QStringList listIds();
    QStringList mapIds();
    QStringList queueIds();
    // Identifiers of the plan reminders scheduled.
    QStringList reminderIds() const;
    // The server's reminders of the user, by identifier.
    QStringList serverIds(qint64 userId = 10001);

    int trainingCount(const QString &path) const;
    QUrlQuery lastQuery(const QString &path) const;
    QByteArray lastBody(const QString &path) const;

    // The only alert on screen, or none.
    static AlertView *onlyAlert();
    static void closeAlerts();

    QDateTime now;
    UserModel::Ptr li;
};
