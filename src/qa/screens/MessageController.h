#pragma once

#include "platform/controllers/ViewController.h"
#include "toolkit/controller/ViewControllerAutoBackBarItem.h"

// The Q&A message centre; so far its titled page, which keeps what its openers give it: the
// kind of messages (4 the invitations to answer, any other the general list), the status
// and the account whose messages it is for. The message list comes with the Q&A messages.
class MessageController : public ViewController, public AutoBackScreen
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MessageController)

public:
    explicit MessageController(QObject *parent = nullptr);
    ~MessageController() override;

    static MessageController *loadFromSB() { return new MessageController; }

    quint64 messageType() const { return m_messageType; }
    void setMessageType(quint64 type) { m_messageType = type; }
    quint64 status() const { return m_status; }
    void setStatus(quint64 status) { m_status = status; }
    QString accountID() const { return m_accountID; }
    void setAccountID(const QString &accountID) { m_accountID = accountID; }

protected:
    void viewDidLoad() override;

private:
    quint64 m_messageType = 0;
    quint64 m_status = 0;
    QString m_accountID;
};
