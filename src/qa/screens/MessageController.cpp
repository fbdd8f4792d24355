/*
 * Turns pages of messages into rows and opens the screens that taps on them ask for. viewDidLoad
 * copies what the opener has set into a PersonalMessageManager, which then answers the page
 * requests made through requestPage. Taps on parts of a cell come back through the blocks set in
 * setupCorvelModel, while a tap on the row itself goes to didSelectRow. Each handler looks up the
 * message from the cell or the index path at that moment, since a reused cell may show another
 * message than before.
 */
#include "qa/screens/MessageController.h"

#include "core/net/CommonErrorResInfo.h"
#include "platform/NotificationCenter.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/table/KWMutableTableViewModel.h"
#include "qa/data/PersonalMessageManager.h"
#include "qa/screens/AnswerDetailController.h"
#include "qa/screens/CommentUsersTableViewController.h"
#include "qa/screens/MessageCellObject.h"
#include "qa/screens/MyAnswersTableViewController.h"
#include "qa/screens/PersonalHomePageViewController.h"
#include "qa/screens/PraiseUsersTableViewController.h"
#include "qa/screens/QAMessageCell.h"
#include "toolkit/list/TableViewHelper.h"

MessageController::MessageController(QObject *parent)
    : QAPagedListController(parent)
{
    setTitle(QStringLiteral("问答消息"));
}

MessageController::~MessageController() = default;

MessageController *MessageController::loadFromSB()
{
    return new MessageController;
}

void MessageController::setupCorvelModel()
{
    QAPagedListController::setupCorvelModel();
    // A QPointer turns null when the controller is destroyed, so a tap that arrives after that
    // does nothing instead of using a dead pointer.
    const QPointer<MessageController> self(this);
    registerRows<MessageCellObject, QAMessageCell>([self](QAMessageCell *row) {
        row->showUserList = [self](QAMessageCell *tapped) {
            if (self)
                self->showUsersListAtCell(tapped);
        };
        row->showUserDetail = [self](QAMessageCell *tapped) {
            if (self)
                self->showUserDetailAtCell(tapped);
        };
    });
}

void MessageController::viewDidLoad()
{
    observeAnswerDetailDeleteNotfi();
    // The manager and its filter have to be in place before loadData below, because requestPage
    // uses the manager without a null check. A later change to status, accountID or messageType
    // does not reach it.
    m_messageManager = std::make_unique<PersonalMessageManager>(status, accountID);
    m_messageManager->messageFilterType = messageType == 4 ? 1 : 0;
    QAPagedListController::viewDidLoad();
    tableView()->setAccessibilityLabel(QStringLiteral("消息列表"));
    loadData();
}

void MessageController::loadData()
{
    QAPagedListController::loadData();
    // While the view is not loaded there is no table to refresh, and the request alone is enough.
    if (viewIfLoaded())
        tableView()->reloadData();
}

// Adapts the manager's answers to the blocks of the base class. The lambdas hold copies of onRows
// and onError, so they stay valid if the answer comes after this method has returned. Null
// messages are left out: a page of 20 with one null gives 19 rows. An empty page still calls
// onRows, with an empty list.
void MessageController::requestPage(bool firstPage, RowsBlock onRows, ErrorBlock onError)
{
    const auto rows = [onRows](RequestOperation *, const QList<PersonalMessageModel::Ptr> &page) {
        QList<KWCellObjectPtr> objects;
        for (const PersonalMessageModel::Ptr &message : page) {
            if (message)
                objects.append(MessageCellObject::objectWithMessage(message));
        }
        onRows(objects);
    };
    const auto failed = [onError](RequestOperation *, const ErrorInfoPtr &error) { onError(error); };
    if (firstPage)
        m_messageManager->getMessageListOnSuccessBlock(rows, failed);
    else
        m_messageManager->getMoreMessageListOnSuccessBlock(rows, failed);
}

bool MessageController::hasNextPage() const
{
    // Before viewDidLoad has made the manager the answer is no.
    return m_messageManager && m_messageManager->hasNextPage();
}

void MessageController::showEmptyHint()
{
    TableViewHelper::showIfNoDataWithMsg(tableView(), QString());
}

void MessageController::willDisplayCell(TableView *, TableViewCell *cell, const IndexPath &indexPath)
{
    // The flag is passed for every message row and not just for the last one, because a reused
    // cell may have been the last row before and would keep that look.
    if (auto *row = qobject_cast<QAMessageCell *>(cell))
        row->hideButtonLineView(isLastRow(indexPath));
}

void MessageController::didSelectRow(TableView *table, const IndexPath &indexPath)
{
    const auto row = objectAt<MessageCellObject>(indexPath);
    // An index path without a message row opens nothing.
    if (!row || !row->message)
        return;
    // Every kind opens its question, an unknown one too.
    openQuestionDetail(QString::number(row->message->question_id), false);
    table->deselectRow(indexPath, true);
}

void MessageController::showUsersListAtCell(QAMessageCell *cell)
{
    const auto row = objectAtCell<MessageCellObject>(cell);
    NavigationController *stack = navigationController();
    // The stack is checked before a screen is made, so none is created that could not be pushed.
    if (!row || !row->message || !stack)
        return;
    const PersonalMessageModel &message = *row->message;
    switch (message.type) {
    case PersonalMessageModel::Answered: {
        MyAnswersTableViewController *answers = MyAnswersTableViewController::loadFromSB();
        // The fields of a screen are set before it is pushed, so that they are there when it
        // loads.
        answers->messageID = message.id;
        answers->setHidesBottomBarWhenPushed(true);
        stack->pushViewController(answers, true);
        break;
    }
    case PersonalMessageModel::Praised: {
        PraiseUsersTableViewController *praisers = PraiseUsersTableViewController::loadFromSB();
        // With an account_num of 12 the title reads 共12人.
        praisers->setTitle(QStringLiteral("共%1人").arg(message.account_num));
        praisers->answerID = QString::number(message.answer_id);
        stack->pushViewController(praisers, true);
        break;
    }
    case PersonalMessageModel::Commented: {
        CommentUsersTableViewController *commenters = CommentUsersTableViewController::loadFromSB();
        commenters->setTitle(QStringLiteral("共%1条").arg(message.account_num));
        commenters->answerID = QString::number(message.answer_id);
        commenters->questionID = QString::number(message.question_id);
        stack->pushViewController(commenters, true);
        break;
    }
    default:
        break;
    }
}

// Goes by notifier_account_id, so it opens one person's page even when the message stands for
// several people.
void MessageController::showUserDetailAtCell(QAMessageCell *cell)
{
    const auto row = objectAtCell<MessageCellObject>(cell);
    if (row && row->message)
        PersonalHomePageViewController::showHomePage(navigationController(), QString::number(row->message->notifier_account_id));
}

void MessageController::observeAnswerDetailDeleteNotfi()
{
    const QPointer<MessageController> self(this);
    // The notification's content is not read: whichever answer was deleted, answerDeleted runs and
    // decides by indexPathToDel.
    NotificationCenter::defaultCenter()->observe(this, QZNotiAnswerDetailDelete, [self](const Notification &) {
        if (self)
            self->answerDeleted();
    });
}

void MessageController::answerDeleted()
{
    if (!indexPathToDel || !viewIfLoaded())
        return;
    // The stored path is emptied as it is read, so one path removes at most one row; used twice,
    // it would hit the row that moved up into its place.
    const IndexPath path = *std::exchange(indexPathToDel, std::nullopt);
    if (!objectPtrAt(path))
        return;
    // The model loses the row before the table reloads, so that the table counts the rows that are
    // left.
    model()->removeObjectAtIndexPath(path);
    tableView()->reloadData();
    showEmptyHint();
}
