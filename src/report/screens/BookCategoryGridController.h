#pragma once

#include "report/screens/BookCategoryGridCellDelegate.h"
#include "report/screens/BookPagedListController.h"

#include <QList>

#include <memory>

class BookCategoryModel;
class BookIdentifyModel;

// One category's books, three a row on one rounded card, titled with the category's name. A
// cover opens the book's detail. Pull down for the first page again, up for more.
class BookCategoryGridController final : public BookPagedListController, public BookCategoryGridCellDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BookCategoryGridController)

public:
    // A first page of more books than this may have a next one.
    static constexpr int fullPageAbove = 17;
    static constexpr int booksPerRow = 3;

    explicit BookCategoryGridController(QObject *parent = nullptr);
    ~BookCategoryGridController() override;

    static BookCategoryGridController *loadFromSB() { return new BookCategoryGridController; }

    std::shared_ptr<BookCategoryModel> bookCategory() const { return m_bookCategory; }
    // Set by the opener before the screen shows.
    void setBookCategory(const std::shared_ptr<BookCategoryModel> &category) { m_bookCategory = category; }
    TableView *tableView() const { return pagedTable(); }
    const QList<std::shared_ptr<BookIdentifyModel>> &bookIdentifyArr() const { return m_bookIdentifyArr; }
    int numOfRows() const { return m_numOfRows; }

    void refreshBookCategoryIfCan();
    void loadMoreIfCan();

    void didSelectItemView(BookItemView *itemView) override;

    int numberOfSections(TableView *tableView) override;
    int numberOfRows(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    std::optional<double> heightForRow(TableView *tableView, const IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    std::shared_ptr<BookCategoryModel> m_bookCategory;
    QList<std::shared_ptr<BookIdentifyModel>> m_bookIdentifyArr;
    int m_numOfRows = 0;
};
