/*
 * Runs a search screen whose single table shows either past keywords or found courses, as
 * m_isShowHistory says. searchCourse trims the keyword, stores it in the history, locks the table
 * and starts the search; firstPageArrived or firstPageFailed ends it and unlocks the table. The
 * table's data source and delegate methods read the same flag, so it has to be set before a
 * reload. Tapping a past keyword leads back into searchCourse, while tapping a result pushes the
 * detail screen.
 */
#include "training/screens/OpenCourseSearchController.h"

#include "core/net/CommonErrorResInfo.h"
#include "downloads/screens/CourseSearchHistoryCells.h"
#include "downloads/screens/CourseSearchParts.h"
#include "platform/VXProgressHUD.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "platform/ui/table/ScrollViewRefresh.h"
#include "platform/ui/table/TableView.h"
#include "toolkit/alert/AlertViewBlock.h"
#include "toolkit/color/AppColor.h"
#include "toolkit/controller/ViewControllerAutoBackBarItem.h"
#include "toolkit/foundation/StringUtil.h"
#include "toolkit/list/TableViewCellIdentifier.h"
#include "toolkit/list/TableViewHelper.h"
#include "toolkit/list/TableViewZBRefreshExtend.h"
#include "toolkit/view/ViewRoundCorner.h"
#include "training/data/OpenCourseNewModel.h"
#include "training/data/OpenCourseSearchHistoryManager.h"
#include "training/data/OpenCourseSearchManager.h"
#include "training/screens/CourseRecordCell.h"
#include "training/screens/OpenCourseDetailController.h"

#include <QPointer>

namespace {

// Used for both the height and the blank view of the results header, so the two agree.
constexpr double kOpenSearchResultHeaderHeight = 10;
// loadView registers the cell under this id and cellForRow dequeues it, so both must use the same
// one.
const QString kOpenSearchHistoryCellId = QStringLiteral("CourseSearchHistoryCell");


} // namespace

OpenCourseSearchController::OpenCourseSearchController(QObject *parent)
    : ViewController(parent)
{
    setTitle(QStringLiteral("课程搜索"));
}

OpenCourseSearchController::~OpenCourseSearchController()
{
    // The box of a search still on its way would otherwise stay over the screen below.
    if (m_searching)
        VXProgressHUD::dismiss();
}

void OpenCourseSearchController::loadView()
{
    auto *root = new View(QRectF(0, 0, 375, 603));
    root->setBackgroundColor(QColor(235, 235, 241));
    const CourseSearchParts::SearchBar parts = CourseSearchParts::makeSearchBar();
    m_searchTextFiel = parts.field;
    m_searchTextFiel->setClearButtonMode(TextField::ViewMode::WhileEditing);
    m_searchBtn = parts.searchButton;
    root->addSubview(parts.bar);

    // Starts right under the search bar and takes the rest of the 603 high root: were the bar 50
    // high, 553 would remain.
    const QRectF below(0, CourseSearchParts::searchBarHeight, 375, 603 - CourseSearchParts::searchBarHeight);
    m_tableView = new TableView(below);
    m_tableView->setAccessibilityLabel(QStringLiteral("课程搜索"));
    m_tableView->setAutoresizingMask(View::FlexibleWidth | View::FlexibleHeight);
    m_tableView->registerNib(TableView::nibOfClass<CourseSearchHistoryCell>(), kOpenSearchHistoryCellId);
    root->addSubview(m_tableView);

    // Has the table's rectangle and is added after it, so it covers the table when shown.
    m_noResultView = CourseSearchParts::makeNoResultView(below, QColor(235, 235, 241));
    root->addSubview(m_noResultView);
    setView(root);
}

void OpenCourseSearchController::viewDidLoad()
{
    ViewController::viewDidLoad();
    TableViewHelper::registerNibForClass<CourseRecordCell>(m_tableView);
    // The search manager is created for this screen, while the history manager is a shared one.
    m_searchMgr = new OpenCourseSearchManager(this);
    m_searchHitoryMgr = OpenCourseSearchHistoryManager::shareSearchHistoryManager();

    // The table's callbacks hold a QPointer, which turns null once the controller is destroyed.
    const QPointer<OpenCourseSearchController> self(this);
    TableViewZBRefreshExtend::addHeaderOnCallback(m_tableView, [self] {
        if (self)
            self->searchCourse();
    });
    TableViewZBRefreshExtend::addFooterOnCallback(m_tableView, [self] {
        if (self)
            self->loadMoreReslut();
    });
    // There is no next page before a first one; firstPageArrived decides later whether the footer
    // appears.
    ScrollViewRefresh::setFooterHidden(m_tableView, true);
    // Set before the data source is attached, so the table's first questions are answered from the
    // history.
    setIsShowHistory(true);

    ViewControllerAutoBackBarItem::enableAutoBack(this);
    setTitle(QStringLiteral("课程搜索"));
    m_tableView->setBackgroundColor(QColor(235, 235, 241));
    m_tableView->setSeparatorStyle(TableView::SeparatorStyle::None);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(static_cast<TableViewDelegate *>(this));
    ScrollView::Delegate scrolling;
    scrolling.willBeginDragging = [self](ScrollView *) {
        if (self)
            self->hideTextFieldKeyboard();
    };
    // This overload adds the scroll callbacks, so that dragging the list puts the keyboard away.
    m_tableView->setDelegate(this, scrolling);
    m_searchBtn->addTarget(this, Control::TouchUpInside, [this](Control *) { searchCourse(); });

    TextField::Delegate field;
    // Emptying the field brings the history back; returning true lets the text be cleared.
    field.shouldClear = [this](TextField *) {
        showNoResultView(false);
        showSearchHistory();
        return true;
    };
    field.shouldChangeCharacters = [this](TextField *, const TextRange &range, const QString &replacement) {
        // Backspacing a lone "a" arrives as location 0, length 1 and an empty replacement.
        if (range.location == 0 && range.length == 1 && replacement.isEmpty()) {
            showNoResultView(false);
            m_tableView->reloadData();
        }
        return true;
    };
    field.shouldReturn = [this](TextField *) {
        searchCourse();
        return true;
    };
    m_searchTextFiel->setDelegate(this, field);
    m_searchTextFiel->becomeFirstResponder();
}

// Chooses which list the table methods describe and hides the pull-down header along with the
// results, as the history has nothing to fetch. It does not reload the table; that is left to the
// caller.
void OpenCourseSearchController::setIsShowHistory(bool show)
{
    m_isShowHistory = show;
    if (m_tableView)
        ScrollViewRefresh::setHeaderHidden(m_tableView, show);
}

// Shared by the search button, the return key, the pull-down and a tapped past keyword. Since a
// pull-down may have started it, the early exits must end the header's spinner too.
void OpenCourseSearchController::searchCourse()
{
    // The field is made in loadView and the managers in viewDidLoad, so the view has to be loaded
    // before either is used.
    view();
    const QString keyword = StringUtil::trimSpacesAndTabs(m_searchTextFiel->text());
    // The trimmed text is written back, so " math " becomes "math" in the field, in the search and
    // in the history.
    m_searchTextFiel->setText(keyword);
    if (keyword.isEmpty()) {
        VXProgressHUD::showErrorNowWithStatus(QStringLiteral("请输入搜索关键字"));
        // A pull-down that found the field emptied must not keep spinning.
        ScrollViewRefresh::headerEndRefreshing(m_tableView);
        return;
    }
    // One search at a time: its box and the disabled list show it is on its way.
    if (m_searching) {
        ScrollViewRefresh::headerEndRefreshing(m_tableView);
        return;
    }
    m_searchTextFiel->resignFirstResponder();
    // Stays locked until firstPageArrived or firstPageFailed unlocks it; another way of ending the
    // search would have to do the same.
    m_tableView->setUserInteractionEnabled(false);
    m_searchMgr->keyword = keyword;
    // Stored before the answer is known, so keywords that fail or find nothing are kept in the
    // history as well.
    m_searchHitoryMgr->updateSearchHistoryWithKeyword(keyword);
    m_searching = true;
    VXProgressHUD::show(QStringLiteral("搜索中..."));
    const QPointer<OpenCourseSearchController> self(this);
    // The list handed to the success callback is ignored, because the table reads resultsArray
    // from the manager.
    m_searchMgr->startSearchOnSuccess(
        [self](const QList<std::shared_ptr<OpenCourseNewModel>> &) {
            if (self)
                self->firstPageArrived();
        },
        [self](RequestOperation *, const ErrorInfoPtr &error) {
            // Worked out before the check on self, since the message is shown even when the screen
            // is already gone.
            const QString message = error ? error->message : QString();
            if (self)
                self->firstPageFailed(message);
            else
                VXProgressHUD::showErrorNowWithStatus(message);
        });
}

void OpenCourseSearchController::firstPageArrived()
{
    m_searching = false;
    VXProgressHUD::dismiss();
    // Comes before reloadData, so that row count, cells and heights are all taken from the
    // results.
    setIsShowHistory(false);
    m_tableView->setUserInteractionEnabled(true);
    // A next page of the keyword before is no longer on its way.
    ScrollViewRefresh::footerEndRefreshing(m_tableView);
    if (!m_searchMgr->resultsArray.isEmpty()) {
        showNoResultView(false);
        // The footer stays only while the manager reports another page.
        ScrollViewRefresh::setFooterHidden(m_tableView, !m_searchMgr->hasMoreData);
        m_tableView->reloadData();
    } else {
        showNoResultView(true);
    }
    ScrollViewRefresh::headerEndRefreshing(m_tableView);
}

// Falls back to the history after a failed search and undoes the lock and the busy flag, so that
// the next search can start.
void OpenCourseSearchController::firstPageFailed(const QString &message)
{
    m_searching = false;
    setIsShowHistory(true);
    ScrollViewRefresh::headerEndRefreshing(m_tableView);
    VXProgressHUD::showErrorNowWithStatus(message);
    m_tableView->setUserInteractionEnabled(true);
    // The list now answers with the history: rows of the results must not stay on it.
    m_tableView->reloadData();
}

// Fetches the next page without setting m_searching or locking the table, so the list stays usable
// meanwhile. The whole table is then reloaded from resultsArray.
void OpenCourseSearchController::loadMoreReslut()
{
    const QPointer<OpenCourseSearchController> self(this);
    m_searchMgr->loadMoreSearchResultsOnSuccess(
        [self](const QList<std::shared_ptr<OpenCourseNewModel>> &) {
            if (!self)
                return;
            ScrollViewRefresh::footerEndRefreshing(self->m_tableView);
            self->showNoResultView(false);
            ScrollViewRefresh::setFooterHidden(self->m_tableView, !self->m_searchMgr->hasMoreData);
            self->m_tableView->reloadData();
        },
        [self](RequestOperation *, const ErrorInfoPtr &error) {
            if (self)
                ScrollViewRefresh::footerEndRefreshing(self->m_tableView);
            VXProgressHUD::showErrorWithStatus(error ? error->message : QString());
        });
}

// Puts the keyword into the field and then takes the same path as typed text, including the
// trimming and the history update. view() comes first because the field exists only once the view
// is loaded.
void OpenCourseSearchController::researchHistory(const QString &keyword)
{
    view();
    m_searchTextFiel->setText(keyword);
    searchCourse();
}

void OpenCourseSearchController::openCourseDetail(const std::shared_ptr<OpenCourseNewModel> &course)
{
    NavigationController *navigation = navigationController();
    if (!course || !navigation)
        return;
    auto *detail = OpenCourseDetailController::loadFromSB();
    // Set before the push, so the detail screen has its id by the time it is shown.
    detail->courseId = QString::number(course->course_id);
    navigation->pushViewController(detail, true);
}

void OpenCourseSearchController::actionClearAllHistory()
{
    const QPointer<OpenCourseSearchController> self(this);
    AlertViewBlock::alertViewWithTitle(
        QStringLiteral("提示"), QStringLiteral("是否清空所有搜索历史"), QStringLiteral("取消"), {QStringLiteral("确定")},
        [self](int) {
            if (self)
                self->clearSearchHistory();
        },
        nullptr);
}

void OpenCourseSearchController::showSearchHistory()
{
    setIsShowHistory(true);
    if (m_tableView)
        m_tableView->reloadData();
}

void OpenCourseSearchController::clearSearchHistory()
{
    m_searchHitoryMgr->cleanAllSearchHistory();
    m_tableView->reloadData();
}

void OpenCourseSearchController::showNoResultView(bool show)
{
    if (m_noResultView)
        m_noResultView->setHidden(!show);
}

void OpenCourseSearchController::hideTextFieldKeyboard()
{
    if (m_searchTextFiel)
        m_searchTextFiel->resignFirstResponder();
}

// Also false before viewDidLoad has obtained the history manager.
bool OpenCourseSearchController::hasHistory() const
{
    return m_searchHitoryMgr && !m_searchHitoryMgr->searchHistoryArray.isEmpty();
}

int OpenCourseSearchController::numberOfRows(TableView *, int)
{
    if (m_isShowHistory)
        return m_searchHitoryMgr ? int(m_searchHitoryMgr->searchHistoryArray.size()) : 0;
    return m_searchMgr ? int(m_searchMgr->resultsArray.size()) : 0;
}

TableViewCell *OpenCourseSearchController::cellForRow(TableView *tableView, const IndexPath &indexPath)
{
    const int row = indexPath.row;
    if (m_isShowHistory) {
        auto *cell = static_cast<CourseSearchHistoryCell *>(tableView->dequeueReusableCell(kOpenSearchHistoryCellId, indexPath));
        // value() gives a null pointer for a row beyond the array, which then shows as an empty
        // keyword.
        const auto entry = m_searchHitoryMgr ? m_searchHitoryMgr->searchHistoryArray.value(row) : nullptr;
        const QString keyword = entry ? entry->keyword : QString();
        cell->setBackgroundColor(Qt::transparent);
        cell->courseTitleLabel()->setText(keyword);
        cell->setAccessibilityLabel(keyword);
        cell->bottomLineImageVIw()->setHidden(false);
        cell->layoutIfNeeded();
        // Only the first row rounds its top corners. The others pass 0 explicitly, because a
        // reused cell may have been the first row before.
        const unsigned corners = row == 0 ? ViewRoundCorner::TopLeft | ViewRoundCorner::TopRight : 0u;
        ViewRoundCorner::enableRoundCornerWithRectCorner(cell->cornerBackgroundView(), corners, 2);
        return cell;
    }
    auto *cell = static_cast<CourseRecordCell *>(
        tableView->dequeueReusableCell(TableViewCellIdentifier::identifier<CourseRecordCell>(), indexPath));
    cell->setSelectionStyle(TableViewCell::SelectionStyle::None);
    // The results are shown only after firstPageArrived, so the manager exists by now.
    if (const auto course = m_searchMgr->resultsArray.value(row))
        cell->setupCellWithOpenCourseNew(course);
    return cell;
}

std::optional<double> OpenCourseSearchController::heightForRow(TableView *, const IndexPath &)
{
    return m_isShowHistory ? CourseSearchHistoryCell::cellHeight() : CourseRecordCell::rowHeight;
}

std::optional<double> OpenCourseSearchController::heightForHeader(TableView *, int)
{
    // An empty history gets height 0, matching the null view that viewForHeader returns for it.
    if (m_isShowHistory)
        return hasHistory() ? CourseSearchHistorySectionHeader::sectionHeaderHeight() : 0.0;
    return kOpenSearchResultHeaderHeight;
}

View *OpenCourseSearchController::viewForHeader(TableView *, int)
{
    if (!m_isShowHistory) {
        auto *blank = new View(QRectF(0, 0, 320, kOpenSearchResultHeaderHeight));
        blank->setBackgroundColor(Qt::transparent);
        return blank;
    }
    if (!hasHistory())
        return nullptr;
    auto *header = new CourseSearchHistorySectionHeader;
    header->setBackgroundColor(Qt::transparent);
    // Leaves 10 to the right of the button: in a header 375 wide it runs from 305 to 365. The
    // flexible left margin keeps that gap when the header is resized.
    auto *clear = new Button(QRectF(header->bounds().width() - 70, 0, 60, CourseSearchHistorySectionHeader::sectionHeaderHeight()));
    clear->setTitle(QStringLiteral("清空"));
    clear->setAccessibilityLabel(QStringLiteral("清空"));
    clear->setTitleColor(AppColor::colorWithHexString(QStringLiteral("#8d8d8c")));
    clear->titleLabel()->setFont(Font::systemFont(13));
    clear->setAutoresizingMask(View::FlexibleLeftMargin);
    const QPointer<OpenCourseSearchController> self(this);
    // The header is the target, so the lambda checks the controller separately through the
    // QPointer.
    clear->addTarget(header, Control::TouchUpInside, [self](Control *) {
        if (self)
            self->actionClearAllHistory();
    });
    header->addSubview(clear);
    return header;
}

void OpenCourseSearchController::didSelectRow(TableView *tableView, const IndexPath &indexPath)
{
    tableView->deselectRow(indexPath, false);
    if (m_isShowHistory) {
        const auto entry = m_searchHitoryMgr ? m_searchHitoryMgr->searchHistoryArray.value(indexPath.row) : nullptr;
        if (entry)
            researchHistory(entry->keyword);
        return;
    }
    // A row beyond the results gives a null pointer, and the tap is ignored.
    if (const auto course = m_searchMgr->resultsArray.value(indexPath.row))
        openCourseDetail(course);
}
