#include "home/screens/AdController.h"

#include "exam/screens/AdErrorController.h"
#include "home/data/AdManager.h"
#include "home/screens/AdControllerDelegate.h"
#include "home/screens/AdView.h"
#include "platform/Dispatch.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "toolkit/color/AppColor.h"
#include "toolkit/controller/StoryboardFast.h"

namespace {

constexpr double kAdScreenWidth = 375;
constexpr double kAdScreenHeight = 667;

// Whether two lists show the same advertisements the same way.
bool sameAds(const QList<AdModel::Ptr> &shown, const QList<AdModel::Ptr> &fresh)
{
    if (shown.size() != fresh.size())
        return false;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const AdModel *a = shown.at(i).get();
        const AdModel *b = fresh.at(i).get();
        if (!a || !b || a->adId != b->adId || a->adImageUrl != b->adImageUrl || a->timeInterval != b->timeInterval
            || a->htmlUrl != b->htmlUrl || a->linkType != b->linkType || a->linkSwitch != b->linkSwitch
            || a->courseId != b->courseId)
            return false;
    }
    return true;
}

} // namespace

AdController::AdController(QObject *parent)
    : ViewController(parent)
{
}

AdController::~AdController() = default;

AdController *AdController::loadFromSB()
{
    StoryboardFast::registerScene<AdController>();
    return ::loadFromSB<AdController>();
}

void AdController::loadView()
{
    auto *root = new View(QRectF(0, 0, kAdScreenWidth, kAdScreenHeight));
    m_adView = new AdView(root->bounds(), true);
    m_adView->setAutoresizingMask(View::FlexibleWidth | View::FlexibleHeight);
    root->addSubview(m_adView);
    m_btnClose = new Button(QRectF(kAdScreenWidth - 72, 28, 60, 28));
    m_btnClose->setAutoresizingMask(View::FlexibleLeftMargin);
    m_btnClose->setTitle(QStringLiteral("关闭"));
    m_btnClose->setTitleColor(Qt::white);
    m_btnClose->titleLabel()->setFont(Font::systemFont(14));
    m_btnClose->setBackgroundColor(QColor(0, 0, 0, 110));
    m_btnClose->setCornerRadius(14);
    m_btnClose->setAccessibilityLabel(QStringLiteral("关闭"));
    m_btnClose->addTarget(this, Control::TouchUpInside, [this](Control *) { closeAd(); });
    root->addSubview(m_btnClose);
    setView(root);
}

void AdController::viewDidLoad()
{
    ViewController::viewDidLoad();
    Application::shared()->setStatusBarHidden(true);
    view()->setBackgroundColor(AppColor::colorWithHexString(QStringLiteral("#f6f6f6")));
    m_adView->setDelegate(this);
    // The stored list shows at once, so that a slow or absent network never holds the user
    // before a blank screen; a fresh answer that differs replaces it. Each attempt of the
    // request gives up after 1.5 s. The request starts on the next turn of the event loop:
    // its answer comes later anyway, and the first frame need not wait for it to be sent.
    if (!AdManager::shareInstance()->indexAds.isEmpty())
        showAdView();
    QPointer<AdController> self(this);
    Dispatch::postToMain([self] {
        if (self)
            self->fetchFreshAds();
    });
}

void AdController::fetchFreshAds()
{
    QPointer<AdController> self(this);
    AdManager::shareInstance()->fetchIndexAd(
        [self](RequestOperation *, const QList<AdModel::Ptr> &) {
            // None now closes the screen; the same list keeps its carousel running.
            const QList<AdModel::Ptr> &fresh = AdManager::shareInstance()->indexAds;
            if (self && (fresh.isEmpty() || !self->m_adView || !sameAds(self->m_adView->ads(), fresh)))
                self->showAdView();
        },
        [self](RequestOperation *, const ErrorInfoPtr &) {
            if (self && self->m_adView && self->m_adView->ads().isEmpty())
                self->showAdView();
        });
}

void AdController::viewWillAppear(bool animated)
{
    ViewController::viewWillAppear(animated);
    Application::shared()->setStatusBarHidden(true);
    if (NavigationController *navigation = navigationController())
        navigation->setNavigationBarHidden(true, false);
    if (m_adView)
        m_adView->resumeLoop();
}

void AdController::viewWillDisappear(bool animated)
{
    ViewController::viewWillDisappear(animated);
    Application::shared()->setStatusBarHidden(false);
    if (m_adView)
        m_adView->pauseLoop();
}

void AdController::showAdView()
{
    const QList<AdModel::Ptr> ads = AdManager::shareInstance()->indexAds;
    if (ads.isEmpty() || !m_adView) {
        closeAd();
        return;
    }
    // A fresh answer rebuilds the carousel from its first advertisement.
    if (!m_adView->ads().isEmpty())
        m_adView->reset();
    m_adView->setAds(ads);
    m_adView->setIsLoop(true);
    // The screen's own button is the only way out.
    m_adView->setAllowManualClose(false);
}

void AdController::closeAd()
{
    if (m_btnClose)
        m_btnClose->setEnabled(false);
    if (m_adView)
        m_adView->closeAd();
}

void AdController::didCloseAdView(AdView *)
{
    // The carousel reports each of its closings; the delegate hears of the first only.
    if (m_closed)
        return;
    m_closed = true;
    Application::shared()->setStatusBarHidden(false);
    if (auto *delegate = dynamic_cast<AdControllerDelegate *>(m_delegate.data()))
        delegate->didCloseAd(this);
}

void AdController::didEndLoopAdView(AdView *adView)
{
    didCloseAdView(adView);
}

void AdController::adView(AdView *, int index)
{
    const QList<AdModel::Ptr> &ads = AdManager::shareInstance()->indexAds;
    if (index < 0 || index >= ads.size() || !ads.at(index))
        return;
    const AdModel::Ptr ad = ads.at(index);
    // The start-up screen opens web links only; an in-app link is shown as it is.
    if (!ad->isTappable() || ad->linkType != 0)
        return;
    auto *page = new AdErrorController;
    page->setHtmlUrl(ad->htmlUrl);
    if (NavigationController *navigation = navigationController())
        navigation->pushViewController(page, true);
    else
        delete page;
}

AdView *AdController::adView() const
{
    return m_adView;
}

Button *AdController::btnClose() const
{
    return m_btnClose;
}
