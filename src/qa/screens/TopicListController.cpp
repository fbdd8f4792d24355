/*
 * Searches for a topic's questions and shows them page by page in one table section. The first
 * appearance or a pull runs loadTopic, which replaces the rows; the footer runs loadMoreTopic,
 * which appends the next page. Both go through fetchTopicListOnSuc and compare a load generation
 * before they touch the list, so a reply to a superseded load is dropped. A tapped row opens the
 * question's detail with this controller as delegate, and a question handed back from there is
 * taken out of the list.
 */
#include "qa/screens/TopicListController.h"

#include "core/net/CommonErrorResInfo.h"
#include "core/net/ResponseObject.h"
#include "platform/VXProgressHUD.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "platform/ui/table/KWMutableTableViewModel.h"
#include "platform/ui/table/ScrollViewRefresh.h"
#include "platform/ui/table/TableView.h"
#include "qa/data/requests/SearchCourseReqInfo.h"
#include "qa/screens/QuestionDetailController.h"
#include "qa/screens/TopicCellObject.h"
#include "qa/screens/TopicTableViewCell.h"
#include "toolkit/controller/ViewControllerAutoBackBarItem.h"
#include "toolkit/list/KWMutableTableViewModelKv.h"
#include "toolkit/list/KvCellFactory.h"
#include "toolkit/list/KvTableViewActions.h"
#include "toolkit/list/TableViewHelper.h"
#include "toolkit/list/TableViewWillBeDeprecated.h"

TopicListController::TopicListController(QObject *parent)
    : EasyTableViewController(TableView::Style::Plain, parent)
{
}

TopicListController::~TopicListController() = default;

TopicListController *TopicListController::loadFromSB()
{
    return new TopicListController;
}

void TopicListController::showTopic(NavigationController *stack, const QString &topic)
{
    // Without a stack or a topic nothing opens. The topic is set before the push because
    // viewWillAppear reads it for the title and the first search.
    if (!stack || topic.isEmpty())
        return;
    TopicListController *list = loadFromSB();
    list->topicString = topic;
    list->setHidesBottomBarWhenPushed(true);
    stack->pushViewController(list, true);
}

void TopicListController::setupParams()
{
    EasyTableViewController::setupParams();
    // The list installs its own header and footer, which stop as soon as their request has
    // started.
    setPullDownToRefresh(false);
    setPullUpToLoadMore(false);
    // The first load is started by viewWillAppear instead, once only.
    setAutoLoadData(false);
}

void TopicListController::setupCorvelModel()
{
    EasyTableViewController::setupCorvelModel();
    const QPointer<TopicListController> self(this);
    // The factory keeps this callback, so it holds a guarded pointer and skips the delegate once
    // the controller is gone.
    cellFactory()->registObjClass<TopicCellObject>([self](TableViewCell *cell, KWCellObject *) {
        if (auto *row = qobject_cast<TopicTableViewCell *>(cell); row && self)
            row->setTopicClickDelegate(self.data());
    });
    model()->addSectionWithTitle(QString());
    setActions(new KvTableViewActions(this));
    TableViewHelper::registerNibForClass<TopicTableViewCell>(tableView());
}

void TopicListController::viewDidLoad()
{
    EasyTableViewController::viewDidLoad();
    ViewControllerAutoBackBarItem::enableAutoBack(this);
    TableView *table = tableView();
    table->setAccessibilityLabel(QStringLiteral("话题问题列表"));
    table->setSeparatorStyle(TableView::SeparatorStyle::None);
    table->setBackgroundColor(QColor(0xf0, 0xf0, 0xf0));
    const QPointer<TopicListController> self(this);
    TableViewWillBeDeprecated::addHeaderWithCallback(table, [self] {
        if (self)
            self->loadTopic();
    });
}

void TopicListController::viewWillAppear(bool animated)
{
    EasyTableViewController::viewWillAppear(animated);
    // The title label is made on the first appearance and reused later; only its text is set each
    // time.
    if (!m_lblTitle) {
        auto *title = new Label(QRectF(40, 0, view()->bounds().width() - 80, 44));
        title->setBackgroundColor(Qt::transparent);
        title->setFont(Font::boldSystemFont(17));
        title->setTextAlignment(Qt::AlignHCenter);
        title->setTextColor(Qt::white);
        m_lblTitle = title;
        navigationItem()->setTitleView(title);
    }
    m_lblTitle->setText(topicString);
    m_lblTitle->setAccessibilityLabel(topicString);
    // Coming back from a question's detail must not reload the list, so the flag is set before the
    // first load and not cleared again.
    if (!m_autoRefreshed) {
        m_autoRefreshed = true;
        loadTopic();
    }
}

// The topic is searched with its marks, so "math" is sent as "#math#". Both blocks test the
// guarded pointer before they call on, which is why the callbacks of loadTopic and loadMoreTopic
// may use self without testing it again.
void TopicListController::fetchTopicListOnSuc(QuestionsBlock onSucc, ErrorBlock onError, qint64 index, qint64 count)
{
    auto request = SearchCourseReqInfo::create();
    request->setUseCache(false);
    request->query = QStringLiteral("#%1#").arg(topicString);
    request->index = index;
    request->cnt = count;
    const QPointer<TopicListController> self(this);
    request->setSuccBlock([self, onSucc](RequestOperation *, const ResponseObject &answer) {
        if (self && onSucc)
            onSucc(answer.listOf<QuestionModel>());
    });
    request->setErrorBlock([self, onError](RequestOperation *, const ErrorInfoPtr &error) {
        if (self && onError)
            onError(error);
    });
    request->start();
}

void TopicListController::loadTopic()
{
    if (!viewIfLoaded())
        return;
    m_currentPageIndex = 1;
    // A page request still under way belongs to the old generation, and its reply returns before
    // clearing this flag. Left set, it would block loadMoreTopic from then on.
    m_loadingMore = false;
    const quint64 generation = beginFirstPageLoad();
    const QPointer<TopicListController> self(this);
    fetchTopicListOnSuc(
        [self, generation](const QList<QuestionModel::Ptr> &questions) {
            if (self->isCurrentLoad(generation))
                self->showFirstPage(questions);
        },
        [self, generation](const ErrorInfoPtr &error) {
            if (self->isCurrentLoad(generation))
                VXProgressHUD::showErrorNowWithStatus(error ? error->message : QString());
        },
        1, pageCount);
}

// Asks for the page after the last one appended, one request at a time. It reads the current
// generation without beginning a new one, since it adds to the list rather than replacing it. The
// page index moves only in appendPage, so after an error the next pull asks for the same page
// again.
void TopicListController::loadMoreTopic()
{
    if (!viewIfLoaded() || m_loadingMore)
        return;
    m_loadingMore = true;
    const quint64 generation = loadGeneration();
    const QPointer<TopicListController> self(this);
    fetchTopicListOnSuc(
        [self, generation](const QList<QuestionModel::Ptr> &questions) {
            if (!self->isCurrentLoad(generation))
                return;
            self->m_loadingMore = false;
            self->appendPage(questions);
        },
        [self, generation](const ErrorInfoPtr &error) {
            if (!self->isCurrentLoad(generation))
                return;
            self->m_loadingMore = false;
            VXProgressHUD::showErrorNowWithStatus(error ? error->message : QString());
        },
        m_currentPageIndex + 1, pageCount);
}

void TopicListController::showFirstPage(const QList<QuestionModel::Ptr> &questions)
{
    KWMutableTableViewModelKv::removeAllObjs(model());
    // The cleared model gets its single section again before the rows go in; appendPage and
    // questionDetailController both address section 0.
    model()->addSectionWithTitle(QString());
    QList<KWCellObjectPtr> rows;
    for (const QuestionModel::Ptr &question : questions) {
        if (question)
            rows.append(TopicCellObject::objectWithQuestion(question));
    }
    model()->addObjectsFromArray(rows);
    // The footer follows the first page alone, so a shorter list after a pull loses it.
    setFooterShown(questions.size() >= pageCount);
    tableView()->reloadData();
}

// Adds a further page below the present rows. A page of 20 keeps the footer, one of 7 is added and
// removes it, and an empty one removes it without moving the page index.
void TopicListController::appendPage(const QList<QuestionModel::Ptr> &questions)
{
    if (questions.isEmpty()) {
        // Nothing after a full page: the next pull would find nothing either.
        setFooterShown(false);
        return;
    }
    QList<KWCellObjectPtr> rows;
    for (const QuestionModel::Ptr &question : questions) {
        if (question)
            rows.append(TopicCellObject::objectWithQuestion(question));
    }
    KWMutableTableViewModelKv::addObjectsFromArray(model(), rows, 0);
    if (questions.size() < pageCount)
        setFooterShown(false);
    tableView()->reloadData();
    ++m_currentPageIndex;
}

void TopicListController::setFooterShown(bool shown)
{
    TableView *table = tableView();
    if (!shown) {
        ScrollViewRefresh::removeFooter(table);
        return;
    }
    // A footer already in place is kept, so repeated full first pages do not install a second one.
    if (ScrollViewRefresh::footer(table))
        return;
    const QPointer<TopicListController> self(this);
    TableViewWillBeDeprecated::addFooterWithCallback(table, [self] {
        if (self)
            self->loadMoreTopic();
    });
}

void TopicListController::didSelectRow(TableView *table, const IndexPath &indexPath)
{
    auto *row = qobject_cast<TopicCellObject *>(model()->objectAtIndexPath(indexPath));
    NavigationController *stack = navigationController();
    if (!row || !row->question || !stack)
        return;
    QuestionDetailController *detail = QuestionDetailController::loadFromSB();
    // The delegate link lets the detail screen hand a question back to questionDetailController.
    detail->setDelegate(this);
    detail->questionID = QString::number(row->question->id);
    detail->setHidesBottomBarWhenPushed(true);
    stack->pushViewController(detail, true);
    table->deselectRow(indexPath, true);
}

void TopicListController::questionDetailController(QuestionDetailController *, const QuestionModel::Ptr &question)
{
    if (!question || !viewIfLoaded())
        return;
    // The question handed back may be another object than the one in the list, so a temporary row
    // is used to compare by id.
    const TopicCellObject probe(question);
    const int rows = KWMutableTableViewModelKv::rowCountAtSectionIndex(model(), 0);
    for (int r = 0; r < rows; ++r) {
        const auto *row = qobject_cast<const TopicCellObject *>(model()->objectAtIndexPath(IndexPath{0, r}));
        if (row && row->isEqual(probe)) {
            // The row leaves the model before the table, so that both agree on the row count when
            // the table deletes it. The search ends here, because the indexes after the removed
            // row have shifted.
            model()->removeObjectAtIndexPath(IndexPath{0, r});
            tableView()->deleteRows({IndexPath{0, r}}, TableView::RowAnimation::Automatic);
            return;
        }
    }
}

// Null until the first viewWillAppear has made the label.
Label *TopicListController::lblTitle() const
{
    return m_lblTitle;
}
