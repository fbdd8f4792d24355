#pragma once

#include "blog/data/BlogModel.h"
#include "platform/controllers/ViewController.h"
#include "platform/ui/table/TableViewDataSource.h"
#include "platform/ui/table/TableViewDelegate.h"
#include "toolkit/dialog/WriteCommentDelegate.h"



#include <QPointer>

class BaseBlogCell;
class Button;
class ColleagueBlogCell;
class ImageView;
class Label;
class RefreshFooterView;
class RefreshHeaderView;
class TableView;

// One colleague's blog home page: avatar, name, level, signature and the counts of posts and
// praises received over that colleague's posts, paged, with the timeline's actions on each.
// On the user's own page the signature can be edited, and avatar and signature changes show
// at once.
class BlogIndexController : public ViewController,
                            public TableViewDataSource,
                            public TableViewDelegate,
                            public WriteCommentDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BlogIndexController)

public:
    explicit BlogIndexController(QObject *parent = nullptr);
    ~BlogIndexController() override;
    static BlogIndexController *loadFromSB() { return new BlogIndexController; }

    // The user id in decimal; set before the page loads.
    QString accountId() const { return m_accountId; }
    void setAccountId(const QString &accountId) { m_accountId = accountId; }
    bool isOwnPage() const;

    TableView *tableView() const { return m_tableView; }
    Label *lblName() const { return m_lblName; }
    Label *lblLevel() const { return m_lblLevel; }
    ImageView *ivPhoto() const { return m_ivPhoto; }
    Label *lblSign() const { return m_lblSign; }
    Button *btnSign() const { return m_btnSign; }
    Label *lblBlogInfo() const { return m_lblBlogInfo; }
    RefreshFooterView *footer() const;
    QString sign() const { return m_sign; }
    const QList<BlogModel::Ptr> &blogs() const { return m_blogs; }
    qint64 blogCount() const { return m_blogCount; }
    qint64 praiseCount() const { return m_praiseCount; }

    void loadData();
    void loadMoreData();
    void refreshBlogInfo();
    void configureCell(BaseBlogCell *cell, const BlogModel::Ptr &blog);
    void showBlogDetail(const BlogModel::Ptr &blog);
    void praiseBlog(const BlogModel::Ptr &blog, BaseBlogCell *cell);
    void writeCommentBlog(const BlogModel::Ptr &blog, BaseBlogCell *cell);
    void deleteBlog(Button *sender);
    void informBlog(Button *sender);
    void actionBack();
    void actionUserDetail();
    void actionSign();

    int numberOfRows(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    std::optional<double> heightForRow(TableView *tableView, const IndexPath &indexPath) override;
    void didSelectRow(TableView *tableView, const IndexPath &indexPath) override;
    void writeCommentController(WriteCommentController *writer, const QString &comment) override;
    void writeCommentControllerAtSomeone(WriteCommentController *) override {}

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    View *buildHeader();
    void observeUserPhotoNotfi();
    void updateBlogInfo(const BlogModel::Ptr &blog);
    void showSign();
    void setupFooterView();

    QString m_accountId;
    TableView *m_tableView = nullptr;
    Label *m_lblName = nullptr;
    Label *m_lblLevel = nullptr;
    ImageView *m_ivPhoto = nullptr;
    Label *m_lblSign = nullptr;
    Button *m_btnSign = nullptr;
    Label *m_lblBlogInfo = nullptr;
    QPointer<RefreshHeaderView> m_header;
    QPointer<RefreshFooterView> m_footer;
    ColleagueBlogCell *m_prototypeBlogCell = nullptr;
    QString m_sign;
    QList<BlogModel::Ptr> m_blogs;
    qint64 m_blogCount = 0;
    qint64 m_praiseCount = 0;
    // Whether this page's own last answer said more may come; the manager's flag is shared
    // by every home page.
    bool m_hasMoreData = false;
};
