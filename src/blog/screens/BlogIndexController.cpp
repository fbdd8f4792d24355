/*
 * Shows one colleague's blog page as a table whose header holds the profile and whose rows are
 * that person's posts. viewDidLoad builds the views and starts loadData, which replaces the list,
 * counts and signature; loadMoreData appends the next page after the last post's id. Row actions
 * go to BlogPostActions, and its callbacks adjust the local counts, while notifications bring in a
 * new avatar, a new signature or a deletion. Request and notification callbacks hold a QPointer
 * and test it, because the page can be closed before they run. The account id must be set before
 * the view loads.
 */
#include "blog/screens/BlogIndexController.h"

#include "blog/data/BlogCellModel.h"
#include "blog/data/BlogIndexManager.h"
#include "blog/data/BlogIndexModel.h"
#include "blog/data/HomeNotifications.h"
#include "blog/data/UniqueBlogModel.h"
#include "blog/screens/BlogPostActions.h"
#include "blog/screens/BlogWriteCommentController.h"
#include "blog/screens/CellFooter.h"
#include "blog/screens/CellHeader.h"
#include "blog/screens/ColleagueBlogCell.h"
#include "toolkit/view/MultiImageView.h"
#include "blog/screens/ProfileScreenHooks.h"
#include "toolkit/image/ImageViewLoading.h"
#include "core/account/UserDetailResInfo.h"
#include "core/session/UserModel.h"
#include "platform/controllers/NavigationBar.h"
#include "platform/AttributedString.h"
#include "platform/NotificationCenter.h"
#include "platform/VXProgressHUD.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/table/RefreshView.h"
#include "platform/ui/table/TableView.h"
#include "toolkit/color/AppColor.h"
#include "toolkit/controller/ViewControllerAutoBackBarItem.h"
#include "toolkit/list/TableViewZBRefreshExtend.h"
#include "toolkit/photo/PhotoBrowserInputs.h"
#include "toolkit/view/ViewRoundCorner.h"

#include <QImage>

namespace {

const QString indexBlogIdentifier = QStringLiteral("ColleagueBlogCell");
constexpr double indexHeaderHeight = 200;

} // namespace

BlogIndexController::BlogIndexController(QObject *parent)
    : ViewController(parent)
{
    setTitle(QStringLiteral("同事圈主页"));
}

BlogIndexController::~BlogIndexController()
{
    // The observers are registered under this object in observeUserPhotoNotfi. The prototype cell
    // is never added to a view, so no parent view deletes it and the page must.
    NotificationCenter::defaultCenter()->removeObserver(this);
    delete m_prototypeBlogCell;
}

bool BlogIndexController::isOwnPage() const
{
    // toLongLong gives 0 for an empty or non-numeric id, so such an id matches only when
    // currentUserId() is 0.
    return m_accountId.toLongLong() == BlogPostActions::currentUserId();
}

View *BlogIndexController::buildHeader()
{
    auto *header = new View(QRectF(0, 0, 375, indexHeaderHeight));
    header->setBackgroundColor(AppColor::colorWithHexString(QStringLiteral("#289b62")));
    auto *back = new Button(QRectF(5, 20, 50, 34));
    back->setTitle(QStringLiteral("返回"));
    back->setTitleColor(Qt::white);
    back->setAccessibilityLabel(QStringLiteral("返回"));
    NavigationBar::markAsBack(back);
    // The header's callbacks capture this guarded pointer instead of the raw one, so a callback
    // that outlives the page does nothing.
    QPointer<BlogIndexController> self(this);
    back->addTarget(this, Control::TouchUpInside, [self](Control *) {
        if (self)
            self->actionBack();
    });
    header->addSubview(back);
    m_ivPhoto = new ImageView(QRectF(152, 24, 70, 70));
    m_ivPhoto->setImage(Image::named(QStringLiteral("user_default_avatar2")));
    header->addSubview(m_ivPhoto);
    m_lblName = new Label(QRectF(0, 100, 375, 22));
    m_lblName->setFont(Font::boldSystemFont(16));
    m_lblName->setTextColor(Qt::white);
    m_lblName->setTextAlignment(Qt::AlignHCenter);
    header->addSubview(m_lblName);
    // A touch area without content of its own over the avatar and the name: it spans x 112 to 262
    // and y 24 to 122, while the avatar ends at y 94 and the name at y 122. Added after both, it
    // lies above them.
    auto *user = new Control(QRectF(112, 24, 150, 98));
    user->setAccessibilityLabel(QStringLiteral("个人资料"));
    user->addTarget(this, Control::TouchUpInside, [self](Control *) {
        if (self)
            self->actionUserDetail();
    });
    header->addSubview(user);
    m_lblLevel = new Label(QRectF(0, 123, 375, 18));
    m_lblLevel->setFont(Font::systemFont(12));
    m_lblLevel->setTextColor(Qt::white);
    m_lblLevel->setTextAlignment(Qt::AlignHCenter);
    header->addSubview(m_lblLevel);
    m_btnSign = new Button(QRectF(20, 143, 335, 24));
    m_btnSign->setAccessibilityLabel(QStringLiteral("个性签名"));
    // Stays disabled until loadData has an answer and isOwnPage() holds, so a colleague's
    // signature can't be edited.
    m_btnSign->setEnabled(false);
    m_btnSign->addTarget(this, Control::TouchUpInside, [self](Control *) {
        if (self)
            self->actionSign();
    });
    header->addSubview(m_btnSign);
    m_lblSign = new Label(QRectF(20, 143, 335, 24));
    m_lblSign->setFont(Font::systemFont(13));
    m_lblSign->setTextColor(Qt::white);
    m_lblSign->setTextAlignment(Qt::AlignHCenter);
    // The label covers the button's exact frame and is added later, so it has to let touches
    // through for actionSign to run.
    m_lblSign->setUserInteractionEnabled(false);
    header->addSubview(m_lblSign);
    auto *counts = new View(QRectF(0, 170, 375, 30));
    counts->setBackgroundColor(Qt::white);
    header->addSubview(counts);
    m_lblBlogInfo = new Label(QRectF(15, 0, 345, 30));
    m_lblBlogInfo->setFont(Font::systemFont(13));
    m_lblBlogInfo->setTextColor(AppColor::colorWithHexString(QStringLiteral("#3b3b3b")));
    counts->addSubview(m_lblBlogInfo);
    return header;
}

void BlogIndexController::loadView()
{
    m_tableView = new TableView(QRectF(0, 0, BaseBlogCell::sceneWidth, 667));
    m_tableView->setAccessibilityLabel(QStringLiteral("同事圈主页"));
    m_tableView->setSeparatorStyle(TableView::SeparatorStyle::None);
    // cellForRow dequeues with this same identifier and casts the result to BaseBlogCell, so the
    // registered class must derive from it.
    m_tableView->registerNib(TableView::nibOfClass<ColleagueBlogCell>(), indexBlogIdentifier);
    setView(m_tableView);
}

void BlogIndexController::viewDidLoad()
{
    ViewController::viewDidLoad();
    m_tableView->setBackgroundColor(QColor(235, 235, 241));
    m_tableView->setTableHeaderView(buildHeader());
    ViewRoundCorner::enableRoundCornerWithBorderColor(m_ivPhoto, QStringLiteral("#B6CACD"), 1.5);
    m_ivPhoto->setContentMode(View::ContentMode::ScaleAspectFill);
    // One cell kept off screen for measuring in heightForRow. It is made before the data source
    // and delegate are set, because heightForRow returns 0 without it.
    m_prototypeBlogCell = static_cast<ColleagueBlogCell *>(TableView::nibOfClass<ColleagueBlogCell>()());
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    QPointer<BlogIndexController> self(this);
    m_header = TableViewZBRefreshExtend::addHeaderOnCallback(m_tableView, [self] {
        if (self)
            self->loadData();
    });
    m_footer = TableViewZBRefreshExtend::addFooterOnCallback(m_tableView, [self] {
        if (self)
            self->loadMoreData();
    });
    // Hidden until a first answer tells whether more posts follow; setupFooterView then decides.
    m_footer->setHidden(true);
    ViewControllerAutoBackBarItem::enableAutoBack(this);
    loadData();
    observeUserPhotoNotfi();
}

void BlogIndexController::viewWillAppear(bool animated)
{
    ViewController::viewWillAppear(animated);
    // The page's header has its own back button, so the navigation bar is hidden while the page
    // shows and brought back in viewWillDisappear for the next screen.
    if (navigationController())
        navigationController()->setNavigationBarHidden(true, false);
}

void BlogIndexController::viewDidAppear(bool animated)
{
    ViewController::viewDidAppear(animated);
    // Counts changed on a detail page show on return.
    m_tableView->reloadData();
}

void BlogIndexController::viewWillDisappear(bool animated)
{
    ViewController::viewWillDisappear(animated);
    if (navigationController())
        navigationController()->setNavigationBarHidden(false, false);
}

void BlogIndexController::showSign()
{
    // An empty signature shows a prompt to edit on the user's own page and a fixed phrase on a
    // colleague's. m_sign itself stays empty, so actionSign passes no placeholder to the editor.
    if (!m_sign.isEmpty())
        m_lblSign->setText(m_sign);
    else
        m_lblSign->setText(isOwnPage() ? QStringLiteral("点击编辑签名") : QStringLiteral("这家伙很懒什么也没留下..."));
}

void BlogIndexController::setupFooterView()
{
    if (m_footer)
        m_footer->setHidden(!m_hasMoreData);
}

void BlogIndexController::loadData()
{
    QPointer<BlogIndexController> self(this);
    BlogIndexManager::shareInstance()->fetchBlogIndexInfo(
        m_accountId,
        [self](RequestOperation *, const std::shared_ptr<BlogIndexModel> &index) {
            if (!self)
                return;
            self->m_hasMoreData = BlogIndexManager::shareInstance()->hasMoreData;
            // A null index keeps the posts, counts and signature already held; the steps after
            // this block still run, so the refresh indicator ends and the footer is updated.
            if (index) {
                self->m_blogs = index->blogs;
                self->m_lblName->setText(index->person_name);
                self->m_lblLevel->setText(index->level_name);
                const QUrl avatar =
                    index->header_url.isEmpty() ? QUrl() : PhotoBrowserInputs::thumb154(index->header_url);
                ImageViewLoading::setImageWithURL(self->m_ivPhoto, avatar, QStringLiteral("user_default_avatar2"));
                self->m_sign = index->personal_signature;
                self->m_blogCount = index->blog_count;
                self->m_praiseCount = index->like_count;
            }
            self->showSign();
            self->m_btnSign->setEnabled(self->isOwnPage());
            self->refreshBlogInfo();
            self->m_tableView->reloadData();
            if (self->m_header)
                self->m_header->endRefreshing();
            self->setupFooterView();
        },
        [self](RequestOperation *, const ErrorInfoPtr &error) {
            // The error is shown even if the page is gone; only ending the refresh needs the page.
            // The posts already shown stay.
            VXProgressHUD::showErrorNowWithStatus(BlogPostActions::messageOf(error));
            if (self && self->m_header)
                self->m_header->endRefreshing();
        });
}

void BlogIndexController::loadMoreData()
{
    QPointer<BlogIndexController> self(this);
    // The id of the last held post marks where the next page continues; 0 is sent when the list is
    // empty or its last entry is null.
    const qint64 last = m_blogs.isEmpty() || !m_blogs.last() ? 0 : m_blogs.last()->blogId;
    BlogIndexManager::shareInstance()->fetchMoreUserBlog(
        m_accountId, last,
        [self](RequestOperation *, const QList<BlogModel::Ptr> &posts) {
            if (!self)
                return;
            self->m_hasMoreData = BlogIndexManager::shareInstance()->hasMoreData;
            self->m_blogs.append(posts);
            self->m_tableView->reloadData();
            self->setupFooterView();
            if (self->m_footer)
                self->m_footer->endRefreshing();
        },
        [self](RequestOperation *, const ErrorInfoPtr &error) {
            VXProgressHUD::showErrorNowWithStatus(BlogPostActions::messageOf(error));
            if (self && self->m_footer)
                self->m_footer->endRefreshing();
        });
}

void BlogIndexController::refreshBlogInfo()
{
    const QString posts = QString::number(m_blogCount);
    const QString praises = QString::number(m_praiseCount);
    const QString postsLabel = QStringLiteral("微博数：");
    const QString praisesLabel = QStringLiteral("获赞数：");
    AttributedString line(QStringLiteral("%1%2  %3%4").arg(postsLabel, posts, praisesLabel, praises));
    AttributedString::Attributes green;
    green.foregroundColor = AppColor::colorWithHexString(QStringLiteral("#289b62"));
    // Colours just the two numbers, by offset. With 12 posts and 5 praises, the first label has 4
    // characters, so the posts start at 4 with length 2, and the praises start at 4 + 2 + 2 + 4 =
    // 12 with length 1. The literal 2 in the sum is the pair of spaces in the format, so the
    // format and the sum must change together.
    line.addAttributes(postsLabel.size(), posts.size(), green);
    line.addAttributes(postsLabel.size() + posts.size() + 2 + praisesLabel.size(), praises.size(), green);
    m_lblBlogInfo->setAttributedText(line);
}

void BlogIndexController::observeUserPhotoNotfi()
{
    NotificationCenter *center = NotificationCenter::defaultCenter();
    QPointer<BlogIndexController> self(this);
    center->observe(this, QZNotiUserPhotoChanged, [self](const Notification &notice) {
        if (!self || !self->isOwnPage())
            return;
        const QVariant photo = notice.userInfo.value(QStringLiteral("photo"));
        // The photo may arrive as an Image or as a QImage; one that can't convert to Image is read
        // as a QImage and wrapped.
        const Image image = photo.canConvert<Image>() ? photo.value<Image>() : Image(photo.value<QImage>());
        self->m_ivPhoto->setImage(image);
    });
    center->observe(this, PersonalSignChangedNotification, [self](const Notification &notice) {
        if (!self || !self->isOwnPage())
            return;
        self->m_sign = notice.userInfo.value(QStringLiteral("sign")).toString();
        self->showSign();
    });
    center->observe(this, UniqueBlogModel::BlogDeletedNotification, [self](const Notification &notice) {
        if (!self)
            return;
        const auto gone = notice.userInfo.value(QStringLiteral("blog")).value<BlogModel::Ptr>();
        if (!gone)
            return;
        for (qsizetype i = 0; i < self->m_blogs.size(); ++i) {
            // Matched by blogId, so another object for the same post also counts, and null entries
            // are passed over.
            if (self->m_blogs.at(i) && self->m_blogs.at(i)->blogId == gone->blogId) {
                // The list shrinks before the table is told, because numberOfRows reads m_blogs
                // and has to agree with the deleted row. The scan then stops, since the indexes
                // after i have shifted.
                self->m_blogs.removeAt(i);
                self->m_tableView->deleteRows({IndexPath::forRow(int(i), 0)}, TableView::RowAnimation::Automatic);
                return;
            }
        }
    });
}

int BlogIndexController::numberOfRows(TableView *, int)
{
    return int(m_blogs.size());
}

std::optional<double> BlogIndexController::heightForRow(TableView *, const IndexPath &indexPath)
{
    // value() returns a null Ptr for a row outside the list, so a stale index path gives height 0
    // instead of an invalid access.
    const BlogModel::Ptr post = m_blogs.value(indexPath.row);
    if (!post || !m_prototypeBlogCell)
        return 0.0;
    return double(m_prototypeBlogCell->heightForData(*BlogCellModel::initWithBlog(*post)));
}

TableViewCell *BlogIndexController::cellForRow(TableView *table, const IndexPath &indexPath)
{
    auto *cell = static_cast<BaseBlogCell *>(table->dequeueReusableCell(indexBlogIdentifier, indexPath));
    if (const BlogModel::Ptr post = m_blogs.value(indexPath.row))
        configureCell(cell, post);
    return cell;
}

void BlogIndexController::didSelectRow(TableView *, const IndexPath &indexPath)
{
    if (const BlogModel::Ptr post = m_blogs.value(indexPath.row))
        showBlogDetail(post);
}

void BlogIndexController::showBlogDetail(const BlogModel::Ptr &blog)
{
    BlogPostActions::showBlogDetail(this, blog, nullptr);
}

void BlogIndexController::updateBlogInfo(const BlogModel::Ptr &blog)
{
    // Writes the account's current avatar address into the post object itself, so the change stays
    // with the post. Without a user or its details the post keeps its address.
    const UserModel::Ptr user = UserModel::currentUser();
    if (user && user->userDetail)
        blog->headerUrl = user->userDetail->header_url.toString();
}

void BlogIndexController::configureCell(BaseBlogCell *cell, const BlogModel::Ptr &blog)
{
    // Must come before initWithBlog, which builds the cell's model from the post's fields.
    if (BlogPostActions::isOwnPost(*blog))
        updateBlogInfo(blog);
    cell->setCellModel(BlogCellModel::initWithBlog(*blog, true));
    BlogPostActions::bindRow(this, cell, blog,
                             {[this](Button *button) { deleteBlog(button); },
                              [this](Button *button) { informBlog(button); },
                              [this](const BlogModel::Ptr &post, BaseBlogCell *row) { praiseBlog(post, row); },
                              [this](const BlogModel::Ptr &post, BaseBlogCell *row) { writeCommentBlog(post, row); }});
}

void BlogIndexController::praiseBlog(const BlogModel::Ptr &blog, BaseBlogCell *cell)
{
    QPointer<BlogIndexController> self(this);
    BlogPostActions::praise(blog, cell->cellFooter(), [self](bool added) {
        if (!self)
            return;
        // An added praise raises the page's total by 1 and a withdrawn one lowers it by 1, but not
        // below 0: a total of 0 stays 0 on a withdrawal.
        self->m_praiseCount = std::max<qint64>(0, self->m_praiseCount + (added ? 1 : -1));
        self->refreshBlogInfo();
    });
}

void BlogIndexController::writeCommentBlog(const BlogModel::Ptr &blog, BaseBlogCell *cell)
{
    BlogPostActions::openWriter(this, this, blog, nullptr, cell);
}

void BlogIndexController::writeCommentController(WriteCommentController *writer, const QString &comment)
{
    auto *blogWriter = qobject_cast<BlogWriteCommentController *>(writer);
    if (!blogWriter) {
        writer->resetSendButton();
        return;
    }
    BlogPostActions::sendComment(blogWriter, comment, BlogPostActions::CommentText::TrimmedAndLimited);
}

void BlogIndexController::deleteBlog(Button *sender)
{
    QPointer<BlogIndexController> self(this);
    // The first callback tells whether the post is still listed here. The second only adjusts the
    // totals, each held at 0 or above; the row itself goes when BlogDeletedNotification reaches
    // the observer set in observeUserPhotoNotfi. A failed delete leaves the totals alone.
    BlogPostActions::confirmDelete(
        sender,
        [self](const BlogModel::Ptr &post) { return self && self->m_blogs.contains(post); },
        [self](const BlogModel::Ptr &post) {
            if (!self)
                return;
            self->m_blogCount = std::max<qint64>(0, self->m_blogCount - 1);
            if (post->isLiked)
                self->m_praiseCount = std::max<qint64>(0, self->m_praiseCount - 1);
            self->refreshBlogInfo();
        },
        [](RequestOperation *, const ErrorInfoPtr &) {});
}

void BlogIndexController::informBlog(Button *sender)
{
    QPointer<BlogIndexController> self(this);
    BlogPostActions::inform(
        sender, [self](const BlogModel::Ptr &post) { return self && self->m_blogs.contains(post); }, false);
}

void BlogIndexController::actionBack()
{
    if (navigationController())
        navigationController()->popViewControllerAnimated(true);
}

void BlogIndexController::actionUserDetail()
{
    if (!navigationController())
        return;
    // The hook may be unset or may return null; in both cases nothing is pushed.
    const auto &open = ProfileScreenHooks::shared().userDetail;
    if (ViewController *profile = open ? open(m_accountId) : nullptr)
        navigationController()->pushViewController(profile, true);
}

void BlogIndexController::actionSign()
{
    if (!navigationController())
        return;
    // The editor starts from the raw signature; a changed one comes back through
    // PersonalSignChangedNotification.
    const auto &open = ProfileScreenHooks::shared().signEditor;
    if (ViewController *editor = open ? open(m_sign) : nullptr)
        navigationController()->pushViewController(editor, true);
}

RefreshFooterView *BlogIndexController::footer() const
{
    return m_footer;
}
