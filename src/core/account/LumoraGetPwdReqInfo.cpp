/*
 * Builds the password retrieval request: its path, the account service's manager, the answer model
 * and a hand-built body. The body carries the four user fields plus a device description that is
 * put together each time the parameters are made, so the network type is the one of that moment.
 */
#include "core/account/LumoraGetPwdReqInfo.h"

#include "core/account/LumoraGetPwdResponseInfo.h"
#include "core/config/AppEnvironment.h"
#include "core/config/AppInfo.h"
#include "core/net/QZHttpManager.h"
#include "platform/ReachabilityMonitor.h"

namespace {

// The device the app presents itself as: a phone on system version 9.0 whose one window is
// 375×667 points at scale 2.
const QString kSystemVersion = QStringLiteral("9.0");
constexpr bool kIsTablet = false;
constexpr double kScreenWidthPoints = 375;
constexpr double kScreenHeightPoints = 667;
constexpr double kScreenScale = 2;

QString screenText()
{
    // Points times scale gives pixels, and the height comes first: 667 × 2 = 1334 and 375 × 2 =
    // 750 make "1334x750".
    const int height = int(kScreenHeightPoints * kScreenScale);
    const int width = int(kScreenWidthPoints * kScreenScale);
    return QStringLiteral("%1x%2").arg(height).arg(width);
}

// The device object of "commonParam".
QVariantMap deviceParam(const QString &dealerNo)
{
    // Only two network types are told apart: whatever the monitor does not report as Wi-Fi goes
    // out as "2g".
    const bool wifi = ReachabilityMonitor::sharedMonitor()->isReachableViaWiFi();
    return {
        {QStringLiteral("brand"), QStringLiteral("Apple")},
        {QStringLiteral("os"), QStringLiteral("0")},
        {QStringLiteral("coreVersion"), kSystemVersion},
        {QStringLiteral("netType"), wifi ? QStringLiteral("WiFi") : QStringLiteral("2g")},
        {QStringLiteral("appVersion"), AppInfo::bundleVersion()},
        {QStringLiteral("osVersion"), kSystemVersion},
        {QStringLiteral("dealerNo"), dealerNo},
        {QStringLiteral("screen"), screenText()},
        {QStringLiteral("model"), kIsTablet ? QStringLiteral("1") : QStringLiteral("0")},
    };
}

} // namespace

QString LumoraGetPwdReqInfo::requestPath() const
{
    return QStringLiteral("certification/center/getPassword");
}

const ModelClass *LumoraGetPwdReqInfo::responseInfoClass() const
{
    return ModelClass::of<LumoraGetPwdResponseInfo>();
}

HttpManager *LumoraGetPwdReqInfo::httpManager() const
{
    return AppEnvironment::httpMgrAccount();
}

QVariantMap LumoraGetPwdReqInfo::makeParams()
{
    // The device object travels in a list of one element, and the card number goes out twice, here
    // at the top level and again inside that object.
    return {
        {QStringLiteral("dealerNo"), dealerNo},
        {QStringLiteral("businessPwd"), businessPwd},
        {QStringLiteral("phone"), phone},
        {QStringLiteral("identity"), identity},
        {QStringLiteral("commonParam"), QVariantList{deviceParam(dealerNo)}},
    };
}
