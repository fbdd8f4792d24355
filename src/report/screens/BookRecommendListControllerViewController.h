#pragma once

#include "report/screens/BookCategoryHorizontalListDelegate.h"
#include "report/screens/BookPagedListController.h"

#include <QHash>
#include <QList>

#include <memory>
#include <optional>

class BookCategoryModel;

// "好书推荐": the recommended books by category, each a row with the category's name, "显示全部"
// (its grid) and a strip of covers that remembers where it was scrolled while the screen
// lives. A cover opens the book's detail. Pull down for the first page again, up for more.
class BookRecommendListControllerViewController final : public BookPagedListController,
                                                        public BookCategoryHorizontalListDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BookRecommendListControllerViewController)

public:
    // A first page of more categories than this may have a next one.
    static constexpr int fullPageAbove = 4;

    explicit BookRecommendListControllerViewController(QObject *parent = nullptr);
    ~BookRecommendListControllerViewController() override;

    static BookRecommendListControllerViewController *loadFromSB()
    {
        return new BookRecommendListControllerViewController;
    }

    TableView *categoryListTableView() const { return pagedTable(); }
    // None until the first answer.
    std::optional<QList<std::shared_ptr<BookCategoryModel>>> bookCategoryArr() const { return m_bookCategoryArr; }

    void refreshIfCan();
    void loadMoreIfCan();
    void clearCellScrollRecode();

    void didSelectItemView(BookItemView *itemView) override;
    void didClickShowMore(const std::shared_ptr<BookCategoryModel> &category) override;
    void didScrollToX(double x, const IndexPath &indexPath) override;
    std::optional<double> cellLatstScroll(const IndexPath &indexPath) override;

    int numberOfSections(TableView *tableView) override;
    int numberOfRows(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    std::optional<double> heightForRow(TableView *tableView, const IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;

private:
    static QString scrollKey(const IndexPath &indexPath);

    std::optional<QList<std::shared_ptr<BookCategoryModel>>> m_bookCategoryArr;
    // Strip offsets by row, made on first use.
    std::optional<QHash<QString, double>> m_cellScrollRecod;
};
