/*
 * Shows one account's footprints as a paged list and opens the question or answer behind a tapped
 * row. viewDidLoad builds the track manager from accountID, so that id must be set first. Page
 * requests then go through the manager, whose models become TrackCellObject rows shown by
 * MessageCommonCell. Taps come back from the cells through callbacks to showAnswerDetail.
 */
#include "qa/screens/AllTimeLineTableViewController.h"

#include "core/net/CommonErrorResInfo.h"
#include "platform/controllers/NavigationController.h"
#include "qa/data/PersonalTrackManager.h"
#include "qa/data/QACurrentUser.h"
#include "qa/screens/AnswerDetailController.h"
#include "qa/screens/MessageCommonCell.h"
#include "qa/screens/QuestionDetailController.h"
#include "qa/screens/TrackCellObject.h"
#include "toolkit/list/TableViewHelper.h"

AllTimeLineTableViewController::AllTimeLineTableViewController(QObject *parent)
    : QAPagedListController(parent)
{
}

// Defined here because the header only forward-declares PersonalTrackManager, and unique_ptr needs
// the complete type to delete it.
AllTimeLineTableViewController::~AllTimeLineTableViewController() = default;

AllTimeLineTableViewController *AllTimeLineTableViewController::loadFromSB()
{
    return new AllTimeLineTableViewController;
}

void AllTimeLineTableViewController::setupCorvelModel()
{
    QAPagedListController::setupCorvelModel();
    // The callbacks are stored in the cells, so they hold a QPointer: a tap that arrives after the
    // controller is gone does nothing.
    const QPointer<AllTimeLineTableViewController> self(this);
    // Both the name and the quote open what the footprint is about.
    registerRows<TrackCellObject, MessageCommonCell>([self](MessageCommonCell *row) {
        const auto open = [self](MessageCommonCell *tapped) {
            if (self)
                self->showAnswerDetail(tapped);
        };
        row->showAnswerDetail = open;
        row->showUserList = open;
    });
}

void AllTimeLineTableViewController::viewDidLoad()
{
    // Must exist before loading starts, because requestPage uses the manager without a null check.
    m_trackManager = std::make_unique<PersonalTrackManager>(QString(), accountID);
    QAPagedListController::viewDidLoad();
    // A text that is not a number compares as 0.
    setTitle(QACurrentUser::idNumber() == accountID.toLongLong() ? QStringLiteral("我的足迹") : QStringLiteral("TA的足迹"));
    tableView()->setAccessibilityLabel(title());
    loadData();
}

void AllTimeLineTableViewController::requestPage(bool firstPage, RowsBlock onRows, ErrorBlock onError)
{
    // Each track model becomes a row object through objectWithTrackModel; both the first and later
    // pages use the same pair of callbacks.
    const auto rows = rowsOfPage<PersonalTrackModel>(onRows, &TrackCellObject::objectWithTrackModel);
    const auto failed = failureOfPage(onError);
    if (firstPage)
        m_trackManager->getTrackListOnSuccessBlock(rows, failed);
    else
        m_trackManager->getMoreTrackListOnSuccessBlock(rows, failed);
}

bool AllTimeLineTableViewController::hasNextPage() const
{
    // Before viewDidLoad there is no manager, and the answer is then false.
    return m_trackManager && m_trackManager->hasNextPage();
}

void AllTimeLineTableViewController::showEmptyHint()
{
    TableViewHelper::showIfNoDataWithMsg(tableView(), QString());
}

// Finds the row behind the cell and picks the screen by the footprint's type.
void AllTimeLineTableViewController::showAnswerDetail(MessageCommonCell *cell)
{
    const auto row = objectAtCell<TrackCellObject>(cell);
    NavigationController *stack = navigationController();
    // Checked before a screen is created, since loadFromSB returns a parentless object that would
    // have no stack to take it.
    if (!row || !row->track || !stack)
        return;
    const PersonalTrackModel &track = *row->track;
    ViewController *next = nullptr;
    // A followed question has no answer to show, so just its question id is passed on; the branch
    // below passes both ids.
    if (track.type == PersonalTrackModel::Followed) {
        QuestionDetailController *question = QuestionDetailController::loadFromSB();
        question->questionID = QString::number(track.question_id);
        next = question;
    } else if (track.type == PersonalTrackModel::Answered || track.type == PersonalTrackModel::Agreed) {
        AnswerDetailController *answer = AnswerDetailController::loadFromSB();
        answer->answerID = QString::number(track.answer_id);
        answer->questionID = QString::number(track.question_id);
        next = answer;
    }
    // Still null for an unknown type, so nothing is pushed.
    if (next)
        stack->pushViewController(next, true);
}
