/*
 * Fills the album list from two library enumerations and covers the table with a notice when
 * access is refused or nothing is found. viewDidLoad starts both; their callbacks set the picker's
 * filter on each album, keep those that still hold assets in m_groups and reload the table as each
 * enumeration ends. m_enumerating counts the enumerations still open, so the notice of an empty
 * library waits for the last one. The rows are served straight from m_groups.
 */
#include "toolkit/picker/XPAssetsGroupViewController.h"

#include "platform/AccessibleViews.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/NavigationBar.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/StringTable.h"
#include "toolkit/picker/XPAssetsGroupViewCell.h"
#include "toolkit/picker/XPAssetsLibrary.h"
#include "toolkit/picker/XPAssetsPickerController.h"
#include "toolkit/picker/XPAssetsViewController.h"

namespace {

const QString groupCellIdentifier = QStringLiteral("Cell");

// A notice's text comes from the string table, the text being its own key.
Label *noticeLabel(const QString &key, const QFont &font, const QColor &colour, double width)
{
    const QString text = StringTable::localizedString(key);
    auto *label = new Label;
    label->setText(text);
    label->setFont(font);
    label->setTextColor(colour);
    label->setTextAlignment(Qt::AlignHCenter);
    label->setNumberOfLines(5);
    // Sized here because the callers work out the label's centre from its height.
    label->setFrame(QRectF(QPointF(0, 0), label->sizeThatFits(QSizeF(width, 0))));
    label->setAccessibilityLabel(text);
    return label;
}

} // namespace

XPAssetsGroupViewController::XPAssetsGroupViewController(QObject *parent)
    : TableViewController(TableView::Style::Plain, parent)
{
}

XPAssetsGroupViewController::~XPAssetsGroupViewController() = default;

XPAssetsLibrary *XPAssetsGroupViewController::assetsLibrary() const
{
    return XPAssetsLibrary::shared();
}

XPAssetsPickerController *XPAssetsGroupViewController::picker() const
{
    // Null when the navigation controller is not a picker; the callers then take the AllAssets
    // filter and still add the cancel button.
    return qobject_cast<XPAssetsPickerController *>(navigationController());
}

void XPAssetsGroupViewController::viewDidLoad()
{
    TableViewController::viewDidLoad();
    setTitle(QStringLiteral("照片"));
    TableView *table = tableView();
    table->setRowHeight(90);
    table->setSeparatorStyle(TableView::SeparatorStyle::None);
    // cellForRow dequeues by this identifier and casts to this class, so the two places must
    // change together.
    table->registerNib(TableView::nibOfClass<XPAssetsGroupViewCell>(), groupCellIdentifier);
    XPAssetsPickerController *owner = picker();
    if (!owner || owner->showsCancelButton()) {
        QPointer<XPAssetsGroupViewController> self(this);
        // The picker is looked up again at the tap, since the screen may have left it, or be gone,
        // by then.
        auto *cancel = new BarButtonItem(QStringLiteral("取消"), BarButtonItem::Style::Plain, this, [self](BarButtonItem *) {
            if (self && self->picker())
                self->picker()->cancel();
        });
        // The picker's way out: Escape cancels it as the button does.
        NavigationBar::markAsBack(cancel);
        navigationItem()->setRightBarButtonItem(cancel);
    }
    m_groups.clear();
    // The library serves requests in the order asked, so asking for the saved photos first puts
    // them at the top. Results come by posts to the main thread, so both requests are counted
    // before the first can end.
    enumerate(XPAssetsGroup::SavedPhotos);
    // Of these bits the library acts on Album alone; the others add no folders.
    enumerate(XPAssetsGroup::Library | XPAssetsGroup::Album | XPAssetsGroup::Event | XPAssetsGroup::Faces
              | XPAssetsGroup::PhotoStream);
}

void XPAssetsGroupViewController::enumerate(unsigned types)
{
    QPointer<XPAssetsGroupViewController> self(this);
    // Given back once per enumeration, either at the null group that ends it or in the failure
    // block.
    ++m_enumerating;
    assetsLibrary()->enumerateGroupsWithTypes(
        types, this,
        [self](const XPAssetsGroupPtr &group, bool *) {
            if (!self)
                return;
            if (!group) {
                // Only once every enumeration has ended: albums may still follow the saved photos.
                if (--self->m_enumerating == 0 && self->m_groups.isEmpty())
                    self->showNoPhotosNotice();
                // Done at each end, so the saved photos appear while the other albums are still
                // being read.
                self->tableView()->reloadData();
                return;
            }
            const XPAssetsPickerController *owner = self->picker();
            // The filter goes on before the count, which depends on it: an album of videos alone
            // counts 0 under AllPhotos and is left out.
            group->setAssetsFilter(owner ? owner->assetsFilter() : XPAssetsFilter::AllAssets);
            if (group->numberOfAssets() > 0)
                self->m_groups.append(group);
        },
        [self](const QString &) {
            if (!self)
                return;
            // A failed enumeration sends no null group, so the count drops here instead.
            --self->m_enumerating;
            self->showAccessNotice();
        });
}

void XPAssetsGroupViewController::viewDidAppear(bool animated)
{
    TableViewController::viewDidAppear(animated);
    tellNotice();
}

void XPAssetsGroupViewController::tellNotice()
{
    // A notice made before the screen is visible stays silent here and is told by viewDidAppear;
    // one made later is told at once. Coming back to the screen tells it again.
    View *notice = m_notice == Notice::None ? nullptr : tableView()->tableHeaderView();
    if (notice && notice->isVisible())
        AccessibleViews::announce(notice);
}

int XPAssetsGroupViewController::numberOfRows(TableView *, int section)
{
    return section == 0 ? int(m_groups.size()) : 0;
}

TableViewCell *XPAssetsGroupViewController::cellForRow(TableView *table, const IndexPath &indexPath)
{
    auto *cell = qobject_cast<XPAssetsGroupViewCell *>(table->dequeueReusableCell(groupCellIdentifier, indexPath));
    if (cell)
        cell->bind(m_groups.value(indexPath.row));
    return cell;
}

void XPAssetsGroupViewController::didSelectRow(TableView *table, const IndexPath &indexPath)
{
    table->deselectRow(indexPath, true);
    // A row beyond the list gives a null group, which the check below turns into no action.
    const XPAssetsGroupPtr group = m_groups.value(indexPath.row);
    if (!group || !navigationController())
        return;
    navigationController()->pushViewController(new XPAssetsViewController(group), true);
}

void XPAssetsGroupViewController::showAccessNotice()
{
    // Either notice stays once shown; refusal wins over the empty library.
    if (m_notice == Notice::Access)
        return;
    // Set before tellNotice runs, which says nothing while this is None.
    m_notice = Notice::Access;
    setTitle(QString());
    TableView *table = tableView();
    auto *header = new View(QRectF(QPointF(0, 0), table->bounds().size()));
    const QColor colour(129, 136, 148);
    auto *lock = new ImageView(Image::named(QStringLiteral("XPAssetsPickerLocked")));
    lock->sizeToFit();
    // The parts are stacked downwards from the lock, so each must be placed before the next reads
    // its frame. With the lock's bottom at 200 and a title 40 tall, the title's centre is 200 + 20
    // + 20 = 240, its bottom 260, and the hint starts at 270.
    lock->setCenter(QPointF(header->bounds().center().x(), header->bounds().center().y() - 40));
    header->addSubview(lock);
    // A centred label of this width keeps 20 points free on each side.
    const double width = header->bounds().width() - 40;
    auto *title = noticeLabel(QStringLiteral("KestraneTavenor 没有权限访问您的相册"), Font::boldSystemFont(17), colour, width);
    title->setCenter(QPointF(lock->center().x(), lock->frame().bottom() + 20 + title->bounds().height() / 2));
    header->addSubview(title);
    auto *hint = noticeLabel(QStringLiteral("请到 设置 - 隐私 - 照片 里设置"), Font::systemFont(14), colour, width);
    hint->setCenter(QPointF(lock->center().x(), title->frame().bottom() + 10 + hint->bounds().height() / 2));
    header->addSubview(hint);
    // One message, read by its texts.
    AccessibleViews::markAsNotification(header);
    table->setTableHeaderView(header);
    table->setScrollEnabled(false);
    tellNotice();
}

void XPAssetsGroupViewController::showNoPhotosNotice()
{
    // Gives way to a notice already shown, so an empty result after a refusal changes nothing.
    if (m_notice != Notice::None)
        return;
    m_notice = Notice::NoPhotos;
    TableView *table = tableView();
    auto *header = new View(QRectF(QPointF(0, 0), table->bounds().size()));
    const QColor grey(153, 153, 153);
    const double width = header->bounds().width() - 40;
    const QPointF middle = header->bounds().center();
    auto *title = noticeLabel(QStringLiteral("No Photos or Videos"), Font::systemFont(26), grey, width);
    // The title ends 10 points above the middle and the message starts 10 below it. With the
    // middle at 240 and a title 30 tall, the title's centre is 240 - 10 - 15 = 215.
    title->setCenter(QPointF(middle.x(), middle.y() - 10 - title->bounds().height() / 2));
    header->addSubview(title);
    auto *message = noticeLabel(QStringLiteral("You can sync photos and videos onto your iPhone using iTunes."),
                                Font::systemFont(18), grey, width);
    message->setCenter(QPointF(middle.x(), middle.y() + 10 + message->bounds().height() / 2));
    header->addSubview(message);
    // One message, read by its texts.
    AccessibleViews::markAsNotification(header);
    table->setTableHeaderView(header);
    table->setScrollEnabled(false);
    tellNotice();
}
