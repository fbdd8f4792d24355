/*
 * Shows recommended book categories page by page, one row each, and keeps the horizontal offset of
 * every strip that reports one. viewDidLoad registers the cell and gives the paging two hooks: one
 * makes the request for a page, the other merges the answer into the stored list and reloads the
 * table. The data source methods read only that list. The cells call back through the delegate
 * methods, which open a book or a category's grid, or store and return offsets.
 */
#include "report/screens/BookRecommendListControllerViewController.h"

#include "core/net/BaseRequestInfo.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/table/TableView.h"
#include "report/data/BookCategoryModel.h"
#include "report/data/requests/BookRecommendListReqInfo.h"
#include "report/screens/BookCategoryGridController.h"
#include "report/screens/BookCategoryHorizontalListCell.h"
#include "report/screens/BookListPaging.h"

BookRecommendListControllerViewController::BookRecommendListControllerViewController(QObject *parent)
    : BookPagedListController(parent)
{
    // loadView reads title() for the table's accessibility label before viewDidLoad runs, so the
    // title has to be in place by then.
    setTitle(QStringLiteral("好书推荐"));
}

BookRecommendListControllerViewController::~BookRecommendListControllerViewController() = default;

void BookRecommendListControllerViewController::viewDidLoad()
{
    BookPagedListController::viewDidLoad();
    setTitle(QStringLiteral("好书推荐"));
    // cellForRow casts the dequeued cell without a check, so this registration must come before
    // the table first asks for rows.
    categoryListTableView()->registerNib(TableView::nibOfClass<BookCategoryHorizontalListCell>(),
                                         BookCategoryHorizontalListCell::identifier());
    // The hook is kept by the paging helper and may run later, so it holds a guarded pointer and
    // does nothing once the screen is gone.
    const QPointer<BookRecommendListControllerViewController> self(this);
    BookListPaging::Hooks hooks;
    hooks.request = [](qint64 page) -> std::shared_ptr<BaseRequestInfo> {
        auto request = BookRecommendListReqInfo::create();
        request->page = page;
        return request;
    };
    hooks.show = [self](const ModelList &rows, bool firstPage) {
        if (!self)
            return;
        // A first page starts from an empty list and a next page from the stored one: with 5
        // categories stored, a next page of 3 gives 8, while a first page of 3 gives 3. Rows of
        // another model type are skipped.
        QList<std::shared_ptr<BookCategoryModel>> categories =
            firstPage ? QList<std::shared_ptr<BookCategoryModel>>() : self->m_bookCategoryArr.value_or(QList<std::shared_ptr<BookCategoryModel>>());
        for (const ModelPtr &row : rows) {
            if (auto category = std::dynamic_pointer_cast<BookCategoryModel>(row))
                categories.append(category);
        }
        // Stored before the reload, because the reload makes the table ask the data source
        // methods, which read this member. An empty first page still sets it, giving one section
        // with no rows instead of no section.
        self->m_bookCategoryArr = categories;
        self->categoryListTableView()->reloadData();
    };
    // With a limit of 4, a page of 5 rows keeps the load-more footer and a page of 4 removes it.
    startPaging(fullPageAbove, hooks);
}

void BookRecommendListControllerViewController::refreshIfCan()
{
    // Called for its effect: it makes sure the view is loaded, and with it the paging that
    // viewDidLoad creates. Without it, paging() could still be null on the next line.
    view();
    paging()->refreshIfCan();
}

void BookRecommendListControllerViewController::loadMoreIfCan()
{
    view();
    paging()->loadMoreIfCan();
}

void BookRecommendListControllerViewController::clearCellScrollRecode()
{
    // Leaves an empty record, so each strip asked about later starts at 0; no reload happens here.
    m_cellScrollRecod = QHash<QString, double>();
}

QString BookRecommendListControllerViewController::scrollKey(const IndexPath &indexPath)
{
    // Section 0, row 12 gives "012". The table has at most one section, so the first digit is
    // fixed and two rows cannot share a key. The key names a position, not a category, so an
    // offset stays with its row when the list is replaced.
    return QString::number(indexPath.section) + QString::number(indexPath.row);
}

void BookRecommendListControllerViewController::didSelectItemView(BookItemView *itemView)
{
    openBookDetail(itemView);
}

void BookRecommendListControllerViewController::didClickShowMore(const std::shared_ptr<BookCategoryModel> &category)
{
    NavigationController *navigation = navigationController();
    if (!category || !navigation)
        return;
    auto *grid = BookCategoryGridController::loadFromSB();
    grid->setBookCategory(category);
    navigation->pushViewController(grid, true);
}

void BookRecommendListControllerViewController::didScrollToX(double x, const IndexPath &indexPath)
{
    if (!m_cellScrollRecod)
        m_cellScrollRecod = QHash<QString, double>();
    m_cellScrollRecod->insert(scrollKey(indexPath), x);
}

std::optional<double> BookRecommendListControllerViewController::cellLatstScroll(const IndexPath &indexPath)
{
    if (!m_cellScrollRecod)
        return 0.0;
    // Kept as a single-precision value, as the offsets always were.
    return double(float(m_cellScrollRecod->value(scrollKey(indexPath), 0.0)));
}

int BookRecommendListControllerViewController::numberOfSections(TableView *)
{
    return m_bookCategoryArr ? 1 : 0;
}

int BookRecommendListControllerViewController::numberOfRows(TableView *, int)
{
    return m_bookCategoryArr ? int(m_bookCategoryArr->size()) : 0;
}

TableViewCell *BookRecommendListControllerViewController::cellForRow(TableView *tableView, const IndexPath &indexPath)
{
    auto *cell = static_cast<BookCategoryHorizontalListCell *>(
        tableView->dequeueReusableCell(BookCategoryHorizontalListCell::identifier(), indexPath));
    cell->setFrame(QRectF(0, 0, tableView->bounds().width(), BookCategoryHorizontalListCell::rowHeight));
    // Set on every dequeue and before updateCategory, so a call the cell makes back while updating
    // reaches this screen.
    cell->setDelegate(this);
    // value() gives a null category for a row outside the list instead of failing.
    cell->updateCategory(m_bookCategoryArr ? m_bookCategoryArr->value(indexPath.row) : nullptr, indexPath);
    return cell;
}

std::optional<double> BookRecommendListControllerViewController::heightForRow(TableView *, const IndexPath &)
{
    return m_bookCategoryArr ? BookCategoryHorizontalListCell::rowHeight : 0.0;
}
