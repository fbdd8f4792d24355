/*
 * Shows a paged list of books as table rows of three. viewDidLoad registers the two row layouts
 * and gives paging its hooks: one builds the request for a page, the other puts the received books
 * into m_bookIdentifyArr and reloads the table. The row count the table then asks for is kept in
 * m_numOfRows, so that the cell and height methods agree on which row is last. A tapped cover
 * comes back through didSelectItemView.
 */
#include "report/screens/BookCategoryGridController.h"

#include "core/net/BaseRequestInfo.h"
#include "platform/ui/table/TableView.h"
#include "report/data/BookCategoryModel.h"
#include "report/data/requests/BookCatalogDetailListReqInfo.h"
#include "report/screens/BookCategoryGridCell.h"
#include "report/screens/BookListPaging.h"

#include <QMarginsF>

namespace {

TableView::NibFactory bookGridRowLayout(const QString &identifier)
{
    // The identifier is captured by value because the factory runs after this function has
    // returned.
    return [identifier] {
        auto *cell = new BookCategoryGridCell(TableViewCell::CellStyle::Default, identifier);
        TableView::awakeTree(cell);
        return static_cast<TableViewCell *>(cell);
    };
}

} // namespace

BookCategoryGridController::BookCategoryGridController(QObject *parent)
    : BookPagedListController(parent)
{
}

BookCategoryGridController::~BookCategoryGridController() = default;

void BookCategoryGridController::viewDidLoad()
{
    BookPagedListController::viewDidLoad();
    TableView *table = tableView();
    // The last row has a layout of its own, a little taller.
    table->registerNib(bookGridRowLayout(BookCategoryGridCell::identifier()), BookCategoryGridCell::identifier());
    table->registerNib(bookGridRowLayout(BookCategoryGridCell::bottomIdentifier()), BookCategoryGridCell::bottomIdentifier());
    table->setContentInset(QMarginsF(0, 7, 0, 7));
    const QPointer<BookCategoryGridController> self(this);
    BookListPaging::Hooks hooks;
    // The hooks hold a guarded pointer, since a reply may arrive after the screen is gone. Without
    // a category no request is made.
    hooks.request = [self](qint64 page) -> std::shared_ptr<BaseRequestInfo> {
        if (!self || !self->m_bookCategory)
            return nullptr;
        auto request = BookCatalogDetailListReqInfo::create();
        request->catalog_code = self->m_bookCategory->catalog_code;
        request->page = page;
        return request;
    };
    hooks.show = [self](const ModelList &rows, bool firstPage) {
        if (!self)
            return;
        // The first page replaces the list and later pages add to it; rows of another model type
        // are dropped.
        if (firstPage)
            self->m_bookIdentifyArr.clear();
        for (const ModelPtr &row : rows) {
            if (auto book = std::dynamic_pointer_cast<BookIdentifyModel>(row))
                self->m_bookIdentifyArr.append(book);
        }
        self->tableView()->reloadData();
    };
    hooks.hintsAfterFailure = true;
    startPaging(fullPageAbove, hooks);
}

void BookCategoryGridController::viewWillAppear(bool animated)
{
    if (m_bookCategory) {
        setTitle(m_bookCategory->catalog_name);
        tableView()->setAccessibilityLabel(m_bookCategory->catalog_name);
    }
    BookPagedListController::viewWillAppear(animated);
}

void BookCategoryGridController::refreshBookCategoryIfCan()
{
    // Paging is started in viewDidLoad, so the view is asked for before paging() is used.
    view();
    paging()->refreshIfCan();
}

void BookCategoryGridController::loadMoreIfCan()
{
    view();
    paging()->loadMoreIfCan();
}

void BookCategoryGridController::didSelectItemView(BookItemView *itemView)
{
    openBookDetail(itemView);
}

int BookCategoryGridController::numberOfSections(TableView *)
{
    return m_bookIdentifyArr.isEmpty() ? 0 : 1;
}

int BookCategoryGridController::numberOfRows(TableView *, int)
{
    // Rounds up so that a partly filled row counts: 7 books give (7 + 2) / 3 = 3 rows, 6 books
    // give 2.
    m_numOfRows = int((m_bookIdentifyArr.size() + booksPerRow - 1) / booksPerRow);
    return m_numOfRows;
}

TableViewCell *BookCategoryGridController::cellForRow(TableView *tableView, const IndexPath &indexPath)
{
    const int row = indexPath.row;
    const bool last = row == m_numOfRows - 1;
    auto *cell = static_cast<BookCategoryGridCell *>(tableView->dequeueReusableCell(
        last ? BookCategoryGridCell::bottomIdentifier() : BookCategoryGridCell::identifier(), indexPath));
    const qsizetype first = qsizetype(row) * booksPerRow;
    // mid() stops at the end of the list: with 7 books, row 2 starts at index 6 and gets a single
    // book.
    cell->configWithBookIdentifyArr(m_bookIdentifyArr.mid(first, booksPerRow), row == 0, last);
    if (!cell->cellDelegate())
        cell->setCellDelegate(this);
    return cell;
}

std::optional<double> BookCategoryGridController::heightForRow(TableView *, const IndexPath &indexPath)
{
    // This must be the same last-row test as in cellForRow, or a row's height would not match the
    // layout it is given.
    return indexPath.row == m_numOfRows - 1 ? BookCategoryGridCell::bottomRowHeight : BookCategoryGridCell::rowHeight;
}
