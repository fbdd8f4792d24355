/*
 * Drives a paged list of notices whose data, type and loading come from virtual methods, while
 * refreshing, row measuring, cell filling and the reply and detail paths are handled here. The
 * header runs loadData and the footer loadMoreData; a request made with pageBlock ends in
 * loadDataBlock, which redraws from msgList. A tap opens a chooser carrying the row number, and
 * its answer leads either to the post's detail or to a comment writer that reports back to this
 * controller. A deletion reported by the detail is passed up the parent chain.
 */
#include "blog/screens/BaseMsgController.h"

#include "blog/data/BlogMessageCellModel.h"
#include "blog/screens/BlogMessageCell.h"
#include "blog/screens/BlogPostActions.h"
#include "blog/screens/BlogWriteCommentController.h"
#include "blog/screens/CellHeader.h"
#include "blog/screens/MsgListController.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/Image.h"
#include "platform/ui/table/RefreshView.h"
#include "platform/ui/table/TableView.h"
#include "toolkit/dialog/ChooseViewController.h"
#include "toolkit/list/TableViewHelper.h"
#include "toolkit/list/TableViewWillBeDeprecated.h"

namespace {

const QString messageCellIdentifier = QStringLiteral("BlogMessageCell");

} // namespace

BaseMsgController::BaseMsgController(QObject *parent)
    : TableViewController(TableView::Style::Plain, parent)
{
}

BaseMsgController::~BaseMsgController()
{
    // Built in viewDidLoad and used only to measure, so it never enters the table; null if the
    // view never loaded, which delete accepts.
    delete m_prototypeMsgCell;
}

QList<BlogMessageModel::Ptr> &BaseMsgController::msgList()
{
    // Cleared on each call because the caller gets a writable reference: a notice appended through
    // it is gone at the next call.
    m_noMessages.clear();
    return m_noMessages;
}

void BaseMsgController::viewDidLoad()
{
    TableViewController::viewDidLoad();
    TableView *table = tableView();
    table->setSeparatorStyle(TableView::SeparatorStyle::None);
    table->setAccessibilityLabel(title());
    table->registerNib(TableView::nibOfClass<BlogMessageCell>(), messageCellIdentifier);
    m_prototypeMsgCell = static_cast<BlogMessageCell *>(TableView::nibOfClass<BlogMessageCell>()());
    QPointer<BaseMsgController> self(this);
    m_header = TableViewWillBeDeprecated::addHeaderWithCallback(table, [self] {
        if (self)
            self->loadData();
    });
    m_footer = TableViewWillBeDeprecated::addFooterWithCallback(table, [self] {
        if (self)
            self->loadMoreData();
    });
    m_footer->setHidden(true);
    // The first page is asked for as soon as the list's view loads.
    m_header->beginRefreshing();
}

BaseRequestInfo::SuccessBlock BaseMsgController::pageBlock()
{
    // The answer itself is ignored: loadDataBlock reads msgList, so the notices have to be stored
    // there before this block runs.
    QPointer<BaseMsgController> self(this);
    return [self](RequestOperation *, const ResponseObject &) {
        if (self)
            self->loadDataBlock();
    };
}

void BaseMsgController::loadDataBlock()
{
    if (m_footer)
        m_footer->setHidden(!hasMoreMsg());
    tableView()->reloadData();
    // The hint is taken off as well as put on, since a list that was empty may have rows after the
    // next load.
    if (msgList().isEmpty())
        TableViewHelper::showIfNoDataWithImage(tableView(), Image::named(QStringLiteral("icon_no_content")),
                                               QStringLiteral("暂时没有内容"));
    else
        TableViewHelper::resetNoDataHint(tableView());
}

BlogMessageModel::Ptr BaseMsgController::messageAt(int row)
{
    // value() gives a null pointer for a row outside the list, which is why callers test the
    // notice first.
    return msgList().value(row);
}

int BaseMsgController::numberOfRows(TableView *, int)
{
    return int(msgList().size());
}

std::optional<double> BaseMsgController::heightForRow(TableView *, const IndexPath &indexPath)
{
    const BlogMessageModel::Ptr notice = messageAt(indexPath.row);
    if (!notice || !m_prototypeMsgCell)
        return 0.0;
    return double(m_prototypeMsgCell->heightForData(*BlogMessageCellModel::initWithMessage(*notice, messageType())));
}

TableViewCell *BaseMsgController::cellForRow(TableView *table, const IndexPath &indexPath)
{
    auto *cell = static_cast<BlogMessageCell *>(table->dequeueReusableCell(messageCellIdentifier, indexPath));
    const BlogMessageModel::Ptr notice = messageAt(indexPath.row);
    if (!notice)
        return cell;
    cell->setMessageCellModel(BlogMessageCellModel::initWithMessage(*notice, messageType()));
    // A praise notice leads to who praised, other types to who commented; 0 stands for a missing
    // record. The id is copied into the block so a later tap doesn't depend on the row's position.
    qint64 actor = 0;
    if (messageType() == 1)
        actor = notice->praise ? notice->praise->likeUserId : 0;
    else
        actor = notice->comment ? notice->comment->commentAuthorId : 0;
    QPointer<BaseMsgController> self(this);
    cell->cellHeader()->setIndexBlock([self, actor](Control *) {
        if (self)
            BlogPostActions::showBlogIndex(self, actor);
    });
    return cell;
}

void BaseMsgController::didSelectRow(TableView *, const IndexPath &indexPath)
{
    offerChoices(indexPath.row);
}

void BaseMsgController::offerChoices(int row)
{
    auto *chooser = new ChooseViewController;
    chooser->setItems({QStringLiteral("回复"), QStringLiteral("查看微博")});
    // The chooser's index holds the row, not the choice: tapping row 3 and then the second item
    // comes back as controller->index() 3 with index 1.
    chooser->setIndex(row);
    chooser->setDelegate(this);
    chooser->maskOnViewController(navigationController() ? static_cast<ViewController *>(navigationController()) : this);
}

void BaseMsgController::openDetail(const BlogModel::Ptr &blog)
{
    BlogPostActions::showBlogDetail(this, blog, this);
}

void BaseMsgController::didSelectInChooseViewController(ChooseViewController *controller, qint64 index)
{
    const BlogMessageModel::Ptr notice = messageAt(int(controller->index()));
    if (!notice)
        return;
    if (index == 1)
        openDetail(notice->blog);
    else if (index == 0)
        writeCommentBlog(notice->blog, notice->comment);
}

void BaseMsgController::writeCommentBlog(const BlogModel::Ptr &blog, const CommentModel::Ptr &comment)
{
    if (blog)
        BlogPostActions::openWriter(this, this, blog, comment, nullptr);
}

void BaseMsgController::writeCommentController(WriteCommentController *writer, const QString &comment)
{
    auto *blogWriter = qobject_cast<BlogWriteCommentController *>(writer);
    // Only a blog writer can be passed to sendComment; another kind just gets its send button
    // back.
    if (!blogWriter) {
        writer->resetSendButton();
        return;
    }
    BlogPostActions::sendComment(blogWriter, comment, BlogPostActions::CommentText::AsTyped);
}

void BaseMsgController::didDeleteBlog(const BlogModel::Ptr &blog)
{
    // Goes to the nearest MsgListController above; with none in the chain this list is left as it
    // is.
    for (ViewController *up = parentViewController(); up; up = up->parentViewController()) {
        if (auto *centre = qobject_cast<MsgListController *>(up)) {
            centre->deleteMsgByBlog(blog);
            return;
        }
    }
}

RefreshHeaderView *BaseMsgController::header() const
{
    return m_header;
}

RefreshFooterView *BaseMsgController::footer() const
{
    return m_footer;
}
