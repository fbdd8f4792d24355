/*
 * Lists the user's experience entries page by page under a header with the total. Pull-down and
 * pull-up callbacks lead to lodaData and lodaMoreData; the first replaces the collected entries,
 * the second appends to them, and both end in showPage, which refreshes the table. The table then
 * reads its rows from m_recorders and its total from m_totoalExp. m_loadingMore keeps a second
 * next-page request from starting while one is under way.
 */
#include "mine/screens/MyExpListController.h"

#include "core/net/CommonErrorResInfo.h"
#include "mine/data/MyExpManager.h"
#include "mine/screens/MineParts.h"
#include "mine/screens/MyExpCell.h"
#include "mine/screens/MyExpSectionView.h"
#include "platform/VXProgressHUD.h"
#include "platform/ui/table/ScrollViewRefresh.h"
#include "platform/ui/table/TableView.h"
#include "toolkit/list/TableViewHelper.h"
#include "toolkit/list/TableViewWillBeDeprecated.h"
#include "toolkit/view/ViewXib.h"

#include <QPointer>

namespace {

const QString kMyExpCell = QStringLiteral("MyExpCell");

// Both requests report failures through this function. An error without details is shown with an
// empty message.
void showError(RequestOperation *, const ErrorInfoPtr &error)
{
    VXProgressHUD::showErrorNowWithStatus(error ? error->message : QString());
}

} // namespace

MyExpListController::MyExpListController(QObject *parent)
    : TableViewController(TableView::Style::Plain, parent)
{
    setTitle(QStringLiteral("我的经验"));
    setHidesBottomBarWhenPushed(true);
}

MyExpListController::~MyExpListController() = default;

void MyExpListController::viewDidLoad()
{
    TableViewController::viewDidLoad();
    // The manager is created here, so it must exist before lodaData is called at the end of this
    // method.
    m_myExpManager = std::make_unique<MyExpManager>();
    ViewControllerAutoBackBarItem::enableAutoBack(this);
    TableView *table = tableView();
    table->setBackgroundColor(MineParts::tableBackground());
    table->setAccessibilityLabel(title());
    table->setSeparatorStyle(TableViewCell::SeparatorStyle::None);
    // Both registrations have to precede the first reload: cellForRow dequeues by this name and
    // viewForHeader looks the section view up by its own.
    table->registerNib(TableView::nibOfClass<MyExpCell>(), kMyExpCell);
    MyExpSectionView::registerNib();
    QPointer<MyExpListController> self(this);
    TableViewWillBeDeprecated::addHeaderWithCallback(table, [self] {
        if (self)
            self->lodaData();
    });
    TableViewWillBeDeprecated::addFooterWithCallback(table, [self] {
        if (self)
            self->lodaMoreData();
    });
    // The footer stays hidden until showPage learns from the first answer whether there are more
    // entries.
    ScrollViewRefresh::setFooterHidden(table, true);
    lodaData();
}

void MyExpListController::lodaData()
{
    QPointer<MyExpListController> self(this);
    // A first page supersedes a next page under way; that one's answer is dropped.
    m_loadingMore = false;
    m_myExpManager->fetchMyExpListOnSuccess(
        [self](RequestOperation *, const MyExpListResInfo::Ptr &page) {
            if (!self)
                return;
            // A first page replaces the whole list, whereas lodaMoreData appends to it.
            self->m_recorders = page->records;
            self->showPage(page->hasTotal, page->total_exp);
        },
        showError);
}

void MyExpListController::lodaMoreData()
{
    // The footer stops turning at once: a second pull would ask for the same page again.
    if (m_loadingMore)
        return;
    m_loadingMore = true;
    QPointer<MyExpListController> self(this);
    m_myExpManager->fetchMoreMyExpListOnSuccess(
        [self](RequestOperation *, const MyExpListResInfo::Ptr &page) {
            if (!self)
                return;
            // The flag is released on success and on failure alike; if it stayed set, later pulls
            // would return at the check above.
            self->m_loadingMore = false;
            self->m_recorders.append(page->records);
            self->showPage(page->hasTotal, page->total_exp);
        },
        [self](RequestOperation *operation, const ErrorInfoPtr &error) {
            // Only the flag needs the screen. The error is shown even if the screen has gone in
            // the meantime.
            if (self)
                self->m_loadingMore = false;
            showError(operation, error);
        });
}

// Shows the entries now held in m_recorders, so callers update that list first. The total is
// stored before the reload because viewForHeader reads it while the table is rebuilt.
void MyExpListController::showPage(bool hasTotal, qint64 total)
{
    // The older shape of the answer gives no total: the one shown stays.
    if (hasTotal)
        m_totoalExp = total;
    TableView *table = tableView();
    ScrollViewRefresh::setFooterHidden(table, !m_myExpManager->hasMoreData());
    table->reloadData();
    TableViewHelper::showIfNoDataWithMsg(table, QStringLiteral("暂无数据"));
}

int MyExpListController::numberOfSections(TableView *)
{
    // An empty list has no section at all, which also leaves out the header with the total.
    return m_recorders.isEmpty() ? 0 : 1;
}

int MyExpListController::numberOfRows(TableView *, int section)
{
    return section == 0 ? int(m_recorders.size()) : 0;
}

TableViewCell *MyExpListController::cellForRow(TableView *tableView, const IndexPath &indexPath)
{
    // The cast relies on viewDidLoad having registered MyExpCell under this identifier.
    auto *cell = static_cast<MyExpCell *>(tableView->dequeueReusableCell(kMyExpCell, indexPath));
    if (indexPath.row >= 0 && indexPath.row < m_recorders.size() && m_recorders.at(indexPath.row)) {
        // The line is set both ways because cells are reused and the last row moves. With 20
        // entries row 19 hides it; once another page is appended, row 19 shows it again.
        cell->hideBottomLine(indexPath.row == m_recorders.size() - 1);
        cell->setupCellWithMyExpModel(*m_recorders.at(indexPath.row));
    }
    return cell;
}

std::optional<double> MyExpListController::heightForRow(TableView *, const IndexPath &)
{
    return MyExpCell::rowHeight;
}

std::optional<double> MyExpListController::heightForHeader(TableView *, int)
{
    return MyExpSectionView::height;
}

View *MyExpListController::viewForHeader(TableView *, int)
{
    // The cast gives null if no view of that class comes back, and the total is then not written.
    auto *header = qobject_cast<MyExpSectionView *>(ViewXib::viewFromXib(QStringLiteral("MyExpSectionView")));
    if (header)
        header->updateWithExp(m_totoalExp);
    return header;
}
