/*
 * Shows a greeting strip whose labels are laid out by hand and whose sign-in button follows the
 * server's answer. `loadView` creates the parts, `viewDidLoad` hides the button, and each
 * appearance starts two independent requests: one ends in `setupUserInfo`, the other shows or
 * hides the button. A tap goes through `actionSignIn`, which hides the button at once and brings
 * it back only on failure. Callbacks that touch the labels or the button hold a guarded pointer,
 * since an answer can arrive after the controller is gone.
 */
#include "home/screens/WeatherController.h"

#include "core/account/UserDetailResInfo.h"
#include "core/net/CommonErrorResInfo.h"
#include "core/net/ResponseObject.h"
#include "core/session/UserModel.h"
#include "platform/VXProgressHUD.h"
#include "platform/ui/Font.h"
#include "toolkit/alert/AlertViewBlock.h"
#include "toolkit/foundation/DateFormat.h"
#include "toolkit/foundation/DictionaryPath.h"

#include <QJsonObject>

WeatherController::WeatherController(QObject *parent)
    : ViewController(parent)
{
    setTitle(QStringLiteral("欢迎"));
}

WeatherController::~WeatherController() = default;

void WeatherController::loadView()
{
    auto *root = new View(QRectF(0, 0, 375, 120));
    root->setBackgroundColor(QColor(0x28, 0x9b, 0x62));
    m_lblUserName = new Label(QRectF(20, 30, 100, 26));
    m_lblUserName->setFont(Font::systemFont(20));
    m_lblUserName->setTextColor(Qt::white);
    m_lblWelcome = new Label(QRectF(125, 36, 60, 20));
    m_lblWelcome->setTextColor(Qt::white);
    m_lblDate = new Label(QRectF(20, 66, 120, 18));
    m_lblDate->setTextColor(Qt::white);
    m_btnSign = new Button(QRectF(285, 40, 70, 30));
    m_btnSign->setTitle(QStringLiteral("签到"));
    m_btnSign->setTitleColor(QColor(0x28, 0x9b, 0x62));
    m_btnSign->setBackgroundColor(Qt::white);
    m_btnSign->setCornerRadius(15);
    m_btnSign->setAccessibilityLabel(QStringLiteral("签到"));
    QPointer<WeatherController> self(this);
    m_btnSign->addTarget(this, Control::TouchUpInside, [self](Control *) {
        if (self)
            self->actionSignIn();
    });
    for (View *part : QList<View *>{m_lblUserName, m_lblWelcome, m_lblDate, m_btnSign})
        root->addSubview(part);
    setView(root);
}

void WeatherController::viewDidLoad()
{
    ViewController::viewDidLoad();
    // Hidden until the server says today's sign-in is still open, so a user who has already signed
    // in never sees it flash up.
    m_btnSign->setHidden(true);
}

void WeatherController::viewWillAppear(bool animated)
{
    ViewController::viewWillAppear(animated);
    const UserModel::Ptr user = UserModel::currentUser();
    // With nobody logged in neither request is sent, and the labels and button stay as they were.
    if (!user)
        return;
    QPointer<WeatherController> self(this);
    // The detail in the answer is not used directly; `setupUserInfo` reads the name from the
    // current user. A failure is silent and leaves the previous texts.
    user->fetchLoginUserDetailOnSucc(
        [self](RequestOperation *, const UserDetailResInfo::Ptr &) {
            if (self)
                self->setupUserInfo();
        },
        [](RequestOperation *, const ErrorInfoPtr &) {});
    // May answer before or after the detail request; the order doesn't matter, because this one
    // touches only the button.
    user->ifSignTodayOnSucc(
        [self](RequestOperation *, bool signedToday) {
            if (self)
                self->m_btnSign->setHidden(signedToday);
        },
        [](RequestOperation *, const ErrorInfoPtr &) {});
}

// Needs the labels from `loadView`. The order counts: the name is measured and capped first,
// because the welcome label is placed from the resulting frame.
void WeatherController::setupUserInfo()
{
    const UserModel::Ptr user = UserModel::currentUser();
    m_lblUserName->setText(user && user->userDetail ? user->userDetail->person_name : QString());
    QRectF name = m_lblUserName->frame();
    // The width of 10000 lets the text measure at its natural length on one line; the cap comes
    // afterwards. A name 200 wide is cut to 144, so from x 20 it ends at 164 and the welcome text
    // starts at 169.
    name.setSize(m_lblUserName->sizeThatFits(QSizeF(10000, name.height())));
    name.setWidth(std::min(name.width(), kNameMaxWidth));
    m_lblUserName->setFrame(name);
    m_lblWelcome->setText(QStringLiteral("欢迎您"));
    QRectF welcome = m_lblWelcome->frame();
    welcome.setSize(m_lblWelcome->sizeThatFits(QSizeF(10000, welcome.height())));
    // Aligns the bottoms, since the two labels differ in font and height.
    welcome.moveBottom(name.bottom());
    welcome.moveLeft(name.right() + kWelcomeGap);
    m_lblWelcome->setFrame(welcome);
    m_lblDate->setText(DateFormat::now().toString(QStringLiteral("yyyy-MM-dd")));
    QRectF date = m_lblDate->frame();
    date.setSize(m_lblDate->sizeThatFits(QSizeF(10000, date.height())));
    m_lblDate->setFrame(date);
}

// Builds the text from whichever rewards are present: exp 5 and gold 10 give "奖励 5经验 10金币 ", gold
// alone "奖励 10金币 ". With neither, the message is empty and has no prefix.
QString WeatherController::rewardMessage(const QVariantMap &answer)
{
    const QString exp = DictionaryPath::stringAtPath(answer, QStringLiteral("exp"));
    const QString gold = DictionaryPath::stringAtPath(answer, QStringLiteral("gold"));
    QString message;
    if (!exp.isEmpty() || !gold.isEmpty())
        message = QStringLiteral("奖励 ");
    if (!exp.isEmpty())
        message += QStringLiteral("%1经验 ").arg(exp);
    if (!gold.isEmpty())
        message += QStringLiteral("%1金币 ").arg(gold);
    return message;
}

void WeatherController::actionSignIn()
{
    const UserModel::Ptr user = UserModel::currentUser();
    if (!user)
        return;
    m_btnSign->setSelected(!m_btnSign->isSelected());
    // Hidden before the request starts, so a second tap can't send another sign-in while the first
    // is under way.
    m_btnSign->setHidden(true);
    QPointer<WeatherController> self(this);
    // The success block captures no controller: the alert appears even if this screen has gone,
    // and the button simply stays hidden.
    user->signInOnSucc(
        [](RequestOperation *, const ResponseObject &answer) {
            AlertViewBlock::alertViewWithTitle(QStringLiteral("签到成功"), rewardMessage(answer.json().toObject().toVariantMap()),
                                               QStringLiteral("确定"));
        },
        [self](RequestOperation *, const ErrorInfoPtr &error) {
            if (self)
                self->m_btnSign->setHidden(false);
            VXProgressHUD::showErrorNowWithStatus(error ? error->message : QString());
        });
}
