/*
 * Lists the questions followed by the user in accoundID and keeps their answer counts current.
 * Loading the view makes the manager and starts loading; requestPage turns each page of models
 * into row objects for the base. Selecting a row opens its question, and the result of that screen
 * is written into the row's own model before the row is redrawn, so no page has to be fetched
 * again.
 */
#include "qa/screens/MyFollowQuestionsTableViewController.h"

#include "core/net/CommonErrorResInfo.h"
#include "platform/VXProgressHUD.h"
#include "platform/ui/table/KWMutableTableViewModel.h"
#include "qa/data/FollowQuestionManager.h"
#include "qa/data/QACurrentUser.h"
#include "qa/screens/FollowQuestionCellObject.h"
#include "qa/screens/FollowQuestionListCell.h"

#include <algorithm>

MyFollowQuestionsTableViewController::MyFollowQuestionsTableViewController(QObject *parent)
    : QAPagedListController(parent)
{
}

MyFollowQuestionsTableViewController::~MyFollowQuestionsTableViewController() = default;

MyFollowQuestionsTableViewController *MyFollowQuestionsTableViewController::loadFromSB()
{
    return new MyFollowQuestionsTableViewController;
}

void MyFollowQuestionsTableViewController::setupCorvelModel()
{
    QAPagedListController::setupCorvelModel();
    registerRows<FollowQuestionCellObject, FollowQuestionListCell>();
}

void MyFollowQuestionsTableViewController::viewDidLoad()
{
    // Reads accoundID once, so a later change to it does not reach the manager. It comes before
    // loadData because requestPage uses the manager unchecked.
    m_followQuestionMgr = std::make_unique<FollowQuestionManager>(accoundID);
    QAPagedListController::viewDidLoad();
    // Compared as text, so the two ids must be written alike: "7" and "07" would count as
    // different users.
    setTitle(QACurrentUser::idText() == accoundID ? QStringLiteral("我的关注") : QStringLiteral("TA的关注"));
    tableView()->setAccessibilityLabel(title());
    // What the pull-down header's refresh asks for, which stops as soon as it has asked.
    loadData();
}

void MyFollowQuestionsTableViewController::requestPage(bool firstPage, RowsBlock onRows, ErrorBlock onError)
{
    const auto rows = [onRows](RequestOperation *, const QList<FollowQuestionModel::Ptr> &page) {
        QList<KWCellObjectPtr> objects;
        // Null questions are left out, so the rows handed on can be fewer than the entries in the
        // page.
        for (const FollowQuestionModel::Ptr &question : page) {
            if (question)
                objects.append(FollowQuestionCellObject::objectWithFollowQuestionModel(question));
        }
        onRows(objects);
    };
    const auto failed = [onError](RequestOperation *, const ErrorInfoPtr &error) { onError(error); };
    if (firstPage)
        m_followQuestionMgr->getFollowQuestionListOnSuccess(rows, failed);
    else
        m_followQuestionMgr->getMoreFollowQuestionListOnSuccess(rows, failed);
}

bool MyFollowQuestionsTableViewController::hasNextPage() const
{
    return m_followQuestionMgr && m_followQuestionMgr->hasMoreData();
}

void MyFollowQuestionsTableViewController::showError(const QString &message)
{
    VXProgressHUD::showErrorWithStatus(message);
}

void MyFollowQuestionsTableViewController::willDisplayCell(TableView *, TableViewCell *cell, const IndexPath &indexPath)
{
    // Set again at each display, since a reused cell, or a row that new pages have pushed up from
    // the end, may carry the wrong state.
    if (auto *row = qobject_cast<FollowQuestionListCell *>(cell))
        row->hideBottomLine(isLastRow(indexPath));
}

void MyFollowQuestionsTableViewController::didSelectRow(TableView *table, const IndexPath &indexPath)
{
    const auto row = objectAt<FollowQuestionCellObject>(indexPath);
    if (!row || !row->followQuestion)
        return;
    table->deselectRow(indexPath, true);
    // The id is a number here, and 0 stands for a question that cannot be opened. The row is
    // already deselected by then, so it does not stay highlighted behind the message.
    if (row->followQuestion->question_id == 0) {
        VXProgressHUD::showErrorNowWithStatus(QStringLiteral("问题不存在"));
        return;
    }
    const QPointer<MyFollowQuestionsTableViewController> self(this);
    // The block keeps the row object but holds the screen weakly, so the count can still be stored
    // when the list has gone.
    openQuestionDetail(QString::number(row->followQuestion->question_id), true, [self, row](bool, const QVariant &data) {
        const QVariantMap result = data.toMap();
        // A result without the key leaves the old count in place. A negative value is raised to 0,
        // so -1 shows as 0, and so does a value that is no number.
        if (result.contains(QStringLiteral("answer_cnt")))
            row->followQuestion->answer_cnt = std::max<qint64>(0, result.value(QStringLiteral("answer_cnt")).toLongLong());
        if (self)
            self->reloadRowOf(row.get());
    });
}
