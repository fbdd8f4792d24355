/*
 * Runs one list of search results from keyword to rows. loadData and loadMoreData hand the current
 * keyword to the search manager, whose success callback brings a page to pageArrived; that fills
 * section 0 of the model, reloads the table and shows or hides the no-result view. The manager
 * exists only from viewDidLoad on, so a keyword set earlier is just kept until then. The same
 * object is the delegate of the no-result view and of the compose screen, and passes a written
 * question to a sender that reloads the list once it has posted.
 */
#include "qa/screens/QASearchListController.h"

#include "core/net/CommonErrorResInfo.h"
#include "platform/NotificationCenter.h"
#include "platform/VXProgressHUD.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/table/KWMutableTableViewModel.h"
#include "platform/ui/table/ScrollViewRefresh.h"
#include "platform/ui/table/TableView.h"
#include "qa/data/SearchManager.h"
#include "qa/screens/NewQAController.h"
#include "qa/screens/QAQuestionSend.h"
#include "qa/screens/NoResultView.h"
#include "qa/screens/QASearchController.h"
#include "qa/screens/QuestionDetailController.h"
#include "toolkit/list/KWMutableTableViewModelKv.h"
#include "toolkit/list/KvTableViewActions.h"
#include "toolkit/list/TableViewWillBeDeprecated.h"

QASearchListController::QASearchListController(quint64 searchType, QObject *parent)
    : EasyTableViewController(TableView::Style::Plain, parent)
    , m_searchType(searchType)
{
}

QASearchListController::~QASearchListController() = default;

void QASearchListController::setupParams()
{
    // The base goes first, so that the switches below have the last word over what it sets.
    EasyTableViewController::setupParams();
    // The list installs its own header and footer, which stop as soon as their load has
    // started.
    setPullDownToRefresh(false);
    setPullUpToLoadMore(false);
    // The first load is started by hand at the end of viewDidLoad, once the manager and its
    // callbacks exist.
    setAutoLoadData(false);
}

void QASearchListController::setupCorvelModel()
{
    EasyTableViewController::setupCorvelModel();
    // Rows are added to section 0 by index, so the section has to be there first.
    model()->addSectionWithTitle(QString());
    setActions(new KvTableViewActions(this));
    // Pure virtual in this class, so this step has to run after construction, when the subclass's
    // version can be reached.
    registerRows();
}

void QASearchListController::viewDidLoad()
{
    EasyTableViewController::viewDidLoad();
    TableView *table = tableView();
    table->setSeparatorStyle(TableView::SeparatorStyle::None);

    m_noResultView = NoResultView::loadFromIB();
    m_noResultView->setResultType(qint64(m_searchType));
    m_noResultView->setDelegate(this);
    m_noResultView->setFrame(table->bounds());
    m_noResultView->setAutoresizingMask(View::FlexibleWidth | View::FlexibleHeight);
    // For any type but 0 the view is visible from here on, until a page leaves rows in the model.
    table->addSubview(m_noResultView);
    // The questions show theirs only once a page has come back empty.
    m_noResultView->setHidden(m_searchType == 0);

    m_searchManager = new SearchManager(m_searchType, this);
    // The callbacks hold a guarded pointer instead of this: one that fires after the controller is
    // gone does nothing.
    const QPointer<QASearchListController> self(this);
    m_searchManager->loadDataSuccess = [self](const ModelList &rows) {
        if (self)
            self->pageArrived(rows);
    };
    // A failure leaves the rows and the no-result view as they are. A null error gives an empty
    // message instead of being dereferenced.
    m_searchManager->error = [](const ErrorInfoPtr &error) {
        VXProgressHUD::showErrorWithStatus(error ? error->message : QString());
    };

    TableViewWillBeDeprecated::addHeaderWithCallback(table, [self] {
        if (self)
            self->loadData();
    });
    TableViewWillBeDeprecated::addFooterWithCallback(table, [self] {
        if (self)
            self->loadMoreData();
    });
    // Hidden until a page has arrived and setupFooter knows whether more can follow.
    ScrollViewRefresh::setFooterHidden(table, true);
    // Comes last because it needs the manager with its callbacks set. It searches for whatever
    // keyword was stored before the view loaded.
    loadData();
}

// The word is stored even when the view is not loaded yet: loadData then returns without a
// request, and viewDidLoad searches for the stored word later.
void QASearchListController::startSerchWithKeyword(const QString &word)
{
    keyword = word;
    loadData();
}

void QASearchListController::loadData()
{
    if (!viewIfLoaded() || !m_searchManager)
        return;
    // A strip 1 high at the origin is enough to bring the list back to its top before a new first
    // page replaces the rows.
    tableView()->scrollRectToVisible(QRectF(0, 0, 320, 1), true);
    m_searchManager->refreshResultWithKeyword(keyword);
}

void QASearchListController::loadMoreData()
{
    if (m_searchManager)
        m_searchManager->loadMoreResultWithKeyword(keyword);
}

void QASearchListController::pageArrived(const ModelList &rows)
{
    // Index 1 marks the first page of a search: the old rows go, and an empty section is added
    // back to receive the new ones. Later pages skip this and append.
    if (m_searchManager->index == 1) {
        KWMutableTableViewModelKv::removeAllObjs(model());
        model()->addSectionWithTitle(QString());
    }
    addCellObjectFromArray(rows);
    setupFooter();
    TableView *table = tableView();
    table->reloadData();
    // Counts the rows of the model, not those of the page: an empty later page does not cover rows
    // already shown, while a first page whose records gave no cell objects counts as empty.
    const bool empty = KWMutableTableViewModelKv::rowCountAtSectionIndex(model(), 0) == 0;
    m_noResultView->setHidden(!empty);
    if (empty) {
        // The view is a subview of the scrolling table, so its frame is in content coordinates.
        // Starting at the offset keeps it over the visible part: scrolled down by 120 in a table
        // 600 high, it covers 120 to 720.
        m_noResultView->setFrame(QRectF(table->contentOffset(), table->bounds().size()));
        table->bringSubviewToFront(m_noResultView);
    }
}

void QASearchListController::addCellObjectFromArray(const ModelList &records)
{
    QList<KWCellObjectPtr> rows;
    for (const ModelPtr &record : records) {
        // Null records, and those the subclass makes no cell object for, are dropped, so a page
        // can add fewer rows than it has records.
        if (KWCellObjectPtr row = record ? cellObjectFor(record, keyword) : nullptr)
            rows.append(row);
    }
    KWMutableTableViewModelKv::addObjectsFromArray(model(), rows, 0);
}

void QASearchListController::setupFooter()
{
    ScrollViewRefresh::setFooterHidden(tableView(), !m_searchManager->hasMoreData);
}

void QASearchListController::didSelectRow(TableView *table, const IndexPath &indexPath)
{
    const QuestionModel::Ptr question = questionOf(model()->objectAtIndexPath(indexPath));
    NavigationController *stack = navigationController();
    if (!question || !stack)
        return;
    QuestionDetailController *detail = QuestionDetailController::loadFromSB();
    detail->questionID = QString::number(question->id);
    stack->pushViewController(detail, true);
    table->deselectRow(indexPath, true);
}

void QASearchListController::showHotKeywords()
{
    // The lists sit in the results page, which sits in the search page.
    ViewController *results = parentViewController();
    // A missing parent or a grandparent of another class makes the cast null, and the tap then
    // does nothing.
    if (auto *page = qobject_cast<QASearchController *>(results ? results->parentViewController() : nullptr))
        page->transitionToSearchHistoryViewController();
}

void QASearchListController::hiddenKeyBoard()
{
    NotificationCenter::defaultCenter()->post(kHiddenKeyBoardNotification);
}

void QASearchListController::addNewQA()
{
    NavigationController *stack = navigationController();
    if (!stack)
        return;
    NewQAController *compose = NewQAController::loadFromSB();
    // Cancelling and sending come back to the two newQAController methods below.
    compose->setDelegate(this);
    compose->setLengthLimitedTips(QStringLiteral("提问内容请输入6个字以上"));
    stack->pushViewController(compose, true);
}

void QASearchListController::newQAControllerCancelAddNewQA(NewQAController *)
{
    if (NavigationController *stack = navigationController())
        stack->popViewControllerAnimated(true);
}

void QASearchListController::newQAController(NewQAController *, const QString &text, bool syncToBlog,
                                             const QList<Image> &attachments, const QList<qint64> &receivers)
{
    questionSend()->send(text, syncToBlog, attachments, receivers);
}

void QASearchListController::addNewQuestionWithContent(const QString &content, bool isShareBlog,
                                                       const QList<AttachmentModel::Ptr> &attachments,
                                                       const QList<qint64> &receivers)
{
    // These attachments are already models, so they go to post; the pictures of the compose screen
    // go through send.
    questionSend()->post(content, isShareBlog, attachments, receivers);
}

QAQuestionSend *QASearchListController::questionSend()
{
    // Built at first use and then kept, so that later questions share one sender and its options.
    // The guarded member turns null if the sender is destroyed, and the next call builds another.
    if (!m_questionSend) {
        QAQuestionSend::Options options;
        // The first failed picture ends the send.
        options.uploads.cancelOnFailure = true;
        options.mask = VXProgressHUD::MaskType::Black;
        m_questionSend = new QAQuestionSend(this, options);
        const QPointer<QASearchListController> self(this);
        m_questionSend->posted = [self] {
            if (self)
                self->loadData();
        };
    }
    return m_questionSend;
}

NoResultView *QASearchListController::noResultView() const
{
    return m_noResultView;
}
