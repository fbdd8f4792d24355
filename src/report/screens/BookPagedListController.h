#pragma once

#include "platform/controllers/ViewController.h"
#include "platform/ui/table/TableViewDataSource.h"
#include "platform/ui/table/TableViewDelegate.h"
#include "report/screens/BookListPaging.h"

#include <QPointer>

class BookItemView;
class TableView;

// The base of the book screens that page a list: a table filling the screen on the shelf's
// grey, answered by the screen, and the paging of BookListPaging, whose first page the first
// appearance asks for.
class BookPagedListController : public ViewController, public TableViewDataSource, public TableViewDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BookPagedListController)

public:
    ~BookPagedListController() override;

    BookListPaging *paging() const { return m_paging; }

protected:
    explicit BookPagedListController(QObject *parent = nullptr);

    TableView *pagedTable() const;
    // Called once the view has loaded.
    void startPaging(int fullPageAbove, const BookListPaging::Hooks &hooks);
    // A tapped cover opens its book's detail; a cover without a book opens nothing.
    void openBookDetail(BookItemView *itemView);

    void loadView() override;
    void viewWillAppear(bool animated) override;

private:
    // Gone with the view, which the window may tear down before this screen.
    QPointer<TableView> m_table;
    QPointer<BookListPaging> m_paging;
};
