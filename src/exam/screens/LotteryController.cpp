/*
 * Shows the draw page and lets it steer the native screen around it. viewDidLoad puts in a back
 * button of its own, and registNativeHandlers ties the page's messages to the handleNative
 * methods, which enable or disable that button, push the winners or the record, and change the
 * title. The button is the state they share: both pushes enable it first. The page's requests
 * bypass the cache and go to the account service.
 */
#include "exam/screens/LotteryController.h"

#include "core/config/AppEnvironment.h"
#include "core/net/QZHttpManager.h"
#include "exam/screens/LotteryHistoryController.h"
#include "exam/screens/LotteryPrizeController.h"
#include "exam/screens/UncachedPageRequest.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/NavigationBar.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/ui/Image.h"
#include "toolkit/view/ButtonImage.h"

LotteryController::LotteryController(QObject *parent)
    : HtmlBaseController(parent)
{
    setHtmlPath(modulePagePath(QStringLiteral("welfare/lottery")));
    setTitle(QStringLiteral("抽奖中心"));
}

LotteryController::~LotteryController() = default;

void LotteryController::viewDidLoad()
{
    HtmlBaseController::viewDidLoad();
    // Its own button in place of the standard one, so that the page can switch it off.
    m_btnBack = ButtonImage::buttonWithImage(Image::named(QStringLiteral("btn_back_on")),
                                             Image::named(QStringLiteral("btn_back_off")));
    // The button is made of images alone, so a screen reader needs this text to announce it.
    m_btnBack->setAccessibilityLabel(QStringLiteral("返回"));
    NavigationBar::markAsBack(m_btnBack);
    QPointer<LotteryController> self(this);
    // Goes back through the standard action, so only the button differs from other pages. A
    // disabled button takes no touches, which is how the page's "lock" holds the user here.
    m_btnBack->addTarget(this, Control::TouchUpInside, [self](Control *) {
        if (self)
            ViewControllerAutoBackBarItem::actionAutoBack(self, nullptr);
    });
    navigationItem()->setLeftBarButtonItem(new BarButtonItem(m_btnBack));
}

void LotteryController::registNativeHandlers()
{
    HtmlBaseController::registNativeHandlers();
    if (!bridge())
        return;
    QPointer<LotteryController> self(this);
    // Wraps each message in the same check that the host still exists. The helper itself is used
    // only inside this method, so it may hold this; the registered handler outlives the call and
    // keeps just the guarded pointer and its own copy of run. The response callback is left
    // unused, so the page gets no answer to these messages.
    const auto add = [this, self](const QString &name, std::function<void(LotteryController *, const QVariant &)> run) {
        bridge()->registerHandler(name, [self, run](const QVariant &data, const ScriptBridge::ResponseCallback &) {
            if (self)
                run(self, data);
        });
    };
    add(QStringLiteral("lock"), [](LotteryController *host, const QVariant &) { host->handleNativeLockMessage(); });
    add(QStringLiteral("unlock"), [](LotteryController *host, const QVariant &) { host->handleNativeUnLockMessage(); });
    add(QStringLiteral("gotoHistory"),
        [](LotteryController *host, const QVariant &) { host->handleNativeGotoHistoryMessage(); });
    add(QStringLiteral("gotoPrize"), [](LotteryController *host, const QVariant &) { host->handleNativeGotoPrizeMessage(); });
    add(QStringLiteral("changeTitle"),
        [](LotteryController *host, const QVariant &data) { host->handleNativeSetTitleMessage(data); });
}

void LotteryController::handleNativeHttpMessage(const QVariantMap &message, const ScriptBridge::ResponseCallback &callback)
{
    UncachedPageRequest::send(message, callback, AppEnvironment::httpMgrAccount());
}

void LotteryController::handleNativeLockMessage()
{
    // Null until viewDidLoad has made the button, and again once the button is deleted; the
    // message then has no effect.
    if (m_btnBack)
        m_btnBack->setEnabled(false);
}

void LotteryController::handleNativeUnLockMessage()
{
    if (m_btnBack)
        m_btnBack->setEnabled(true);
}

void LotteryController::handleNativeGotoHistoryMessage()
{
    // Enabled before the push, so that a lock left on by the page does not trap the user when they
    // come back from the record.
    handleNativeUnLockMessage();
    if (NavigationController *navigation = navigationController())
        navigation->pushViewController(new LotteryHistoryController, true);
}

void LotteryController::handleNativeGotoPrizeMessage()
{
    // As for the record: the button must work again on return from the winners.
    handleNativeUnLockMessage();
    if (NavigationController *navigation = navigationController())
        navigation->pushViewController(new LotteryPrizeController, true);
}

void LotteryController::handleNativeSetTitleMessage(const QVariant &data)
{
    // Texts and numbers as written; nothing (or an object) clears the title.
    const int type = data.metaType().id();
    // The number 12 gives the title "12" and true gives "true". A list, an object or an invalid
    // value is not in this set and gives an empty title.
    const bool writable = type == QMetaType::QString || type == QMetaType::LongLong || type == QMetaType::Double
                          || type == QMetaType::Int || type == QMetaType::Bool;
    setTitle(writable ? data.toString() : QString());
}

Button *LotteryController::btnBack() const
{
    // May be null, as the button exists only after viewDidLoad.
    return m_btnBack;
}
