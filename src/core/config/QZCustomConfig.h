#pragma once

#include <QString>
#include <QVariantMap>

// The per-build configuration shipped in the bundle as CustomStrings.plist: the client
// firm's tenant code, its texts, the environment and the push-and-analytics keys. Read once.
class QZCustomConfig final
{
public:
    QZCustomConfig() = delete;

    // Each answers the text stored under the key of its own name, or a null QString.
    static QString TenantCode();
    static QString WelcomeWords();
    static QString ShareWords();
    static QString ProductBrief();
    // The help site's FAQ and operation-manual pages: an absolute address, or one relative
    // to the account service's base address.
    static QString FAQUrl();
    static QString OperationManualUrl();
    static QString PravixAppKey();
    static QString PravixAnalyticsChannelId();

    // 0 "dev", 1 "test", 2 "pro", 3 "userpro" (also anything else).
    static int Environment();
    // Multi-tenant mode: no tenant code in the build.
    static bool isSaas();

    // Reads the file again (tests change the bundle between cases).
    static void reload();

private:
    static const QVariantMap &dictionary();
};
