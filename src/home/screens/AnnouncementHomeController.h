#pragma once

#include "platform/ui/table/TableViewController.h"
#include "toolkit/controller/ViewControllerAutoBackBarItem.h"

#include <QList>
#include <QPointer>

#include <memory>

class AnnouncementManager;
class HasNewMsgModel;

// "消息中心": the user's kinds of message, one row each with a red dot while something new
// waits there: the questions waiting for the user's answer "等我回答", the Q&A messages
// "问答消息", the enterprise announcements "企业公告" and the system messages "系统消息".
// The dots follow the new-message flags, asked again at every appearance.
class AnnouncementHomeController : public TableViewController, public AutoBackScreen
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AnnouncementHomeController)

public:
    enum Row { WaitMyAnswerRow = 0, QAMessageRow = 1, EnterpriseRow = 2, SystemRow = 3 };

    explicit AnnouncementHomeController(QObject *parent = nullptr);
    ~AnnouncementHomeController() override;

    static AnnouncementHomeController *loadFromSB() { return new AnnouncementHomeController; }

    View *vWaitMyAnswer() const { return m_vWaitMyAnswer; }
    View *vQANewMessage() const { return m_vQANewMessage; }
    View *vEnterpriseNewMessage() const { return m_vEnterpriseNewMessage; }
    View *vSystemNewMessage() const { return m_vSystemNewMessage; }
    std::shared_ptr<AnnouncementManager> announcementMgr() const { return m_announcementMgr; }

    void checkHasNewMessage();
    void showFlags(const HasNewMsgModel &flags);

    int numberOfRows(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    std::optional<double> heightForRow(TableView *tableView, const IndexPath &indexPath) override;
    void didSelectRow(TableView *tableView, const IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    std::shared_ptr<AnnouncementManager> m_announcementMgr;
    QList<QPointer<TableViewCell>> m_rows;
    QPointer<View> m_vWaitMyAnswer;
    QPointer<View> m_vQANewMessage;
    QPointer<View> m_vEnterpriseNewMessage;
    QPointer<View> m_vSystemNewMessage;
};
