#pragma once

#include "common/SessionFixture.h"

#include "core/net/ResponseObject.h"
#include "course/data/CourseManager.h"
#include "endpoints/CourseDevData.h"

#include <QUrlQuery>

// What a request ended with, as its callbacks saw it.
struct RequestOutcome
{
    int successes = 0;
    int errors = 0;
    ResponseObject answer;
    ErrorInfoPtr error;
    bool done() const { return successes + errors > 0; }

    CourseManager::Success onSucc();
    CourseManager::Error onError();
};

// A course test: the session test's fresh state, fresh course data on the back end, no
// course manager or read-report queue in memory, and the network reachable.
class CourseTest : public SessionTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    CourseDevData &data();
    UserModel::Ptr loginLi();
    UserModel::Ptr loginWang();
    std::shared_ptr<RequestOutcome> outcome() { return std::make_shared<RequestOutcome>(); }
    bool wait(const std::shared_ptr<RequestOutcome> &result);

    // Requests of the training service with this path, and the last one's query and body.
    int trainingCount(const QString &path) const;
    QUrlQuery lastQuery(const QString &path) const;
    QByteArray lastBody(const QString &path) const;
};
