#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

// The data half of every feature folder (records, requests, managers) must build and run
// without a widget: a data file that includes a screen header drags the screens into every
// manager's users and lets a manager reach a screen. Both halves sit in one library, so only a
// look at the sources catches it.
TEST(DataLayer, NoDataFileIncludesAScreenHeader)
{
    const QString src = QStringLiteral(LUMORA_SOURCE_DIR "/src");
    static const QRegularExpression screenInclude(QStringLiteral(R"(^\s*#\s*include\s*"[^"]*\bscreens/[^"]*")"),
                                                  QRegularExpression::MultilineOption);
    QStringList offenders;
    qsizetype scanned = 0;
    QDirIterator it(src, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (!path.contains(QStringLiteral("/data/")))
            continue;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(path);
        ++scanned;
        const QString text = QString::fromUtf8(file.readAll());
        auto matches = screenInclude.globalMatch(text);
        while (matches.hasNext())
            offenders << path.mid(src.size() + 1) + QStringLiteral(": ") + matches.next().captured(0).trimmed();
    }
    EXPECT_GT(scanned, 0) << "no data folder found under " << qPrintable(src);
    EXPECT_TRUE(offenders.isEmpty()) << qPrintable(offenders.join(QLatin1Char('\n')));
}

} // namespace
