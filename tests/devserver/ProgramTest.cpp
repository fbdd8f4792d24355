/*
 * Starts the development server through DevServerProgram and judges it from outside, by its exit
 * code, error text and log file. One test holds a port and expects the start to fail; the other
 * sends four requests through DevClient and compares the log with them line by line. The addresses
 * to ask are read only once the program is listening.
 */
#include "DevClient.h"
#include "DevServerProgram.h"

#include <QFile>
#include <QHostAddress>
#include <QTcpServer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(DevServerProgram, EndsWithAnErrorWhenAPortIsTaken)
{
    // Port 0 lets the system pick a free port, and the socket has to stay in scope until the
    // program has tried the same one.
    QTcpServer occupant;
    ASSERT_TRUE(occupant.listen(QHostAddress::LocalHost, 0));
    const QString taken = QString::number(occupant.serverPort());
    DevServerProgram program({QStringLiteral("--ports"), QStringLiteral("0,%1,0,0").arg(taken)});
    const std::optional<int> exitCode = program.waitForExit();
    // Stops here on a timeout, because dereferencing an empty optional is undefined.
    ASSERT_TRUE(exitCode.has_value()) << "the program kept running on a taken port";
    EXPECT_NE(*exitCode, 0);
    EXPECT_TRUE(program.standardError().contains(taken)) << program.standardError().toStdString();
}

TEST(DevServerProgram, LogsEveryAnsweredRequestStreamedOnesIncludedAsItAnswers)
{
    QTemporaryDir folder;
    const QString logPath = folder.filePath(QStringLiteral("requests.log"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LUMORA_DEV_REQUEST_LOG"), logPath);
    DevServerProgram program({QStringLiteral("--ports"), QStringLiteral("0,0,0,0")}, environment);
    ASSERT_TRUE(program.waitUntilListening()) << program.standardError().toStdString();

    DevClient client(program.bases());
    const QUrl training = program.bases().value(QStringLiteral("training"));
    EXPECT_EQ(client.fetch(training.resolved(QUrl(QStringLiteral("pictures/small.png")))).status, 200);
    EXPECT_EQ(client.get(QStringLiteral("account"), QStringLiteral("advertisement/get?type=1")).status, 403);
    EXPECT_EQ(client.fetch(training.resolved(QUrl(QStringLiteral("packages/pack103.zip"))), "bytes=10-").status, 206);
    EXPECT_EQ(client.get(QStringLiteral("circle"), QStringLiteral("nowhere?a=%E4%B8%AD")).status, 404);

    // Written at once: read while the program still runs.
    QFile log(logPath);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    // The newline after the last entry leaves an empty final element, matched by the "" that
    // closes the expected list.
    const QList<QByteArray> lines = log.readAll().split('\n');
    const QList<QByteArray> expected{"200 GET /training/pictures/small.png", "403 GET /account/advertisement/get?type=1",
                                     "206 GET /training/packages/pack103.zip", "404 GET /circle/nowhere?a=%E4%B8%AD", ""};
    EXPECT_EQ(lines, expected);
}
