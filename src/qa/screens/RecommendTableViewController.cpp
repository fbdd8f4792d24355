/*
 * Shows one hot list, chosen by its type, and opens the screens its rows lead to. Loading the view
 * starts the first request and a pull starts another; both go through loadData, which drops
 * replies that a newer request has overtaken. A good reply replaces all rows. Taps come back from
 * the cells through callbacks, and the record is then looked up by the cell's current place in the
 * table.
 */
#include "qa/screens/RecommendTableViewController.h"

#include "core/net/CommonErrorResInfo.h"
#include "platform/VXProgressHUD.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/table/KWMutableTableViewModel.h"
#include "platform/ui/table/TableView.h"
#include "qa/data/QuestionManager.h"
#include "qa/screens/AnswerDetailController.h"
#include "qa/screens/IndividualCenterController.h"
#include "qa/screens/QuestionDetailController.h"
#include "qa/screens/RecommendCell.h"
#include "qa/screens/RecommendTopCell.h"
#include "qa/screens/RecommendTopCellObject.h"
#include "qa/screens/TopicListController.h"
#include "toolkit/list/KWMutableTableViewModelKv.h"
#include "toolkit/list/KvCellFactory.h"
#include "toolkit/list/KvTableViewActions.h"
#include "toolkit/list/TableViewHelper.h"
#include "toolkit/list/TableViewWillBeDeprecated.h"

RecommendTableViewController::RecommendTableViewController(QObject *parent)
    : EasyTableViewController(TableView::Style::Plain, parent)
{
}

RecommendTableViewController::~RecommendTableViewController() = default;

RecommendTableViewController *RecommendTableViewController::loadFromSB()
{
    return new RecommendTableViewController;
}

void RecommendTableViewController::setupParams()
{
    EasyTableViewController::setupParams();
    // The list installs its own pull header, which stops as soon as its request has started;
    // one request gives the whole list, so there is no footer.
    setPullDownToRefresh(false);
    setPullUpToLoadMore(false);
    // viewDidLoad starts the first request itself.
    setAutoLoadData(false);
}

void RecommendTableViewController::setupCorvelModel()
{
    EasyTableViewController::setupCorvelModel();
    // The callbacks are stored in the cells, so they hold a guarded pointer that turns null when
    // the controller is destroyed, and check it at each tap.
    const QPointer<RecommendTableViewController> self(this);
    // One wiring serves both row types, since it needs only the shared base cell. It sets all four
    // callbacks anew, so a reused cell ends up pointing at this list.
    const auto wire = [self](TableViewCell *cell, KWCellObject *) {
        auto *row = qobject_cast<RecommendCell *>(cell);
        if (!self || !row)
            return;
        row->showQuestionDetail = [self](RecommendCell *tapped) {
            if (self)
                self->actionShowQuestionDetail(tapped);
        };
        row->showAnswerDetail = [self](RecommendCell *tapped) {
            if (self)
                self->actionShowAnswerDetail(tapped);
        };
        row->showUserInfo = [self](RecommendCell *tapped) {
            if (self)
                self->actionShowUserInfo(tapped);
        };
        row->showTopicList = [self](const QString &topic, qint64 index) {
            if (self)
                self->showTopicList(topic, index);
        };
    };
    cellFactory()->registObjClass<RecommendCellObject>(wire);
    cellFactory()->registObjClass<RecommendTopCellObject>(wire);
    model()->addSectionWithTitle(QString());
    setActions(new KvTableViewActions(this));
    TableViewHelper::registerNibForClass<RecommendTopCell>(tableView());
    TableViewHelper::registerNibForClass<RecommendCell>(tableView());
}

// The pull header goes in before the first request, and both use the same loadData.
void RecommendTableViewController::viewDidLoad()
{
    EasyTableViewController::viewDidLoad();
    TableView *table = tableView();
    table->setAccessibilityLabel(QStringLiteral("热门列表"));
    table->setSeparatorStyle(TableView::SeparatorStyle::None);
    const QPointer<RecommendTableViewController> self(this);
    TableViewWillBeDeprecated::addHeaderWithCallback(table, [self] {
        if (self)
            self->loadData();
    });
    loadData();
}

void RecommendTableViewController::loadData()
{
    // Without a loaded view there is no table to fill, so no request is sent.
    if (!viewIfLoaded())
        return;
    // Each request takes a new number, and a reply counts only while its number is current. If a
    // pull starts request 2 while 1 is still running, a late reply to 1, good or failed, is
    // ignored.
    const quint64 generation = beginFirstPageLoad();
    const QPointer<RecommendTableViewController> self(this);
    QuestionManager::getHotQAListWithHotQAType(
        type,
        [self, generation](RequestOperation *, const QList<HotQAModel::Ptr> &records) {
            if (self && self->isCurrentLoad(generation))
                self->showRows(records);
        },
        [self, generation](RequestOperation *, const ErrorInfoPtr &error) {
            // A failure only shows the message; the rows already on screen stay.
            if (self && self->isCurrentLoad(generation))
                VXProgressHUD::showErrorWithStatus(error ? error->message : QString());
        });
}

void RecommendTableViewController::showRows(const QList<HotQAModel::Ptr> &records)
{
    // Clearing takes the section away as well, so a new one is added before the rows.
    KWMutableTableViewModelKv::removeAllObjs(model());
    model()->addSectionWithTitle(QString());
    QList<KWCellObjectPtr> rows;
    for (const HotQAModel::Ptr &record : records) {
        // The place is the number of rows so far, not the index in the reply, so a null record
        // leaves no gap: A, null, B gives A place 0 and B place 1.
        if (record)
            rows.append(std::make_shared<RecommendTopCellObject>(record, rows.size()));
    }
    model()->addObjectsFromArray(rows);
    tableView()->reloadData();
}

// Finds the record behind a tapped cell by its present position, since cells are reused and hold
// no record of their own. Gives null when the cell is not in the table or its row is of another
// type.
HotQAModel::Ptr RecommendTableViewController::hotAtCell(RecommendCell *cell) const
{
    if (!cell)
        return nullptr;
    const auto path = const_cast<RecommendTableViewController *>(this)->tableView()->indexPathForCell(cell);
    if (!path)
        return nullptr;
    auto *row = qobject_cast<RecommendCellObject *>(model()->objectAtIndexPath(*path));
    return row ? row->hotQA : nullptr;
}

void RecommendTableViewController::actionShowQuestionDetail(RecommendCell *cell)
{
    const HotQAModel::Ptr hot = hotAtCell(cell);
    NavigationController *stack = navigationController();
    // A record may come without its question, and the list may be outside a navigation stack;
    // either way the tap does nothing.
    if (!hot || !hot->question || !stack)
        return;
    QuestionDetailController *detail = QuestionDetailController::loadFromSB();
    detail->questionID = QString::number(hot->question->id);
    stack->pushViewController(detail, true);
}

// The link's place in the text is not needed to open the topic, so it is ignored.
void RecommendTableViewController::showTopicList(const QString &topic, qint64)
{
    TopicListController::showTopic(navigationController(), topic);
}

void RecommendTableViewController::actionShowAnswerDetail(RecommendCell *cell)
{
    const HotQAModel::Ptr hot = hotAtCell(cell);
    NavigationController *stack = navigationController();
    // The answer's screen is given both ids, so a row lacking either part opens nothing.
    if (!hot || !hot->question || !hot->answer || !stack)
        return;
    AnswerDetailController *detail = AnswerDetailController::loadFromSB();
    detail->answerID = QString::number(hot->answer->answer_id);
    detail->questionID = QString::number(hot->question->id);
    stack->pushViewController(detail, true);
}

void RecommendTableViewController::actionShowUserInfo(RecommendCell *cell)
{
    const HotQAModel::Ptr hot = hotAtCell(cell);
    // Needs only the answer, as the person shown is its author; a row without one ignores the tap.
    if (hot && hot->answer)
        IndividualCenterController::showSpace(navigationController(), QString::number(hot->answer->answer_author_id));
}
