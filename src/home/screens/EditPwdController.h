#pragma once

#include "home/screens/StaticTableController.h"

#include <QPointer>

class Button;
class TextField;

// "修改密码": the old password and the new one twice. The texts are checked here first, in
// order, and sent as typed; after a change the user is logged out a second later and logs in
// again with the new password.
class EditPwdController : public StaticTableController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EditPwdController)

public:
    explicit EditPwdController(QObject *parent = nullptr);
    ~EditPwdController() override;
    static EditPwdController *loadFromSB() { return new EditPwdController; }

    // How long after a change the session ends, in seconds.
    static constexpr double logoutDelay = 1.0;

    TextField *txtOldPassword() const;
    TextField *txtNewPassword() const;
    TextField *txtNewPwdAgain() const;
    Button *btnConfirm() const;

    void actionChangePwd();
    void handleSingleTapFrom();
    // Ends the session and puts the main tab container back in the drawer's centre, so that
    // the next login starts there.
    static void logout();

    std::optional<double> heightForHeader(TableView *tableView, int section) override;

protected:
    void viewDidLoad() override;

private:
    TextField *passwordRow(const QString &caption, const QString &placeholder);

    QPointer<TextField> m_txtOldPassword;
    QPointer<TextField> m_txtNewPassword;
    QPointer<TextField> m_txtNewPwdAgain;
    QPointer<Button> m_btnConfirm;
    bool m_changing = false;
};
