#pragma once

#include "core/net/BaseRequestInfo.h"
#include "platform/controllers/ViewController.h"

#include <QPointer>
#include <QString>

class AlertView;
class Button;
class KvAutoKeyboardView;
class Label;
class TextField;

// The only login screen: the tenant code (in a multi-tenant build only), the user name and
// the password, checked before anything is sent; a forced login when the account is in use
// elsewhere; and the way to password retrieval. Its delegate, a
// LumoraLoginControllerDelegate, hears of a successful login.
class LumoraLoginController : public ViewController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LumoraLoginController)

public:
    static inline const QString kStoryboard = QStringLiteral("LumoraLogin");
    // The scene without the tenant code field.
    static inline const QString kSingleTenantScene = QStringLiteral("LumoraLoginController");

    // The service's answer to a login while the account is in use elsewhere.
    static constexpr qint64 kForcedLoginErrorCode = 10000;

    explicit LumoraLoginController(bool withTenantField = true, QObject *parent = nullptr);
    ~LumoraLoginController() override;

    // The multi-tenant form (the storyboard's initial scene) when the build has no tenant
    // code, otherwise the form without the tenant code field.
    static LumoraLoginController *loadFromSB();
    // The scenes of the "LumoraLogin" storyboard; loading registers them when needed.
    static void registerScenes();

    // Held weakly; told of a login when it is a LumoraLoginControllerDelegate.
    void setDelegate(QObject *delegate) { m_delegate = delegate; }
    QObject *delegate() const;

    unsigned supportedInterfaceOrientations() const override;

    // The login button.
    void actionLogin();
    // Return in a field of the form.
    bool textFieldShouldReturn(TextField *field);
    void login(bool force);
    // Presents password retrieval in a navigation stack of its own.
    void getPassword();
    // An empty text clears the line.
    void showErrorMsg(const QString &text);

    // The form, made when the view loads; the tenant code field only in the multi-tenant form.
    KvAutoKeyboardView *scrollview() const;
    TextField *txtEnterpriseID() const;
    TextField *txtUserName() const;
    TextField *txtPassword() const;
    Label *errorMsgLabel() const;
    Button *loginButton() const;
    Button *getPasswordButton() const;
    // The forced-login prompt while it is shown.
    AlertView *forceLoginAlert() const;
    bool isLoggingIn() const { return m_loggingIn; }

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

private:
    void buildForm();
    bool validLoginInfo();
    void onLoginSucc();
    void onLoginError(const ErrorInfoPtr &error);
    void showForceLoginAlert();
    void showLoginInErrorAlert(const ErrorInfoPtr &error);
    void configUiWithLoginUser();

    const bool m_withTenantField;
    QPointer<QObject> m_delegate;
    QPointer<KvAutoKeyboardView> m_scrollview;
    QPointer<TextField> m_txtEnterpriseID;
    QPointer<TextField> m_txtUserName;
    QPointer<TextField> m_txtPassword;
    QPointer<Label> m_errorMsgLabel;
    QPointer<Button> m_loginButton;
    QPointer<Button> m_getPasswordButton;
    QPointer<AlertView> m_forceLoginAlert;
    bool m_loggingIn = false;
};
