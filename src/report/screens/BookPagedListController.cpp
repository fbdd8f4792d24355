/*
 * Builds a full-screen table for a paged book list, joins it to a paging helper and pushes a
 * book's detail screen. loadView makes the table and names this screen as its data source and
 * delegate; a subclass then calls startPaging with its hooks, and each appearance passes through
 * to the helper. The order matters, because startPaging hands over the table that loadView made.
 */
#include "report/screens/BookPagedListController.h"

#include "platform/controllers/NavigationController.h"
#include "platform/ui/table/TableView.h"
#include "report/screens/BookDetailController.h"
#include "report/screens/BookItemView.h"
#include "toolkit/controller/ViewControllerAutoBackBarItem.h"

BookPagedListController::BookPagedListController(QObject *parent)
    : ViewController(parent)
{
}

BookPagedListController::~BookPagedListController()
{
    // The table goes with the view, after this screen it calls.
    if (m_table) {
        // Reached only while the table still lives, since the guarded pointer turns null once the
        // table is destroyed.
        m_table->setDataSource(nullptr);
        m_table->setDelegate(static_cast<TableViewDelegate *>(nullptr));
    }
}

TableView *BookPagedListController::pagedTable() const
{
    return m_table;
}

void BookPagedListController::loadView()
{
    auto *root = new View(QRectF(0, 0, 375, 603));
    // The size is only a starting one; the table's flexible width and height make it follow the
    // root view.
    root->setBackgroundColor(QColor::fromRgbF(0.864f, 0.864f, 0.864f));
    m_table = new TableView(root->bounds());
    m_table->setAutoresizingMask(View::FlexibleWidth | View::FlexibleHeight);
    m_table->setBackgroundColor(Qt::transparent);
    m_table->setSeparatorStyle(TableView::SeparatorStyle::None);
    m_table->setAccessibilityLabel(title());
    m_table->setDataSource(this);
    m_table->setDelegate(static_cast<TableViewDelegate *>(this));
    root->addSubview(m_table);
    setView(root);
}

void BookPagedListController::startPaging(int fullPageAbove, const BookListPaging::Hooks &hooks)
{
    ViewControllerAutoBackBarItem::enableAutoBack(this);
    m_paging = new BookListPaging(m_table, fullPageAbove, hooks, this);
}

void BookPagedListController::viewWillAppear(bool animated)
{
    ViewController::viewWillAppear(animated);
    // Null until a subclass has called startPaging.
    if (m_paging)
        m_paging->autoRefreshIfNeed();
}

void BookPagedListController::openBookDetail(BookItemView *itemView)
{
    NavigationController *navigation = navigationController();
    // Checked before the detail screen is made, so a refused tap creates nothing.
    if (!itemView || !itemView->bookIdentify() || !navigation)
        return;
    auto *detail = BookDetailController::loadFromSB();
    detail->setBookIdentify(itemView->bookIdentify());
    navigation->pushViewController(detail, true);
}
