/*
 * Shows one of two lists of people through the paging of the base class. viewDidLoad() creates a
 * single manager from the id given, and that choice steers the later steps: which request fetches
 * a page, whether more follows, and how the title counts people. Each record is wrapped in a cell
 * object, and both kinds of object are drawn by the same cell class. A tap reads the account back
 * from that object.
 */
#include "qa/screens/PraiseUsersTableViewController.h"

#include "core/net/CommonErrorResInfo.h"
#include "platform/VXProgressHUD.h"
#include "platform/controllers/NavigationController.h"
#include "qa/data/MessageLikeManager.h"
#include "qa/data/QuestionInviteManager.h"
#include "qa/screens/InvitedUserCellObject.h"
#include "qa/screens/PersonalHomePageViewController.h"
#include "qa/screens/PraiseUserCellObject.h"
#include "qa/screens/PraiseUserTableViewCell.h"

PraiseUsersTableViewController::PraiseUsersTableViewController(QObject *parent)
    : QAPagedListController(parent)
{
}

// Defaulted here rather than in the header, where the managers are only forward declared:
// unique_ptr needs their full types to delete them.
PraiseUsersTableViewController::~PraiseUsersTableViewController() = default;

PraiseUsersTableViewController *PraiseUsersTableViewController::loadFromSB()
{
    // Created without a parent, so the receiver takes charge of its lifetime.
    return new PraiseUsersTableViewController;
}

void PraiseUsersTableViewController::setupCorvelModel()
{
    QAPagedListController::setupCorvelModel();
    // Both object types need their own registration although they share a cell; the cell tells
    // them apart when it is filled.
    registerRows<PraiseUserCellObject, PraiseUserTableViewCell>();
    registerRows<InvitedUserCellObject, PraiseUserTableViewCell>();
}

void PraiseUsersTableViewController::viewDidLoad()
{
    // The mode is fixed here: an answer lists its praisers even when a question is given too.
    if (!answerID.isEmpty())
        m_likeUserManager = std::make_unique<MessageLikeManager>(answerID);
    else if (!questionID.isEmpty())
        m_inviteManager = std::make_unique<QuestionInviteManager>(questionID);
    QAPagedListController::viewDidLoad();
    tableView()->setBackgroundColor(Qt::white);
    tableView()->setAccessibilityLabel(m_inviteManager ? QStringLiteral("已邀请的同事") : QStringLiteral("点赞的同事"));
    loadData();
}

void PraiseUsersTableViewController::requestPage(bool firstPage, RowsBlock onRows, ErrorBlock onError)
{
    const auto failed = failureOfPage(onError);
    if (m_likeUserManager) {
        // The factory passed here is what wraps a record as a row object, so its parameter must
        // match the record type named in the template argument.
        const auto rows = rowsOfPage<MessageLikeModel>(onRows, &PraiseUserCellObject::objectWithLikeUser);
        if (firstPage)
            m_likeUserManager->getMessageLikeListOnSuccess(rows, failed);
        else
            m_likeUserManager->getMoreMessageLikeListOnSuccess(rows, failed);
    } else if (m_inviteManager) {
        const auto rows = rowsOfPage<QuestionInviteModel>(onRows, &InvitedUserCellObject::objectWithInvitedUser);
        if (firstPage)
            m_inviteManager->getInviteUsersOnSuccess(rows, failed);
        else
            m_inviteManager->getMoreInviteUsersOnSuccess(rows, failed);
    }
}

bool PraiseUsersTableViewController::hasNextPage() const
{
    // The manager in use decides; with no manager there is no next page.
    if (m_likeUserManager)
        return m_likeUserManager->hasMoreData();
    return m_inviteManager && m_inviteManager->hasMoreData;
}

void PraiseUsersTableViewController::setupFooterView()
{
    // The total comes from the manager, not from the rows loaded so far: a `cnt` of 45 reads
    // "共45人" even while only the first page is listed.
    if (m_likeUserManager)
        setTitle(QStringLiteral("共%1人").arg(m_likeUserManager->cnt));
    else if (m_inviteManager)
        setTitle(QStringLiteral("已邀请%1人").arg(m_inviteManager->invited_cnt));
    QAPagedListController::setupFooterView();
}

void PraiseUsersTableViewController::showError(const QString &message)
{
    VXProgressHUD::showErrorWithStatus(message);
}

void PraiseUsersTableViewController::didSelectRow(TableView *table, const IndexPath &indexPath)
{
    // Deselect first, so the highlight also clears on a row that opens nothing.
    table->deselectRow(indexPath, true);
    qint64 account = 0;
    // Each branch tests the object and then its record, so a row of the other kind falls through
    // to the next test and a row without a record ends in the return.
    if (const auto praise = objectAt<PraiseUserCellObject>(indexPath); praise && praise->likeUser)
        account = praise->likeUser->account_id;
    else if (const auto invited = objectAt<InvitedUserCellObject>(indexPath); invited && invited->invitedUser)
        account = invited->invitedUser->invitee_id;
    else
        return;
    // The home page takes its account as decimal text, so the 64-bit id is converted here.
    PersonalHomePageViewController::showHomePage(navigationController(), QString::number(account));
}
