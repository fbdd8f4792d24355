#pragma once

#include "platform/controllers/ViewController.h"

class Label;

// One colleague's profile page. For now it shows whose page it is; the profile itself comes
// with the home screens.
class UserViewController : public ViewController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UserViewController)

public:
    explicit UserViewController(QObject *parent = nullptr);
    ~UserViewController() override;
    static UserViewController *loadFromSB() { return new UserViewController; }

    // The user id in decimal.
    QString accountId() const { return m_accountId; }
    void setAccountId(const QString &accountId) { m_accountId = accountId; }

protected:
    void viewDidLoad() override;

private:
    QString m_accountId;
};
