#pragma once

#include "blog/data/BlogModel.h"
#include "blog/screens/NewBlogDelegate.h"
#include "platform/controllers/ViewController.h"
#include "platform/ui/table/TableViewDataSource.h"
#include "platform/ui/table/TableViewDelegate.h"
#include "toolkit/dialog/WriteCommentDelegate.h"

#include <QPointer>

class BarButtonItem;
class BaseBlogCell;
class Button;
class ColleagueBlogCell;
class NestBlogCell;
class NewBlogController;
class RefreshFooterView;
class RefreshHeaderView;
class TableView;

// The colleague circle's timeline: the blog store's posts, newest first, refreshed by
// pulling and extended page by page. From a row the user praises, comments, deletes an own
// post or reports another's, and opens pictures; the bar opens the composer and the notice
// centre, whose button carries a dot while notices are unread. It uploads and publishes
// what the composer hands over.
class ColleagueBlogController : public ViewController,
                                public TableViewDataSource,
                                public TableViewDelegate,
                                public NewBlogDelegate,
                                public WriteCommentDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ColleagueBlogController)

public:
    static constexpr qsizetype maxCommentLength = 140;
    static constexpr double estimatedRowHeight = 250;

    explicit ColleagueBlogController(QObject *parent = nullptr);
    ~ColleagueBlogController() override;
    static ColleagueBlogController *loadFromSB() { return new ColleagueBlogController; }

    TableView *tableView() const { return m_tableView; }
    BarButtonItem *msg() const;
    NewBlogController *blogController() const;
    RefreshHeaderView *header() const;
    RefreshFooterView *footer() const;

    void loadData();
    void loadMoreData();
    // A further page's posts, held after `lastHeld` (the last post held when it was asked for).
    void showPageAfter(const BlogModel::Ptr &lastHeld);
    void setupFooterView();
    void loadUnreadMessageCount();
    void configureCell(BaseBlogCell *cell, const BlogModel::Ptr &blog);
    void praiseBlog(const BlogModel::Ptr &blog, BaseBlogCell *cell);
    void writeCommentBlog(const BlogModel::Ptr &blog, BaseBlogCell *cell);
    // The floating button's actions; the button names its post, not a row.
    void deleteBlog(Button *sender);
    void informBlog(Button *sender);
    void showPhotos(const QStringList &addresses, int selectedIndex);
    void actionNewBlog();
    void actionMessageList();
    void doSendNewBlog(const BlogModel::Ptr &blog);

    void sendNewBlog(const QVariantMap &blog) override;
    void cancelBlog() override;
    void writeCommentController(WriteCommentController *writer, const QString &comment) override;
    void writeCommentControllerAtSomeone(WriteCommentController *writer) override;

    int numberOfRows(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    std::optional<double> heightForRow(TableView *tableView, const IndexPath &indexPath) override;
    void didSelectRow(TableView *tableView, const IndexPath &indexPath) override;

    // The post a floating button was made for (tests and the actions read it).
    static BlogModel::Ptr postOfButton(const Button *button);

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

private:
    void updateBlogInfo(const BlogModel::Ptr &blog);
    void floatActionButton(Button *more, const BlogModel::Ptr &blog);
    void removeDeleted(const BlogModel::Ptr &gone);
    void uploadFailed(const QString &message);

    TableView *m_tableView = nullptr;
    QPointer<BarButtonItem> m_msg;
    QPointer<NewBlogController> m_blogController;
    QPointer<RefreshHeaderView> m_header;
    QPointer<RefreshFooterView> m_footer;
    // Measures rows; no row is shown with it.
    ColleagueBlogCell *m_prototypeBlogCell = nullptr;
    // A send drops the upload answers of the sends before it.
    quint64 m_sendGeneration = 0;
};
