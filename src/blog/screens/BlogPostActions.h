#pragma once

#include "blog/data/BlogModel.h"

#include <QStringList>

#include <functional>

class BaseBlogCell;
class BlogDetailControllerDelegate;
class BlogWriteCommentController;
class Button;
class CellFooter;
class TableViewCell;
class View;
class ViewController;
class WriteCommentDelegate;

// What every list of posts does with a post row, in one place: the floating "删除"/"举报"
// button bound to its post, the delete and report behind it, praise, comments, pictures, and
// opening a post's detail or an author's blog home page.
namespace BlogPostActions {

using PostTest = std::function<bool(const BlogModel::Ptr &)>;
using PostBlock = std::function<void(const BlogModel::Ptr &)>;
using ErrorBlock = BaseRequestInfo::ErrorBlock;

qint64 currentUserId();
bool isOwnPost(const BlogModel &post);
QStringList wordsOf(const ErrorInfoPtr &error);
QString messageOf(const ErrorInfoPtr &error);

// Floats "删除" (own post) or "举报" (another's) under the "more" button; a tap sends the button
// to `onDelete` or `onInform` while `context` lives.
Button *floatActionButton(View *more, const BlogModel::Ptr &post, QObject *context,
                          std::function<void(Button *)> onDelete, std::function<void(Button *)> onInform);
// The post a floating button was made for; null once the post is gone.
BlogModel::Ptr postOfButton(const Button *button);

// Asks "确定删除此微博吗？"; on "确定" deletes the button's post through the store when
// `isListed` still finds it (else the button only goes). After a good answer the button goes
// and `onDeleted` runs; `onError` null leaves the failure to the request layer.
void confirmDelete(Button *button, PostTest isListed, PostBlock onDeleted, ErrorBlock onError);
// Reports the button's post when `isListed` still finds it (else the button only goes).
// Success removes the button and shows "举报成功"; a failure shows the message and removes
// the button unless `keepButtonOnFailure`.
void inform(Button *button, PostTest isListed, bool keepButtonOnFailure);

// Praises or withdraws; the footer refuses touches until the answer. `onPraised` (with
// whether a praise was added) runs after a good answer.
void praise(const BlogModel::Ptr &post, CellFooter *footer, std::function<void(bool added)> onPraised = {});

enum class CommentText {
    // Sent exactly as typed.
    AsTyped,
    // Trimmed at both ends.
    Trimmed,
    // Trimmed, and refused above 140 UTF-16 units with "不能超过140字".
    TrimmedAndLimited,
};
// Sends the writer's text: a reply (the writer holds a comment) always as typed, a comment as
// `mode` says. On success the writer's row shows the new count, `onSent` runs, the writer
// closes and "评论成功" shows; on failure refused words are masked and the writer stays open.
void sendComment(BlogWriteCommentController *writer, const QString &text, CommentText mode,
                 std::function<void()> onSent = {});
// Opens the comment writer over the host's navigation controller.
BlogWriteCommentController *openWriter(ViewController *host, WriteCommentDelegate *delegate, const BlogModel::Ptr &post,
                                       const CommentModel::Ptr &comment, TableViewCell *cell);

// What a screen does with the buttons of one post row.
struct RowHandlers
{
    std::function<void(Button *floating)> deleteBlog;
    std::function<void(Button *floating)> informBlog;
    std::function<void(const BlogModel::Ptr &post, BaseBlogCell *cell)> praise;
    std::function<void(const BlogModel::Ptr &post, BaseBlogCell *cell)> comment;
};
// Wires a post row: "more" floats "删除"/"举报" bound to the post, the author opens their blog
// home page, praise and comment go to `handlers`, a picture opens the viewer. Nothing runs
// once `host` or the cell is gone.
void bindRow(ViewController *host, BaseBlogCell *cell, const BlogModel::Ptr &post, const RowHandlers &handlers);

void showPhotos(ViewController *host, const QStringList &addresses, int selectedIndex);
void showBlogIndex(ViewController *host, qint64 accountId);
void showBlogDetail(ViewController *host, const BlogModel::Ptr &post, BlogDetailControllerDelegate *delegate);

} // namespace BlogPostActions
