/*
 * Carries out the actions screens share for a post row, as free functions without state of their
 * own; what must outlast a call travels in lambda captures or in a property on the floating
 * button. bindRow wires a cell, its "more" block calls floatActionButton, and a tap there hands
 * the caller the button, from which confirmDelete or inform recover the post. Answers arrive
 * later, so callbacks test their widgets through QPointer, while a shared pointer keeps the post
 * alive for a pending request. For comments, openWriter stores post, comment and row in the
 * writer, and sendComment reads them back.
 */
#include "blog/screens/BlogPostActions.h"

#include "blog/data/UniqueBlogModel.h"
#include "blog/screens/BaseBlogCell.h"
#include "blog/screens/BlogDetailController.h"
#include "blog/screens/BlogIndexController.h"
#include "blog/screens/BlogWriteCommentController.h"
#include "blog/screens/CellFooter.h"
#include "blog/screens/CellHeader.h"
#include "blog/screens/ColleagueBlogCell.h"
#include "core/net/CommonErrorResInfo.h"
#include "core/session/UserModel.h"
#include "platform/VXProgressHUD.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextView.h"
#include "toolkit/alert/AlertViewBlock.h"
#include "toolkit/color/AppColor.h"
#include "toolkit/photo/PhotoBrowserController.h"
#include "toolkit/view/MultiImageView.h"
#include "toolkit/view/ViewFloatAtPoint.h"

#include <QPointer>
#include <QUrl>

#include <memory>

namespace BlogPostActions {

namespace {

// Key of the dynamic property that ties a button to its post. floatActionButton writes it and
// postOfButton reads it, so both must agree on the name and on the stored type.
const char *floatingPostProperty = "lumoraFloatingPost";
// Compared with QString::size(), so an emoji stored as a surrogate pair counts as two. Exactly 140
// still passes, 141 is refused.
constexpr qsizetype longestComment = 140;

// Returns null both when the post has been freed and when the test rejects it, so callers have one
// case to handle. An empty `isListed` accepts any post that is still alive.
BlogModel::Ptr listedPostOfButton(const Button *button, const PostTest &isListed)
{
    const BlogModel::Ptr post = postOfButton(button);
    return post && (!isListed || isListed(post)) ? post : nullptr;
}

// A host without a navigation controller carries the mask itself. `host` must not be null.
ViewController *writerMaskHost(ViewController *host)
{
    return host->navigationController() ? static_cast<ViewController *>(host->navigationController()) : host;
}

} // namespace

// Gives 0 when there is no current user, and also when the id does not parse as a number.
qint64 currentUserId()
{
    const UserModel::Ptr user = UserModel::currentUser();
    return user ? user->userId.toLongLong() : 0;
}

// With no current user the comparison is against 0, so a post with a non-zero author id counts as
// another's.
bool isOwnPost(const BlogModel &post)
{
    return post.authorId == currentUserId();
}

// A null error gives an empty list, which sendComment takes as "no words to mask".
QStringList wordsOf(const ErrorInfoPtr &error)
{
    QStringList words;
    if (!error)
        return words;
    for (const QVariant &word : error->data)
        words.append(word.toString());
    return words;
}

// A null error gives an empty string, so failure callbacks can pass on their error without testing
// it.
QString messageOf(const ErrorInfoPtr &error)
{
    return error ? error->message : QString();
}

// The 60 by 44 button is larger than the 40 by 23 label inside it, which leaves a wider area to
// touch. Whether the post is the user's own is decided once, here, and fixes both the text and the
// callback a tap runs. `post` must not be null.
Button *floatActionButton(View *more, const BlogModel::Ptr &post, QObject *context,
                          std::function<void(Button *)> onDelete, std::function<void(Button *)> onInform)
{
    auto *button = new Button(QRectF(0, 0, 60, 44));
    auto *label = new Label(QRectF(10, 0, 40, 23));
    label->setTextColor(AppColor::colorWithHexString(QStringLiteral("#fe420f")));
    label->setFont(Font::systemFont(12));
    label->setBackgroundColor(Qt::white);
    label->setTextAlignment(Qt::AlignCenter);
    label->setCornerRadius(3);
    label->setClipsToBounds(true);
    label->setBorderColor(AppColor::colorWithHexString(QStringLiteral("#d2d2d2")));
    label->setBorderWidth(0.5);
    button->addSubview(label);
    // Bound to the post itself: rows may move or go while the button floats.
    button->setProperty(floatingPostProperty, QVariant::fromValue(std::make_shared<std::weak_ptr<BlogModel>>(post)));
    const bool own = isOwnPost(*post);
    label->setText(own ? QStringLiteral("删除") : QStringLiteral("举报"));
    button->setAccessibilityLabel(label->text());
    // Turns null when `context` is destroyed, so a late tap is dropped before it reaches callbacks
    // that may use the screen.
    QPointer<QObject> alive(context);
    button->addTarget(context, Control::TouchUpInside,
                      [alive, own, onDelete = std::move(onDelete), onInform = std::move(onInform)](Control *sender) {
                          if (!alive)
                              return;
                          auto *tapped = static_cast<Button *>(sender);
                          // An empty callback makes the tap do nothing. The button is not removed
                          // here: confirmDelete and inform cancel it once they know the outcome.
                          if (own && onDelete)
                              onDelete(tapped);
                          else if (!own && onInform)
                              onInform(tapped);
                      });
    ViewFloatAtPoint::floatAtView(button, more, 2);
    return button;
}

// The property holds a weak pointer, so a floating button does not keep its post alive; lock()
// gives the caller a strong reference for as long as it needs one. A button without the property
// yields a null `held` and so a null post.
BlogModel::Ptr postOfButton(const Button *button)
{
    if (!button)
        return nullptr;
    const auto held = button->property(floatingPostProperty).value<std::shared_ptr<std::weak_ptr<BlogModel>>>();
    return held ? held->lock() : nullptr;
}

// The post is looked up when the user confirms, not when the question opens, because the list may
// change in between. On failure this function leaves the button floating, since just the success
// path cancels it.
void confirmDelete(Button *sender, PostTest isListed, PostBlock onDeleted, ErrorBlock onError)
{
    QPointer<Button> button(sender);
    AlertViewBlock::alertViewWithTitle(
        QString(), QStringLiteral("确定删除此微博吗？"), QStringLiteral("取消"), {QStringLiteral("确定")},
        [button, isListed = std::move(isListed), onDeleted = std::move(onDeleted), onError = std::move(onError)](int) {
            // If the button went away while the question was open, nothing is deleted, even after
            // "确定".
            if (!button)
                return;
            const BlogModel::Ptr post = listedPostOfButton(button, isListed);
            if (!post) {
                ViewFloatAtPoint::cancel(button);
                return;
            }
            UniqueBlogModel::shareInstance()->deleteBLog(
                post,
                [button, post, onDeleted](RequestOperation *, const ResponseObject &) {
                    if (button)
                        ViewFloatAtPoint::cancel(button);
                    // Runs even if the button has gone meanwhile; the captured shared pointer
                    // keeps the post valid for the caller.
                    if (onDeleted)
                        onDeleted(post);
                },
                onError);
        },
        {});
}

// Acts at once, without a question, so the post is looked up before anything asynchronous starts
// and the button needs guarding just for the two answers.
void inform(Button *sender, PostTest isListed, bool keepButtonOnFailure)
{
    const BlogModel::Ptr post = listedPostOfButton(sender, isListed);
    if (!post) {
        ViewFloatAtPoint::cancel(sender);
        return;
    }
    QPointer<Button> button(sender);
    post->inform(
        [button](RequestOperation *, const ResponseObject &) {
            if (button)
                ViewFloatAtPoint::cancel(button);
            VXProgressHUD::showSuccessWithStatus(QStringLiteral("举报成功"));
        },
        [button, keepButtonOnFailure](RequestOperation *, const ErrorInfoPtr &error) {
            // Leaving the button in place lets the user tap it again to repeat the report.
            if (button && !keepButtonOnFailure)
                ViewFloatAtPoint::cancel(button);
            VXProgressHUD::showErrorNowWithStatus(messageOf(error));
        });
}

// `post` must not be null; a null footer is allowed and merely skips the display updates.
void praise(const BlogModel::Ptr &post, CellFooter *cellFooter, std::function<void(bool added)> onPraised)
{
    QPointer<CellFooter> footer(cellFooter);
    // Blocks a second tap while the request runs, which could still read the old isLiked and send
    // the same request twice. Both callbacks must enable the footer again, or it would stay dead.
    if (footer)
        footer->setUserInteractionEnabled(false);
    // Fixed before sending, because isLiked may differ by the time the answer comes. With isLiked
    // false, `adding` is true, addPraise is called and `onPraised` later gets true.
    const bool adding = !post->isLiked;
    const auto onSucc = [footer, post, adding, onPraised](RequestOperation *, const ResponseObject &) {
        if (footer) {
            footer->setUserInteractionEnabled(true);
            // Takes count and state from the post instead of adding or subtracting one, so it
            // relies on the post already holding the new values when this callback runs.
            footer->setPraiseCount(post->likeCount, post->isLiked);
        }
        if (onPraised)
            onPraised(adding);
    };
    const auto onError = [footer](RequestOperation *, const ErrorInfoPtr &error) {
        if (footer)
            footer->setUserInteractionEnabled(true);
        VXProgressHUD::showErrorNowWithStatus(messageOf(error));
    };
    if (adding)
        post->addPraise(onSucc, onError);
    else
        post->deletePraise(onSucc, onError);
}

void sendComment(BlogWriteCommentController *writer, const QString &typed, CommentText mode, std::function<void()> onSent)
{
    // Every exit that still has a writer resets its send button, this one included; a new early
    // return has to do the same.
    if (!writer || !writer->blog) {
        if (writer)
            writer->resetSendButton();
        return;
    }
    // Also picks the addComment overload below. With Trimmed, a comment typed as "  ok  " is sent
    // as "ok", while a reply keeps its spaces.
    const bool reply = bool(writer->comment);
    QString text = typed;
    if (!reply && mode != CommentText::AsTyped)
        text = typed.trimmed();
    // Measured after trimming: 138 characters followed by 5 spaces count as 138 and pass.
    if (!reply && mode == CommentText::TrimmedAndLimited && text.size() > longestComment) {
        VXProgressHUD::showErrorNowWithStatus(QStringLiteral("不能超过140字"));
        writer->resetSendButton();
        return;
    }
    QPointer<BlogWriteCommentController> weakWriter(writer);
    // Held apart from the writer, which may be destroyed before the answer comes.
    const BlogModel::Ptr post = writer->blog;
    const auto onSucc = [weakWriter, post, onSent](RequestOperation *, const ResponseObject &) {
        if (weakWriter) {
            // The cast gives null when the row is gone or is not a BaseBlogCell, and the count
            // update is then skipped.
            if (auto *cell = qobject_cast<BaseBlogCell *>(weakWriter->cell.data()))
                cell->cellFooter()->setCommentCount(post->commentCount);
        }
        // Runs before the writer closes, so it can still use the writer. The pointer is tested
        // again afterwards because `onSent` may have destroyed it.
        if (onSent)
            onSent();
        if (weakWriter) {
            weakWriter->resetSendButton();
            weakWriter->closeMask();
        }
        VXProgressHUD::showSuccessWithStatus(QStringLiteral("评论成功"));
    };
    const auto onError = [weakWriter](RequestOperation *, const ErrorInfoPtr &error) {
        if (weakWriter) {
            const QStringList words = wordsOf(error);
            // When the error names words, the writer handles them in the text and the text box
            // takes the focus for correction. Without words the text stays untouched.
            if (!words.isEmpty()) {
                weakWriter->clearContentWithKeywordArray(words);
                weakWriter->txtComment()->becomeFirstResponder();
            }
            weakWriter->resetSendButton();
        }
        VXProgressHUD::showErrorNowWithStatus(messageOf(error));
    };
    if (reply)
        post->addComment(text, writer->receiverList(), writer->comment, onSucc, onError);
    else
        post->addComment(text, writer->receiverList(), onSucc, onError);
}

// The fields are filled before the mask goes up, because viewDidLoad chooses the placeholder from
// `comment` and `blog`. A null `comment` makes this a new comment instead of a reply.
BlogWriteCommentController *openWriter(ViewController *host, WriteCommentDelegate *delegate, const BlogModel::Ptr &post,
                                       const CommentModel::Ptr &comment, TableViewCell *cell)
{
    auto *writer = new BlogWriteCommentController;
    writer->setDelegate(delegate);
    writer->blog = post;
    writer->comment = comment;
    writer->cell = cell;
    writer->maskOnViewController(writerMaskHost(host));
    return writer;
}

// The blocks capture their own copies of post data and handlers, so a reused cell must be bound
// again for its new post or it would act on the old one. All four handlers must be set: they are
// called without a test, and an empty std::function throws.
void bindRow(ViewController *host, BaseBlogCell *cell, const BlogModel::Ptr &post, const RowHandlers &handlers)
{
    QPointer<ViewController> self(host);
    QPointer<BaseBlogCell> weakCell(cell);
    cell->cellHeader()->setReportBlock([self, post, handlers](Button *more) {
        if (!self)
            return;
        floatActionButton(
            more, post, self,
            [self, handlers](Button *button) {
                if (self)
                    handlers.deleteBlog(button);
            },
            [self, handlers](Button *button) {
                if (self)
                    handlers.informBlog(button);
            });
    });
    // The id is enough to open the page, so this block does not hold the post.
    const qint64 authorId = post->authorId;
    cell->cellHeader()->setIndexBlock([self, authorId](Control *) {
        if (self)
            showBlogIndex(self, authorId);
    });
    cell->cellFooter()->setPraiseBlock([self, weakCell, post, handlers](Button *) {
        if (self && weakCell)
            handlers.praise(post, weakCell);
    });
    cell->cellFooter()->setCommentBlock([self, weakCell, post, handlers](Button *) {
        if (self && weakCell)
            handlers.comment(post, weakCell);
    });
    // Other cell types skip this step. The picture list is copied at binding, so a tapped index
    // still refers to the list the row was bound with.
    if (auto *plain = qobject_cast<ColleagueBlogCell *>(cell)) {
        const QStringList pictures = post->attachments;
        plain->vImageContainer()->setTapImageBlock([self, pictures](MultiImageView *, ImageView *, int index) {
            if (self)
                showPhotos(self, pictures, index);
        });
    }
}

// Entries keep the order of `addresses`, so the index tapped in the row selects the same picture
// in the browser.
void showPhotos(ViewController *host, const QStringList &addresses, int selectedIndex)
{
    if (!host || !host->navigationController())
        return;
    QVariantList entries;
    for (const QString &address : addresses)
        entries.append(QUrl(address));
    auto *browser = PhotoBrowserController::browserWithPhotos(entries);
    browser->setCurrentPhotoIndex(selectedIndex);
    host->navigationController()->pushViewController(browser, true);
}

// Does nothing without a navigation controller to push on. The account id is set before the push,
// so the page has it before it appears.
void showBlogIndex(ViewController *host, qint64 accountId)
{
    if (!host || !host->navigationController())
        return;
    auto *page = BlogIndexController::loadFromSB();
    page->setAccountId(QString::number(accountId));
    host->navigationController()->pushViewController(page, true);
}

// A null post is refused as well, so no detail page opens without one. Post and delegate are both
// in place before the push.
void showBlogDetail(ViewController *host, const BlogModel::Ptr &post, BlogDetailControllerDelegate *delegate)
{
    if (!host || !host->navigationController() || !post)
        return;
    auto *detail = BlogDetailController::loadFromSB();
    detail->setColleagueBlogItem(post);
    detail->setDelegate(delegate);
    host->navigationController()->pushViewController(detail, true);
}

} // namespace BlogPostActions
