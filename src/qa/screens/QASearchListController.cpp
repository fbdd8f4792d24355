#include "qa/screens/QASearchListController.h"

#include "core/net/CommonErrorResInfo.h"
#include "platform/NotificationCenter.h"
#include "platform/VXProgressHUD.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/table/KWMutableTableViewModel.h"
#include "platform/ui/table/ScrollViewRefresh.h"
#include "platform/ui/table/TableView.h"
#include "qa/data/QuestionManager.h"
#include "qa/data/SearchManager.h"
#include "qa/screens/NewQAController.h"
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

QASearchListController::~QASearchListController()
{
    if (m_uploads)
        m_uploads->cancel();
}

void QASearchListController::setupParams()
{
    EasyTableViewController::setupParams();
    // The list installs its own header and footer, which stop as soon as their load has
    // started.
    setPullDownToRefresh(false);
    setPullUpToLoadMore(false);
    setAutoLoadData(false);
}

void QASearchListController::setupCorvelModel()
{
    EasyTableViewController::setupCorvelModel();
    model()->addSectionWithTitle(QString());
    setActions(new KvTableViewActions(this));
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
    table->addSubview(m_noResultView);
    // The questions show theirs only once a page has come back empty.
    m_noResultView->setHidden(m_searchType == 0);

    m_searchManager = new SearchManager(m_searchType, this);
    const QPointer<QASearchListController> self(this);
    m_searchManager->loadDataSuccess = [self](const ModelList &rows) {
        if (self)
            self->pageArrived(rows);
    };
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
    ScrollViewRefresh::setFooterHidden(table, true);
    loadData();
}

void QASearchListController::startSerchWithKeyword(const QString &word)
{
    keyword = word;
    loadData();
}

void QASearchListController::loadData()
{
    if (!viewIfLoaded() || !m_searchManager)
        return;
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
    if (m_searchManager->index == 1) {
        KWMutableTableViewModelKv::removeAllObjs(model());
        model()->addSectionWithTitle(QString());
    }
    addCellObjectFromArray(rows);
    setupFooter();
    TableView *table = tableView();
    table->reloadData();
    const bool empty = KWMutableTableViewModelKv::rowCountAtSectionIndex(model(), 0) == 0;
    m_noResultView->setHidden(!empty);
    if (empty) {
        m_noResultView->setFrame(QRectF(table->contentOffset(), table->bounds().size()));
        table->bringSubviewToFront(m_noResultView);
    }
}

void QASearchListController::addCellObjectFromArray(const ModelList &records)
{
    QList<KWCellObjectPtr> rows;
    for (const ModelPtr &record : records) {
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
    // A second tap while the question is on its way sends nothing.
    if (m_posting)
        return;
    m_posting = true;
    VXProgressHUD::setMaskType(VXProgressHUD::MaskType::Black);
    VXProgressHUD::show();
    QList<QImage> images;
    for (const Image &picture : attachments)
        images.append(picture.toImage());
    QAImageUploadBatch::Options options;
    // The first failed picture ends the send: the others are stopped and stay silent.
    options.cancelOnFailure = true;
    const QPointer<QASearchListController> self(this);
    m_uploads = QAImageUploadBatch::start(
        images, options, {},
        [self, text, syncToBlog, receivers](const QList<AttachmentModel::Ptr> &stored) {
            if (self)
                self->addNewQuestionWithContent(text, syncToBlog, stored, receivers);
        },
        [self](RequestOperation *, const ErrorInfoPtr &error) {
            if (self)
                self->askFailed(error);
            else
                VXProgressHUD::dismiss();
        });
}

void QASearchListController::addNewQuestionWithContent(const QString &content, bool isShareBlog,
                                                       const QList<AttachmentModel::Ptr> &attachments,
                                                       const QList<qint64> &receivers)
{
    const QPointer<QASearchListController> self(this);
    QuestionManager::addQuestionWithContent(
        content, isShareBlog, attachments, receivers,
        [self](const QVariant &) {
            VXProgressHUD::dismiss();
            if (!self)
                return;
            self->m_posting = false;
            self->m_uploads.reset();
            self->loadData();
            if (NavigationController *stack = self->navigationController()) {
                if (qobject_cast<NewQAController *>(stack->topViewController()))
                    stack->popViewControllerAnimated(true);
            }
        },
        [self](RequestOperation *, const ErrorInfoPtr &error) {
            if (!self) {
                VXProgressHUD::dismiss();
                return;
            }
            NewQAController::maskRefusedWords(self->navigationController(), error);
            self->askFailed(error);
        });
}

void QASearchListController::askFailed(const ErrorInfoPtr &error)
{
    m_posting = false;
    m_uploads.reset();
    // The progress box goes first, so nothing stays blocked.
    VXProgressHUD::dismiss();
    VXProgressHUD::showErrorNowWithStatus(error ? error->message : QString());
}

NoResultView *QASearchListController::noResultView() const
{
    return m_noResultView;
}
