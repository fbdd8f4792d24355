/*
 * Runs one answers list in two modes, picked by whether messageID is empty: the answers of
 * accountID, or those a message gathers. Loading the view makes the manager for that mode and then
 * starts loading; requestPage asks it for a page, wraps the answers as row objects and passes them
 * to the base's callback. Taps travel back through the blocks set on the cells and end in
 * showQuestionDetail.
 */
#include "qa/screens/MyAnswersTableViewController.h"

#include "core/net/CommonErrorResInfo.h"
#include "platform/VXProgressHUD.h"
#include "platform/ui/table/KWMutableTableViewModel.h"
#include "qa/data/PersonalAnswerManager.h"
#include "qa/data/QACurrentUser.h"
#include "qa/screens/MessageReplyCell.h"
#include "qa/screens/MyAnswerReplyCellObject.h"

namespace {

// Null answers are dropped and the order is kept, so a page of three with one null gives two rows.
QList<KWCellObjectPtr> qaAnswerRows(const QList<PersonalAnswerModel::Ptr> &answers)
{
    QList<KWCellObjectPtr> rows;
    for (const PersonalAnswerModel::Ptr &answer : answers) {
        if (answer)
            rows.append(MyAnswerReplyCellObject::objectWithAnswer(answer));
    }
    return rows;
}

} // namespace

MyAnswersTableViewController::MyAnswersTableViewController(QObject *parent)
    : QAPagedListController(parent)
{
}

MyAnswersTableViewController::~MyAnswersTableViewController() = default;

MyAnswersTableViewController *MyAnswersTableViewController::loadFromSB()
{
    return new MyAnswersTableViewController;
}

void MyAnswersTableViewController::setupCorvelModel()
{
    QAPagedListController::setupCorvelModel();
    // The blocks are stored in cells, so they hold the screen weakly: a tap that arrives after the
    // screen is gone does nothing.
    const QPointer<MyAnswersTableViewController> self(this);
    registerRows<MyAnswerReplyCellObject, MessageReplyCell>([self](MessageReplyCell *row) {
        row->showPraiseButton();
        row->showQuestionDetail = [self](MessageReplyCell *tapped) {
            if (self)
                self->showQuestionDetail(tapped);
        };
        row->showAnswerDetail = [self](MessageReplyCell *tapped) {
            if (self)
                self->showAnswerDetail(tapped);
        };
    });
}

void MyAnswersTableViewController::viewDidLoad()
{
    // The manager must exist before loadData runs, because requestPage uses it without a null
    // check. The mode is fixed here, so both ids have to be set by now.
    m_answerManager = isMessageMode() ? PersonalAnswerManager::initWithSummaryID(messageID)
                                      : PersonalAnswerManager::initWithAccountID(accountID);
    QAPagedListController::viewDidLoad();
    // A message's answers take their title from each first page.
    if (!isMessageMode()) {
        // Compared as numbers, so an accountID of "007" matches the signed-in user 7. Text that is
        // no number reads as 0.
        const bool own = QACurrentUser::idNumber() == accountID.toLongLong();
        setTitle(own ? QStringLiteral("我的回答") : QStringLiteral("TA的回答"));
    }
    tableView()->setAccessibilityLabel(QStringLiteral("回答列表"));
    loadData();
}

void MyAnswersTableViewController::requestPage(bool firstPage, RowsBlock onRows, ErrorBlock onError)
{
    const auto failed = [onError](RequestOperation *, const ErrorInfoPtr &error) { onError(error); };
    if (!isMessageMode()) {
        const auto rows = [onRows](RequestOperation *, const QList<PersonalAnswerModel::Ptr> &page) {
            onRows(qaAnswerRows(page));
        };
        if (firstPage)
            m_answerManager->getAnswerListOnSuccessBlock(rows, failed);
        else
            m_answerManager->getMoreAnswerListOnSuccessBlock(rows, failed);
        return;
    }
    const QPointer<MyAnswersTableViewController> self(this);
    const auto message = [self, onRows, firstPage](RequestOperation *, const MessageAnswersModel::Ptr &page) {
        // A first page with cnt 3 titles the screen "3个新回答"; later pages leave the title alone.
        // The rows are handed on whether or not the screen still exists.
        if (self && firstPage)
            self->setTitle(QStringLiteral("%1个新回答").arg(page->cnt));
        onRows(qaAnswerRows(page->answer_vo_list));
    };
    if (firstPage)
        m_answerManager->getMessageListOnSuccessBlock(message, failed);
    else
        m_answerManager->getMoreMessageListOnSuccessBlock(message, failed);
}

bool MyAnswersTableViewController::hasNextPage() const
{
    // Before viewDidLoad there is no manager, which counts as having no next page.
    return m_answerManager && m_answerManager->hasNextPage();
}

void MyAnswersTableViewController::showQuestionDetail(MessageReplyCell *cell)
{
    const auto row = objectAtCell<MyAnswerReplyCellObject>(cell);
    if (!row || !row->answer)
        return;
    // A row without an answer is ignored silently above, but an answer without a question id gets
    // a message, as there is no question to open.
    if (row->answer->question_id.isEmpty()) {
        VXProgressHUD::showErrorNowWithStatus(QStringLiteral("问题不存在"));
        return;
    }
    openQuestionDetail(row->answer->question_id, true);
}

void MyAnswersTableViewController::showAnswerDetail(MessageReplyCell *cell)
{
    showQuestionDetail(cell);
}
