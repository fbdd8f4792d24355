/*
 * Runs the @me notice list, where a row is either a comment notice drawn by BaseMsgController or a
 * whole post drawn as a ColleagueBlogCell. Notices live in the shared UniqueBlogModel, not in this
 * controller, so changes to them outlast it. viewDidLoad() registers the post cell, creates a
 * prototype for measuring and subscribes to post deletions. heightForRow(), cellForRow() and
 * didSelectRow() test notice->comment to choose between the base row and the post. Buttons on a
 * post lead through configureCell() to BlogPostActions.
 */
#include "blog/screens/AtMeController.h"

#include "blog/data/BlogCellModel.h"
#include "blog/data/UniqueBlogModel.h"
#include "blog/screens/BlogPostActions.h"
#include "blog/screens/BlogWriteCommentController.h"
#include "blog/screens/CellFooter.h"
#include "blog/screens/CellHeader.h"
#include "blog/screens/ColleagueBlogCell.h"
#include "platform/NotificationCenter.h"
#include "platform/VXProgressHUD.h"
#include "platform/ui/Button.h"
#include "platform/ui/table/TableView.h"
#include "toolkit/view/MultiImageView.h"

namespace {

const QString atMePostIdentifier = QStringLiteral("ColleagueBlogCell");

// Returns a reference, so callers edit the shared list itself rather than a copy.
QList<BlogMessageModel::Ptr> &atMeNotices()
{
    return UniqueBlogModel::shareInstance()->atMeMsgs;
}

// Compares pointers, not ids: a second object with the same blogId does not count as listed.
bool atMeListsPost(const BlogModel::Ptr &post)
{
    for (const BlogMessageModel::Ptr &notice : std::as_const(atMeNotices())) {
        if (notice && notice->blog == post)
            return true;
    }
    return false;
}

} // namespace

AtMeController::AtMeController(QObject *parent)
    : BaseMsgController(parent)
{
}

AtMeController::~AtMeController()
{
    NotificationCenter::defaultCenter()->removeObserver(this);
    // Frees the prototype made in viewDidLoad(); if the view never loaded, it is null and delete
    // does nothing.
    delete m_prototypeBlogCell;
}

AtMeController *AtMeController::loadFromSB()
{
    auto *list = new AtMeController;
    list->setTitle(QStringLiteral("@我"));
    return list;
}

QList<BlogMessageModel::Ptr> &AtMeController::msgList()
{
    return atMeNotices();
}

bool AtMeController::hasMoreMsg() const
{
    return UniqueBlogModel::shareInstance()->hasMoreAtMeMsg;
}

void AtMeController::loadData()
{
    UniqueBlogModel::shareInstance()->fetchLastestAtMeMessageList(pageBlock(), nullptr);
}

void AtMeController::loadMoreData()
{
    UniqueBlogModel::shareInstance()->fetchMoreAtMeMessageList(pageBlock(), nullptr);
}

void AtMeController::viewDidLoad()
{
    // Registered before the base viewDidLoad() runs, so the identifier is known by the time
    // cellForRow() dequeues with it.
    tableView()->registerNib(TableView::nibOfClass<ColleagueBlogCell>(), atMePostIdentifier);
    m_prototypeBlogCell = static_cast<ColleagueBlogCell *>(TableView::nibOfClass<ColleagueBlogCell>()());
    BaseMsgController::viewDidLoad();
    setupNoti();
}

void AtMeController::setupNoti()
{
    // The guarded pointer turns null once the controller is destroyed, and the callback then
    // returns early.
    QPointer<AtMeController> self(this);
    NotificationCenter::defaultCenter()->observe(this, UniqueBlogModel::BlogDeletedNotification,
                                                 [self](const Notification &notice) {
        const auto gone = notice.userInfo.value(QStringLiteral("blog")).value<BlogModel::Ptr>();
        if (!self || !gone)
            return;
        QList<BlogMessageModel::Ptr> &list = atMeNotices();
        for (qsizetype i = 0; i < list.size(); ++i) {
            // Matches by blogId, so a different object for the same post is found too.
            if (list.at(i) && list.at(i)->blog && list.at(i)->blog->blogId == gone->blogId) {
                // The list shrinks before the table is told, so the row count already agrees when
                // deleteRows() runs: entry 2 goes, then row 2 of section 0.
                list.removeAt(i);
                if (self->isViewLoaded())
                    self->tableView()->deleteRows({IndexPath::forRow(int(i), 0)}, TableView::RowAnimation::Automatic);
                return;
            }
        }
    });
}

// Comment notices get the base height; a post is measured on the prototype with the same kind of
// BlogCellModel that configureCell() builds. A notice with neither comment nor post gets 0.
std::optional<double> AtMeController::heightForRow(TableView *table, const IndexPath &indexPath)
{
    const BlogMessageModel::Ptr notice = messageAt(indexPath.row);
    if (!notice || notice->comment)
        return BaseMsgController::heightForRow(table, indexPath);
    if (!notice->blog || !m_prototypeBlogCell)
        return 0.0;
    return double(m_prototypeBlogCell->heightForData(*BlogCellModel::initWithBlog(*notice->blog)));
}

TableViewCell *AtMeController::cellForRow(TableView *table, const IndexPath &indexPath)
{
    const BlogMessageModel::Ptr notice = messageAt(indexPath.row);
    // A notice without a post must not reach configureCell(), which dereferences notice->blog.
    if (!notice || notice->comment || !notice->blog)
        return BaseMsgController::cellForRow(table, indexPath);
    auto *cell = static_cast<BaseBlogCell *>(table->dequeueReusableCell(atMePostIdentifier, indexPath));
    configureCell(cell, notice);
    return cell;
}

void AtMeController::didSelectRow(TableView *table, const IndexPath &indexPath)
{
    const BlogMessageModel::Ptr notice = messageAt(indexPath.row);
    if (!notice || notice->comment) {
        BaseMsgController::didSelectRow(table, indexPath);
        return;
    }
    openDetail(notice->blog);
}

void AtMeController::configureCell(BaseBlogCell *cell, const BlogMessageModel::Ptr &notice)
{
    const BlogModel::Ptr blog = notice->blog;
    cell->setCellModel(BlogCellModel::initWithBlog(*blog));
    BlogPostActions::bindRow(this, cell, blog,
                             {[this](Button *button) { deleteBlog(button); },
                              [this](Button *button) { informBlog(button); },
                              [this](const BlogModel::Ptr &post, BaseBlogCell *row) { praiseBlog(post, row); },
                              [this](const BlogModel::Ptr &post, BaseBlogCell *row) { writeCommentBlogAtCell(post, row); }});
}

void AtMeController::praiseBlog(const BlogModel::Ptr &blog, BaseBlogCell *cell)
{
    BlogPostActions::praise(blog, cell->cellFooter());
}

void AtMeController::writeCommentBlogAtCell(const BlogModel::Ptr &blog, BaseBlogCell *cell)
{
    BlogPostActions::openWriter(this, this, blog, nullptr, cell);
}

void AtMeController::deleteBlog(Button *sender)
{
    // No row is removed here; the observer from setupNoti() does that when BlogDeletedNotification
    // arrives.
    BlogPostActions::confirmDelete(sender, atMeListsPost, {}, [](RequestOperation *, const ErrorInfoPtr &error) {
        VXProgressHUD::showErrorNowWithStatus(BlogPostActions::messageOf(error));
    });
}

void AtMeController::informBlog(Button *sender)
{
    BlogPostActions::inform(sender, atMeListsPost, true);
}

void AtMeController::writeCommentController(WriteCommentController *writer, const QString &comment)
{
    auto *blogWriter = qobject_cast<BlogWriteCommentController *>(writer);
    // A writer of another type cannot be passed to sendComment(), so its send button is reset and
    // nothing is sent.
    if (!blogWriter) {
        writer->resetSendButton();
        return;
    }
    BlogPostActions::sendComment(blogWriter, comment, BlogPostActions::CommentText::AsTyped);
}
