/*
 * Builds the login form in code, checks what was typed, passes it to the session's user record and
 * shows the outcome. loadFromSB() picks the form with or without the tenant code field,
 * viewDidLoad() builds it and viewDidAppear() fills in the last user. The button and the Return
 * key both end in login(), which runs one request at a time and hands the answer to onLoginSucc()
 * or onLoginError(). An account in use elsewhere leads to a prompt that calls login() again with
 * force set. The tenant code field pointer stays null in the single-tenant form, so code that
 * touches it tests it first.
 */
#include "core/screens/LumoraLoginController.h"

#include "core/config/QZCustomConfig.h"
#include "core/net/CommonErrorResInfo.h"
#include "core/screens/AccountFormLook.h"
#include "core/screens/LumoraGetPassWordController.h"
#include "core/screens/LumoraLoginControllerDelegate.h"
#include "core/session/UserModel.h"
#include "platform/VXProgressHUD.h"
#include "platform/controllers/AlertView.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/Storyboard.h"
#include "platform/ui/Button.h"
#include "platform/ui/Device.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "toolkit/alert/AlertViewBlock.h"
#include "toolkit/controller/NavigationControllerTvk.h"
#include "toolkit/controller/StoryboardFast.h"
#include "toolkit/view/KvAutoKeyboardView.h"
#include "toolkit/view/ViewResignResponder.h"

namespace {

const QColor kGreen(40, 155, 98);

// Applied on both sides: a screen 375 wide leaves fields 375 - 2 * 30 = 315 wide.
constexpr double kMargin = 30;
// The green header is 160 high, so the first field starts 40 below it.
constexpr double kFormTop = 200;

// The line under the field is a separate view placed from the same y, so code that moves the field
// later has to move the line as well.
TextField *addField(View *parent, double y, const QString &placeholder)
{
    const double width = Device::screenBounds().width() - 2 * kMargin;
    auto *field = new TextField(QRectF(kMargin, y, width, AccountFormLook::fieldHeight));
    field->setPlaceholder(placeholder);
    field->setFont(Font::systemFont(16));
    parent->addSubview(field);
    auto *rule = new View(QRectF(kMargin, y + AccountFormLook::fieldHeight, width, 0.5));
    rule->setBackgroundColor(AccountFormLook::ruleColor);
    parent->addSubview(rule);
    return field;
}

} // namespace

// Only the kind of form is fixed here, for the life of the screen; the fields do not exist until
// viewDidLoad().
LumoraLoginController::LumoraLoginController(bool withTenantField, QObject *parent)
    : ViewController(parent)
    , m_withTenantField(withTenantField)
{
}

LumoraLoginController::~LumoraLoginController() = default;

QObject *LumoraLoginController::delegate() const
{
    return m_delegate;
}

// Like the other form accessors, null until viewDidLoad() has run and again once the view is
// destroyed, because the form is held through QPointer.
KvAutoKeyboardView *LumoraLoginController::scrollview() const
{
    return m_scrollview;
}

TextField *LumoraLoginController::txtEnterpriseID() const
{
    return m_txtEnterpriseID;
}

TextField *LumoraLoginController::txtUserName() const
{
    return m_txtUserName;
}

TextField *LumoraLoginController::txtPassword() const
{
    return m_txtPassword;
}

Label *LumoraLoginController::errorMsgLabel() const
{
    return m_errorMsgLabel;
}

Button *LumoraLoginController::loginButton() const
{
    return m_loginButton;
}

Button *LumoraLoginController::getPasswordButton() const
{
    return m_getPasswordButton;
}

AlertView *LumoraLoginController::forceLoginAlert() const
{
    return m_forceLoginAlert;
}

void LumoraLoginController::registerScenes()
{
    // Makes repeated calls harmless. The test is on the storyboard as a whole, so its scenes,
    // password retrieval included, are registered together in this block.
    if (!Storyboard::contains(kStoryboard)) {
        // Registered without an identifier, which makes it the initial scene that loadFromSB()
        // asks for in a multi-tenant build.
        Storyboard::registerScene(kStoryboard, {}, [] { return new LumoraLoginController(true); });
        Storyboard::registerScene(kStoryboard, kSingleTenantScene, [] { return new LumoraLoginController(false); });
        Storyboard::registerScene(kStoryboard, LumoraGetPassWordController::kSceneIdentifier,
                                  [] { return new LumoraGetPassWordController; });
    }
}

LumoraLoginController *LumoraLoginController::loadFromSB()
{
    registerScenes();
    const Storyboard storyboard = StoryboardFast::newStoryBoard(kStoryboard);
    ViewController *screen = QZCustomConfig::isSaas()
                                 ? storyboard.instantiateInitialViewController()
                                 : StoryboardFast::viewController(storyboard, kSingleTenantScene);
    // A null screen passes through as null. A scene of another class is deleted, since the caller
    // gets only null and could not free it.
    auto *login = qobject_cast<LumoraLoginController *>(screen);
    if (screen && !login)
        delete screen;
    return login;
}

// The frames in buildForm() are worked out once from the screen size at load and are not
// recomputed for a turned screen.
unsigned LumoraLoginController::supportedInterfaceOrientations() const
{
    return OrientationPortrait;
}

void LumoraLoginController::buildForm()
{
    const QRectF screen = Device::screenBounds();
    m_scrollview = new KvAutoKeyboardView(QRectF(QPointF(0, 0), screen.size()));
    m_scrollview->setAutoresizingMask(View::FlexibleWidth | View::FlexibleHeight);
    m_scrollview->setBackgroundColor(Qt::white);
    view()->addSubview(m_scrollview);

    auto *header = new View(QRectF(0, 0, screen.width(), 160));
    header->setBackgroundColor(kGreen);
    m_scrollview->addSubview(header);
    auto *heading = new Label(QRectF(0, 70, screen.width(), 40));
    heading->setText(QStringLiteral("登录"));
    heading->setFont(Font::boldSystemFont(26));
    heading->setTextColor(Qt::white);
    heading->setTextAlignment(Qt::AlignHCenter);
    header->addSubview(heading);

    // y runs down the form as parts are added, so leaving out the tenant code field moves all that
    // follows up by one row without gaps.
    double y = kFormTop;
    if (m_withTenantField) {
        m_txtEnterpriseID = addField(m_scrollview, y, QStringLiteral("企业ID"));
        y += AccountFormLook::rowHeight;
    }
    m_txtUserName = addField(m_scrollview, y, QStringLiteral("帐号"));
    y += AccountFormLook::rowHeight;
    m_txtPassword = addField(m_scrollview, y, QStringLiteral("密码"));
    m_txtPassword->setSecureTextEntry(true);
    y += AccountFormLook::rowHeight;
    TextField::Delegate fieldDelegate;
    fieldDelegate.shouldReturn = [this](TextField *field) { return textFieldShouldReturn(field); };
    // The first entry is null in the single-tenant form, hence the test in the loop.
    for (TextField *field : {m_txtEnterpriseID.data(), m_txtUserName.data(), m_txtPassword.data()}) {
        if (field)
            field->setDelegate(this, fieldDelegate);
    }

    const double width = screen.width() - 2 * kMargin;
    m_errorMsgLabel = new Label(QRectF(kMargin, y, width, 24));
    m_errorMsgLabel->setFont(Font::systemFont(13));
    m_errorMsgLabel->setTextColor(AccountFormLook::errorColor);
    m_scrollview->addSubview(m_errorMsgLabel);
    // The label's 24 plus a gap of 10. The space is kept while the line is empty, so the button
    // does not move when an error appears.
    y += 34;

    m_loginButton = new Button(QRectF(kMargin, y, width, AccountFormLook::fieldHeight));
    m_loginButton->setTitle(QStringLiteral("登录"));
    m_loginButton->setTitleColor(Qt::white);
    m_loginButton->titleLabel()->setFont(Font::boldSystemFont(17));
    m_loginButton->setBackgroundColor(kGreen);
    m_loginButton->setCornerRadius(4);
    m_loginButton->setAccessibilityLabel(QStringLiteral("登录"));
    m_loginButton->addTarget(this, Control::TouchUpInside, [this](Control *) { actionLogin(); });
    m_scrollview->addSubview(m_loginButton);
    y += AccountFormLook::fieldHeight + 12;

    // Ends flush with the fields: on a screen 375 wide it starts at 375 - 30 - 100 = 245 and ends
    // at 345, as a field of 30 + 315 does.
    m_getPasswordButton = new Button(QRectF(screen.width() - kMargin - 100, y, 100, 30));
    m_getPasswordButton->setTitle(QStringLiteral("获取密码"));
    m_getPasswordButton->setTitleColor(kGreen);
    m_getPasswordButton->titleLabel()->setFont(Font::systemFont(14));
    m_getPasswordButton->titleLabel()->setTextAlignment(Qt::AlignRight);
    m_getPasswordButton->setAccessibilityLabel(QStringLiteral("获取密码"));
    m_getPasswordButton->addTarget(this, Control::TouchUpInside, [this](Control *) { getPassword(); });
    m_scrollview->addSubview(m_getPasswordButton);
}

void LumoraLoginController::viewDidLoad()
{
    ViewController::viewDidLoad();
    // Has to come before showErrorMsg(), which uses the label made here.
    buildForm();
    showErrorMsg(QString());
}

void LumoraLoginController::viewDidAppear(bool animated)
{
    ViewController::viewDidAppear(animated);
    m_scrollview->setDefaultContentSize();
    if (m_txtEnterpriseID)
        m_txtEnterpriseID->becomeFirstResponder();
    // Replaces the tenant code and user name in the fields when a last user is stored; without one
    // the fields keep their text.
    configUiWithLoginUser();
}

// The password field is left alone: the record comes from an archive, and the password is dropped
// when one is read.
void LumoraLoginController::configUiWithLoginUser()
{
    const UserModel::Ptr last = UserModel::lastUser();
    if (!last)
        return;
    if (m_txtEnterpriseID)
        m_txtEnterpriseID->setText(last->tenantCode());
    m_txtUserName->setText(last->username);
}

void LumoraLoginController::showErrorMsg(const QString &text)
{
    // A null text and an empty one both clear the line, and the label gets a non-null string in
    // either case.
    const QString line = text.isNull() ? QStringLiteral("") : text;
    m_errorMsgLabel->setText(line);
    // Read out by assistive tools, which do not see drawn text.
    m_errorMsgLabel->setAccessibilityLabel(line);
}

bool LumoraLoginController::textFieldShouldReturn(TextField *field)
{
    // Return moves on to the next field; in the last one it logs in, as the button does.
    if (field == m_txtEnterpriseID && m_txtUserName)
        m_txtUserName->becomeFirstResponder();
    else if (field == m_txtUserName && m_txtPassword)
        m_txtPassword->becomeFirstResponder();
    else if (field == m_txtPassword)
        actionLogin();
    // False in each case, since the work of Return has been done above.
    return false;
}

bool LumoraLoginController::validLoginInfo()
{
    // The first failing check from the top decides the message. When none fails the message stays
    // empty, and showing it clears the error of an earlier try.
    QString message;
    if (m_txtEnterpriseID && m_txtEnterpriseID->text().trimmed().isEmpty())
        message = QStringLiteral("企业ID不能为空");
    else if (m_txtUserName->text().trimmed().isEmpty())
        message = QStringLiteral("帐号不能为空");
    // The password goes out trimmed: one of blanks alone would be sent empty.
    else if (m_txtPassword->text().trimmed().isEmpty())
        message = QStringLiteral("密码不能为空");
    showErrorMsg(message);
    return message.isEmpty();
}

void LumoraLoginController::actionLogin()
{
    login(false);
}

// The running-login test comes first so that a repeated call leaves the error line untouched, and
// the view must be loaded before validLoginInfo() may use the fields. A forced login reads the
// fields anew, so it goes through the same checks.
void LumoraLoginController::login(bool force)
{
    // The touch-blocking box covers the button, but a second login must never start.
    if (m_loggingIn || !isViewLoaded() || !validLoginInfo())
        return;
    ViewResignResponder::hideKeyBoard(view());

    const QString tenantCode =
        m_txtEnterpriseID ? m_txtEnterpriseID->text().trimmed() : QZCustomConfig::TenantCode();
    // This is the current record, made on the spot if there was none, so setTenantCode() below
    // also puts the code into the request headers before the login is sent.
    const UserModel::Ptr user = UserModel::getOrCreateUser();
    user->username = m_txtUserName->text().trimmed();
    user->password = m_txtPassword->text().trimmed();
    user->setTenantCode(tenantCode);

    // The mask type belongs to the shared box, not to this screen, so both callbacks put the
    // earlier value back.
    const VXProgressHUD::MaskType previousMask = VXProgressHUD::maskType();
    VXProgressHUD::setMaskType(VXProgressHUD::MaskType::Clear);
    VXProgressHUD::show(QStringLiteral("登录中..."));
    m_loggingIn = true;

    // The request can outlast the screen. The callbacks therefore restore the box first and touch
    // the screen only if it still exists.
    QPointer<LumoraLoginController> self(this);
    user->loginForce(
        force,
        [self, previousMask](const UserDetailResInfo::Ptr &, const std::shared_ptr<UserLoginResponseInfo> &) {
            VXProgressHUD::setMaskType(previousMask);
            VXProgressHUD::showSuccessWithStatus(QStringLiteral("登录成功"));
            if (!self)
                return;
            self->m_loggingIn = false;
            self->onLoginSucc();
        },
        [self, previousMask](RequestOperation *, const ErrorInfoPtr &error) {
            VXProgressHUD::setMaskType(previousMask);
            // The box goes whether or not the screen is still there to say why.
            VXProgressHUD::dismiss();
            if (!self)
                return;
            // Cleared before the error is handled, because the forced login offered there goes
            // through login(), which returns at once while this is set.
            self->m_loggingIn = false;
            self->onLoginError(error);
        });
}

void LumoraLoginController::onLoginSucc()
{
    // The delegate interface is not a QObject, so the stored QObject is cast across at run time;
    // an object without the interface, or none, is passed over.
    if (auto *delegate = dynamic_cast<LumoraLoginControllerDelegate *>(m_delegate.data()))
        delegate->loginSucc(this, QVariant());
}

void LumoraLoginController::onLoginError(const ErrorInfoPtr &error)
{
    bool isNumber = false;
    // The code arrives as text: "10000" opens the forced-login prompt, while text that is not a
    // number falls through to the other branches, as does a missing error.
    const qint64 code = error ? error->errorCode.toLongLong(&isNumber) : 0;
    if (isNumber && code == kForcedLoginErrorCode)
        showForceLoginAlert();
    else if (error && error->isNetworkError)
        VXProgressHUD::showErrorNowWithStatus(error->message);
    else
        showLoginInErrorAlert(error);
}

void LumoraLoginController::showForceLoginAlert()
{
    QPointer<LumoraLoginController> self(this);
    // Index 0 is the first button after the cancel button, the one that continues with a forced
    // login.
    m_forceLoginAlert = AlertViewBlock::alertViewWithTitle(
        QStringLiteral("提示"), QZCustomConfig::WelcomeWords(), QStringLiteral("取消"), {QStringLiteral("继续")},
        [self](int index) {
            if (self && index == 0)
                self->login(true);
        },
        nullptr);
}

void LumoraLoginController::showLoginInErrorAlert(const ErrorInfoPtr &error)
{
    const QString message = error && !error->message.isEmpty()
                                ? error->message
                                : QStringLiteral("您输入的信息不正确,请重新输入\n若忘记密码联系管理员");
    AlertViewBlock::alertViewWithTitle(QStringLiteral("提示"), message, QStringLiteral("确定"));
}

void LumoraLoginController::getPassword()
{
    // A second tap while a screen is already presented must not build another stack.
    if (presentedViewController())
        return;
    auto *screen = LumoraGetPassWordController::loadFromSB();
    if (!screen)
        return;
    // Presented from below, the default way.
    NavigationController *navigation = embedInNavi(screen);
    presentViewController(navigation, true);
    // A presentation that took place gives the stack a parent. Without one nothing owns it, so it
    // is deleted here.
    if (!navigation->parent())
        delete navigation;
}
