/*
 * Feeds a two-section table from two sources: hot keywords fetched by loadHotKeywords() and the
 * entries of the shared SearchHistoryManager. itemCount() is the common measure behind rows,
 * header heights and header views, so an empty section vanishes as a whole. A tap on a hot keyword
 * button or a history row ends in searchWithKeyword(), which passes the keyword to the parent
 * search page. The table is not told of changes to its data by itself, so the code that changes or
 * may have missed them calls reloadData().
 */
#include "qa/screens/QASearchHistoryController.h"

#include "core/net/CommonErrorResInfo.h"
#include "platform/NotificationCenter.h"
#include "platform/VXProgressHUD.h"
#include "platform/controllers/ControllerView.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Device.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/Label.h"
#include "platform/ui/table/TableView.h"
#include "qa/data/SearchManager.h"
#include "qa/screens/QASearchController.h"
#include "qa/screens/QASearchHeaderView.h"
#include "qa/screens/QASearchHistoryCell.h"
#include "qa/screens/QASearchHotKeyCell.h"
#include "toolkit/alert/AlertViewBlock.h"
#include "toolkit/view/ViewTap.h"

namespace {

// loadView() registers the cells under these names and cellForRow() asks for them by the same
// names.
const QString kHistoryCellId = QStringLiteral("QASearchHistoryCell");
const QString kHotKeyCellId = QStringLiteral("QASearchHotKeyCell");

} // namespace

QASearchHistoryController::QASearchHistoryController(QObject *parent)
    : ViewController(parent)
{
}

// The clear button is deleted here only when it has no superview; one that sits in a header is
// left to that header.
QASearchHistoryController::~QASearchHistoryController()
{
    NotificationCenter::defaultCenter()->removeObserver(this);
    // The clear button may sit in no header at the moment.
    if (m_clearHistoryButton && !m_clearHistoryButton->superview())
        delete m_clearHistoryButton.data();
}

void QASearchHistoryController::loadView()
{
    auto *root = new ControllerView(Device::screenBounds());
    root->setBackgroundColor(Qt::white);
    m_historyTableView = new TableView(root->bounds());
    m_historyTableView->setAccessibilityLabel(QStringLiteral("搜索历史"));
    m_historyTableView->registerNib(TableView::nibOfClass<QASearchHistoryCell>(), kHistoryCellId);
    m_historyTableView->registerNib(TableView::nibOfClass<QASearchHotKeyCell>(), kHotKeyCellId);
    root->addSubview(m_historyTableView);
    setView(root);
}

void QASearchHistoryController::viewDidLoad()
{
    ViewController::viewDidLoad();
    // Set before the table gets its data source, since itemCount() reports an empty history
    // without it.
    m_searchHistoryMgr = SearchHistoryManager::shareSearchHistoryManager();
    m_searchHistoryMgr->deleteOverDueSearchHisotry();
    m_historyTableView->setDataSource(this);
    m_historyTableView->setDelegate(this);
    // The answer fills the hot section later; until then it has no rows and no header.
    loadHotKeywords();
}

void QASearchHistoryController::viewWillAppear(bool animated)
{
    ViewController::viewWillAppear(animated);
    m_historyTableView->setFrame(view()->bounds());
    // Searches made while the results were in front have changed the shared history, so the rows
    // are read afresh.
    m_historyTableView->reloadData();
    // The page can be told to appear again without having disappeared; a second registration would
    // handle each keyboard notice twice.
    if (m_followingKeyboard)
        return;
    m_followingKeyboard = true;
    const QPointer<QASearchHistoryController> self(this);
    for (const QString &notice : {Keyboard::willShowNotification, Keyboard::willHideNotification}) {
        NotificationCenter::defaultCenter()->observe(this, notice, [self](const Notification &note) {
            if (self)
                self->followKeyboard(note.userInfo);
        });
    }
}

// Stops following the keyboard while the page is away and clears the flag, without which the next
// viewWillAppear() would not register again.
void QASearchHistoryController::viewDidDisappear(bool animated)
{
    ViewController::viewDidDisappear(animated);
    NotificationCenter::defaultCenter()->removeObserver(this, Keyboard::willShowNotification);
    NotificationCenter::defaultCenter()->removeObserver(this, Keyboard::willHideNotification);
    m_followingKeyboard = false;
}

void QASearchHistoryController::followKeyboard(const QVariantMap &notice)
{
    // Uses viewIfLoaded() so that a keyboard notice does not make the page load its view.
    View *page = viewIfLoaded();
    if (!page || !m_historyTableView)
        return;
    const QRectF keyboard = notice.value(Keyboard::frameEndKey).toRectF();
    const double duration = notice.value(Keyboard::animationDurationKey).toDouble();
    const auto curve = Animator::curveFromNumber(notice.value(Keyboard::animationCurveKey).toInt());
    // Every change is animated from the full page, whatever frame the last notice left.
    m_historyTableView->setFrame(page->bounds());
    // The keyboard's frame is not given in the page's own coordinates, so it is converted before
    // the two are compared.
    const QRectF local = page->convertRectFrom(keyboard, nullptr);
    const QRectF whole = page->bounds();
    const QPointer<TableView> table(m_historyTableView);
    Animator::animate(
        duration,
        [table, local, whole] {
            if (!table)
                return;
            // A keyboard whose top is at or below the page's bottom edge covers nothing, and the
            // list fills the page. Otherwise the list loses the keyboard's height: a page 623 high
            // with a keyboard of 216 leaves 407.
            if (local.top() >= whole.bottom())
                table->setFrame(whole);
            else
                table->setFrame(QRectF(whole.topLeft(), QSizeF(whole.width(), whole.height() - local.height())));
        },
        {}, curve);
}

QASearchController *QASearchHistoryController::searchPage() const
{
    // Gives null when the parent is missing or is another kind of controller; searchWithKeyword()
    // then drops the keyword.
    return qobject_cast<QASearchController *>(parentViewController());
}

void QASearchHistoryController::searchWithKeyword(const QString &keyword)
{
    if (QASearchController *page = searchPage())
        page->startSearchWithKeyword(keyword);
}

void QASearchHistoryController::startSearchWithKeyWord(const QString &keyword)
{
    // The hot keyword cells call this through their delegate interface and so join the same path
    // as the history rows.
    searchWithKeyword(keyword);
}

void QASearchHistoryController::loadHotKeywords()
{
    // The answer may come after the page is gone, so both callbacks check the QPointer first.
    const QPointer<QASearchHistoryController> self(this);
    SearchManager::getHotKeywordsOnSuccessBlock(
        [self](const QStringList &keywords) {
            if (!self)
                return;
            self->m_hotKeywords = keywords;
            if (self->m_historyTableView)
                self->m_historyTableView->reloadData();
        },
        [self](RequestOperation *, const ErrorInfoPtr &error) {
            // A failure leaves the keywords already held as they are and only shows the message,
            // which is empty when no error object came.
            if (self)
                VXProgressHUD::showErrorWithStatus(error ? error->message : QString());
        });
}

void QASearchHistoryController::actionClearSearchHistory()
{
    const QPointer<QASearchHistoryController> self(this);
    // Clearing waits for the confirming button, and by then the page may be gone, hence the checks
    // inside the callback.
    AlertViewBlock::alertViewWithTitle(
        QStringLiteral("提示"), QStringLiteral("是否清空所有的搜索历史"), QStringLiteral("取消"), {QStringLiteral("确定")},
        [self](int) {
            if (!self || !self->m_searchHistoryMgr)
                return;
            self->m_searchHistoryMgr->cleanAllSearchHistory();
            // With the entries gone the count is 0, so the reload also removes the section's
            // header and its clear button.
            self->m_historyTableView->reloadData();
        },
        {});
}

void QASearchHistoryController::endEditing()
{
    if (View *responder = Application::shared()->firstResponder())
        responder->resignFirstResponder();
}

// Counts keywords, not rows; numberOfRows() turns the hot keywords into pairs.
int QASearchHistoryController::itemCount(int section) const
{
    if (section == HotSection)
        return int(m_hotKeywords.size());
    return m_searchHistoryMgr ? int(m_searchHistoryMgr->searchHistoryArray.size()) : 0;
}

int QASearchHistoryController::numberOfSections(TableView *)
{
    // Both sections exist even when empty, which keeps their numbers equal to the Section values.
    return 2;
}

int QASearchHistoryController::numberOfRows(TableView *, int section)
{
    const int count = itemCount(section);
    // Rounds up so that an odd last keyword gets its own row: 5 keywords give (5 + 1) / 2 = 3
    // rows, and none give 0.
    return section == HotSection ? (count + 1) / 2 : count;
}

TableViewCell *QASearchHistoryController::cellForRow(TableView *tableView, const IndexPath &indexPath)
{
    if (indexPath.section == HotSection) {
        auto *cell = qobject_cast<QASearchHotKeyCell *>(tableView->dequeueReusableCell(kHotKeyCellId, indexPath));
        // Row 2 shows keywords 4 and 5. With only 5 keywords index 5 is past the end, value()
        // returns an empty string, and the cell hides its right button.
        const qsizetype left = qsizetype(indexPath.row) * 2;
        cell->setupLeftKeyword(m_hotKeywords.value(left), m_hotKeywords.value(left + 1));
        cell->setDelegate(this);
        return cell;
    }
    auto *cell = qobject_cast<QASearchHistoryCell *>(tableView->dequeueReusableCell(kHistoryCellId, indexPath));
    // No null check on the manager is needed here, because itemCount() gives this section no rows
    // without one.
    const SearchHistoryModel::Ptr entry = m_searchHistoryMgr->searchHistoryArray.value(indexPath.row);
    cell->setContent(entry ? entry->keyword : QString());
    return cell;
}

std::optional<double> QASearchHistoryController::heightForRow(TableView *, const IndexPath &indexPath)
{
    return indexPath.section == HotSection ? QASearchHotKeyCell::rowHeight : QASearchHistoryCell::rowHeight;
}

std::optional<double> QASearchHistoryController::heightForHeader(TableView *, int section)
{
    // Goes together with viewForHeader(), which returns no view for the same empty sections.
    return itemCount(section) > 0 ? QASearchHeaderView::height : 0.0;
}

View *QASearchHistoryController::viewForHeader(TableView *tableView, int section)
{
    if (itemCount(section) == 0)
        return nullptr;
    // The table releases its section views when they scroll away; each call makes one.
    auto *header = new QASearchHeaderView(QRectF(0, 0, tableView->bounds().width(), QASearchHeaderView::height));
    const QPointer<QASearchHistoryController> self(this);
    // A tap on a header puts the keyboard away.
    ViewTap::addTapCallBack(header, [self] {
        if (self)
            self->endEditing();
    });
    if (section == HotSection) {
        header->setTitle(QStringLiteral("大家都在搜"));
        return header;
    }
    header->setTitle(QStringLiteral("搜索历史"));
    // The button is kept from one header to the next and made again only when the QPointer has
    // become null, that is, after the old one was destroyed.
    if (!m_clearHistoryButton) {
        auto *clear = new Button(QRectF(240, 7, 70, 30));
        clear->setTitle(QStringLiteral("清空"));
        clear->setImage(Image::named(QStringLiteral("btn_clear_hisotry")));
        clear->setTitleColor(Qt::black);
        clear->titleLabel()->setFont(Font::systemFont(15));
        clear->setTitleEdgeInsets(QMarginsF(8, 0, 0, 0));
        clear->setImageEdgeInsets(QMarginsF(0, 0, 8, 0));
        clear->setAccessibilityLabel(QStringLiteral("清空"));
        clear->addTarget(this, Control::TouchUpInside, [self](Control *) {
            if (self)
                self->actionClearSearchHistory();
        });
        m_clearHistoryButton = clear;
    }
    header->addSubview(m_clearHistoryButton);
    return header;
}

void QASearchHistoryController::didSelectRow(TableView *tableView, const IndexPath &indexPath)
{
    tableView->deselectRow(indexPath, true);
    // Hot rows are ignored here because their two buttons start the search themselves.
    if (indexPath.section != HistorySection || !m_searchHistoryMgr)
        return;
    // An index past the end of the history gives a null entry and no search.
    if (const SearchHistoryModel::Ptr entry = m_searchHistoryMgr->searchHistoryArray.value(indexPath.row))
        searchWithKeyword(entry->keyword);
}

TableView *QASearchHistoryController::historyTableView() const
{
    return m_historyTableView;
}

Button *QASearchHistoryController::clearHistoryButton() const
{
    return m_clearHistoryButton;
}
