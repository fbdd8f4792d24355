/*
 * Shows a banner of advertisements with a sign-in button over its lower right corner. Each
 * appearance asks for the advertisements and for today's sign-in state, and the carousel runs only
 * between appearing and disappearing. The advertisements themselves stay in the shared AdManager:
 * setupAdView reads them from there, and a tap comes back as an index into that list. m_signing
 * ties the button's two paths together, so that a late state answer cannot bring the button back
 * during a sign-in.
 */
#include "home/screens/HomeAdController.h"

#include "core/net/CommonErrorResInfo.h"
#include "core/net/ResponseObject.h"
#include "core/routing/QZURL.h"
#include "core/session/UserModel.h"
#include "exam/screens/AdErrorController.h"
#include "exam/screens/LotteryController.h"
#include "home/data/AdManager.h"
#include "home/screens/AdView.h"
#include "platform/VXProgressHUD.h"
#include "platform/controllers/AlertView.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "platform/ui/Image.h"
#include "toolkit/view/ButtonStretchable.h"
#include "toolkit/view/ViewMetrics.h"
#include "training/screens/OpenCourseDetailController.h"
#include "training/screens/TrainingDetailViewController.h"

#include <QJsonValue>

#include <cmath>

namespace {

const QString kNoAdvertisingPicture = QStringLiteral("no_advertising_l");
constexpr double kSignButtonInset = 7;

// A figure of the sign-in answer as a whole number; a text that is no number stays as it is.
QString wholeNumberText(const QJsonValue &value)
{
    // Decimals are cut off, not rounded: 12.9 gives "12" and -2.5 gives "-2".
    if (value.isDouble())
        return QString::number(qint64(std::trunc(value.toDouble())));
    const QString text = value.toVariant().toString();
    bool isNumber = false;
    // A number sent as text is treated alike, outer blanks aside: " 5.7 " gives "5". For "abc" or
    // an empty text the conversion fails and the text is returned unchanged.
    const double number = text.trimmed().toDouble(&isNumber);
    return isNumber ? QString::number(qint64(std::trunc(number))) : text;
}

// Tells a missing or null figure from a zero: exp = 0 counts as held and is shown as 0.
bool holdsFigure(const QJsonObject &answer, const QString &key)
{
    const QJsonValue value = answer.value(key);
    return !value.isUndefined() && !value.isNull();
}

// The sign-in button of the layout "BtnSignIn".
Button *makeSignInButton()
{
    auto *button = new Button(QRectF(0, 0, 64, 28));
    button->setTitle(QStringLiteral("签到"));
    button->setTitleColor(Qt::white);
    button->titleLabel()->setFont(Font::boldSystemFont(14));
    button->setBackgroundColor(QColor(47, 150, 255));
    // Half the height of 28, which makes the ends of the button round.
    button->setCornerRadius(14);
    button->setAccessibilityLabel(QStringLiteral("签到"));
    return button;
}

} // namespace

HomeAdController::HomeAdController(QObject *parent)
    : ViewController(parent)
{
    setTitle(QStringLiteral("首页广告"));
}

HomeAdController::~HomeAdController() = default;

void HomeAdController::loadView()
{
    auto *root = new View(QRectF(0, 0, 375, 603));
    root->setBackgroundColor(QColor(235, 235, 241));
    m_adView = new AdView(QRectF(0, 0, 375, kBannerHeight), true);
    m_adView->setAutoresizingMask(View::FlexibleWidth);
    root->addSubview(m_adView);
    setView(root);
}

void HomeAdController::viewDidLoad()
{
    ViewController::viewDidLoad();
    // Stands in the banner until advertisements are set, and stays if there are none.
    m_adView->setBackgroundImage(Image::named(kNoAdvertisingPicture));
    m_btnSign = makeSignInButton();
    m_btnSign->addTarget(this, Control::TouchUpInside, [this](Control *) { actionSignIn(); });
    // The button is a child of the page's view, not of the banner, but the banner starts at 0,0
    // and so its bounds serve as page coordinates. At a width of 375 the right edge comes to 375 -
    // 7 = 368.
    ViewMetrics::setRight(m_btnSign, m_adView->bounds().width() - kSignButtonInset);
    ViewMetrics::setBottom(m_btnSign, m_adView->bounds().height() - kSignButtonInset);
    view()->addSubview(m_btnSign);
    view()->bringSubviewToFront(m_btnSign);
    ButtonStretchable::enableStretch(m_btnSign);
    // Hidden until loadSignState learns that the user has not signed in today.
    m_btnSign->setHidden(true);
}

void HomeAdController::viewWillAppear(bool animated)
{
    ViewController::viewWillAppear(animated);
    loadAdData();
    loadSignState();
    m_adView->resumeLoop();
}

void HomeAdController::viewWillDisappear(bool animated)
{
    ViewController::viewWillDisappear(animated);
    m_adView->pauseLoop();
}

void HomeAdController::loadAdData()
{
    QPointer<HomeAdController> self(this);
    // Success and failure end in the same step, because setupAdView reads the manager's list and
    // not the answer; after a failure it shows whatever that list holds.
    const auto setup = [self] {
        if (self)
            self->setupAdView();
    };
    AdManager::shareInstance()->fetchHomeAd([setup](RequestOperation *, const QList<AdModel::Ptr> &) { setup(); },
                                            [setup](RequestOperation *, const ErrorInfoPtr &) { setup(); });
}

// Reveals the button when the user has not signed in today. Without a current user nothing is
// asked and the button keeps its state.
void HomeAdController::loadSignState()
{
    const UserModel::Ptr user = UserModel::currentUser();
    if (!user)
        return;
    QPointer<HomeAdController> self(this);
    user->ifSignTodayOnSucc(
        [self](RequestOperation *, bool signedIn) {
            // m_signing matters when the question was sent before a tap and is answered after it:
            // showing the button then would offer a sign-in already under way.
            if (!self || signedIn || self->m_signing || !self->m_btnSign)
                return;
            Button *button = self->m_btnSign;
            // Made transparent before it is unhidden, so the fade starts from nothing instead of a
            // flash at full strength.
            button->setAlpha(0);
            button->setHidden(false);
            Animator::animate(kSignFadeDuration, [button] { button->setAlpha(1); });
        },
        // The button stays as it is.
        [](RequestOperation *, const ErrorInfoPtr &) {});
}

void HomeAdController::setupAdView()
{
    const QList<AdModel::Ptr> ads = AdManager::shareInstance()->homeAds;
    // An empty list leaves the banner as it is, be it the placeholder picture or earlier
    // advertisements.
    if (ads.isEmpty() || !m_adView)
        return;
    m_adView->reset();
    // Tapped advertisements are reported to adView(AdView *, int) below.
    m_adView->setDelegate(this);
    m_adView->setDefaultImage(Image::named(kNoAdvertisingPicture));
    m_adView->setAds(ads);
    m_adView->setIsLoop(true);
    m_adView->setAllowManualClose(false);
}

// Builds the reward text from the figures that are present. With exp 10 and gold 5 it is "奖励 10经验
// 5金币 ", each part ending in a blank; with neither it is empty. It uses no controller state, so
// the sign-in callback can call it after the page is gone.
QString HomeAdController::signInMessage(const QJsonObject &answer)
{
    const bool hasExp = holdsFigure(answer, QStringLiteral("exp"));
    const bool hasGold = holdsFigure(answer, QStringLiteral("gold"));
    QString message;
    if (hasExp || hasGold)
        message += QStringLiteral("奖励 ");
    if (hasExp)
        message += QStringLiteral("%1经验 ").arg(wholeNumberText(answer.value(QStringLiteral("exp"))));
    if (hasGold)
        message += QStringLiteral("%1金币 ").arg(wholeNumberText(answer.value(QStringLiteral("gold"))));
    return message;
}

void HomeAdController::actionSignIn()
{
    const UserModel::Ptr user = UserModel::currentUser();
    // A tap while the sign-in is under way is ignored.
    if (!user || m_signing)
        return;
    m_signing = true;
    // Hidden at once and brought back on failure alone; after a success it stays hidden.
    m_btnSign->setHidden(true);
    QPointer<HomeAdController> self(this);
    user->signInOnSucc(
        [self](RequestOperation *, const ResponseObject &answer) {
            if (self)
                self->m_signing = false;
            // Shown whether or not the page still exists, since the sign-in itself has succeeded.
            auto *alert = new AlertView(QStringLiteral("签到成功"), signInMessage(answer.json().toObject()),
                                        QStringLiteral("确定"));
            alert->show();
        },
        [self](RequestOperation *, const ErrorInfoPtr &error) {
            if (self) {
                self->m_signing = false;
                if (self->m_btnSign) {
                    // Opacity is restored as well as visibility, because loadSignState starts its
                    // fade from zero.
                    self->m_btnSign->setAlpha(1);
                    self->m_btnSign->setHidden(false);
                }
            }
            VXProgressHUD::showErrorNowWithStatus(error ? error->message : QString());
        });
}

// Opens the page for a tapped advertisement. Link type 0 goes by the module named in the address,
// type 1 opens a course by its number, and for other types page stays null and nothing happens.
void HomeAdController::adView(AdView *, int index)
{
    const QList<AdModel::Ptr> &ads = AdManager::shareInstance()->homeAds;
    // The carousel may still show an older list than the store holds.
    if (index < 0 || index >= ads.size() || !ads.at(index) || !ads.at(index)->isTappable())
        return;
    const AdModel::Ptr ad = ads.at(index);
    ViewController *page = nullptr;
    if (ad->linkType == 0) {
        const QZURL link = QZURL::urlWithString(ad->htmlUrl);
        // Module names are compared without regard to case.
        if (link.module().compare(QZURL_Module_Lottery, Qt::CaseInsensitive) == 0) {
            page = new LotteryController;
            page->setHidesBottomBarWhenPushed(true);
        } else if (link.module().compare(QZURL_Module_Training, Qt::CaseInsensitive) == 0) {
            const QVariantMap parameters = link.paramDictionary();
            auto *training = TrainingDetailViewController::loadFromSB();
            // The fields are filled before the push, so the page has them when it loads. A
            // parameter missing from the address gives an empty text.
            training->training_id = parameters.value(QStringLiteral("id")).toString();
            training->training_name = parameters.value(QStringLiteral("name")).toString();
            training->type = 1;
            training->setHidesBottomBarWhenPushed(true);
            page = training;
        } else {
            // Takes each address whose module is neither of the two above.
            auto *web = new AdErrorController;
            web->setHtmlUrl(ad->htmlUrl);
            page = web;
        }
    } else if (ad->linkType == 1) {
        auto *course = OpenCourseDetailController::loadFromSB();
        course->courseId = QString::number(ad->courseId);
        page = course;
    }
    if (!page)
        return;
    // The navigation controller takes the page on a push; without one nobody would own it, so it
    // is deleted here.
    if (NavigationController *navigation = navigationController())
        navigation->pushViewController(page, true);
    else
        delete page;
}

AdView *HomeAdController::adView() const
{
    return m_adView;
}

Button *HomeAdController::btnSign() const
{
    return m_btnSign;
}
