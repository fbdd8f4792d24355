/*
 * Checks how the bundled settings, the choice of environment and the flags saved on the device are
 * read back, mostly at the edges: absent, blank, unknown or unreadable values. Each test puts its
 * input in place through a temporary bundle, a temporary home or a setter, then asks static
 * accessors. What these answer from is shared by the process, so the tests reload or reset it
 * between steps and put back what they changed.
 */
#include "common/TestSupport.h"

#include "core/config/AppConfig.h"
#include "core/config/AppEnvironment.h"
#include "core/config/QZCustomConfig.h"
#include "core/net/QZHttpManager.h"

#include <QFile>

#include <gtest/gtest.h>

// Letter case is ignored but blanks are not trimmed: "DEV" gives 0 while " dev" gives 3. An
// unknown name, a blank one and a number all fall back to 3.
TEST(CustomConfig, EnvironmentNames)
{
    struct Case
    {
        QVariant value;
        int code;
    };
    const Case cases[] = {
        {QStringLiteral("dev"), 0},     {QStringLiteral("DEV"), 0},      {QStringLiteral("Test"), 1},
        {QStringLiteral("pro"), 2},     {QStringLiteral("userpro"), 3},  {QStringLiteral(" dev"), 3},
        {QStringLiteral("staging"), 3}, {QStringLiteral("   "), 3},      {qint64(1), 3},
    };
    for (const Case &c : cases) {
        TempBundle bundle({{QStringLiteral("Environment"), c.value}});
        EXPECT_EQ(QZCustomConfig::Environment(), c.code) << c.value.toString().toStdString();
    }
    TempBundle none;
    EXPECT_EQ(QZCustomConfig::Environment(), 3);
    EXPECT_TRUE(QZCustomConfig::isSaas());
    EXPECT_TRUE(QZCustomConfig::WelcomeWords().isNull());
}

TEST(CustomConfig, TenantCodeDecidesMultiTenantMode)
{
    {
        TempBundle bundle({{QStringLiteral("TenantCode"), QStringLiteral("  ")}});
        EXPECT_TRUE(QZCustomConfig::isSaas());
    }
    {
        TempBundle bundle({{QStringLiteral("TenantCode"), qint64(8801)}, {QStringLiteral("ShareWords"), QStringLiteral("分享")}});
        EXPECT_EQ(QZCustomConfig::TenantCode(), QStringLiteral("8801"));
        EXPECT_FALSE(QZCustomConfig::isSaas());
        EXPECT_EQ(QZCustomConfig::ShareWords(), QStringLiteral("分享"));
    }
    // The plist breaks off after a key, so nothing in it can be used. It is written after the
    // bundle was set up, hence the explicit reload.
    TempBundle corrupt;
    corrupt.writeFile(QStringLiteral("CustomStrings.plist"), "<plist><dict><key>TenantCode</key>");
    QZCustomConfig::reload();
    EXPECT_TRUE(QZCustomConfig::isSaas());
    EXPECT_EQ(QZCustomConfig::Environment(), 3);
}

TEST(Environments, EachServiceHasOneManagerAtItsEnvironmentsAddress)
{
    // The environment is process-wide, so the one found here is put back at the end.
    const int previous = AppEnvironment::environment();
    AppEnvironment::resetManagers();
    AppEnvironment::setEnvironment(AppEnvironment::Pro);
    EXPECT_TRUE(AppEnvironment::isPro());
    EXPECT_EQ(AppEnvironment::httpMgrAccount(), AppEnvironment::httpMgrAccount());
    EXPECT_EQ(AppEnvironment::httpMgrAccount()->baseURL().scheme(), QStringLiteral("https"));
    EXPECT_NE(AppEnvironment::httpMgrTraining(), AppEnvironment::httpMgrAccount());
    AppEnvironment::setEnvironment(previous);
    AppEnvironment::resetManagers();
}

TEST(AppFlags, FirstLaunchUntilSavedAndCorruptFilesStartFresh)
{
    TempHome home;
    AppConfig::reset();
    EXPECT_TRUE(AppConfig::sharedConfig()->isEverLaunch());
    AppConfig::sharedConfig()->setIsEverLaunch(false);
    AppConfig::sharedConfig()->setIsWifi(true);
    ASSERT_TRUE(AppConfig::sharedConfig()->save());

    // Dropping the shared instance makes the next access read the saved file, not the values still
    // in memory.
    AppConfig::reset();
    EXPECT_FALSE(AppConfig::sharedConfig()->isEverLaunch());
    EXPECT_TRUE(AppConfig::sharedConfig()->isWifi());
    EXPECT_FALSE(AppConfig::sharedConfig()->isReachAble());

    QFile file(AppConfig::filePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("garbage");
    file.close();
    AppConfig::reset();
    EXPECT_TRUE(AppConfig::sharedConfig()->isEverLaunch()) << "an unreadable file is a first launch";
    EXPECT_FALSE(AppConfig::sharedConfig()->isWifi());

    QFile::remove(AppConfig::filePath());
    AppConfig::reset();
    EXPECT_TRUE(AppConfig::sharedConfig()->isEverLaunch());
    AppConfig::reset();
}
