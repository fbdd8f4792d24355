/*
 * Declares the screen as its own table source, tab listener and dialog listener, so its state
 * stays in a few private fields. The opener sets the post and, if it wants to hear of a deletion,
 * the delegate, then shows the screen; loading the view selects the comments, and the first
 * appearance checks that the post still exists. From then on m_listType decides which list the
 * load and row methods use.
 */
#pragma once

#include "blog/data/BlogModel.h"
#include "blog/screens/BlogDetailControllerDelegate.h"
#include "blog/screens/BlogDetailTopBar.h"
#include "platform/GuardedRef.h"
#include "platform/controllers/ViewController.h"
#include "platform/ui/table/TableViewDataSource.h"
#include "platform/ui/table/TableViewDelegate.h"
#include "toolkit/dialog/AlertConfirmControllerDelegate.h"
#include "toolkit/dialog/WriteCommentDelegate.h"



#include <QPointer>

class BlogDetailCell;
class Button;
class CellFooter;
class CommentCell;
class NestBlogDetailCell;
class RefreshFooterView;
class RefreshHeaderView;
class TableView;

// "微博详情": one post on top, its comments or its praises under two counted tabs, paged, and
// a bottom bar to praise and comment. The post object is the opener's, so what changes here
// shows there too.
class BlogDetailController : public ViewController,
                             public TableViewDataSource,
                             public TableViewDelegate,
                             public BlogDetailTopBarDelegate,
                             public AlertConfirmControllerDelegate,
                             public WriteCommentDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BlogDetailController)

public:
    explicit BlogDetailController(QObject *parent = nullptr);
    ~BlogDetailController() override;
    // The controller comes back without a parent, so the caller has to see to its ownership.
    static BlogDetailController *loadFromSB() { return new BlogDetailController; }

    BlogModel::Ptr colleagueBlogItem() const { return m_colleagueBlogItem; }
    // Only stores the pointer; set it before the view loads, because viewDidLoad picks the list
    // and fills the bottom bar from it.
    void setColleagueBlogItem(const BlogModel::Ptr &post) { m_colleagueBlogItem = post; }
    BlogDetailControllerDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(BlogDetailControllerDelegate *delegate) { m_delegate.reset(delegate); }

    TableView *tableview() const { return m_tableView; }
    CellFooter *bottomBar() const { return m_bottomBar; }
    RefreshHeaderView *header() const;
    RefreshFooterView *footer() const;
    // 1 comments, 2 praises; 0 before the view loads.
    int listType() const { return m_listType; }
    // Takes 1 or 2; a new value fetches the list if the post doesn't hold it, else redraws.
    void setListType(int listType);

    void loadBlog();
    void loadCommentOrPraise();
    void loadMoreCommentOrPraise();
    void setupFooterView();
    void praise();
    void writeComment();
    void deleteBlog(Button *sender);
    void informBlog(Button *sender);

    int numberOfSections(TableView *tableView) override;
    int numberOfRows(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    std::optional<double> heightForRow(TableView *tableView, const IndexPath &indexPath) override;
    std::optional<double> heightForHeader(TableView *tableView, int section) override;
    View *viewForHeader(TableView *tableView, int section) override;
    void didSelectRow(TableView *tableView, const IndexPath &indexPath) override;

    void blogDetailTopBarToShowCommentList(BlogDetailTopBar *bar, Button *button) override;
    void blogDetailTopBarToShowPraiseList(BlogDetailTopBar *bar, Button *button) override;
    void confirmInAlertConfirmController(AlertConfirmController *controller) override;
    void cancelInAlertConfirmController(AlertConfirmController *) override {}
    void writeCommentController(WriteCommentController *writer, const QString &comment) override;
    void writeCommentControllerAtSomeone(WriteCommentController *) override {}

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

private:
    void loadComment();
    void loadPraise();
    // Redraws the table and the bottom bar together, so their counts don't drift apart.
    void reloadList();
    void refreshBottomBar();
    void floatActionButton(Button *more);

    BlogModel::Ptr m_colleagueBlogItem;
    GuardedRef<BlogDetailControllerDelegate> m_delegate;
    // This and the bottom bar are created in loadView and placed under the root view, so both are
    // null until then.
    TableView *m_tableView = nullptr;
    CellFooter *m_bottomBar = nullptr;
    // Null until viewDidLoad, and null again if the refresh views are destroyed, hence the tests
    // before each use.
    QPointer<RefreshHeaderView> m_header;
    QPointer<RefreshFooterView> m_footer;
    // Measuring cells for heightForRow, made in viewDidLoad and deleted by the destructor; they
    // never enter the table.
    BlogDetailCell *m_prototypeBlogCell = nullptr;
    NestBlogDetailCell *m_prototypeNestCell = nullptr;
    CommentCell *m_prototypeCommentCell = nullptr;
    int m_listType = 0;
    bool m_checkedStatus = false;
};
