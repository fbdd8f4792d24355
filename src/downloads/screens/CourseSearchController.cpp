/*
 * Runs a course search page with one table that shows either results or a start view of hot words
 * and search history. A search begins in searchCourse(), whether typed or picked from a row, and
 * its answer reaches the table through firstPageArrived(); loadMoreReslut() appends further pages.
 * sections() decides what the table holds, and the data source and selection methods all ask it.
 * The m_generation counter ties answers to their search: a new search or returnToStartMode()
 * raises it, and answers carrying an older number are ignored. Callbacks that can outlive the page
 * hold it through a QPointer.
 */
#include "downloads/screens/CourseSearchController.h"

#include "core/config/AppConfig.h"
#include "core/net/CommonErrorResInfo.h"
#include "course/data/CourseManager.h"
#include "coursescreens/screens/CourseDetailController.h"
#include "downloads/data/CourseSearchManager.h"
#include "downloads/screens/CourseSearchHistoryCells.h"
#include "downloads/screens/CourseSearchParts.h"
#include "downloads/screens/CourseSearchHotCells.h"
#include "downloads/screens/CourseSearchResultCell.h"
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
#include "toolkit/hud/VXProgressHUDHook.h"
#include "toolkit/list/TableViewWillBeDeprecated.h"
#include "toolkit/view/ViewTap.h"

#include <QPainterPath>
#include <QRandomGenerator>

namespace {

constexpr double kResultsHeaderHeight = 10;
const QString kResultCellId = QStringLiteral("CourseSearchResultCell");
const QString kHotCellId = QStringLiteral("CourseSearchHotCell");
const QString kHistoryCellId = QStringLiteral("CourseSearchHistoryCell");
const QString kHistoryCleanCellId = QStringLiteral("CourseSearchHistoryCleanCell");
const QString kNoNetworkMessage = QStringLiteral("网络不可用，请检查网络设置");


} // namespace

CourseSearchController::CourseSearchController(QObject *parent)
    : ViewController(parent)
{
    setTitle(QStringLiteral("课程搜索"));
    setHidesBottomBarWhenPushed(true);
}

CourseSearchController::~CourseSearchController() = default;

std::shared_ptr<CourseManager> CourseSearchController::courseMgr() const
{
    return CourseManager::shareCourseManager();
}

void CourseSearchController::loadView()
{
    auto *root = new View(QRectF(0, 0, 375, 603));
    root->setBackgroundColor(AppColor::colorWithHexString(QStringLiteral("#e3e3e3")));
    const CourseSearchParts::SearchBar parts = CourseSearchParts::makeSearchBar();
    View *bar = parts.bar;
    m_searchTextFiel = parts.field;
    m_searchBtn = parts.searchButton;
    // The field's own clear button.
    m_clearBtn = new Button(QRectF(272, 8, 28, 28));
    m_clearBtn->setTitle(QStringLiteral("×"));
    m_clearBtn->setAccessibilityLabel(QStringLiteral("清除文字"));
    m_clearBtn->setTitleColor(AppColor::colorWithHexString(QStringLiteral("#8d8d8c")));
    m_clearBtn->setAutoresizingMask(View::FlexibleLeftMargin);
    // Between the field and the search button, in the order they take the focus.
    bar->insertSubviewBelow(m_clearBtn, m_searchBtn);
    root->addSubview(bar);

    // The table, the no-result view and the cover all fill this same area under the search bar, so
    // the order in which they are added decides which lies on top.
    const QRectF below(0, CourseSearchParts::searchBarHeight, 375, 603 - CourseSearchParts::searchBarHeight);
    m_tableView = new TableView(below);
    m_tableView->setAccessibilityLabel(QStringLiteral("课程搜索"));
    m_tableView->setAutoresizingMask(View::FlexibleWidth | View::FlexibleHeight);
    m_tableView->registerNib(TableView::nibOfClass<CourseSearchResultCell>(), kResultCellId);
    m_tableView->registerNib(TableView::nibOfClass<CourseSearchHotCell>(), kHotCellId);
    m_tableView->registerNib(TableView::nibOfClass<CourseSearchHistoryCell>(), kHistoryCellId);
    m_tableView->registerNib(TableView::nibOfClass<CourseSearchHistoryCleanCell>(), kHistoryCleanCellId);
    root->addSubview(m_tableView);

    m_noResultView = CourseSearchParts::makeNoResultView(below, AppColor::colorWithHexString(QStringLiteral("#e3e3e3")));
    root->addSubview(m_noResultView);

    // Added last, it covers the table and the no-result view but leaves the search bar free. Its
    // alpha of 77 out of 255 dims them by about 30 %.
    m_coverView = new View(below);
    m_coverView->setAutoresizingMask(View::FlexibleWidth | View::FlexibleHeight);
    m_coverView->setBackgroundColor(QColor(0, 0, 0, 77));
    m_coverView->setHidden(true);
    root->addSubview(m_coverView);
    setView(root);
}

void CourseSearchController::viewDidLoad()
{
    ViewController::viewDidLoad();
    setTitle(QStringLiteral("课程搜索"));
    m_tableView->setBackgroundColor(AppColor::colorWithHexString(QStringLiteral("#e3e3e3")));
    m_tableView->setSeparatorStyle(TableView::SeparatorStyle::None);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    ViewControllerAutoBackBarItem::enableAutoBack(this);
    m_searchBtn->addTarget(this, Control::TouchUpInside, [this](Control *) { searchCourse(); });
    // The text goes first, then the results; the last call reads the history again, so a search
    // made just before is already listed if the manager has recorded it.
    m_clearBtn->addTarget(this, Control::TouchUpInside, [this](Control *) {
        m_searchTextFiel->setText(QString());
        returnToStartMode();
        showHotCourseAndHistory();
    });
    ViewTap::addTapGesWithTarget(m_coverView, this, [this](GestureRecognizer *) { hideTextFieldKeyboard(); });

    TextField::Delegate fieldDelegate;
    fieldDelegate.didBeginEditing = [this](TextField *) { showCorverView(true); };
    fieldDelegate.shouldChangeCharacters = [this](TextField *, const TextRange &range, const QString &replacement) {
        // Matches a deletion of one character at position 0, as when the last character left in
        // the field is erased. The edit itself is allowed in either case.
        if (range.location == 0 && range.length == 1 && replacement.isEmpty())
            returnToStartMode();
        return true;
    };
    m_searchTextFiel->setDelegate(this, fieldDelegate);
}

void CourseSearchController::viewWillAppear(bool animated)
{
    ViewController::viewWillAppear(animated);
    // Runs on each appearance, but m_loadedHotCourse turns the later calls into no-ops.
    loadHotCourse();
}

void CourseSearchController::viewDidAppear(bool animated)
{
    ViewController::viewDidAppear(animated);
    // The rows read their download state again: a course page may have started or paused one.
    if (isResultMode())
        m_tableView->reloadData();
}

// Asks for the hot words at most once per controller. While m_loadingHotCourse is set,
// loadMoreReslut() refuses to run, so each path through the answers that finds the page alive has
// to clear it.
void CourseSearchController::loadHotCourse()
{
    if (m_loadedHotCourse)
        return;
    m_loadingHotCourse = true;
    QPointer<CourseSearchController> self(this);
    CourseSearchManager::shareManager()->getHotCurseOnSuccess(
        [self](const QStringList &words) {
            if (!self || !self->m_loadingHotCourse)
                return;
            // m_searchedCourse is set from the sending of a search until its answer or a return to
            // the start view. Hot words arriving in that time are dropped and leave the table as
            // it is.
            if (self->m_searchedCourse) {
                self->m_loadingHotCourse = false;
                return;
            }
            self->m_allhotCourseArr = words;
            self->m_hotCourseArr = self->getRandomHotCourseArr(words);
            self->m_loadingHotCourse = false;
            self->showHotCourseAndHistory();
        },
        [self](RequestOperation *, const ErrorInfoPtr &) {
            if (!self || !self->m_loadingHotCourse)
                return;
            if (!self->m_searchedCourse)
                self->showHotCourseAndHistory();
            self->m_loadingHotCourse = false;
        });
    m_loadedHotCourse = true;
}

void CourseSearchController::showHotCourseAndHistory()
{
    // Takes a fresh copy from the manager each time, since searches may have added words; the
    // reload is needed because the section list depends on this array.
    m_searchHistoryArr = CourseSearchManager::shareManager()->getSearchHistoryForCurrentUser();
    if (m_tableView)
        m_tableView->reloadData();
}

QStringList CourseSearchController::getRandomHotCourseArr(const QStringList &words) const
{
    if (words.isEmpty())
        return {};
    QStringList pick = words;
    // With ten or more words, those on screen are taken out first, so the new pick repeats none of
    // them: 12 words with 5 shown leave 7 to draw from. With fewer than ten, words may repeat.
    if (words.size() >= 10) {
        for (const QString &shown : m_hotCourseArr)
            pick.removeAll(shown);
    }
    // A Fisher-Yates shuffle from the back: position i swaps with a random one from 0 to i.
    // bounded() excludes its limit, hence i + 1; for i = 3 it yields 0 to 3. A list of one word
    // skips the loop.
    for (qsizetype i = pick.size() - 1; i >= 1; --i)
        pick.swapItemsAt(i, qsizetype(QRandomGenerator::global()->bounded(quint64(i + 1))));
    // mid() returns what there is when fewer than hotWordsShown words remain.
    return pick.mid(0, hotWordsShown);
}

void CourseSearchController::showRandomHotCourse()
{
    // Draws again from the words already loaded; no request is sent. getRandomHotCourseArr() reads
    // the old m_hotCourseArr before the assignment replaces it.
    m_hotCourseArr = getRandomHotCourseArr(m_allhotCourseArr);
    m_tableView->reloadData();
}

// Checks the input, marks the search as running, blocks the table and sends the request for the
// first page. The blank and offline checks return before any search state changes, so the results
// on screen stay usable.
void CourseSearchController::searchCourse()
{
    // Forces the view to load, because the text field and the table used below are created in
    // loadView().
    view();
    const QString keyWord = StringUtil::trimSpacesAndTabs(m_searchTextFiel->text());
    m_searchTextFiel->setText(keyWord);
    if (keyWord.isEmpty()) {
        VXProgressHUDHook::showErrorNowWithStatus(QStringLiteral("请输入关键字"));
        return;
    }
    if (!AppConfig::sharedConfig()->isReachAble()) {
        VXProgressHUDHook::showErrorNowWithStatus(kNoNetworkMessage);
        return;
    }
    // Further pages and the title marks follow the results shown, so the keyword changes
    // only with a search that is really sent.
    m_keyWordForLoadMore = keyWord;
    m_searchedCourse = true;
    m_searchingCourse = true;
    m_searchTextFiel->resignFirstResponder();
    showCorverView(false);
    // Must be undone on each way out of the search: firstPageArrived(), the failure callback and
    // returnToStartMode() all switch it back on.
    m_tableView->setUserInteractionEnabled(false);
    // A clear mask that blocks touches while the request runs; other boxes keep theirs.
    const VXProgressHUD::MaskType previousMask = VXProgressHUD::maskType();
    VXProgressHUD::setMaskType(VXProgressHUD::MaskType::Clear);
    VXProgressHUD::show(QStringLiteral("搜索中..."));
    VXProgressHUD::setMaskType(previousMask);
    // Both callbacks carry this number. If search 1 is still running when search 2 starts,
    // m_generation is 2, and the answer to search 1 finds 1 != 2 and leaves the page alone.
    const quint64 generation = ++m_generation;
    QPointer<CourseSearchController> self(this);
    CourseSearchManager::shareManager()->searchCurseWithKeyWord(
        keyWord, 0, pageCount,
        [self, generation](const QList<std::shared_ptr<CourseModel>> &courses) {
            // The progress box is not part of this page and would stay up after it, so it is
            // closed even when the page is gone.
            if (!self) {
                VXProgressHUD::dismiss();
                return;
            }
            // A later search shows its own box; this one must not close it.
            if (generation != self->m_generation)
                return;
            VXProgressHUD::dismiss();
            self->firstPageArrived(generation, courses);
        },
        [self, generation](RequestOperation *, const ErrorInfoPtr &error) {
            // Only an overtaken search is silent here. If the page is gone the message still
            // appears, and the check below then keeps the callback off the deleted page.
            if (self && generation != self->m_generation)
                return;
            VXProgressHUDHook::showErrorNowWithStatus(error ? error->message : QString());
            if (!self)
                return;
            self->m_searchedCourse = false;
            self->m_searchingCourse = false;
            self->m_tableView->setUserInteractionEnabled(true);
        });
}

// The caller has already compared the generation, so the number is not looked at again.
void CourseSearchController::firstPageArrived(quint64, const QList<std::shared_ptr<CourseModel>> &courses)
{
    m_searchedCourse = false;
    m_tableView->setUserInteractionEnabled(true);
    if (!courses.isEmpty()) {
        showNoResultView(false);
        m_resultCourseArr = courses;
        // A full first page suggests there is more and adds the footer; a shorter one is the end
        // of the list, and a footer left from an earlier search is removed.
        enableTableViewLoadMore(courses.size() >= pageCount);
        m_tableView->reloadData();
    } else {
        showNoResultView(true);
    }
    m_searchingCourse = false;
}

// Fetches the page after the last row shown. It does not raise m_generation, because a further
// page belongs to the current search and must become stale together with it.
void CourseSearchController::loadMoreReslut()
{
    if (m_loadingHotCourse || m_searchingCourse || m_resultCourseArr.isEmpty())
        return;
    // The id of the last course marks where the next page starts; the first search passes 0 in its
    // place. It also identifies the request: once a page is appended the last id differs, and a
    // second answer for the same position is ignored.
    const qint64 latest = m_resultCourseArr.constLast()->item_id.toLongLong();
    const quint64 generation = m_generation;
    QPointer<CourseSearchController> self(this);
    CourseSearchManager::shareManager()->searchCurseWithKeyWord(
        m_keyWordForLoadMore, latest, pageCount,
        [self, generation, latest](const QList<std::shared_ptr<CourseModel>> &courses) {
            // Answers of an earlier search, or a page already appended, change nothing.
            if (!self || generation != self->m_generation || self->m_resultCourseArr.isEmpty()
                || self->m_resultCourseArr.constLast()->item_id.toLongLong() != latest)
                return;
            // An empty page means the end: the footer goes and the rows stay.
            if (courses.isEmpty()) {
                self->enableTableViewLoadMore(false);
                return;
            }
            self->showNoResultView(false);
            self->m_resultCourseArr += courses;
            // Compares the total, not the size of this page. After a full first page the total
            // stays at or above pageCount, so the footer remains until an empty page arrives.
            self->enableTableViewLoadMore(self->m_resultCourseArr.size() >= pageCount);
            self->m_tableView->reloadData();
        },
        [](RequestOperation *, const ErrorInfoPtr &) {});
}

void CourseSearchController::enableTableViewLoadMore(bool enable)
{
    if (!m_tableView)
        return;
    if (!enable) {
        ScrollViewRefresh::removeFooter(m_tableView);
        return;
    }
    // Keeps the existing footer, so repeated calls with true do not add another.
    if (hasLoadMoreFooter())
        return;
    // The footer's callback is held outside this object, so it checks that the controller still
    // exists before loading.
    QPointer<CourseSearchController> self(this);
    TableViewWillBeDeprecated::addFooterWithCallback(m_tableView, [self] {
        if (self)
            self->loadMoreReslut();
    });
}

bool CourseSearchController::hasLoadMoreFooter() const
{
    return m_tableView && ScrollViewRefresh::footer(m_tableView);
}

void CourseSearchController::researchHistory(const QString &word)
{
    // The field exists only after loadView(), so the view is loaded before the word is put in.
    // From there the word takes the same path as a typed one, with the same checks.
    view();
    m_searchTextFiel->setText(word);
    searchCourse();
}

void CourseSearchController::openCourseDetail(const std::shared_ptr<CourseModel> &course)
{
    auto *detail = CourseDetailController::loadFromSB();
    detail->setCourse(course);
    // The navigation controller takes the page over; without one nobody would own it, so it is
    // deleted here.
    if (NavigationController *navigation = navigationController())
        navigation->pushViewController(detail, true);
    else
        delete detail;
}

void CourseSearchController::clearSearchHistory()
{
    CourseSearchManager::shareManager()->clearSearchHistoryForCurrentUser();
    // The page's own copy must be emptied too: sections() reads that copy, and with no words in it
    // the history section, including its clean row, vanishes on reload.
    m_searchHistoryArr.clear();
    m_tableView->reloadData();
}

void CourseSearchController::showCorverView(bool show)
{
    // The view is null until loadView() has run, which makes an earlier call harmless.
    if (m_coverView)
        m_coverView->setHidden(!show);
}

void CourseSearchController::showNoResultView(bool show)
{
    if (m_noResultView)
        m_noResultView->setHidden(!show);
}

void CourseSearchController::hideTextFieldKeyboard()
{
    // Ends the editing that raised the cover and takes the cover away. The text and any running
    // search stay as they are.
    if (m_searchTextFiel)
        m_searchTextFiel->resignFirstResponder();
    showCorverView(false);
}

// Leaves the results, or a search still running, and goes back to hot words and history. The
// history shown is the copy already held; call showHotCourseAndHistory() to read it anew.
void CourseSearchController::returnToStartMode()
{
    // Whatever of the last search is still on its way no longer belongs on screen.
    ++m_generation;
    // The progress box is shared, so it is closed only if this page's own search is running. The
    // stale answer will return early and not unlock the table, so that is done here.
    if (m_searchingCourse) {
        VXProgressHUD::dismiss();
        m_searchingCourse = false;
        m_tableView->setUserInteractionEnabled(true);
    }
    m_resultCourseArr.clear();
    m_searchedCourse = false;
    enableTableViewLoadMore(false);
    showNoResultView(false);
    m_tableView->reloadData();
}

// Masks a row's background so that a block of rows looks like one rounded card. For a 300 by 44
// view with isTop, the rounded shape is joined with the rectangle from y = 22 to 44, which fills
// the lower corners and leaves the upper two curved.
void CourseSearchController::setCellBgCorner(bool corners, bool isTop, View *view)
{
    if (!view)
        return;
    const QRectF bounds = view->bounds();
    QPainterPath path;
    if (!corners) {
        // A plain rectangle is set rather than nothing, so a reused cell loses the curve of its
        // former row.
        path.addRect(bounds);
    } else {
        constexpr double radius = 2;
        QPainterPath rounded;
        rounded.addRoundedRect(bounds, radius, radius);
        QPainterPath square;
        // The half away from the curved corners stays square.
        square.addRect(isTop ? QRectF(bounds.left(), bounds.center().y(), bounds.width(), bounds.height() / 2)
                             : QRectF(bounds.left(), bounds.top(), bounds.width(), bounds.height() / 2));
        path = rounded.united(square);
    }
    view->setMaskPath(path);
}

// Maps section numbers to content. The numbers shift with the data: with no hot words, History is
// section 0 instead of 1. A change to either array or to the mode therefore needs a reloadData(),
// or the table asks with outdated numbers.
QList<CourseSearchController::Section> CourseSearchController::sections() const
{
    if (isResultMode())
        return {Section::Results};
    QList<Section> shown;
    if (!m_hotCourseArr.isEmpty())
        shown.append(Section::Hot);
    if (!m_searchHistoryArr.isEmpty())
        shown.append(Section::History);
    return shown;
}

int CourseSearchController::numberOfSections(TableView *)
{
    return int(sections().size());
}

int CourseSearchController::numberOfRows(TableView *, int section)
{
    // A section number beyond the list falls back to Results, which reports 0 rows outside result
    // mode.
    switch (sections().value(section, Section::Results)) {
    case Section::Results: return isResultMode() ? int(m_resultCourseArr.size()) : 0;
    case Section::Hot: return int(m_hotCourseArr.size());
    // One row more than there are words, for the clean row: 3 words give 4 rows, and row 3 clears
    // the history.
    case Section::History: return int(m_searchHistoryArr.size()) + 1;
    }
    return 0;
}

TableViewCell *CourseSearchController::cellForRow(TableView *, const IndexPath &indexPath)
{
    switch (sections().value(indexPath.section, Section::Results)) {
    case Section::Results: return getCourseSearchResultCell(indexPath);
    case Section::Hot: return getCourseSearchHotCell(indexPath);
    case Section::History: return getCoureseHistoryCell(indexPath);
    }
    return nullptr;
}

TableViewCell *CourseSearchController::getCourseSearchResultCell(const IndexPath &indexPath)
{
    auto *cell = static_cast<CourseSearchResultCell *>(m_tableView->dequeueReusableCell(kResultCellId, indexPath));
    cell->setBackgroundColor(Qt::transparent);
    cell->updateCellWithCourse(m_resultCourseArr.value(indexPath.row), m_keyWordForLoadMore);
    // Done for each cell handed out, new or reused. The handlers read the course from the row when
    // tapped, so they follow whatever course it then shows.
    wireResultRow(cell);
    return cell;
}

void CourseSearchController::wireResultRow(CourseSearchResultCell *cell)
{
    QPointer<CourseSearchController> self(this);
    // A row may show another course by the time a rule answers; only its own course counts.
    auto settle = [](CourseSearchResultCell *row, qint64 status) {
        QPointer<CourseSearchResultCell> guard(row);
        const std::shared_ptr<CourseModel> course = row->course();
        return [guard, course, status] {
            if (guard && guard->course() == course)
                guard->setDownloadStatus(status);
        };
    };
    cell->setDownloadBock([self](CourseSearchResultCell *row) {
        if (!self || !row->course())
            return;
        // The start callback follows the course's addition; a course without a package is
        // downloaded by then, so the row reads where the course stands instead of assuming a
        // transfer runs.
        QPointer<CourseSearchResultCell> guard(row);
        const std::shared_ptr<CourseModel> course = row->course();
        self->courseMgr()->startCourseRule(course, nullptr, nullptr, [guard, course] {
            if (guard && guard->course() == course)
                guard->getDownloadStateOfCourse(course);
        }, nullptr, nullptr);
    });
    cell->setPauseBlock([self](CourseSearchResultCell *row) {
        if (!self || !row->course())
            return;
        // Pausing shows at once, before the manager is told; resuming below waits for the rule's
        // callback before the row changes to downloading.
        row->setDownloadStatus(CourseSearchResultCell::Paused);
        self->courseMgr()->pauseCourse(row->course());
    });
    cell->setResumeBlock([self, settle](CourseSearchResultCell *row) {
        if (self && row->course())
            self->courseMgr()->resumeCourseRule(row->course(), settle(row, CourseSearchResultCell::Downloading), nullptr);
    });
}

TableViewCell *CourseSearchController::getCourseSearchHotCell(const IndexPath &indexPath)
{
    auto *cell = static_cast<CourseSearchHotCell *>(m_tableView->dequeueReusableCell(kHotCellId, indexPath));
    cell->setBackgroundColor(Qt::transparent);
    const int count = int(m_hotCourseArr.size());
    const int row = indexPath.row;
    cell->courseTitleLabel()->setText(m_hotCourseArr.value(row));
    cell->setAccessibilityLabel(m_hotCourseArr.value(row));
    // The last row drops its dividing line unless it is also the first: with 4 words row 3 has
    // none, while a single word keeps its line.
    cell->bottomLineImageVIw()->setHidden(row == count - 1 && row != 0);
    // With 4 words, row 0 is curved at the top, row 3 at the bottom, and rows 1 and 2 are square.
    // A single word counts as the top row and is curved only there.
    setCellBgCorner(row == 0 || row == count - 1, row == 0, cell->cornerBackgroundView());
    return cell;
}

TableViewCell *CourseSearchController::getCoureseHistoryCell(const IndexPath &indexPath)
{
    const int row = indexPath.row;
    // The index just past the words is the clean row added by numberOfRows(). It closes the block,
    // so its lower corners are the curved ones.
    if (row >= m_searchHistoryArr.size()) {
        auto *clean = static_cast<CourseSearchHistoryCleanCell *>(
            m_tableView->dequeueReusableCell(kHistoryCleanCellId, indexPath));
        clean->setBackgroundColor(Qt::transparent);
        setCellBgCorner(true, false, clean->cornerBackgroundView());
        return clean;
    }
    auto *cell = static_cast<CourseSearchHistoryCell *>(m_tableView->dequeueReusableCell(kHistoryCellId, indexPath));
    cell->setBackgroundColor(Qt::transparent);
    cell->courseTitleLabel()->setText(m_searchHistoryArr.at(row));
    cell->setAccessibilityLabel(m_searchHistoryArr.at(row));
    // Word rows keep their line, even the last, because the clean row follows below it.
    cell->bottomLineImageVIw()->setHidden(false);
    setCellBgCorner(row == 0, row == 0, cell->cornerBackgroundView());
    return cell;
}

std::optional<double> CourseSearchController::heightForRow(TableView *, const IndexPath &indexPath)
{
    switch (sections().value(indexPath.section, Section::Results)) {
    case Section::Results: return CourseSearchResultCell::cellHeight();
    case Section::Hot: return CourseSearchHotCell::cellHeight();
    // The clean row gets this height as well, since the choice is made by section and not by row.
    case Section::History: return CourseSearchHistoryCell::cellHeight();
    }
    return std::nullopt;
}

std::optional<double> CourseSearchController::heightForHeader(TableView *, int section)
{
    switch (sections().value(section, Section::Results)) {
    case Section::Results: return kResultsHeaderHeight;
    case Section::Hot: return CourseSearchHotSectionHeader::sectionHeaderHeight();
    case Section::History: return CourseSearchHistorySectionHeader::sectionHeaderHeight();
    }
    return std::nullopt;
}

View *CourseSearchController::viewForHeader(TableView *, int section)
{
    // The table owns what it is given, so each header is a view of its own.
    switch (sections().value(section, Section::Results)) {
    case Section::Results: {
        // Uses the same constant as heightForHeader(), so the blank view matches the space the
        // table reserves for it.
        auto *blank = new View(QRectF(0, 0, 320, kResultsHeaderHeight));
        blank->setBackgroundColor(Qt::transparent);
        return blank;
    }
    case Section::Hot: {
        auto *header = new CourseSearchHotSectionHeader;
        header->setBackgroundColor(Qt::transparent);
        QPointer<CourseSearchController> self(this);
        // Each reload may build a new header, so the button is wired here and not once in
        // viewDidLoad().
        header->randomHotCourseBtn()->addTarget(this, Control::TouchUpInside, [self](Control *) {
            if (self)
                self->showRandomHotCourse();
        });
        return header;
    }
    case Section::History: {
        auto *header = new CourseSearchHistorySectionHeader;
        header->setBackgroundColor(Qt::transparent);
        return header;
    }
    }
    return nullptr;
}

void CourseSearchController::didSelectRow(TableView *tableView, const IndexPath &indexPath)
{
    // Clears the highlight before acting, since the branches below may push a page or reload the
    // table and make this index path outdated.
    tableView->deselectRow(indexPath, false);
    switch (sections().value(indexPath.section, Section::Results)) {
    case Section::Results:
        // value() gives a null pointer for a row outside the results, and the tap then does
        // nothing.
        if (const auto course = m_resultCourseArr.value(indexPath.row))
            openCourseDetail(course);
        return;
    case Section::Hot:
        researchHistory(m_hotCourseArr.value(indexPath.row));
        return;
    case Section::History: {
        // A row with a word repeats that search; the row after the last word asks for confirmation
        // before clearing.
        if (indexPath.row < m_searchHistoryArr.size()) {
            researchHistory(m_searchHistoryArr.at(indexPath.row));
            return;
        }
        // The alert answers later, when the page may be gone, so the confirmation goes through a
        // guarded pointer. Cancelling has no callback and leaves the history as it is.
        QPointer<CourseSearchController> self(this);
        AlertViewBlock::alertViewWithTitle(
            QStringLiteral("提示"), QStringLiteral("是否清空所有搜索历史"), QStringLiteral("取消"),
            {QStringLiteral("确定")},
            [self](int) {
                if (self)
                    self->clearSearchHistory();
            },
            nullptr);
        return;
    }
    }
}
