#pragma once

#include "qa/screens/QAPagedListController.h"

#include <memory>

class MessageLikeManager;
class QuestionInviteManager;

// The people around one answer or question, twenty at a time: who praised the answer
// (`answerID` set, whether or not `questionID` is) titled "共N人", or whom the asker invited
// to answer the question (only `questionID` set) titled "已邀请N人"; the opener's title stays
// until a page arrives. A row opens that colleague's Q&A home page. An empty list shows no
// hint; errors show in the throttled message box.
class PraiseUsersTableViewController : public QAPagedListController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PraiseUsersTableViewController)

public:
    explicit PraiseUsersTableViewController(QObject *parent = nullptr);
    ~PraiseUsersTableViewController() override;
    static PraiseUsersTableViewController *loadFromSB();

    // Set by the opener before the screen loads.
    QString answerID;
    QString questionID;

    // The mode's manager; neither exists when the screen was opened without an id.
    MessageLikeManager *likeUserManager() const { return m_likeUserManager.get(); }
    QuestionInviteManager *inviteManager() const { return m_inviteManager.get(); }

    void setupFooterView() override;

protected:
    void setupCorvelModel() override;
    void viewDidLoad() override;
    void requestPage(bool firstPage, RowsBlock onRows, ErrorBlock onError) override;
    bool hasNextPage() const override;
    void showEmptyHint() override {}
    void showError(const QString &message) override;
    void didSelectRow(TableView *tableView, const IndexPath &indexPath) override;

private:
    std::unique_ptr<MessageLikeManager> m_likeUserManager;
    std::unique_ptr<QuestionInviteManager> m_inviteManager;
};
