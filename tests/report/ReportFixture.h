#pragma once

#include "common/SessionFixture.h"

#include <QUrlQuery>

// A report test: user "li" logged in, no kept department tree, the course faults cleared.
class ReportTest : public SessionTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    int receivedTraining(const QString &path) const;
    QUrlQuery lastTrainingQuery(const QString &path) const;

    UserModel::Ptr m_user;
};
