/*
 * Checks how an app link is split into scheme, module and a JSON parameter, and which addresses
 * may open as web pages.
 */
#include "core/routing/QZURL.h"

#include <QUrl>

#include <gtest/gtest.h>

TEST(QZURL, ParsesSchemeModuleAndJsonParameters)
{
    struct Case
    {
        QString text;
        QString scheme;
        QString module;
        bool hasParam;
    };
    // Broken JSON costs only the parameter, while scheme and module are kept. Outer spaces are
    // trimmed but the one before the colon stays, giving "lumora ". Text without "://" becomes the
    // scheme as a whole.
    const QList<Case> cases = {
        {R"(lumora://training?{"id": 12, "name": "新员工培训"})", "lumora", "training", true},
        {"lumora://lottery", "lumora", "lottery", false},
        {"lumora://lottery?", "lumora", "lottery", false},
        {"lumora://training?{not json", "lumora", "training", false},
        {"  lumora :// training?[1]", "lumora ", "training", true},
        {"just text", "just text", {}, false},
        {"", {}, {}, false},
        {"   ", {}, {}, false},
        {"://x", {}, "x", false},
    };
    for (const Case &c : cases) {
        const QZURL url(c.text);
        EXPECT_EQ(url.scheme(), c.scheme) << c.text.toStdString();
        EXPECT_EQ(url.module(), c.module) << c.text.toStdString();
        EXPECT_EQ(url.param().isValid(), c.hasParam) << c.text.toStdString();
    }
    const QZURL training(QStringLiteral(R"(lumora://training?{"id": 12, "name": "新员工培训"})"));
    EXPECT_EQ(training.paramDictionary().value("id").toInt(), 12);
    EXPECT_EQ(training.paramDictionary().value("name").toString(), QStringLiteral("新员工培训"));
    // An array is a valid parameter, but as it is no object the dictionary stays empty.
    EXPECT_TRUE(QZURL(QStringLiteral("a://b?[1,2]")).paramDictionary().isEmpty());
}

TEST(QZURL, HugeLinksAreNotParsedAndOnlyWebPagesOpen)
{
    // A short link of this form would give a scheme and a module, so finding both null shows that
    // the length alone stopped the parsing.
    const QZURL huge(QStringLiteral("lumora://training?") + QString(9000, QLatin1Char('x')));
    EXPECT_TRUE(huge.scheme().isNull());
    EXPECT_TRUE(huge.module().isNull());
    EXPECT_FALSE(huge.param().isValid());

    EXPECT_TRUE(QZURL::isOpenableWebAddress(QUrl(QStringLiteral("https://example.com/a"))));
    // QUrl turns the scheme into lower case, so capitals make no difference.
    EXPECT_TRUE(QZURL::isOpenableWebAddress(QUrl(QStringLiteral("HTTP://example.com"))));
    EXPECT_FALSE(QZURL::isOpenableWebAddress(QUrl(QStringLiteral("file:///etc/passwd"))));
    EXPECT_FALSE(QZURL::isOpenableWebAddress(QUrl(QStringLiteral("javascript:alert(1)"))));
    EXPECT_FALSE(QZURL::isOpenableWebAddress(QUrl(QStringLiteral("lumora://training"))));
}
