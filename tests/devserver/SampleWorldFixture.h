#pragma once

#include "DevClient.h"

#include "DevServer.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>

#include <gtest/gtest.h>

// One development server for a suite of tests that walk its answers as the sample users' apps
// would, and the calls that read them.
inline QJsonObject objectOf(const DevClient::Answer &answer)
{
    return answer.json().object();
}

inline QJsonArray arrayOf(const DevClient::Answer &answer)
{
    return answer.json().array();
}

class SampleWorld : public ::testing::Test
{
protected:
    // A server made, with its samples, before it listens: as the in-process fixtures make it.
    static void SetUpTestSuite()
    {
        s_server = new DevServer(QCoreApplication::instance());
        ASSERT_TRUE(s_server->listenOnFreePorts());
    }
    static void TearDownTestSuite() { delete s_server.data(); }

    static QHash<QString, QUrl> bases()
    {
        QHash<QString, QUrl> bases;
        for (const QString &service : DevServer::services())
            bases.insert(service, s_server->baseUrl(service));
        return bases;
    }
    static DevClient loggedIn(const QString &tenant, const QString &user, const QString &password)
    {
        DevClient client(bases());
        EXPECT_TRUE(client.login(tenant, user, password));
        return client;
    }
    static DevClient li() { return loggedIn(QStringLiteral("T01"), QStringLiteral("li"), QStringLiteral("123456")); }
    static DevClient han() { return loggedIn(QStringLiteral("T01"), QStringLiteral("han"), QStringLiteral("123456")); }
    static DevClient wang() { return loggedIn(QStringLiteral("T02"), QStringLiteral("wang"), QStringLiteral("654321")); }
    static DevClient zhao() { return loggedIn(QStringLiteral("T02"), QStringLiteral("zhao"), QStringLiteral("654321")); }

    static inline QPointer<DevServer> s_server;
};
