/*
 * Shows the colleague timeline as a plain table that loads further pages as its end comes on
 * screen. The posts live in the shared UniqueBlogModel: fetches fill it, a deletion notice removes
 * from it, and the table reads it afresh for each row, with a reload after each change. Rows are
 * measured by a prototype cell that is never shown, fed with the same model as the visible cell. A
 * single loading flag keeps the first page and the further ones from being fetched at the same
 * time.
 */
#include "blogrows/BlogRowsPreviewController.h"

#include "blog/data/UniqueBlogModel.h"
#include "blog/screens/ColleagueBlogCell.h"
#include "core/net/CommonErrorResInfo.h"
#include "platform/NotificationCenter.h"
#include "platform/VXProgressHUD.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/table/TableView.h"
#include "toolkit/photo/PhotoBrowserController.h"
#include "toolkit/view/MultiImageView.h"

namespace {

// The same identifier has to be used for registering and for dequeuing.
const QString blogCellIdentifier = QStringLiteral("ColleagueBlogCell");

} // namespace

BlogRowsPreviewController::BlogRowsPreviewController(QObject *parent)
    : ViewController(parent)
{
    setTitle(QStringLiteral("同事圈"));
}

BlogRowsPreviewController::~BlogRowsPreviewController()
{
    // The prototype is created without a parent and is never added to a view here, so it is
    // deleted by hand.
    delete m_prototype;
}

void BlogRowsPreviewController::loadView()
{
    m_tableView = new TableView(QRectF(0, 0, BaseBlogCell::sceneWidth, 600));
    m_tableView->setAccessibilityLabel(QStringLiteral("同事圈"));
    m_tableView->setSeparatorStyle(TableView::SeparatorStyle::None);
    // Rows far from the screen are measured on later turns, so a long timeline opens at once.
    m_tableView->setEstimatedRowHeight(BlogRowsPreviewController::estimatedRowHeight);
    m_tableView->registerNib(TableView::nibOfClass<ColleagueBlogCell>(), blogCellIdentifier);
    setView(m_tableView);
}

void BlogRowsPreviewController::viewDidLoad()
{
    ViewController::viewDidLoad();
    // nibOfClass() returns a factory, called here at once. The cell is made before the delegate is
    // set, because heightForRow() needs it and would answer 0 without it.
    m_prototype = static_cast<ColleagueBlogCell *>(TableView::nibOfClass<ColleagueBlogCell>()());
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    // A post can be deleted on another screen. It is matched by id, so the notice may carry a
    // different object for the same post, and a notice without a post is ignored.
    NotificationCenter::defaultCenter()->observe(this, UniqueBlogModel::BlogDeletedNotification,
                                                 [this](const Notification &notice) {
                                                     const auto gone = notice.userInfo.value(QStringLiteral("blog"))
                                                                           .value<BlogModel::Ptr>();
                                                     if (!gone)
                                                         return;
                                                     UniqueBlogModel::shareInstance()->blogs.removeIf(
                                                         [&gone](const BlogModel::Ptr &post) {
                                                             return post->blogId == gone->blogId;
                                                         });
                                                     m_tableView->reloadData();
                                                 });
    loadFirstPage();
}

void BlogRowsPreviewController::loadFirstPage()
{
    // Raised before the request starts, so a last row shown meanwhile cannot start a further page.
    m_loading = true;
    // The answer may come after the controller has been deleted. The QPointer is null by then, and
    // the callbacks check it before touching any member.
    QPointer<BlogRowsPreviewController> self(this);
    UniqueBlogModel::shareInstance()->fetchLastestBlogList(
        [self](RequestOperation *, const ResponseObject &) {
            if (!self)
                return;
            // Lowered before the reload, which may bring the last row on screen and so ask for the
            // next page.
            self->m_loading = false;
            self->m_tableView->reloadData();
        },
        [self](RequestOperation *, const ErrorInfoPtr &error) {
            if (self)
                self->m_loading = false;
            // The error is shown even when the controller is gone; only the flag needs it alive.
            VXProgressHUD::showErrorWithStatus(error->message);
        });
}

// Does nothing while a load is running or when the store has no more posts, so it may be called as
// often as the last row appears. A failed load lowers the flag too, so showing that row again
// makes a new attempt.
void BlogRowsPreviewController::loadFurtherPage()
{
    UniqueBlogModel *store = UniqueBlogModel::shareInstance();
    if (m_loading || !store->hasMoreBlog)
        return;
    m_loading = true;
    QPointer<BlogRowsPreviewController> self(this);
    store->fetchMoreBlogList(
        [self](RequestOperation *, const ResponseObject &) {
            if (!self)
                return;
            self->m_loading = false;
            self->m_tableView->reloadData();
        },
        [self](RequestOperation *, const ErrorInfoPtr &error) {
            if (self)
                self->m_loading = false;
            VXProgressHUD::showErrorWithStatus(error->message);
        });
}

int BlogRowsPreviewController::numberOfRows(TableView *, int)
{
    return int(UniqueBlogModel::shareInstance()->blogs.size());
}

TableViewCell *BlogRowsPreviewController::cellForRow(TableView *tableView, const IndexPath &indexPath)
{
    auto *cell = static_cast<ColleagueBlogCell *>(tableView->dequeueReusableCell(blogCellIdentifier, indexPath));
    // value() gives a null pointer for a row beyond the list instead of failing, and the cell is
    // then returned without a new model.
    const BlogModel::Ptr post = UniqueBlogModel::shareInstance()->blogs.value(indexPath.row);
    if (!post)
        return cell;
    // heightForRow() builds its model with the same arguments. If the two differed, rows would be
    // measured for other content than they show.
    cell->setCellModel(BlogCellModel::initWithBlog(*post, true));
    const QStringList pictures = post->attachments;
    QPointer<BlogRowsPreviewController> self(this);
    // The block keeps its own copy of the addresses, so it stays right if the store changes later.
    // It does nothing once the controller is gone or outside a navigation controller.
    cell->vImageContainer()->setTapImageBlock([self, pictures](MultiImageView *, ImageView *, int index) {
        if (!self || !self->navigationController())
            return;
        // The entries keep the order of the attachments, so the tapped index picks the same
        // picture in the browser.
        QVariantList entries;
        for (const QString &address : pictures)
            entries.append(QUrl(address));
        auto *browser = PhotoBrowserController::browserWithPhotos(entries);
        browser->setCurrentPhotoIndex(index);
        self->navigationController()->pushViewController(browser, true);
    });
    return cell;
}

// Measures with the prototype, so a row needs no cell of its own to get its height. A row without
// a post gets 0.
std::optional<double> BlogRowsPreviewController::heightForRow(TableView *, const IndexPath &indexPath)
{
    const BlogModel::Ptr post = UniqueBlogModel::shareInstance()->blogs.value(indexPath.row);
    if (!post || !m_prototype)
        return 0.0;
    return double(m_prototype->heightForData(*BlogCellModel::initWithBlog(*post, true)));
}

void BlogRowsPreviewController::willDisplayCell(TableView *, TableViewCell *, const IndexPath &indexPath)
{
    // With 20 posts, row 19 starts the next page (19 + 1 >= 20) and row 18 does not.
    if (indexPath.row + 1 >= numberOfRows(m_tableView, 0))
        loadFurtherPage();
}
