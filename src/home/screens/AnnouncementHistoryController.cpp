/*
 * Lists the search keywords from m_historys, a local copy of what the shared manager holds; the
 * table callbacks read that copy and not the manager. Adding a keyword or confirming the clear
 * changes the manager first and then calls reloadHistory, which refreshes the copy and the table.
 * Searching is left to the parent search page, to which a tapped keyword is handed.
 */
#include "home/screens/AnnouncementHistoryController.h"

#include "home/screens/AnnouncementHistoryCell.h"
#include "home/screens/AnnouncementHistoryHeaderSection.h"
#include "home/screens/AnnouncementSearchController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/table/TableView.h"
#include "toolkit/alert/AlertViewBlock.h"
#include "training/data/AnnouncementManager.h"

AnnouncementHistoryController::AnnouncementHistoryController(QObject *parent)
    : TableViewController(TableView::Style::Plain, parent)
{
}

AnnouncementHistoryController::~AnnouncementHistoryController() = default;

AnnouncementHistoryController *AnnouncementHistoryController::loadFromSB()
{
    return new AnnouncementHistoryController;
}

void AnnouncementHistoryController::viewDidLoad()
{
    TableViewController::viewDidLoad();
    TableView *table = tableView();
    table->setSeparatorStyle(TableView::SeparatorStyle::None);
    table->setAccessibilityLabel(QStringLiteral("搜索历史"));
    table->registerNib(TableView::nibOfClass<AnnouncementHistoryCell>(), AnnouncementHistoryCell::kReuseIdentifier);
    reloadHistory();
}

void AnnouncementHistoryController::viewWillAppear(bool animated)
{
    TableViewController::viewWillAppear(animated);
    // The manager is shared, so its history may have changed since the last load; the copy is
    // taken again at each appearance.
    reloadHistory();
}

void AnnouncementHistoryController::reloadHistory()
{
    const auto history = AnnouncementManager::shareInstance();
    // Has to come before the copy is taken, or expired keywords would stay listed until the next
    // reload.
    history->deleteExperiedKeywords();
    m_historys = history->historys();
    // The copy is refreshed even before the view is loaded, as addKeyword may be called that
    // early; only the redraw is skipped, and viewDidLoad makes up for it.
    if (isViewLoaded())
        tableView()->reloadData();
}

void AnnouncementHistoryController::addKeyword(const QString &keyword)
{
    AnnouncementManager::shareInstance()->addNewlyHistory(keyword);
    reloadHistory();
}

void AnnouncementHistoryController::clearHistory()
{
    const QPointer<AnnouncementHistoryController> self(this);
    AlertViewBlock::alertViewWithTitle(
        QStringLiteral("提示"), QStringLiteral("是否清空所有搜索历史"), QStringLiteral("取消"), {QStringLiteral("确定")},
        [self](int) {
            // The confirmed clear does not depend on the page: if the page is gone by then, the
            // history is still emptied and only the reload is left out.
            AnnouncementManager::shareInstance()->clearHistory();
            if (self)
                self->reloadHistory();
        },
        {});
}

AnnouncementHistoryHeaderSection *AnnouncementHistoryController::header() const
{
    return m_header;
}

AnnouncementSearchController *AnnouncementHistoryController::searchPage() const
{
    // Null when the page has no parent or its parent is of another class; callers have to check.
    return qobject_cast<AnnouncementSearchController *>(parentViewController());
}

int AnnouncementHistoryController::numberOfSections(TableView *)
{
    // Without keywords there is no section, and so no header with a clear button either.
    return m_historys.isEmpty() ? 0 : 1;
}

int AnnouncementHistoryController::numberOfRows(TableView *, int)
{
    return int(m_historys.size());
}

TableViewCell *AnnouncementHistoryController::cellForRow(TableView *tableView, const IndexPath &indexPath)
{
    auto *cell = qobject_cast<AnnouncementHistoryCell *>(
        tableView->dequeueReusableCell(AnnouncementHistoryCell::kReuseIdentifier, indexPath));
    cell->lblKeyword()->setText(m_historys.value(indexPath.row));
    // Set for both outcomes because a reused cell keeps its earlier state. With three keywords,
    // rows 0 and 1 show the line and row 2 hides it.
    cell->vBottomLine()->setHidden(indexPath.row == m_historys.size() - 1);
    return cell;
}

std::optional<double> AnnouncementHistoryController::heightForRow(TableView *, const IndexPath &)
{
    return AnnouncementHistoryCell::kRowHeight;
}

std::optional<double> AnnouncementHistoryController::heightForHeader(TableView *, int)
{
    return m_historys.isEmpty() ? 0.0 : AnnouncementHistoryHeaderSection::kHeight;
}

View *AnnouncementHistoryController::viewForHeader(TableView *tableView, int)
{
    if (m_historys.isEmpty())
        return nullptr;
    // The table releases its section views when they scroll away; each call makes one.
    auto *header = new AnnouncementHistoryHeaderSection(
        QRectF(0, 0, tableView->bounds().width(), AnnouncementHistoryHeaderSection::kHeight));
    header->btnClear()->setEnabled(!m_historys.isEmpty());
    const QPointer<AnnouncementHistoryController> self(this);
    // The handler holds the page weakly, so a tap on a header that outlives the page does nothing.
    header->btnClear()->addTarget(header, Control::TouchUpInside, [self](Control *) {
        if (self)
            self->clearHistory();
    });
    // Points to the header made last. As a QPointer it turns null by itself once that header is
    // deleted.
    m_header = header;
    return header;
}

void AnnouncementHistoryController::didSelectRow(TableView *tableView, const IndexPath &indexPath)
{
    tableView->deselectRow(indexPath, true);
    // An index outside the list gives an empty string, which the check below turns into no search.
    const QString keyword = m_historys.value(indexPath.row);
    if (AnnouncementSearchController *page = searchPage(); page && !keyword.isEmpty())
        page->search(keyword);
}
