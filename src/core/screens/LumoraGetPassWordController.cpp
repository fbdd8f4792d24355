/*
 * A form that asks the server to send a login password by text message. viewDidLoad builds four
 * fields and an error line; the "确定" button and Return in the last field both lead to
 * getPassWordAction. That checks the input, blocks a second request, and shows a busy box until
 * one of the two answer blocks runs. Success or refusal ends in an alert, and only success closes
 * the screen; a failed request shows its message in the progress box.
 */
#include "core/screens/LumoraGetPassWordController.h"

#include "core/account/LumoraGetPwdReqInfo.h"
#include "core/account/LumoraGetPwdResponseInfo.h"
#include "core/net/CommonErrorResInfo.h"
#include "core/screens/AccountFormLook.h"
#include "core/screens/LumoraLoginController.h"
#include "platform/VXProgressHUD.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/NavigationBar.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/controllers/Storyboard.h"
#include "platform/ui/Device.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "toolkit/alert/AlertViewBlock.h"
#include "toolkit/color/AppColor.h"
#include "toolkit/controller/StoryboardFast.h"

namespace {

constexpr double kRetrievalMargin = 20;

} // namespace

LumoraGetPassWordController::LumoraGetPassWordController(QObject *parent)
    : ViewController(parent)
{
}

LumoraGetPassWordController::~LumoraGetPassWordController() = default;

TextField *LumoraGetPassWordController::cardNumTextField() const
{
    return m_cardNumTextField;
}

TextField *LumoraGetPassWordController::passwordTextField() const
{
    return m_passwordTextField;
}

TextField *LumoraGetPassWordController::certificateTextField() const
{
    return m_certificateTextField;
}

TextField *LumoraGetPassWordController::phoneNumTextField() const
{
    return m_phoneNumTextField;
}

Label *LumoraGetPassWordController::errorMsgLabel() const
{
    return m_errorMsgLabel;
}

LumoraGetPassWordController *LumoraGetPassWordController::loadFromSB()
{
    // The scenes have to be registered before the storyboard is asked for one of them.
    LumoraLoginController::registerScenes();
    ViewController *screen = StoryboardFast::viewController(
        StoryboardFast::newStoryBoard(LumoraLoginController::kStoryboard), kSceneIdentifier);
    auto *retrieval = qobject_cast<LumoraGetPassWordController *>(screen);
    // A scene of another type is of no use to the caller and nobody else holds it, so it is
    // deleted and null is returned.
    if (screen && !retrieval)
        delete screen;
    return retrieval;
}

void LumoraGetPassWordController::buildForm()
{
    const double width = Device::screenBounds().width() - 2 * kRetrievalMargin;
    double y = 16;
    // Each call places a field with its rule and moves y down one row. Starting at 16 with rows of
    // 54, the fields sit at 16, 70, 124 and 178, and the error line at 232. The order of the calls
    // is therefore the order on screen.
    auto addField = [&](const QString &placeholder) {
        auto *field = new TextField(QRectF(kRetrievalMargin, y, width, AccountFormLook::fieldHeight));
        field->setPlaceholder(placeholder);
        field->setFont(Font::systemFont(16));
        view()->addSubview(field);
        auto *rule = new View(QRectF(kRetrievalMargin, y + AccountFormLook::fieldHeight, width, 0.5));
        rule->setBackgroundColor(AccountFormLook::ruleColor);
        view()->addSubview(rule);
        y += AccountFormLook::rowHeight;
        return field;
    };
    m_cardNumTextField = addField(QStringLiteral("卡号"));
    m_passwordTextField = addField(QStringLiteral("业务密码"));
    m_passwordTextField->setSecureTextEntry(true);
    m_certificateTextField = addField(QStringLiteral("证件号码"));
    m_phoneNumTextField = addField(QStringLiteral("手机号码"));
    TextField::Delegate fieldDelegate;
    // The captured pointer goes together with the delegate's owner, which is this controller as
    // well.
    fieldDelegate.shouldReturn = [this](TextField *field) { return textFieldShouldReturn(field); };
    for (TextField *field : {m_cardNumTextField.data(), m_passwordTextField.data(), m_certificateTextField.data(),
                             m_phoneNumTextField.data()})
        field->setDelegate(this, fieldDelegate);

    m_errorMsgLabel = new Label(QRectF(kRetrievalMargin, y, width, 24));
    m_errorMsgLabel->setFont(Font::systemFont(13));
    m_errorMsgLabel->setTextColor(AccountFormLook::errorColor);
    view()->addSubview(m_errorMsgLabel);
    // Starts with an empty message, which hides the line until there is an error.
    showErrorMsg(QString());
}

void LumoraGetPassWordController::viewDidLoad()
{
    ViewController::viewDidLoad();
    // The form comes first: viewWillAppear and the button's action use its fields without creating
    // them.
    buildForm();
    if (NavigationController *navigation = navigationController())
        navigation->navigationBar()->setBarTintColor(AppColor::colorWithHexString(QStringLiteral("#289b62")));
    setTitle(QStringLiteral("获取密码"));
    ViewControllerAutoBackBarItem::enableAutoBack(this);
    navigationItem()->setRightBarButtonItem(new BarButtonItem(
        QStringLiteral("确定"), BarButtonItem::Style::Plain, this, [this](BarButtonItem *) { getPassWordAction(); }));
}

void LumoraGetPassWordController::viewWillAppear(bool animated)
{
    ViewController::viewWillAppear(animated);
    m_cardNumTextField->becomeFirstResponder();
}

void LumoraGetPassWordController::showErrorMsg(const QString &text)
{
    // Text, accessibility label and visibility change together, so an empty text both clears and
    // hides the line.
    m_errorMsgLabel->setText(text);
    m_errorMsgLabel->setAccessibilityLabel(text);
    m_errorMsgLabel->setHidden(text.isEmpty());
}

bool LumoraGetPassWordController::validInputInfo()
{
    // Reports the first empty field from top to bottom. When all are filled the message stays
    // empty, which also clears an older error. The contents are not checked beyond that.
    QString message;
    if (m_cardNumTextField->text().isEmpty())
        message = QStringLiteral("卡号不能为空");
    else if (m_passwordTextField->text().isEmpty())
        message = QStringLiteral("业务密码不能为空");
    else if (m_certificateTextField->text().isEmpty())
        message = QStringLiteral("证件号码不能为空");
    else if (m_phoneNumTextField->text().isEmpty())
        message = QStringLiteral("手机号码不能为空");
    showErrorMsg(message);
    return message.isEmpty();
}

bool LumoraGetPassWordController::textFieldShouldReturn(TextField *field)
{
    // Return moves on to the next field; in the last one it asks, as "确定" does.
    const QList<TextField *> fields{m_cardNumTextField, m_passwordTextField, m_certificateTextField, m_phoneNumTextField};
    // Position 0 moves on to 1, and position 3 gives 4, the number of fields, so it submits. An
    // unknown field gives -1 and does neither.
    const qsizetype at = fields.indexOf(field);
    if (at >= 0 && at + 1 < fields.size() && fields.at(at + 1))
        fields.at(at + 1)->becomeFirstResponder();
    else if (at + 1 == fields.size())
        getPassWordAction();
    return false;
}

void LumoraGetPassWordController::resignAll()
{
    for (TextField *field : {m_cardNumTextField.data(), m_passwordTextField.data(), m_certificateTextField.data(),
                             m_phoneNumTextField.data()}) {
        if (field)
            field->resignFirstResponder();
    }
}

void LumoraGetPassWordController::getPassWordAction()
{
    // The fields exist once the view is loaded, and a request still under way must not be doubled
    // by another tap or Return.
    if (m_requesting || !isViewLoaded())
        return;
    resignAll();
    if (!validInputInfo())
        return;

    VXProgressHUD::dismiss();
    // The mask belongs to the shared progress box, so the old one is remembered here and put back
    // by both answer blocks.
    const VXProgressHUD::MaskType previousMask = VXProgressHUD::maskType();
    VXProgressHUD::setMaskType(VXProgressHUD::MaskType::Gradient);
    VXProgressHUD::show(QStringLiteral("获取密码中..."));
    // Set before start(), so that an answer block clears it afterwards and cannot be overtaken by
    // it.
    m_requesting = true;

    auto request = LumoraGetPwdReqInfo::create();
    request->dealerNo = m_cardNumTextField->text();
    request->businessPwd = m_passwordTextField->text();
    request->phone = m_phoneNumTextField->text();
    request->identity = m_certificateTextField->text();
    // The answer may come after the screen has gone, so the blocks hold it weakly.
    QPointer<LumoraGetPassWordController> self(this);
    request->setSuccBlock([self, previousMask](RequestOperation *, const ResponseObject &object) {
        // The shared box is restored before the check for the screen; otherwise a closed screen
        // would leave it busy.
        VXProgressHUD::setMaskType(previousMask);
        VXProgressHUD::dismiss();
        if (!self)
            return;
        self->m_requesting = false;
        // Only an answer that says 0 means the password is on its way.
        const auto answer = object.as<LumoraGetPwdResponseInfo>();
        // A response of another type gives a null answer and counts as a failure, like any result
        // other than 0.
        self->showResultAlert(answer && answer->result == 0);
    });
    request->setErrorBlock([self, previousMask](RequestOperation *, const ErrorInfoPtr &error) {
        VXProgressHUD::setMaskType(previousMask);
        // The busy box is dismissed before the error goes up, since the reverse order would take
        // the error away. The message appears even if the screen has gone.
        VXProgressHUD::dismiss();
        if (self)
            self->m_requesting = false;
        // The user asked and waits for this answer: never held back by the error throttle.
        VXProgressHUD::showErrorNowWithStatus(
            QStringLiteral("获取密码失败: %1").arg(error ? error->message : QString()));
    });
    request->start();
}

void LumoraGetPassWordController::showResultAlert(bool success)
{
    m_getPwdSuccess = success;
    const QString title = success ? QStringLiteral("提示") : QStringLiteral("获取失败");
    const QString message =
        success ? QStringLiteral("登录密码已以短信的形式发送至你的手机上，将作为登录密码，若需更改密码请至Orvane网修改")
                : QStringLiteral("您输入的信息有误，请重新输入");
    QPointer<LumoraGetPassWordController> self(this);
    // The single button is the cancel button, so the last block runs when the alert is closed.
    // After a failure the form stays, with its input, for another try.
    AlertViewBlock::alertViewWithTitle(title, message, QStringLiteral("确定"), {}, nullptr, [self] {
        if (self && self->m_getPwdSuccess)
            self->closeScreen();
    });
}

// Runs for the automatic back button; the keyboard goes before the screen does.
void LumoraGetPassWordController::actionAutoBack(QObject *)
{
    resignAll();
    closeScreen();
}

void LumoraGetPassWordController::closeScreen()
{
    // The presenter does the dismissing, which takes the surrounding navigation stack along.
    // Nothing happens if the screen was not presented.
    if (ViewController *presenting = presentingViewController())
        presenting->dismissViewControllerAnimated(true);
}
