#pragma once

#include "platform/ui/table/IndexPath.h"
#include "qa/screens/QAPagedListController.h"

#include <memory>
#include <optional>

class PersonalMessageManager;
class QAMessageCell;

// The Q&A message centre: what colleagues did to the user's questions and answers, one row
// a message in the service's order, twenty at a time. A row opens its question; a group of
// new answers opens those answers. Status 1 lists with a pull-down header; message type 4 is
// the list of questions waiting for the user's answer.
class MessageController : public QAPagedListController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MessageController)
    Q_PROPERTY(QString accountID MEMBER accountID)

public:
    explicit MessageController(QObject *parent = nullptr);
    ~MessageController() override;
    static MessageController *loadFromSB();

    // Set by the opener before the screen loads, which reads them once.
    quint64 status = 0;
    quint64 messageType = 0;
    // Not sent when empty.
    QString accountID;
    // The row a deleted answer drops; nothing sets it, so a deletion drops no row.
    std::optional<IndexPath> indexPathToDel;

    PersonalMessageManager *messageManager() const { return m_messageManager.get(); }

    // A first page also reloads the table at once, with what it holds.
    void loadData() override;
    // The colleagues behind the cell's message: the new answers of a group of answers, the
    // praisers or the commenters of an answer; other kinds open nothing.
    void showUsersListAtCell(QAMessageCell *cell);
    // The Q&A home page of the colleague who caused the message.
    void showUserDetailAtCell(QAMessageCell *cell);

    void willDisplayCell(TableView *tableView, TableViewCell *cell, const IndexPath &indexPath) override;

protected:
    void setupCorvelModel() override;
    void viewDidLoad() override;
    void requestPage(bool firstPage, RowsBlock onRows, ErrorBlock onError) override;
    bool hasNextPage() const override;
    void showEmptyHint() override;
    bool pullsToRefresh() const override { return status == 1; }
    void didSelectRow(TableView *tableView, const IndexPath &indexPath) override;

private:
    void observeAnswerDetailDeleteNotfi();
    void answerDeleted();

    std::unique_ptr<PersonalMessageManager> m_messageManager;
};
