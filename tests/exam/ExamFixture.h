#pragma once

#include "common/SessionFixture.h"

#include "endpoints/CourseDevData.h"

#include <QDateTime>
#include <QUrlQuery>

class ViewController;

// An exam test: the session test's fresh state, no exam manager in memory, no faults on the
// back end, the network reachable and the real clock.
class ExamTest : public SessionTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    UserModel::Ptr loginLi();
    // Faults of the training service's paths (shared with the course endpoints).
    CourseDevData &faults();
    int trainingCount(const QString &path) const;
    QUrlQuery lastQuery(const QString &path) const;
    // Fixes "now" for the screens.
    static void setNow(const QDateTime &now);
};
