/*
 * Shows the posts held by UniqueBlogModel as table rows and keeps the two in step. Fetches go
 * through the store, and their callbacks then reload the table or insert rows; a deletion notice
 * takes out a post and its row together. Cells get blocks that capture their post, not its row,
 * and the actions are largely left to BlogPostActions. A new post runs from the composer through
 * sendNewBlog, an upload if it has pictures, and doSendNewBlog. Request callbacks hold the
 * controller through a QPointer and check it before touching it, since an answer can outlive the
 * screen.
 */
#include "blog/screens/ColleagueBlogController.h"

#include "blog/data/NestBlogModel.h"
#include "blog/data/UniqueBlogModel.h"
#include "blog/data/requests/NewMessageCountResInfo.h"
#include "blog/screens/BlogPostActions.h"
#include "blog/screens/BlogWriteCommentController.h"
#include "blog/screens/CellFooter.h"
#include "blog/screens/CellHeader.h"
#include "blog/screens/ColleagueBlogCell.h"
#include "blog/screens/MsgListController.h"
#include "blog/screens/NestBlogCell.h"
#include "blog/screens/NewBlogController.h"
#include "core/account/UserDetailResInfo.h"
#include "core/net/CommonErrorResInfo.h"
#include "core/session/UserModel.h"
#include "exam/data/BlogImageUploadBatch.h"
#include "platform/NotificationCenter.h"
#include "platform/VXProgressHUD.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextView.h"
#include "platform/ui/table/RefreshView.h"
#include "platform/ui/table/TableView.h"
#include "toolkit/alert/AlertViewBlock.h"
#include "toolkit/color/AppColor.h"
#include "toolkit/controller/NavigationControllerTvk.h"
#include "toolkit/controller/ViewControllerAutoBackBarItem.h"
#include "toolkit/controller/ViewControllerFloatApp.h"
#include "toolkit/list/TableViewHelper.h"
#include "toolkit/list/TableViewZBRefreshExtend.h"
#include "toolkit/photo/PhotoBrowserController.h"
#include "toolkit/view/BarButtonItemImage.h"
#include "toolkit/view/MultiImageView.h"
#include "toolkit/view/ViewFloatAtPoint.h"
#include "toolkit/widget/ViewBadge.h"

#include <QHash>
#include <QRegularExpression>

#include <memory>

namespace {

// Each identifier is registered in loadView and asked for in cellForRow; the two uses must match
// for a cell to be found.
const QString blogIdentifier = QStringLiteral("ColleagueBlogCell");
const QString nestIdentifier = QStringLiteral("NestBlogCell");

// A reference to the store's own list, not a copy: removing or clearing through it changes the
// store. A post's index here is its row in section 0.
QList<BlogModel::Ptr> &blogs()
{
    return UniqueBlogModel::shareInstance()->blogs;
}

} // namespace

ColleagueBlogController::ColleagueBlogController(QObject *parent)
    : ViewController(parent)
{
    setTitle(QStringLiteral("同事圈"));
}

ColleagueBlogController::~ColleagueBlogController()
{
    // The deletion observer captures a bare this, so it has to be gone before the object is.
    NotificationCenter::defaultCenter()->removeObserver(this);
    // The prototype is never added to a view, so no parent view deletes it.
    delete m_prototypeBlogCell;
    // The next timeline starts empty until its first page arrives.
    blogs().clear();
}

BarButtonItem *ColleagueBlogController::msg() const
{
    return m_msg;
}

NewBlogController *ColleagueBlogController::blogController() const
{
    return m_blogController;
}

RefreshHeaderView *ColleagueBlogController::header() const
{
    return m_header;
}

RefreshFooterView *ColleagueBlogController::footer() const
{
    return m_footer;
}

void ColleagueBlogController::loadView()
{
    // The table is the controller's whole view. The pointer is null until the view is loaded,
    // which is why code that a notice or an answer can reach tests it first.
    m_tableView = new TableView(QRectF(0, 0, BaseBlogCell::sceneWidth, 603));
    m_tableView->setAccessibilityLabel(QStringLiteral("同事圈"));
    m_tableView->setSeparatorStyle(TableView::SeparatorStyle::None);
    m_tableView->setEstimatedRowHeight(estimatedRowHeight);
    m_tableView->registerNib(TableView::nibOfClass<ColleagueBlogCell>(), blogIdentifier);
    m_tableView->registerNib(TableView::nibOfClass<NestBlogCell>(), nestIdentifier);
    setView(m_tableView);
}

void ColleagueBlogController::viewDidLoad()
{
    ViewController::viewDidLoad();
    // Made before the table gets its data source and delegate, because heightForRow answers 0
    // while there is no prototype.
    m_prototypeBlogCell = static_cast<ColleagueBlogCell *>(TableView::nibOfClass<ColleagueBlogCell>()());
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    // The bar items and refresh views keep these callbacks, so they capture a guarded pointer and
    // do nothing once the controller is destroyed.
    QPointer<ColleagueBlogController> self(this);
    BarButtonItem *compose = BarButtonItemImage::barItemWithImage(
        Image::named(QStringLiteral("icon_newBlogOff")), Image::named(QStringLiteral("icon_newBlogOn")), this,
        [self](Control *) {
            if (self)
                self->actionNewBlog();
        });
    compose->customView()->setAccessibilityLabel(QStringLiteral("发微博"));
    m_msg = BarButtonItemImage::barItemWithImage(Image::named(QStringLiteral("iocn_mail_01_off")),
                                                 Image::named(QStringLiteral("iocn_mail_01_on")), this, [self](Control *) {
                                                     if (self)
                                                         self->actionMessageList();
                                                 });
    m_msg->customView()->setAccessibilityLabel(QStringLiteral("消息"));
    navigationItem()->setRightBarButtonItems({compose, m_msg});
    m_header = TableViewZBRefreshExtend::addHeaderOnCallback(m_tableView, [self] {
        if (self)
            self->loadData();
    });
    m_footer = TableViewZBRefreshExtend::addFooterOnCallback(m_tableView, [self] {
        if (self)
            self->loadMoreData();
    });
    m_footer->endRefreshing();
    // Sets the footer's visibility from the store's current state, before the first page has been
    // asked for.
    setupFooterView();
    ViewControllerAutoBackBarItem::enableAutoBack(this);
    // The notice carries the post itself under "blog". A notice without one yields a null pointer,
    // which removeDeleted ignores.
    NotificationCenter::defaultCenter()->observe(this, UniqueBlogModel::BlogDeletedNotification,
                                                 [this](const Notification &notice) {
                                                     removeDeleted(notice.userInfo.value(QStringLiteral("blog"))
                                                                       .value<BlogModel::Ptr>());
                                                 });
    // The first page is asked for at once: beginning to refresh runs the header's callback,
    // which is the one load.
    m_header->beginRefreshing();
}

void ColleagueBlogController::viewDidAppear(bool animated)
{
    ViewController::viewDidAppear(animated);
    loadUnreadMessageCount();
    // The posts are shared objects that can change while another screen is in front, so the rows
    // are rebuilt on each appearance, not only after a fetch.
    m_tableView->reloadData();
}

void ColleagueBlogController::loadData()
{
    QPointer<ColleagueBlogController> self(this);
    UniqueBlogModel::shareInstance()->fetchLastestBlogList(
        [self](RequestOperation *, const ResponseObject &) {
            if (!self)
                return;
            TableViewHelper::resetNoDataHint(self->m_tableView);
            // The store already holds the new first page here. The footer is set after it, since
            // whether more posts exist may have changed with the answer.
            self->m_tableView->reloadData();
            self->setupFooterView();
            self->m_header->endRefreshing();
        },
        [self](RequestOperation *, const ErrorInfoPtr &error) {
            const QString message = BlogPostActions::messageOf(error);
            // Shown before the check on the controller: the message box does not depend on this
            // screen, while everything after it does.
            VXProgressHUD::showErrorNowWithStatus(message);
            if (!self)
                return;
            self->m_header->endRefreshing();
            // A timeline that has nothing to show says why, and stays so once the message box
            // has gone (an answer refused as too large, the service down), with a way to try
            // again besides pulling.
            const QPointer<ColleagueBlogController> retrying = self;
            TableViewHelper::showLoadFailure(self->m_tableView, message, [retrying] {
                if (retrying)
                    retrying->m_header->beginRefreshing();
            });
        });
}

void ColleagueBlogController::loadMoreData()
{
    QPointer<ColleagueBlogController> self(this);
    // Taken before the request goes out, because by the time the answer arrives the list has
    // changed. Null when the list is empty, which makes showPageAfter reload.
    const BlogModel::Ptr lastHeld = blogs().isEmpty() ? nullptr : blogs().last();
    UniqueBlogModel::shareInstance()->fetchMoreBlogList(
        [self, lastHeld](RequestOperation *, const ResponseObject &) {
            if (!self)
                return;
            self->showPageAfter(lastHeld);
            self->setupFooterView();
            self->m_footer->endRefreshing();
        },
        [self](RequestOperation *, const ErrorInfoPtr &error) {
            VXProgressHUD::showErrorNowWithStatus(BlogPostActions::messageOf(error));
            // The footer must stop on failure too, or it would keep showing a load in progress.
            // The rows already shown stay.
            if (self)
                self->m_footer->endRefreshing();
        });
}

void ColleagueBlogController::showPageAfter(const BlogModel::Ptr &lastHeld)
{
    // The rows shown keep the heights they were measured at, where a reload would measure every
    // post again for each page, paging to the end of a long timeline costing the square of its
    // posts. Unless the list is no longer the one the page followed (a first page came in
    // between, or the last post went): then it is shown anew.
    const int shown = m_tableView->numberOfRows(0);
    // The order of the tests matters: shown must be above 0 and within the list before
    // held.at(shown - 1) is read. The last test compares pointers, so a post fetched again as a
    // new object counts as a different list.
    const QList<BlogModel::Ptr> &held = blogs();
    if (!lastHeld || shown == 0 || held.size() < shown || held.at(shown - 1) != lastHeld) {
        m_tableView->reloadData();
        return;
    }
    // With 20 rows shown and 30 posts held, rows 20 to 29 are inserted and rows 0 to 19 are left
    // alone. If the page brought nothing, the table is not touched.
    QList<IndexPath> added;
    for (int row = shown; row < held.size(); ++row)
        added.append(IndexPath::forRow(row, 0));
    if (!added.isEmpty())
        m_tableView->insertRows(added, TableView::RowAnimation::None);
}

void ColleagueBlogController::setupFooterView()
{
    // Reads the store's flag at the moment of the call, so it has to be called again after each
    // fetch that can change it.
    if (m_footer)
        m_footer->setHidden(!UniqueBlogModel::shareInstance()->hasMoreBlog);
}

void ColleagueBlogController::loadUnreadMessageCount()
{
    QPointer<ColleagueBlogController> self(this);
    UniqueBlogModel::shareInstance()->getUnreadMessageCount(
        [self](RequestOperation *, const ResponseObject &response) {
            // An answer of another type gives null here and leaves the dot as it was. So does a
            // failed request, which has no callback.
            const auto counts = response.as<NewMessageCountResInfo>();
            if (!self || !self->m_msg || !counts)
                return;
            View *button = self->m_msg->customView();
            // Removed first in either case, so that a repeated answer does not stack dots and
            // counts of zero leave none.
            ViewBadge::removeBadge(button);
            if (counts->unreadAtMeMsgCount > 0 || counts->unreadCommentMsgCount > 0 || counts->unreadPraiseMsgCount > 0)
                ViewBadge::badgeAtPosition(button, 1);
        },
        nullptr);
}

int ColleagueBlogController::numberOfRows(TableView *, int)
{
    return int(blogs().size());
}

std::optional<double> ColleagueBlogController::heightForRow(TableView *, const IndexPath &indexPath)
{
    // value() gives null for a row past the end of the list, and such a row gets height 0 instead
    // of an invalid access.
    const BlogModel::Ptr post = blogs().value(indexPath.row);
    if (!post || !m_prototypeBlogCell)
        return 0.0;
    // Nested rows are measured as plain posts.
    return double(m_prototypeBlogCell->heightForData(*BlogCellModel::initWithBlog(*post, true)));
}

TableViewCell *ColleagueBlogController::cellForRow(TableView *table, const IndexPath &indexPath)
{
    const BlogModel::Ptr post = blogs().value(indexPath.row);
    // The post's runtime type picks the cell class. A null post fails the cast too, so it gets a
    // plain cell, which is returned without being configured.
    const bool nested = bool(std::dynamic_pointer_cast<NestBlogModel>(post));
    auto *cell = static_cast<BaseBlogCell *>(table->dequeueReusableCell(nested ? nestIdentifier : blogIdentifier, indexPath));
    if (post)
        configureCell(cell, post);
    return cell;
}

void ColleagueBlogController::didSelectRow(TableView *, const IndexPath &indexPath)
{
    BlogPostActions::showBlogDetail(this, blogs().value(indexPath.row), nullptr);
}

void ColleagueBlogController::updateBlogInfo(const BlogModel::Ptr &blog)
{
    // Writes into the shared post, not a copy, so an own post shows the picture address of the
    // current user's details in place of the one it came with. Without a user or details it stays
    // unchanged.
    const UserModel::Ptr user = UserModel::currentUser();
    if (user && user->userDetail)
        blog->headerUrl = user->userDetail->header_url.toString();
}

void ColleagueBlogController::configureCell(BaseBlogCell *cell, const BlogModel::Ptr &blog)
{
    // Has to come before the cell model is built, since that is made from the post and would
    // otherwise carry the old picture address.
    if (BlogPostActions::isOwnPost(*blog))
        updateBlogInfo(blog);
    cell->setCellModel(BlogCellModel::initWithBlog(*blog, true));
    QPointer<ColleagueBlogController> self(this);
    QPointer<BaseBlogCell> weakCell(cell);
    // Cells are reused, so the blocks are set anew for each post. They capture the post because a
    // row number would point at another post after an insertion or deletion above it.
    cell->cellHeader()->setReportBlock([self, blog](Button *more) {
        if (self)
            self->floatActionButton(more, blog);
    });
    // Only the author's id is needed to open the index, so this block does not keep the post
    // alive.
    const qint64 authorId = blog->authorId;
    cell->cellHeader()->setIndexBlock([self, authorId](Control *) {
        if (self)
            BlogPostActions::showBlogIndex(self, authorId);
    });
    // Praise and comment also need the cell, which the table owns; the guarded pointer keeps a
    // late tap from reaching a deleted one.
    cell->cellFooter()->setPraiseBlock([self, weakCell, blog](Button *) {
        if (self && weakCell)
            self->praiseBlog(blog, weakCell);
    });
    cell->cellFooter()->setCommentBlock([self, weakCell, blog](Button *) {
        if (self && weakCell)
            self->writeCommentBlog(blog, weakCell);
    });
    // Only ColleagueBlogCell has this image container, so for a nested row the cast gives null and
    // no picture block is set here.
    if (auto *plain = qobject_cast<ColleagueBlogCell *>(cell)) {
        // Copied for the block, so the index tapped refers to the pictures as they were when the
        // cell was configured.
        const QStringList pictures = blog->attachments;
        plain->vImageContainer()->setTapImageBlock([self, pictures](MultiImageView *, ImageView *, int index) {
            if (self)
                self->showPhotos(pictures, index);
        });
    }
}

BlogModel::Ptr ColleagueBlogController::postOfButton(const Button *button)
{
    return BlogPostActions::postOfButton(button);
}

void ColleagueBlogController::floatActionButton(Button *more, const BlogModel::Ptr &blog)
{
    QPointer<ColleagueBlogController> self(this);
    // Both callbacks receive the floating button, not the post. deleteBlog and informBlog pass it
    // on to BlogPostActions as the sender.
    BlogPostActions::floatActionButton(
        more, blog, this,
        [self](Button *button) {
            if (self)
                self->deleteBlog(button);
        },
        [self](Button *button) {
            if (self)
                self->informBlog(button);
        });
}

namespace {

// Handed to BlogPostActions as the test of whether a post is still in this timeline. It compares
// pointers, unlike removeDeleted, which goes by blogId.
bool timelineListsPost(const BlogModel::Ptr &post)
{
    return blogs().contains(post);
}

} // namespace

void ColleagueBlogController::deleteBlog(Button *sender)
{
    // The row is not taken out here; removeDeleted does that when the deletion notice arrives.
    BlogPostActions::confirmDelete(sender, timelineListsPost, {}, nullptr);
}

void ColleagueBlogController::informBlog(Button *sender)
{
    BlogPostActions::inform(sender, timelineListsPost, false);
}

void ColleagueBlogController::removeDeleted(const BlogModel::Ptr &gone)
{
    if (!gone)
        return;
    QList<BlogModel::Ptr> &list = blogs();
    for (qsizetype i = 0; i < list.size(); ++i) {
        // Compared by id because the notice may carry another object for the same post.
        if (list.at(i) && list.at(i)->blogId == gone->blogId) {
            // The list shrinks before the table is told, because numberOfRows reads it: with 5
            // posts and a match at index 2, the list holds 4 when row 2 is deleted. The return
            // then ends a loop whose list has just changed.
            list.removeAt(i);
            if (m_tableView)
                m_tableView->deleteRows({IndexPath::forRow(int(i), 0)}, TableView::RowAnimation::Automatic);
            return;
        }
    }
}

void ColleagueBlogController::praiseBlog(const BlogModel::Ptr &blog, BaseBlogCell *cell)
{
    BlogPostActions::praise(blog, cell->cellFooter());
}

void ColleagueBlogController::writeCommentBlog(const BlogModel::Ptr &blog, BaseBlogCell *cell)
{
    BlogPostActions::openWriter(this, this, blog, nullptr, cell);
}

void ColleagueBlogController::writeCommentController(WriteCommentController *writer, const QString &comment)
{
    // The cast gives null for a writer of another class; for that case the lines below reset the
    // send button here.
    BlogPostActions::sendComment(qobject_cast<BlogWriteCommentController *>(writer), comment,
                                 BlogPostActions::CommentText::TrimmedAndLimited);
    if (!qobject_cast<BlogWriteCommentController *>(writer))
        writer->resetSendButton();
}

// The timeline does nothing when the writer asks for someone to mention.
void ColleagueBlogController::writeCommentControllerAtSomeone(WriteCommentController *) {}

void ColleagueBlogController::showPhotos(const QStringList &addresses, int selectedIndex)
{
    BlogPostActions::showPhotos(this, addresses, selectedIndex);
}

void ColleagueBlogController::actionNewBlog()
{
    auto *composer = NewBlogController::loadFromSB();
    composer->setDelegate(this);
    // A guarded pointer that does not own the composer. The failure paths use it to reach the send
    // button, and it turns null once the composer is destroyed.
    m_blogController = composer;
    ViewControllerTransitionPresent::kv_presentViewController(this, embedInNavi(composer), true);
}

void ColleagueBlogController::actionMessageList()
{
    // The dot goes at once; the centre zeroes the counts of the tabs it shows.
    if (m_msg)
        ViewBadge::removeBadge(m_msg->customView());
    if (navigationController())
        navigationController()->pushViewController(new MsgListController, true);
}

void ColleagueBlogController::cancelBlog()
{
    ViewControllerTransitionPresent::kv_dismissViewControllerAnimated(this, true);
}

void ColleagueBlogController::uploadFailed(const QString &message)
{
    VXProgressHUD::showErrorNowWithStatus(message);
    // The composer is left open with its text, and resetting the button lets the user send again.
    if (m_blogController)
        m_blogController->resetSendButton();
}

void ColleagueBlogController::sendNewBlog(const QVariantMap &handOver)
{
    // A clear mask that blocks touches while the post goes out; other boxes keep theirs.
    const VXProgressHUD::MaskType previousMask = VXProgressHUD::maskType();
    // The mask is a global setting, so it is changed only around the show call and put back at
    // once.
    VXProgressHUD::setMaskType(VXProgressHUD::MaskType::Clear);
    VXProgressHUD::show(QStringLiteral("提交中"));
    VXProgressHUD::setMaskType(previousMask);
    auto post = BlogModel::create();
    post->content = handOver.value(NewBlogDelegate::BlogContent).toString().trimmed();
    for (const QVariant &entry : handOver.value(NewBlogDelegate::BlogReceivers).toList()) {
        // Entries that do not hold a Receiver are skipped, and the post goes out without them.
        if (auto receiver = std::dynamic_pointer_cast<Receiver>(entry.value<ModelPtr>()))
            post->receivers.append(receiver);
    }
    const QVariantList images = handOver.value(NewBlogDelegate::BlogImages).toList();
    // With no pictures there is nothing to wait for, so the post is published directly.
    if (images.isEmpty()) {
        doSendNewBlog(post);
        return;
    }
    // Numbers this upload. If the first send takes 1 and a later one takes 2, the first's wanted
    // callback compares 1 with 2 and returns false, so its answers no longer count.
    const quint64 generation = ++m_sendGeneration;
    QPointer<ColleagueBlogController> self(this);
    QList<QImage> pictures;
    for (const QVariant &image : images)
        pictures.append(image.value<QImage>());
    BlogImageUploadBatch::Callbacks callbacks;
    callbacks.wanted = [self, generation] { return self && generation == self->m_sendGeneration; };
    // The block shares ownership of the post, which keeps it alive during the upload. The picture
    // paths are set before publishing; if the controller has gone meanwhile, the post is not
    // published.
    callbacks.done = [self, post](const QStringList &paths) {
        post->attachments = paths;
        if (self)
            self->doSendNewBlog(post);
    };
    callbacks.failed = [self](const QString &message) {
        if (self)
            self->uploadFailed(message);
    };
    // An answer that names no picture of this send cannot be put in order: the send fails.
    BlogImageUploadBatch::start(pictures, BlogImageUploadBatch::StrayAnswer::Fail, std::move(callbacks));
}

void ColleagueBlogController::doSendNewBlog(const BlogModel::Ptr &blog)
{
    QPointer<ColleagueBlogController> self(this);
    UniqueBlogModel::shareInstance()->publishBlog(
        blog,
        [self](RequestOperation *, const ResponseObject &) {
            // Success is announced even if the screen has gone, since the post went out all the
            // same.
            VXProgressHUD::showSuccessWithStatus(QStringLiteral("发送成功"));
            if (!self)
                return;
            ViewControllerTransitionPresent::kv_dismissViewControllerAnimated(self, true);
            if (self->m_tableView) {
                // Only the table is told here, so the store must already hold the new post at
                // index 0: numberOfRows has to count one more than before for the insertion to
                // match.
                self->m_tableView->insertRows({IndexPath::forRow(0, 0)}, TableView::RowAnimation::Automatic);
                // The author sees the post just sent, wherever the timeline was paged to.
                self->m_tableView->scrollToRow(IndexPath::forRow(0, 0), TableView::ScrollPosition::Top, false);
            }
        },
        [self](RequestOperation *, const ErrorInfoPtr &error) {
            // The composer is dismissed only on success, so here it may still be open with the
            // text. Words named by the error are passed to it for clearing; with none, the text
            // stays as written. The send button is reset either way.
            if (self && self->m_blogController) {
                const QStringList words = BlogPostActions::wordsOf(error);
                if (!words.isEmpty())
                    self->m_blogController->clearContentWithKeywordArray(words);
                self->m_blogController->resetSendButton();
            }
            VXProgressHUD::showErrorNowWithStatus(BlogPostActions::messageOf(error));
        });
}
