#pragma once

#include "platform/controllers/ViewController.h"
#include "toolkit/controller/ViewControllerAutoBackBarItem.h"

#include <QPointer>
#include <QString>

class Label;
class TextField;

// Password retrieval for a user who has none: the card number, the business password, the
// identity document number and the mobile number identify them, and the account service
// sends the login password to that phone. Shown in a navigation stack of its own, presented
// by the login screen.
class LumoraGetPassWordController : public ViewController, public AutoBackScreen
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LumoraGetPassWordController)

public:
    static inline const QString kSceneIdentifier = QStringLiteral("LumoraGetPassWordController");

    explicit LumoraGetPassWordController(QObject *parent = nullptr);
    ~LumoraGetPassWordController() override;

    // The scene of the "LumoraLogin" storyboard.
    static LumoraGetPassWordController *loadFromSB();

    // The "确定" button of the navigation bar.
    void getPassWordAction();
    // Return in a field of the form.
    bool textFieldShouldReturn(TextField *field);
    // Puts the keyboards away and closes the whole stack.
    void actionAutoBack(QObject *sender) override;
    // An empty text hides the line.
    void showErrorMsg(const QString &text);

    TextField *cardNumTextField() const;
    TextField *passwordTextField() const;
    TextField *certificateTextField() const;
    TextField *phoneNumTextField() const;
    Label *errorMsgLabel() const;
    // Whether the last answer said the password was sent.
    bool getPwdSuccess() const { return m_getPwdSuccess; }
    bool isRequesting() const { return m_requesting; }

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    void buildForm();
    bool validInputInfo();
    void resignAll();
    void showResultAlert(bool success);
    void closeScreen();

    QPointer<TextField> m_cardNumTextField;
    QPointer<TextField> m_passwordTextField;
    QPointer<TextField> m_certificateTextField;
    QPointer<TextField> m_phoneNumTextField;
    QPointer<Label> m_errorMsgLabel;
    bool m_getPwdSuccess = false;
    bool m_requesting = false;
};
