/*
 * Runs the question board: a paged table of questions under a header, with ways to search, ask,
 * open a question and visit an author. Pages come from one QuestionManager; loadData resets it and
 * replaces the rows, while loadMoreData continues from where it stands and appends. A load
 * generation links each answer to the list it was requested for, so answers overtaken by a refresh
 * or a logout are dropped. Detail screens report back through a callback that updates one row and
 * a delegate call that removes one. A change of user state either empties the board or loads it
 * again.
 */
#include "qa/screens/LearningCircleController.h"

#include "core/net/CommonErrorResInfo.h"
#include "core/session/UserStateObserver.h"
#include "platform/VXProgressHUD.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/controllers/TabBarItem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/table/KWMutableTableViewModel.h"
#include "platform/ui/table/RefreshView.h"
#include "platform/ui/table/ScrollViewRefresh.h"
#include "qa/data/QuestionManager.h"
#include "qa/screens/MessageController.h"
#include "qa/screens/NewQAController.h"
#include "qa/screens/PersonalHomePageViewController.h"
#include "qa/screens/QACellObject.h"
#include "qa/screens/QAHeaderController.h"
#include "qa/screens/QAQuestionSend.h"
#include "qa/screens/QASearchController.h"
#include "qa/screens/QATableViewCell.h"
#include "qa/screens/QuestionDetailController.h"
#include "qa/screens/TopicListController.h"
#include "toolkit/controller/StoryboardFast.h"
#include "toolkit/controller/ViewControllerCallback.h"
#include "toolkit/list/KWMutableTableViewModelKv.h"
#include "toolkit/list/KvCellFactory.h"
#include "toolkit/list/KvTableViewActions.h"
#include "toolkit/list/TableViewHelper.h"
#include "toolkit/list/TableViewWillBeDeprecated.h"
#include "toolkit/view/BarButtonItemImage.h"

// Registers for user state changes from construction on, so they can arrive before the view
// exists; the handlers therefore test viewIfLoaded. The destructor has to undo the registration,
// or the observer would keep a pointer to a dead screen.
LearningCircleController::LearningCircleController(QObject *parent)
    : EasyTableViewController(TableView::Style::Plain, parent)
    , m_questionManager(new QuestionManager(this))
{
    setTitle(QStringLiteral("问答"));
    tabBarItem()->setTitle(QStringLiteral("问答"));
    tabBarItem()->setImage(Image::named(QStringLiteral("bottom_icon_qa_normal")));
    tabBarItem()->setSelectedImage(Image::named(QStringLiteral("bottom_icon_qa_press")));
    UserStateObserver::shareObserver()->registObserver(this);
}

LearningCircleController::~LearningCircleController()
{
    UserStateObserver::shareObserver()->removeObserver(this);
}

// The scene is registered under its type first, since the global loadFromSB looks it up by that
// type. The leading colons pick that template over this static method of the same name.
LearningCircleController *LearningCircleController::loadFromSB()
{
    StoryboardFast::registerScene<LearningCircleController>();
    return ::loadFromSB<LearningCircleController>();
}

void LearningCircleController::setupParams()
{
    EasyTableViewController::setupParams();
    // The board installs its own header and footer, which stop spinning as soon as their
    // request has started.
    setPullDownToRefresh(false);
    setPullUpToLoadMore(false);
    setAutoLoadData(false);
}

// Prepares the model and the cell wiring before any rows exist. The configuration block gives each
// question cell its topic delegate and its two author callbacks, all of which go through a guarded
// pointer because cells and blocks may outlive the board.
void LearningCircleController::setupCorvelModel()
{
    EasyTableViewController::setupCorvelModel();
    const QPointer<LearningCircleController> self(this);
    cellFactory()->registObjClass<QACellObject>([self](TableViewCell *cell, KWCellObject *) {
        auto *row = qobject_cast<QATableViewCell *>(cell);
        if (!self || !row)
            return;
        row->setTopicClickDelegate(self.data());
        row->showQuestionAuthorDetail = [self](QATableViewCell *tapped) {
            if (self)
                self->showQuestionAuthorDetailAtCell(tapped);
        };
        row->showAnswerAuthorDetail = [self](QATableViewCell *tapped) {
            if (self)
                self->showAnswerAuthorDetailAtCell(tapped);
        };
    });
    // Pages are added to section 0, so the model needs this untitled section from the start;
    // showFirstPage and the logout branch recreate it after clearing.
    model()->addSectionWithTitle(QString());
    setActions(new KvTableViewActions(this));
    TableViewHelper::registerNibForClass<QATableViewCell>(tableView());
}

void LearningCircleController::viewDidLoad()
{
    EasyTableViewController::viewDidLoad();
    TableView *table = tableView();
    table->setAccessibilityLabel(QStringLiteral("问答列表"));
    table->setSeparatorStyle(TableView::SeparatorStyle::None);
    // setupParams switched automatic loading off, so the first page has to be requested explicitly
    // here.
    loadData();

    const QPointer<LearningCircleController> self(this);
    BarButtonItem *search = BarButtonItemImage::barItemWithImage(
        Image::named(QStringLiteral("搜索_off")), Image::named(QStringLiteral("搜索_on")), this, [self](Control *) {
            if (self)
                self->actionSearch();
        });
    search->customView()->setAccessibilityLabel(QStringLiteral("搜索"));
    navigationItem()->setLeftBarButtonItem(search);
    BarButtonItem *ask = BarButtonItemImage::barItemWithImage(
        Image::named(QStringLiteral("qa_ask")), Image::named(QStringLiteral("qa_ask")), this, [self](Control *) {
            if (self)
                self->adNewQAAction();
        });
    ask->customView()->setAccessibilityLabel(QStringLiteral("提问"));
    navigationItem()->setRightBarButtonItem(ask);

    table->setBackgroundView(nullptr);
    // A pull refreshes the notice count along with the questions; both calls are skipped if the
    // board is gone by then.
    TableViewWillBeDeprecated::addHeaderWithCallback(table, [self] {
        if (self) {
            self->loadNoticeCount();
            self->loadData();
        }
    });
    // The table's own header, which the set-up hid, now pulls the board's first page.
    ScrollViewRefresh::setHeaderHidden(table, false);
    TableViewWillBeDeprecated::addFooterWithCallback(table, [self] {
        if (self)
            self->loadMoreData();
    });
    // Stays hidden until a page has arrived and hasMoreData tells whether there is another one to
    // fetch.
    ScrollViewRefresh::setFooterHidden(table, true);

    // The header controller becomes a child before its view is inserted. The notice button, from
    // 300 to 366 of the 375 points, is added after that view and so lies on top of it.
    m_vHeader = new View(QRectF(0, 0, 375, QAHeaderController::headerHeight));
    m_headerController = new QAHeaderController(this);
    addChildViewController(m_headerController);
    m_vHeader->addSubview(m_headerController->view());
    m_noticeButton = new Button(QRectF(300, 4, 66, 24));
    m_noticeButton->setImage(Image::named(QStringLiteral("qa_notice")));
    m_noticeButton->setAccessibilityLabel(QStringLiteral("消息"));
    m_noticeButton->addTarget(this, Control::TouchUpInside, [self](Control *) {
        if (self)
            self->actionShowNewNotice();
    });
    m_vHeader->addSubview(m_noticeButton);
    // The button starts out hidden, so it does not flash up before the number of notices is known.
    m_noticeButton->setHidden(true);
    table->setTableHeaderView(m_vHeader);
}

void LearningCircleController::viewWillAppear(bool animated)
{
    EasyTableViewController::viewWillAppear(animated);
    loadNoticeCount();
    // A board whose first page failed would otherwise stay empty for the life of its tab.
    if (m_firstPageFailed)
        loadData();
}

// Starts the list over: a new generation invalidates answers still on their way, and the manager's
// reset makes the next request begin at the first page. The old rows stay on screen until
// showFirstPage replaces them, so a failed refresh does not blank the board.
void LearningCircleController::loadData()
{
    // The rows live in the view's model; the first page comes when the view loads.
    if (!viewIfLoaded())
        return;
    const quint64 generation = beginFirstPageLoad();
    m_questionManager->reset();
    m_firstPageFailed = false;
    // An overtaken loadMoreData returns before clearing this flag, so it is cleared here;
    // otherwise paging would stay blocked after the refresh.
    m_loadingMore = false;
    const QPointer<LearningCircleController> self(this);
    m_questionManager->getQuestionListOnSuccessBlock(
        [self, generation](RequestOperation *, const QList<QuestionModel::Ptr> &page) {
            if (self && self->isCurrentLoad(generation))
                self->showFirstPage(page);
        },
        [self, generation](RequestOperation *, const ErrorInfoPtr &error) {
            if (!self || !self->isCurrentLoad(generation))
                return;
            // Rows shown before stay; only a board that never showed its first page asks again.
            self->m_firstPageFailed = !self->m_firstPageShown;
            VXProgressHUD::showErrorWithStatus(error ? error->message : QString());
        });
}

// Fetches the next page under the current generation rather than a new one, so a later refresh can
// overtake it. The flag admits one such request at a time; a second pull during it would ask the
// manager again before the first answer is in. After a failure the flag is cleared and the footer
// stays, so the user can pull again.
void LearningCircleController::loadMoreData()
{
    if (!viewIfLoaded() || m_loadingMore)
        return;
    m_loadingMore = true;
    const quint64 generation = loadGeneration();
    const QPointer<LearningCircleController> self(this);
    m_questionManager->getQuestionListOnSuccessBlock(
        [self, generation](RequestOperation *, const QList<QuestionModel::Ptr> &page) {
            // An outdated answer leaves m_loadingMore alone, as the flag may by now belong to a
            // request of the newer generation.
            if (!self || !self->isCurrentLoad(generation))
                return;
            self->m_loadingMore = false;
            self->appendPage(page);
        },
        [self, generation](RequestOperation *, const ErrorInfoPtr &error) {
            if (!self || !self->isCurrentLoad(generation))
                return;
            self->m_loadingMore = false;
            VXProgressHUD::showErrorWithStatus(error ? error->message : QString());
        });
}

// Replaces the whole model with the given page. An empty page counts as shown too: the board then
// displays the "no content" picture and does not ask again on each appearance.
void LearningCircleController::showFirstPage(const QList<QuestionModel::Ptr> &page)
{
    m_firstPageShown = true;
    // Clearing takes the sections away as well, so a fresh one has to follow before rows can be
    // added.
    KWMutableTableViewModelKv::removeAllObjs(model());
    model()->addSectionWithTitle(QString());
    QList<KWCellObjectPtr> rows;
    for (const QuestionModel::Ptr &question : page) {
        if (question)
            rows.append(QACellObject::objectWithQuestion(question));
    }
    model()->addObjectsFromArray(rows);
    TableView *table = tableView();
    ScrollViewRefresh::setFooterHidden(table, !m_questionManager->hasMoreData);
    table->reloadData();
    TableViewHelper::showIfNoDataWithImage(table, Image::named(QStringLiteral("icon_no_content")),
                                           QStringLiteral("暂时没有内容"));
}

// Adds the rows to the model first and then passes the resulting index paths to the table, so both
// agree on the row count. Null questions are left out before that: with 20 rows held and a page of
// 10 containing one null, the table inserts 9 rows, at 20 to 28.
void LearningCircleController::appendPage(const QList<QuestionModel::Ptr> &page)
{
    QList<KWCellObjectPtr> rows;
    for (const QuestionModel::Ptr &question : page) {
        if (question)
            rows.append(QACellObject::objectWithQuestion(question));
    }
    TableView *table = tableView();
    // Inserted, not reloaded: the rows held keep the heights measured, where a reload would lay
    // out every row down to the screen again for each page, paging to the end of a long board
    // costing the square of its rows.
    table->insertRows(KWMutableTableViewModelKv::addObjectsFromArray(model(), rows, 0), TableView::RowAnimation::None);
    ScrollViewRefresh::setFooterHidden(table, !m_questionManager->hasMoreData);
}

namespace {

// Resolves a tapped cell to its question through the cell's present index path. The lookup happens
// at the tap because cells are reused and rows shift when others are removed. A null cell, a cell
// no longer in the table or a row of another type gives null.
QuestionModel::Ptr boardQuestionAtCell(EasyTableViewController *board, QATableViewCell *cell)
{
    const std::optional<IndexPath> path = cell ? board->tableView()->indexPathForCell(cell) : std::nullopt;
    const auto row = path ? std::dynamic_pointer_cast<QACellObject>(board->model()->objectPtrAtIndexPath(*path)) : nullptr;
    return row ? row->question : nullptr;
}

} // namespace

void LearningCircleController::showQuestionAuthorDetailAtCell(QATableViewCell *cell)
{
    if (const QuestionModel::Ptr question = boardQuestionAtCell(this, cell))
        PersonalHomePageViewController::showHomePage(navigationController(), QString::number(question->author_id));
}

// A question without a best answer has no answer author to show, so the tap is then ignored.
void LearningCircleController::showAnswerAuthorDetailAtCell(QATableViewCell *cell)
{
    const QuestionModel::Ptr question = boardQuestionAtCell(this, cell);
    if (question && question->best_answer)
        PersonalHomePageViewController::showHomePage(navigationController(),
                                                     QString::number(question->best_answer->answer_author_id));
}

// Opens the question and prepares both ways back: the delegate for a deleted question and the
// result callback for changed counts. All conditions are tested before the detail screen is
// created, so none is made that cannot be pushed.
void LearningCircleController::didSelectRow(TableView *, const IndexPath &indexPath)
{
    const auto row = std::dynamic_pointer_cast<QACellObject>(model()->objectPtrAtIndexPath(indexPath));
    NavigationController *stack = navigationController();
    if (!row || !row->question || !stack)
        return;
    QuestionDetailController *detail = QuestionDetailController::loadFromSB();
    detail->questionID = QString::number(row->question->id);
    detail->setDelegate(this);
    detail->setHidesBottomBarWhenPushed(true);
    const QPointer<LearningCircleController> self(this);
    // Captures the row object itself, not its index path: shared ownership keeps it valid even if
    // a refresh replaces the list while the detail screen is open.
    ViewControllerCallback::setOnResult(detail, [self, row](bool, const QVariant &data) {
        if (self)
            self->applyQuestionDetailResult(row, data.toMap());
    });
    stack->pushViewController(detail, true);
}

// Called by the detail screen as its delegate; the removal searches by question, so it also works
// after the list was loaded again.
void LearningCircleController::questionDetailController(QuestionDetailController *, const QuestionModel::Ptr &question)
{
    questionDeleted(question);
}

// Writes the detail screen's result into the row's question. A count missing from the map keeps
// its old value, and a negative one becomes 0, so -1 is stored as 0. The best answer is treated
// differently: if it is missing or of another type, the question ends up without one.
void LearningCircleController::applyQuestionDetailResult(const std::shared_ptr<QACellObject> &row,
                                                         const QVariantMap &result)
{
    if (!row || !row->question)
        return;
    QuestionModel &question = *row->question;
    if (result.contains(QStringLiteral("view_cnt")))
        question.view_cnt = std::max<qint64>(0, result.value(QStringLiteral("view_cnt")).toLongLong());
    if (result.contains(QStringLiteral("answer_cnt")))
        question.answer_cnt = std::max<qint64>(0, result.value(QStringLiteral("answer_cnt")).toLongLong());
    const QVariant best = result.value(QStringLiteral("best_answer"));
    question.best_answer = best.canConvert<AnswerModel::Ptr>() ? best.value<AnswerModel::Ptr>() : nullptr;
    // Looks the row up again, as its position may have changed. If a refresh has dropped it from
    // the model, no path is found and the table is left alone.
    if (const auto path = model()->indexPathForObject(row.get()))
        tableView()->reloadRows({*path}, TableView::RowAnimation::Fade);
}

// Removes the first row equal to the given question. The comparison goes through a temporary cell
// object and isEqual, so the detail screen may pass a different instance than the one the board
// holds. Without a match nothing changes.
void LearningCircleController::questionDeleted(const QuestionModel::Ptr &question)
{
    if (!question)
        return;
    const QACellObject probe(question);
    const auto sections = model()->sections();
    for (int s = 0; s < sections.size(); ++s) {
        const QList<KWCellObjectPtr> &rows = sections.at(s)->rows;
        for (int r = 0; r < rows.size(); ++r) {
            const auto *row = qobject_cast<const QACellObject *>(rows.at(r).get());
            if (row && row->isEqual(probe)) {
                const IndexPath path{s, r};
                // The model goes first, so the table finds the reduced row count when it deletes.
                // Returning right after matters too: the removal changes the list that the loops
                // are walking.
                model()->removeObjectAtIndexPath(path);
                tableView()->deleteRows({path}, TableView::RowAnimation::Automatic);
                return;
            }
        }
    }
}

void LearningCircleController::actionSearch()
{
    NavigationController *stack = navigationController();
    if (!stack)
        return;
    QASearchController *search = QASearchController::loadFromSB();
    search->setHidesBottomBarWhenPushed(true);
    stack->pushViewController(search, true);
}

// Opens the messages with status 0 and sets no account, unlike the entry in the personal space,
// which passes its own.
void LearningCircleController::actionShowNewNotice()
{
    NavigationController *stack = navigationController();
    if (!stack)
        return;
    MessageController *messages = MessageController::loadFromSB();
    messages->status = 0;
    messages->setHidesBottomBarWhenPushed(true);
    stack->pushViewController(messages, true);
}

void LearningCircleController::didCellLabelClick(const QString &topic, qint64)
{
    TopicListController::showTopic(navigationController(), topic);
}

// Sets up the compose screen with its hint and this board as delegate, which receives either the
// cancellation or the finished question. Without a navigation stack nothing takes ownership of the
// screen, so it is deleted on the spot.
void LearningCircleController::adNewQAAction()
{
    NewQAController *compose = NewQAController::loadFromSB();
    compose->setLengthLimitedTips(QStringLiteral("提问内容请输入6个字以上"));
    compose->setHidesBottomBarWhenPushed(true);
    compose->setDelegate(this);
    if (NavigationController *stack = navigationController())
        stack->pushViewController(compose, true);
    else
        delete compose;
}

// Leaves the compose screen by popping the top of the stack; no question is sent and the list is
// not reloaded.
void LearningCircleController::newQAControllerCancelAddNewQA(NewQAController *)
{
    if (NavigationController *stack = navigationController())
        stack->popViewControllerAnimated(true);
}

// Sends the composed question. The sender is created at the first question and used again for
// later ones, so its options and posted callback are set just once; each call hands over the text,
// pictures and receivers of that question.
void LearningCircleController::newQAController(NewQAController *, const QString &text, bool syncToBlog,
                                               const QList<Image> &attachments, const QList<qint64> &receivers)
{
    if (!m_questionSend) {
        QAQuestionSend::Options options;
        // A picture the service kept without a storage id could not be attached; the other
        // uploads are then pointless.
        options.uploads.requireStoreId = true;
        options.uploads.cancelOnFailure = true;
        options.onlyPicturesWithStoreId = true;
        options.progressText = QStringLiteral("提交中");
        options.successText = QStringLiteral("发送成功");
        m_questionSend = new QAQuestionSend(this, options);
        const QPointer<LearningCircleController> self(this);
        m_questionSend->posted = [self] {
            if (!self)
                return;
            // The new question heads the first page: the list goes back to its top to show it.
            self->tableView()->setContentOffset(self->tableView()->minimumContentOffset());
            self->loadData();
        };
    }
    m_questionSend->send(text, syncToBlog, attachments, receivers);
}

// Handles sign-out apart from other state changes. Logout invalidates running requests, resets
// paging and clears the rows, so the next account does not see the previous one's list. Any other
// state loads the first page afresh, which loadData skips while the view is not loaded.
void LearningCircleController::userStateObserver(UserStateObserver *, const std::shared_ptr<UserModel> &, qint64 state)
{
    if (state == UserStateObserverDelegate::Logout) {
        // Answers still on their way belong to the account that left.
        beginFirstPageLoad();
        m_questionManager->reset();
        // Set after the reset, so that no further page is expected of a board without a user.
        m_questionManager->hasMoreData = false;
        // So is a question still going up.
        delete m_questionSend;
        // Without a loaded view there are no rows to clear, and calling tableView() could load the
        // view just to empty it.
        if (viewIfLoaded()) {
            KWMutableTableViewModelKv::removeAllObjs(model());
            model()->addSectionWithTitle(QString());
            ScrollViewRefresh::setFooterHidden(tableView(), true);
            tableView()->reloadData();
        }
        return;
    }
    loadData();
}
