#pragma once

#include "platform/controllers/ViewController.h"
#include "platform/ui/table/ExpandableTableViewDataSource.h"
#include "platform/ui/table/ExpandableTableViewDelegate.h"

#include <QPointer>

#include <memory>

class BookDetailIntroCell;
class BookDetailModel;
class BookDetailRecommendCell;
class BookIdentifyModel;
class ExpandableTableView;
class TableView;

// "详情" of a recommended book: title and author; cover and introduction, folded to four lines
// with "展开" when longer, unfolding and folding again on a tap; why it is recommended. The
// detail is asked for at the first appearance, once.
class BookDetailController final : public ViewController,
                                   public ExpandableTableViewDataSource,
                                   public ExpandableTableViewDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BookDetailController)

public:
    // The folded introduction's row, whatever its text.
    static constexpr double foldedIntroHeight = 130;
    static constexpr double infoRowHeight = 63;

    explicit BookDetailController(QObject *parent = nullptr);
    ~BookDetailController() override;

    static BookDetailController *loadFromSB() { return new BookDetailController; }

    std::shared_ptr<BookIdentifyModel> bookIdentify() const { return m_bookIdentify; }
    // Set by the opener before the screen shows.
    void setBookIdentify(const std::shared_ptr<BookIdentifyModel> &book) { m_bookIdentify = book; }
    std::shared_ptr<BookDetailModel> bookDetail() const { return m_bookDetail; }
    bool couldExpend() const { return m_couldExpend; }
    ExpandableTableView *tableView() const;

    void getBookDetail();
    // The row heights, measured at the table's width.
    double caculateBookIntroductionCellHeight(bool expanded);
    double caculateRecommendCellHeight();
    // Fills the row's cell, when one is given, and answers the row's height.
    double configBookIntroCell(BookDetailIntroCell *cell, TableView *tableView, bool expanded, bool updateImage);
    double configBookRecommendCell(BookDetailRecommendCell *cell, TableView *tableView);

    int numberOfSections(ExpandableTableView *tableView) override;
    int numberOfRows(ExpandableTableView *tableView, int section) override;
    TableViewCell *cellForRow(ExpandableTableView *tableView, const IndexPath &indexPath, bool isExpanded) override;
    std::optional<double> heightForRow(ExpandableTableView *tableView, const IndexPath &indexPath, bool isExpanded) override;
    void expandCell(ExpandableTableView *tableView, TableViewCell *cell, const IndexPath &indexPath) override;
    void collapseCell(ExpandableTableView *tableView, TableViewCell *cell, const IndexPath &indexPath) override;

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    void refoldIntroCell(TableViewCell *cell, const IndexPath &indexPath, bool expanded);

    // Gone with the view, which the window may tear down before this screen.
    QPointer<ExpandableTableView> m_tableView;
    std::shared_ptr<BookIdentifyModel> m_bookIdentify;
    std::shared_ptr<BookDetailModel> m_bookDetail;
    bool m_autoGetBookDetail = false;
    bool m_couldExpend = false;
};
