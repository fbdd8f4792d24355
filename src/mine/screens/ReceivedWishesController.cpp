/*
 * Lists the blessing history from MyBlessManager and opens WishUsersController for the row tapped.
 * The row index travels on the cell: didSelectRow stores it as the "wishRow" property and performs
 * the segue with the cell as sender, and the prepare callback reads it back and copies that
 * entry's date into the new screen. viewDidLoad registers the cell, the segue and the callback
 * before it loads the data, so they are in place when rows appear.
 */
#include "mine/screens/ReceivedWishesController.h"

#include "core/net/CommonErrorResInfo.h"
#include "mine/data/MyBlessManager.h"
#include "mine/screens/MineParts.h"
#include "mine/screens/WishCell.h"
#include "mine/screens/WishUsersController.h"
#include "platform/VXProgressHUD.h"
#include "platform/controllers/StoryboardSegue.h"
#include "platform/ui/Image.h"
#include "platform/ui/table/TableView.h"
#include "toolkit/list/TableViewHelper.h"

#include <QPointer>

namespace {

const QString kShowWishDetailSegue = QStringLiteral("ShowWishDetail");

} // namespace

ReceivedWishesController::ReceivedWishesController(QObject *parent)
    : TableViewController(TableView::Style::Plain, parent)
{
    setTitle(QStringLiteral("收到的祝福"));
    setHidesBottomBarWhenPushed(true);
}

ReceivedWishesController::~ReceivedWishesController() = default;

void ReceivedWishesController::viewDidLoad()
{
    TableViewController::viewDidLoad();
    TableView *table = tableView();
    table->setBackgroundColor(MineParts::tableBackground());
    table->setSeparatorStyle(TableViewCell::SeparatorStyle::None);
    table->setAccessibilityLabel(title());
    // cellForRow casts the dequeued cell to WishCell without a check, so this identifier must stay
    // registered for that class.
    table->registerNib(TableView::nibOfClass<WishCell>(), WishCell::kIdentifier);
    StoryboardSegue::registerSegue(this, kShowWishDetailSegue, [] { return WishUsersController::loadFromSB(); });
    QPointer<ReceivedWishesController> self(this);
    StoryboardSegue::setPrepareForSegue(this, [self](StoryboardSegue &segue, QObject *sender) {
        auto *senders = qobject_cast<WishUsersController *>(segue.destinationViewController());
        // Without a sender the row is -1, which the range check rejects; it also rejects an index
        // past the end of a list that has since become shorter. In both cases birthday is left
        // alone. A sender must carry the property, since an unset one reads as 0, the first row.
        const int row = sender ? sender->property("wishRow").toInt() : -1;
        if (self && senders && row >= 0 && row < self->m_historyArray.size())
            senders->birthday = self->m_historyArray.at(row)->date;
    });
    loadData();
    ViewControllerAutoBackBarItem::enableAutoBack(this);
}

void ReceivedWishesController::loadData()
{
    QPointer<ReceivedWishesController> self(this);
    MyBlessManager::getMyBlessHistoryOnSuccess(
        [self](RequestOperation *, const QList<BlessHistoryModel::Ptr> &history) {
            if (!self)
                return;
            self->m_historyArray = history;
            // Null entries are removed before the reload, because cellForRow and the prepare
            // callback dereference entries unchecked; A, null, B becomes two rows.
            self->m_historyArray.removeAll(BlessHistoryModel::Ptr());
            self->tableView()->reloadData();
            TableViewHelper::showIfNoDataWithImage(self->tableView(), Image::named(QStringLiteral("icon_no_blessing")),
                                                   QStringLiteral("暂时还没有收到生日祝福哦"));
        },
        [](RequestOperation *, const ErrorInfoPtr &error) {
            // The error info may be null; an empty message is passed then. The rows already shown
            // stay.
            VXProgressHUD::showErrorNowWithStatus(error ? error->message : QString());
        });
}

int ReceivedWishesController::numberOfRows(TableView *, int)
{
    return int(m_historyArray.size());
}

TableViewCell *ReceivedWishesController::cellForRow(TableView *tableView, const IndexPath &indexPath)
{
    auto *cell = static_cast<WishCell *>(tableView->dequeueReusableCell(WishCell::kIdentifier, indexPath));
    // A row outside the list gets the cell back unconfigured; the check must precede the calls to
    // at, first and last.
    if (indexPath.row < 0 || indexPath.row >= m_historyArray.size())
        return cell;
    const BlessHistoryModel::Ptr &history = m_historyArray.at(indexPath.row);
    // The two flags mark the first and the last entry. For A, B, C they are true and false, false
    // and false, false and true; a single entry gets true for both.
    cell->configBorderCorner(history == m_historyArray.first(), history == m_historyArray.last());
    cell->setupcellWithBlessHistoryModel(*history);
    return cell;
}

std::optional<double> ReceivedWishesController::heightForRow(TableView *, const IndexPath &)
{
    return WishCell::rowHeight;
}

void ReceivedWishesController::didSelectRow(TableView *tableView, const IndexPath &indexPath)
{
    // The cell carries the index, so a path for which the table returns no cell opens nothing.
    TableViewCell *cell = tableView->cellForRow(indexPath);
    if (!cell)
        return;
    // Written at every tap, because cells are reused and may still hold the index of an earlier
    // row. It has to be set before the segue runs, as the prepare callback reads it.
    cell->setProperty("wishRow", indexPath.row);
    StoryboardSegue::performSegueWithIdentifier(this, kShowWishDetailSegue, cell);
}
