#pragma once

#include "blog/screens/BaseMsgController.h"

class BaseBlogCell;
class Button;
class ColleagueBlogCell;

// The notice centre's "@我" tab: a mention in a comment is a notice row; a mention in a post
// shows the post itself, with the timeline's actions on it.
class AtMeController : public BaseMsgController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AtMeController)

public:
    explicit AtMeController(QObject *parent = nullptr);
    ~AtMeController() override;
    static AtMeController *loadFromSB();

    int messageType() const override { return 3; }
    QList<BlogMessageModel::Ptr> &msgList() override;
    bool hasMoreMsg() const override;
    void loadData() override;
    void loadMoreData() override;

    void configureCell(BaseBlogCell *cell, const BlogMessageModel::Ptr &notice);
    void praiseBlog(const BlogModel::Ptr &blog, BaseBlogCell *cell);
    void writeCommentBlogAtCell(const BlogModel::Ptr &blog, BaseBlogCell *cell);
    void deleteBlog(Button *sender);
    void informBlog(Button *sender);

    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    std::optional<double> heightForRow(TableView *tableView, const IndexPath &indexPath) override;
    void didSelectRow(TableView *tableView, const IndexPath &indexPath) override;
    void writeCommentController(WriteCommentController *writer, const QString &comment) override;

protected:
    void viewDidLoad() override;

private:
    void setupNoti();

    ColleagueBlogCell *m_prototypeBlogCell = nullptr;
};
