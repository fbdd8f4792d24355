/*
 * Shows one post with its comments or praises below and keeps the table, the tab bar and the
 * bottom bar in step with the shared post object. Section 0 is the post and section 1 the list
 * chosen by m_listType, which loading, counting, measuring and cell filling all consult. Lists are
 * fetched through the post object, and the callbacks redraw from it rather than from the answer.
 * Comments are sent through BlogPostActions, and a completed deletion pops the screen before
 * telling the delegate. Callbacks that touch the controller hold it through a QPointer, because an
 * answer can arrive after the screen is gone.
 */
#include "blog/screens/BlogDetailController.h"

#include "blog/data/BlogCellModel.h"
#include "blog/data/CellFooterModel.h"
#include "blog/data/NestBlogModel.h"
#include "blog/data/UniqueBlogModel.h"
#include "blog/data/requests/BlogDetailResInfo.h"
#include "blog/screens/BlogDetailCell.h"
#include "blog/screens/BlogDetailControllerDelegate.h"
#include "blog/screens/BlogPostActions.h"
#include "blog/screens/BlogWriteCommentController.h"
#include "blog/screens/CellFooter.h"
#include "blog/screens/CellHeader.h"
#include "blog/screens/CommentCell.h"
#include "blog/screens/DelCommentAlertConfirmController.h"
#include "blog/screens/NestBlogDetailCell.h"
#include "blog/screens/PraiseCell.h"
#include "platform/VXProgressHUD.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/Button.h"
#include "platform/ui/table/RefreshView.h"
#include "platform/ui/table/TableView.h"
#include "toolkit/controller/ViewControllerAutoBackBarItem.h"
#include "toolkit/list/TableViewZBRefreshExtend.h"
#include "toolkit/view/MultiImageView.h"

#include <memory>

namespace {

const QString detailBlogIdentifier = QStringLiteral("BlogDetailCell");
const QString detailNestIdentifier = QStringLiteral("NestBlogDetailCell");
const QString detailCommentIdentifier = QStringLiteral("CommentCell");
const QString detailPraiseIdentifier = QStringLiteral("PraiseCell");
// The size the views are first laid out at: the table gets 603 - 44 = 559 and the bar starts at
// 559; the autoresizing masks adapt both to the real screen.
constexpr double detailScreenHeight = 603;
constexpr double bottomBarHeight = 44;

} // namespace

BlogDetailController::BlogDetailController(QObject *parent)
    : ViewController(parent)
{
    setTitle(QStringLiteral("微博详情"));
}

BlogDetailController::~BlogDetailController()
{
    // The prototypes were never handed to the table, so they are freed here; before the view loads
    // they are null and delete does nothing.
    delete m_prototypeBlogCell;
    delete m_prototypeNestCell;
    delete m_prototypeCommentCell;
}

void BlogDetailController::loadView()
{
    auto *root = new View(QRectF(0, 0, 375, detailScreenHeight));
    root->setBackgroundColor(Qt::white);
    m_tableView = new TableView(QRectF(0, 0, 375, detailScreenHeight - bottomBarHeight));
    m_tableView->setAccessibilityLabel(QStringLiteral("微博详情"));
    m_tableView->setSeparatorStyle(TableView::SeparatorStyle::None);
    m_tableView->setAutoresizingMask(View::FlexibleWidth | View::FlexibleHeight);
    root->addSubview(m_tableView);
    m_bottomBar = new CellFooter(QRectF(0, detailScreenHeight - bottomBarHeight, 375, bottomBarHeight));
    m_bottomBar->setInDetail(true);
    m_bottomBar->setAutoresizingMask(View::FlexibleWidth | View::FlexibleTopMargin);
    root->addSubview(m_bottomBar);
    setView(root);
}

void BlogDetailController::viewDidLoad()
{
    ViewController::viewDidLoad();
    QPointer<BlogDetailController> self(this);
    m_bottomBar->setPraiseBlock([self](Button *) {
        if (self)
            self->praise();
    });
    m_bottomBar->setCommentBlock([self](Button *) {
        if (self)
            self->writeComment();
    });
    m_tableView->registerNib(TableView::nibOfClass<BlogDetailCell>(), detailBlogIdentifier);
    m_tableView->registerNib(TableView::nibOfClass<NestBlogDetailCell>(), detailNestIdentifier);
    m_tableView->registerNib(TableView::nibOfClass<CommentCell>(), detailCommentIdentifier);
    m_tableView->registerNib(TableView::nibOfClass<PraiseCell>(), detailPraiseIdentifier);
    // Separate cells made only for heightForRow, and made before the data source and delegate are
    // set because the table may ask for heights from then on.
    m_prototypeBlogCell = static_cast<BlogDetailCell *>(TableView::nibOfClass<BlogDetailCell>()());
    m_prototypeNestCell = static_cast<NestBlogDetailCell *>(TableView::nibOfClass<NestBlogDetailCell>()());
    m_prototypeCommentCell = static_cast<CommentCell *>(TableView::nibOfClass<CommentCell>()());
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    m_header = TableViewZBRefreshExtend::addHeaderOnCallback(m_tableView, [self] {
        if (!self)
            return;
        // A pull refreshes the post and the list on show; only loadBlog's answer stops the header.
        self->loadBlog();
        self->loadCommentOrPraise();
    });
    m_footer = TableViewZBRefreshExtend::addFooterOnCallback(m_tableView, [self] {
        if (self)
            self->loadMoreCommentOrPraise();
    });
    // m_listType starts at 0, so this passes the same-type test in setListType and loads or shows
    // the comments. It comes after the footer exists because setListType decides the footer's
    // visibility.
    setListType(1);
    refreshBottomBar();
    ViewControllerAutoBackBarItem::enableAutoBack(this);
}

void BlogDetailController::viewDidAppear(bool animated)
{
    ViewController::viewDidAppear(animated);
    // Only the first appearance checks the post with the server, so coming back from a pushed
    // screen doesn't fetch it again.
    if (m_checkedStatus)
        return;
    m_checkedStatus = true;
    loadBlog();
}

void BlogDetailController::refreshBottomBar()
{
    if (m_bottomBar && m_colleagueBlogItem)
        m_bottomBar->setCellFooterModel(CellFooterModel::initWithBlog(*m_colleagueBlogItem));
}

void BlogDetailController::loadBlog()
{
    if (!m_colleagueBlogItem)
        return;
    QPointer<BlogDetailController> self(this);
    m_colleagueBlogItem->fetchBlogDetail(
        [self](RequestOperation *, const ResponseObject &answer) {
            if (!self)
                return;
            if (self->m_header)
                self->m_header->endRefreshing();
            const auto detail = answer.as<BlogDetailResInfo>();
            // A successful answer without a blog is taken to mean a deleted post: the screen says
            // so and closes. Otherwise the answer's blog is only a sign that the post exists,
            // since the table is redrawn from m_colleagueBlogItem.
            if (!detail || !detail->blog) {
                VXProgressHUD::dismiss();
                VXProgressHUD::showErrorNowWithStatus(QStringLiteral("该微博已删除"));
                if (self->navigationController())
                    self->navigationController()->popViewControllerAnimated(true);
                return;
            }
            self->m_tableView->reloadData();
            self->refreshBottomBar();
        },
        [self](RequestOperation *, const ErrorInfoPtr &) {
            // A failure leaves the screen as it is; an unreachable server isn't taken for a
            // deleted post.
            if (self && self->m_header)
                self->m_header->endRefreshing();
        });
}

void BlogDetailController::setupFooterView()
{
    if (!m_footer || !m_colleagueBlogItem)
        return;
    // Each list keeps its own flag, so this has to run after a tab change as well as after a page.
    const bool more = m_listType == 1 ? m_colleagueBlogItem->hasMoreComment : m_colleagueBlogItem->hasMoreLike;
    m_footer->setHidden(!more);
}

void BlogDetailController::setListType(int listType)
{
    if (listType == m_listType)
        return;
    m_listType = listType;
    setupFooterView();
    if (!m_colleagueBlogItem)
        return;
    // A list is fetched here only when the post doesn't hold it yet; once held, switching back
    // just redraws, and new entries come with a pull.
    if (listType == 1 && !m_colleagueBlogItem->holdsComments()) {
        loadComment();
        return;
    }
    if (listType == 2 && !m_colleagueBlogItem->holdsLikes()) {
        loadPraise();
        return;
    }
    reloadList();
}

void BlogDetailController::reloadList()
{
    if (m_tableView)
        m_tableView->reloadData();
    refreshBottomBar();
}

void BlogDetailController::loadCommentOrPraise()
{
    // Anything but 1 counts as the praise list, here and in the row methods.
    if (m_listType == 1)
        loadComment();
    else
        loadPraise();
}

void BlogDetailController::loadComment()
{
    QPointer<BlogDetailController> self(this);
    m_colleagueBlogItem->fetchLastestCommentList(
        [self](RequestOperation *, const ResponseObject &) {
            if (!self)
                return;
            // Redrawn from the post's own list, not the answer, so the request has to have stored
            // the page before calling back.
            self->reloadList();
            self->setupFooterView();
        },
        nullptr);
}

void BlogDetailController::loadPraise()
{
    QPointer<BlogDetailController> self(this);
    m_colleagueBlogItem->fetchLastestPraiseList(
        [self](RequestOperation *, const ResponseObject &) {
            if (!self)
                return;
            self->reloadList();
            self->setupFooterView();
        },
        nullptr);
}

void BlogDetailController::loadMoreCommentOrPraise()
{
    if (!m_colleagueBlogItem)
        return;
    QPointer<BlogDetailController> self(this);
    const int askedFor = m_listType;
    // A page that lands after the user switched tabs stays in the post and shows when its
    // tab is shown again; it is never inserted as rows of the other list.
    const auto onRows = [self, askedFor](RequestOperation *, const QList<IndexPath> &rows) {
        if (!self)
            return;
        // The rows are added without a reload, so the post's list must already have grown by as
        // many entries, or numberOfRows and the table would disagree.
        if (!rows.isEmpty() && askedFor == self->m_listType)
            self->m_tableView->insertRows(rows, TableView::RowAnimation::Fade);
        // Runs even for an empty page or after a tab change, so the footer stops and shows the
        // state of the list now on screen.
        self->setupFooterView();
        if (self->m_footer)
            self->m_footer->endRefreshing();
    };
    const auto onError = [self](RequestOperation *, const ErrorInfoPtr &) {
        if (self && self->m_footer)
            self->m_footer->endRefreshing();
    };
    if (askedFor == 1)
        m_colleagueBlogItem->fetchMoreCommentList(onRows, onError);
    else
        m_colleagueBlogItem->fetchMorePraiseList(onRows, onError);
}

int BlogDetailController::numberOfSections(TableView *)
{
    return 2;
}

int BlogDetailController::numberOfRows(TableView *, int section)
{
    // Without a post both sections are empty, which is what lets cellForRow use the post
    // unchecked.
    if (!m_colleagueBlogItem)
        return 0;
    if (section == 0)
        return 1;
    // Rows are counted from the entries loaded so far, while the tabs in viewForHeader show
    // commentCount and likeCount; with pages still to come the two may differ.
    return int(m_listType == 1 ? m_colleagueBlogItem->comments.size() : m_colleagueBlogItem->likes.size());
}

std::optional<double> BlogDetailController::heightForHeader(TableView *, int section)
{
    return section == 0 ? 0.0 : BlogDetailTopBar::height;
}

View *BlogDetailController::viewForHeader(TableView *, int section)
{
    if (section == 0 || !m_colleagueBlogItem)
        return nullptr;
    // A new bar is made for every request, so it takes the tab and the counts as they are at that
    // moment.
    auto *bar = new BlogDetailTopBar(QRectF(0, 0, m_tableView->bounds().width(), BlogDetailTopBar::height));
    bar->setDelegate(this);
    bar->setListType(m_listType);
    bar->setCommentCount(m_colleagueBlogItem->commentCount);
    bar->setPraiseCount(m_colleagueBlogItem->likeCount);
    return bar;
}

std::optional<double> BlogDetailController::heightForRow(TableView *, const IndexPath &indexPath)
{
    const BlogModel::Ptr post = m_colleagueBlogItem;
    if (!post)
        return 0.0;
    if (indexPath.section == 0) {
        const auto model = BlogCellModel::initWithBlog(*post);
        // The same nested test as in cellForRow picks the measuring cell; were they to differ, a
        // row would get the height of another layout.
        if (std::dynamic_pointer_cast<NestBlogModel>(post))
            return double(m_prototypeNestCell->heightForData(*model));
        return double(m_prototypeBlogCell->heightForData(*model));
    }
    if (m_listType == 1) {
        const CommentModel::Ptr comment = post->comments.value(indexPath.row);
        return comment ? m_prototypeCommentCell->heightForData(*comment) : 0.0;
    }
    return PraiseCell::height;
}

TableViewCell *BlogDetailController::cellForRow(TableView *table, const IndexPath &indexPath)
{
    const BlogModel::Ptr post = m_colleagueBlogItem;
    QPointer<BlogDetailController> self(this);
    if (indexPath.section == 0) {
        const bool nested = bool(std::dynamic_pointer_cast<NestBlogModel>(post));
        // Both identifiers must stay registered with classes derived from BaseBlogCell, because
        // the cast isn't checked at run time.
        auto *cell = static_cast<BaseBlogCell *>(
            table->dequeueReusableCell(nested ? detailNestIdentifier : detailBlogIdentifier, indexPath));
        cell->setCellModel(BlogCellModel::initWithBlog(*post));
        const qint64 authorId = post->authorId;
        cell->cellHeader()->setIndexBlock([self, authorId](Control *) {
            if (self)
                BlogPostActions::showBlogIndex(self, authorId);
        });
        cell->cellHeader()->setReportBlock([self](Button *more) {
            if (self)
                self->floatActionButton(more);
        });
        // The post's own bar is the bottom bar.
        cell->cellFooter()->setHidden(true);
        // The picture view is set up only on a BlogDetailCell; for another cell class the cast
        // gives null and no picture tap is attached here.
        if (auto *plain = qobject_cast<BlogDetailCell *>(cell)) {
            const QStringList pictures = post->attachments;
            plain->vImageContainer()->setTapImageBlock([self, pictures](MultiImageView *, ImageView *, int index) {
                if (self)
                    BlogPostActions::showPhotos(self, pictures, index);
            });
        }
        return cell;
    }
    if (m_listType == 1) {
        auto *cell = static_cast<CommentCell *>(table->dequeueReusableCell(detailCommentIdentifier, indexPath));
        const CommentModel::Ptr comment = post->comments.value(indexPath.row);
        cell->setComment(comment);
        const qint64 authorId = comment ? comment->commentAuthorId : 0;
        // Set on every fill, because a reused cell could otherwise still open the author of the
        // comment it showed before.
        cell->setIndexBlock([self, authorId](Control *) {
            if (self)
                BlogPostActions::showBlogIndex(self, authorId);
        });
        return cell;
    }
    auto *cell = static_cast<PraiseCell *>(table->dequeueReusableCell(detailPraiseIdentifier, indexPath));
    const PraiseModel::Ptr like = post->likes.value(indexPath.row);
    cell->setPraise(like);
    const qint64 userId = like ? like->likeUserId : 0;
    cell->setIndexBlock([self, userId](Control *) {
        if (self)
            BlogPostActions::showBlogIndex(self, userId);
    });
    return cell;
}

void BlogDetailController::didSelectRow(TableView *table, const IndexPath &indexPath)
{
    if (indexPath.section != 1 || m_listType != 1 || !m_colleagueBlogItem)
        return;
    const CommentModel::Ptr comment = m_colleagueBlogItem->comments.value(indexPath.row);
    if (!comment)
        return;
    ViewController *host = navigationController() ? static_cast<ViewController *>(navigationController()) : this;
    // One's own comment can be deleted, another's answered. The comment travels on the confirm
    // controller, so the right one is deleted even if rows have moved before the user confirms.
    if (comment->commentAuthorId == BlogPostActions::currentUserId()) {
        auto *confirm = new DelCommentAlertConfirmController;
        confirm->setDelegate(this);
        confirm->comment = comment;
        confirm->maskOnViewController(host);
        return;
    }
    BlogPostActions::openWriter(this, this, m_colleagueBlogItem, comment, table->cellForRow(indexPath));
}

void BlogDetailController::blogDetailTopBarToShowCommentList(BlogDetailTopBar *bar, Button *)
{
    // The tab is read from the bar, so the bar must have changed its own listType before calling.
    setListType(bar->listType());
}

void BlogDetailController::blogDetailTopBarToShowPraiseList(BlogDetailTopBar *bar, Button *)
{
    setListType(bar->listType());
}

void BlogDetailController::confirmInAlertConfirmController(AlertConfirmController *controller)
{
    auto *confirm = qobject_cast<DelCommentAlertConfirmController *>(controller);
    if (!confirm || !confirm->comment || !m_colleagueBlogItem)
        return;
    QPointer<BlogDetailController> self(this);
    m_colleagueBlogItem->deleteCommentByCommentUser(
        confirm->comment,
        [self](RequestOperation *, const ResponseObject &) {
            if (self)
                self->reloadList();
        },
        nullptr);
}

void BlogDetailController::praise()
{
    if (!m_colleagueBlogItem)
        return;
    QPointer<BlogDetailController> self(this);
    // The outcome flag isn't looked at: the list and the bar are redrawn from the post either way.
    BlogPostActions::praise(m_colleagueBlogItem, m_bottomBar, [self](bool) {
        if (self)
            self->reloadList();
    });
}

void BlogDetailController::writeComment()
{
    // The null comment makes this a comment on the post itself, whereas didSelectRow passes the
    // one being answered.
    if (m_colleagueBlogItem)
        BlogPostActions::openWriter(this, this, m_colleagueBlogItem, nullptr, nullptr);
}

void BlogDetailController::writeCommentController(WriteCommentController *writer, const QString &comment)
{
    auto *blogWriter = qobject_cast<BlogWriteCommentController *>(writer);
    if (!blogWriter) {
        writer->resetSendButton();
        return;
    }
    QPointer<BlogDetailController> self(this);
    // Sent as Trimmed, where the notice lists send AsTyped; the list and the bar are redrawn when
    // the sending reports back.
    BlogPostActions::sendComment(blogWriter, comment, BlogPostActions::CommentText::Trimmed, [self] {
        if (self)
            self->reloadList();
    });
}

void BlogDetailController::floatActionButton(Button *more)
{
    QPointer<BlogDetailController> self(this);
    BlogPostActions::floatActionButton(
        more, m_colleagueBlogItem, this,
        [self](Button *button) {
            if (self)
                self->deleteBlog(button);
        },
        [self](Button *button) {
            if (self)
                self->informBlog(button);
        });
}

void BlogDetailController::deleteBlog(Button *sender)
{
    QPointer<BlogDetailController> self(this);
    // The post's place in the timeline, taken just before the delete.
    auto position = std::make_shared<qsizetype>(-1);
    // The position is shared because one callback writes it and the other reads it; a copy in each
    // would leave the second at -1. A post absent from the timeline also gives -1, one in fifth
    // place gives 4.
    BlogPostActions::confirmDelete(
        sender,
        [position](const BlogModel::Ptr &post) {
            *position = UniqueBlogModel::shareInstance()->blogs.indexOf(post);
            return true;
        },
        [self, position](const BlogModel::Ptr &post) {
            if (!self)
                return;
            // Taken before the pop, which may destroy the controller; nothing after the pop
            // touches self.
            BlogDetailControllerDelegate *listener = self->m_delegate.get();
            if (self->navigationController())
                self->navigationController()->popViewControllerAnimated(true);
            if (listener) {
                listener->didDeleteBlogAtIndex(*position);
                listener->didDeleteBlog(post);
            }
        },
        nullptr);
}

void BlogDetailController::informBlog(Button *sender)
{
    BlogPostActions::inform(sender, nullptr, false);
}

RefreshHeaderView *BlogDetailController::header() const
{
    return m_header;
}

RefreshFooterView *BlogDetailController::footer() const
{
    return m_footer;
}
