#pragma once

#include "blog/data/BlogMessageModel.h"
#include "blog/screens/BlogDetailControllerDelegate.h"
#include "platform/ui/table/TableViewController.h"
#include "toolkit/dialog/ChooseViewControllerDelegate.h"
#include "toolkit/dialog/WriteCommentDelegate.h"



#include <QPointer>

class BlogMessageCell;
class RefreshFooterView;
class RefreshHeaderView;

// A list of notices held in the blog store: pulled to refresh, paged, each row a notice cell.
// A tap offers "回复" and "查看微博"; a post deleted from the detail leaves every list.
class BaseMsgController : public TableViewController,
                          public ChooseViewControllerDelegate,
                          public WriteCommentDelegate,
                          public BlogDetailControllerDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BaseMsgController)

public:
    explicit BaseMsgController(QObject *parent = nullptr);
    ~BaseMsgController() override;

    // 1 praise, 2 comment, 3 @me.
    virtual int messageType() const { return 0; }
    virtual QList<BlogMessageModel::Ptr> &msgList();
    virtual bool hasMoreMsg() const { return false; }
    virtual void loadData() {}
    virtual void loadMoreData() {}
    void loadDataBlock();
    void writeCommentBlog(const BlogModel::Ptr &blog, const CommentModel::Ptr &comment);

    RefreshHeaderView *header() const;
    RefreshFooterView *footer() const;

    int numberOfRows(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    std::optional<double> heightForRow(TableView *tableView, const IndexPath &indexPath) override;
    void didSelectRow(TableView *tableView, const IndexPath &indexPath) override;

    void didSelectInChooseViewController(ChooseViewController *controller, qint64 index) override;
    void writeCommentController(WriteCommentController *writer, const QString &comment) override;
    void writeCommentControllerAtSomeone(WriteCommentController *) override {}
    void didDeleteBlog(const BlogModel::Ptr &blog) override;

protected:
    void viewDidLoad() override;
    // The row's notice as the table asks for it.
    BlogMessageModel::Ptr messageAt(int row);
    void offerChoices(int row);
    void openDetail(const BlogModel::Ptr &blog);
    // Loads and success callbacks hold the list weakly; the answer's page runs loadDataBlock.
    BaseRequestInfo::SuccessBlock pageBlock();

private:
    QPointer<RefreshHeaderView> m_header;
    QPointer<RefreshFooterView> m_footer;
    BlogMessageCell *m_prototypeMsgCell = nullptr;
    // What a list without notices of its own answers.
    QList<BlogMessageModel::Ptr> m_noMessages;
};
