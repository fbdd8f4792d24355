/*
 * Searches staff by the text of a field in the navigation bar and lists the answers. The return
 * key runs search(), which replaces m_staffs; the footer runs loadMore(), which appends to it, and
 * the table callbacks read that list. Each request remembers the generation it was sent under, so
 * results that arrive after a newer search are dropped. The view has to be loaded before either is
 * called, since viewDidLoad() makes the field and the footer.
 */
#include "blog/screens/ContactSearchController.h"

#include "blog/data/AddressBookManager.h"
#include "blog/screens/PersonnelCell.h"
#include "platform/NotificationCenter.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/TapGestureRecognizer.h"
#include "platform/ui/TextField.h"
#include "platform/ui/table/RefreshView.h"
#include "toolkit/color/AppColor.h"
#include "toolkit/controller/ViewControllerAutoBackBarItem.h"
#include "toolkit/list/TableViewZBRefreshExtend.h"
#include "toolkit/view/ViewResignResponder.h"
#include "toolkit/view/ViewTap.h"

namespace {

const QString searchCellIdentifier = QStringLiteral("PersonnelCell");

} // namespace

ContactSearchController::ContactSearchController(QObject *parent)
    : TableViewController(TableView::Style::Plain, parent)
{
}

ContactSearchController::~ContactSearchController()
{
    // The keyboard blocks capture this directly, so they must be unregistered before the object is
    // gone.
    NotificationCenter::defaultCenter()->removeObserver(this);
}

TextField *ContactSearchController::tfSearch()
{
    // Called for its side effect: loading the view runs viewDidLoad(), which makes the field.
    view();
    return m_tfSearch;
}

void ContactSearchController::viewDidLoad()
{
    TableViewController::viewDidLoad();
    ViewControllerAutoBackBarItem::enableAutoBack(this);
    m_tfSearch = new TextField(QRectF(0, 10, 272, 30));
    m_tfSearch->setPlaceholder(QStringLiteral("搜索联系人"));
    m_tfSearch->setAccessibilityLabel(QStringLiteral("搜索联系人"));
    m_tfSearch->setBackgroundColor(Qt::white);
    m_tfSearch->setBorderColor(AppColor::colorWithHexString(QStringLiteral("#e1e0de")));
    m_tfSearch->setBorderWidth(0.5);
    TextField::Delegate fieldDelegate;
    fieldDelegate.shouldReturn = [this](TextField *) {
        search();
        return true;
    };
    m_tfSearch->setDelegate(this, fieldDelegate);
    navigationItem()->setTitleView(m_tfSearch);
    tableView()->registerNib([] { return new PersonnelCell; }, searchCellIdentifier);
    tableView()->setSeparatorStyle(TableView::SeparatorStyle::None);
    tableView()->setAccessibilityLabel(QStringLiteral("搜索结果"));
    m_footer = TableViewZBRefreshExtend::addFooterOnCallback(tableView(), [this] { loadMore(); });
    // The footer starts idle and hidden, as there is nothing to continue from until a search has
    // answered.
    m_footer->endRefreshing();
    m_footer->setHidden(true);
    NotificationCenter *center = NotificationCenter::defaultCenter();
    center->observe(this, Keyboard::willShowNotification, [this](const Notification &) {
        // The recogniser is made when the keyboard first shows and then added and removed with it,
        // so it sits on the view only while the keyboard is up.
        if (!m_tapGes)
            m_tapGes = ViewTap::addTapGesWithTarget(view(), this, [this](GestureRecognizer *) {
                ViewResignResponder::hideKeyBoard(view());
            });
        else
            view()->addGestureRecognizer(m_tapGes);
    });
    center->observe(this, Keyboard::willHideNotification, [this](const Notification &) {
        if (m_tapGes)
            view()->removeGestureRecognizer(m_tapGes);
    });
    m_tfSearch->becomeFirstResponder();
}

void ContactSearchController::search()
{
    ViewResignResponder::hideKeyBoard(view());
    // Also outdates load-more requests sent under the earlier search. If search 1 answers after
    // search 2 has started, its 1 no longer equals m_generation and the page is ignored.
    const quint64 generation = ++m_generation;
    // The answer may come after the controller is destroyed; the guarded pointer is then null.
    QPointer<ContactSearchController> self(this);
    AddressBookManager::defaultManager()->searchStaffs(
        m_tfSearch->text(), std::nullopt,
        [self, generation](RequestOperation *, const QList<StaffModel::Ptr> &page) {
            if (!self || generation != self->m_generation)
                return;
            self->m_staffs = page;
            // Ten staff keep the footer visible, nine or none hide it.
            self->m_footer->setHidden(page.size() < fullPage);
            self->tableView()->reloadData();
        },
        [](RequestOperation *, const ErrorInfoPtr &) {});
}

void ContactSearchController::loadMore()
{
    ViewResignResponder::hideKeyBoard(view());
    std::optional<qint64> last;
    // The id of the last row marks where the next page starts. With no rows it stays unset, and
    // the request is the same as a first search.
    if (!m_staffs.isEmpty() && m_staffs.last())
        last = m_staffs.last()->staff_id;
    const quint64 generation = m_generation;
    QPointer<ContactSearchController> self(this);
    AddressBookManager::defaultManager()->searchStaffs(
        m_tfSearch->text(), last,
        [self, generation](RequestOperation *, const QList<StaffModel::Ptr> &page) {
            if (!self || generation != self->m_generation)
                return;
            QList<IndexPath> rows;
            for (const StaffModel::Ptr &staff : page) {
                // The row number is taken before the append: with 10 staff listed, a page of 3
                // gives rows 10, 11 and 12.
                rows.append(IndexPath::forRow(int(self->m_staffs.size()), 0));
                self->m_staffs.append(staff);
            }
            // Comes after the appends, because numberOfRows() must already count the new staff
            // when the table inserts their rows.
            self->tableView()->insertRows(rows, TableView::RowAnimation::Automatic);
            self->m_footer->endRefreshing();
            self->m_footer->setHidden(page.size() < fullPage);
        },
        [self](RequestOperation *, const ErrorInfoPtr &) {
            // A failure leaves the rows and the footer's visibility as they were and only ends the
            // loading state.
            if (self)
                self->m_footer->endRefreshing();
        });
}

int ContactSearchController::numberOfRows(TableView *, int)
{
    return int(m_staffs.size());
}

TableViewCell *ContactSearchController::cellForRow(TableView *table, const IndexPath &indexPath)
{
    auto *cell = static_cast<PersonnelCell *>(table->dequeueReusableCell(searchCellIdentifier, indexPath));
    // value() gives a null pointer for a row past the end, and the cell is then returned without
    // being filled.
    if (const StaffModel::Ptr staff = m_staffs.value(indexPath.row))
        cell->fillWithStaff(*staff, staff->staff_name, true);
    return cell;
}

std::optional<double> ContactSearchController::heightForRow(TableView *, const IndexPath &)
{
    return PersonnelCell::rowHeight();
}

void ContactSearchController::didSelectRow(TableView *, const IndexPath &indexPath)
{
    const StaffModel::Ptr staff = m_staffs.value(indexPath.row);
    // Nothing is reported when no delegate is set or the row has no staff.
    if (ContactSearchDelegate *target = delegate(); target && staff)
        target->contactSearchController(this, staff);
}

RefreshFooterView *ContactSearchController::footer() const
{
    return m_footer;
}
