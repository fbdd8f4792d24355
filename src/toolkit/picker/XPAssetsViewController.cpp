/*
 * Shows an album's assets in a multiple-selection grid and keeps the choice as index paths into
 * the sorted asset list, so that list must not change while something is chosen. The first
 * appearance reads and sorts the assets, reloads the grid and builds the confirm bar. Taps then go
 * through shouldSelectItem and the select or deselect callback, which update the choice, the
 * numbers on the cells and the button's title. Confirming turns the paths back into assets for the
 * picker. Thumbnails come from the shared loader, asked for by cells and, ahead of scrolling, by
 * prefetchAround.
 */
#include "toolkit/picker/XPAssetsViewController.h"

#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "platform/ui/table/CollectionView.h"
#include "platform/ui/table/CollectionViewFlowLayout.h"
#include "toolkit/color/AppColor.h"
#include "toolkit/controller/ViewControllerAutoBackBarItem.h"
#include "toolkit/picker/XPAssetsPickerController.h"
#include "toolkit/picker/XPAssetsViewCell.h"
#include "toolkit/picker/XPThumbnailLoader.h"

#include <algorithm>
#include <limits>

namespace {

const QString assetCellIdentifier = QStringLiteral("XPAssetsViewCell");
constexpr double barHeight = 44;

} // namespace

XPAssetsViewController::XPAssetsViewController(const XPAssetsGroupPtr &group, QObject *parent)
    : ViewController(parent)
    , m_group(group)
{
}

XPAssetsViewController::~XPAssetsViewController() = default;

CollectionView *XPAssetsViewController::collectionView() const
{
    return m_collectionView.data();
}

Button *XPAssetsViewController::confirmButton() const
{
    return m_confirmButton.data();
}

XPAssetsPickerController *XPAssetsViewController::picker() const
{
    return qobject_cast<XPAssetsPickerController *>(navigationController());
}

// Outside a picker's navigation stack there is no limit: the cast in picker() gives null and the
// largest qint64 stands in.
qint64 XPAssetsViewController::maximum() const
{
    const XPAssetsPickerController *owner = picker();
    return owner ? owner->maximumNumberOfSelection() : std::numeric_limits<qint64>::max();
}

void XPAssetsViewController::viewDidLoad()
{
    ViewController::viewDidLoad();
    View *root = view();
    root->setBackgroundColor(Qt::white);
    auto *layout = new CollectionViewFlowLayout;
    layout->setItemSize(QSizeF(XPThumbnailLoader::side, XPThumbnailLoader::side));
    layout->setSectionInset(QMarginsF(0, 9, 0, 0));
    layout->setMinimumInteritemSpacing(2);
    layout->setMinimumLineSpacing(2);
    // Room for the last line to scroll clear of the confirm bar.
    layout->setFooterReferenceSize(QSizeF(0, barHeight));
    auto *grid = new CollectionView(root->bounds(), layout);
    grid->setAutoresizingMask(View::FlexibleWidth | View::FlexibleHeight);
    grid->setBackgroundColor(Qt::white);
    grid->setAllowsMultipleSelection(true);
    grid->registerNib([] { return new XPAssetsViewCell; }, assetCellIdentifier);
    grid->setDataSource(this);
    grid->setDelegate(this);
    QPointer<XPAssetsViewController> self(this);
    ScrollView::Delegate scrolling;
    scrolling.didScroll = [self](ScrollView *) {
        if (self)
            self->prefetchAround();
    };
    // Named through ScrollView to set the scroll callbacks, which are separate from the collection
    // delegate set above. Each scroll callback renews the list of thumbnails to make ahead.
    grid->ScrollView::setDelegate(this, scrolling);
    root->addSubview(grid);
    m_collectionView = grid;
}

void XPAssetsViewController::viewWillAppear(bool animated)
{
    ViewController::viewWillAppear(animated);
    if (m_built)
        return;
    // Set once and not cleared, because this method runs again when the screen comes back. A
    // second pass would add another confirm bar and reload the assets under the paths held in
    // m_choice.
    m_built = true;
    setTitle(m_group ? m_group->name() : QString());
    loadAssets();
    ViewControllerAutoBackBarItem::enableAutoBack(this);
    buildConfirmBar();
}

void XPAssetsViewController::loadAssets()
{
    // m_choice is left alone here although its paths point into this list, so loading is right
    // only while nothing is chosen, as on the first appearance.
    m_assets.clear();
    if (m_group) {
        m_group->enumerateAssets([this](const XPAssetPtr &asset, int, bool *) { m_assets.append(asset); });
    }
    // Newest first; files of the same moment keep the folder's order.
    std::stable_sort(m_assets.begin(), m_assets.end(),
                     [](const XPAssetPtr &a, const XPAssetPtr &b) { return a->date() > b->date(); });
    // Must follow the sort: cells look up their asset by item number, so a grid filled earlier
    // would show the folder's order.
    m_collectionView->reloadData();
    prefetchAround();
}

void XPAssetsViewController::buildConfirmBar()
{
    View *root = view();
    const QRectF bounds = root->bounds();
    auto *bar = new View(QRectF(0, bounds.height() - barHeight, bounds.width(), barHeight));
    bar->setAutoresizingMask(View::FlexibleWidth | View::FlexibleTopMargin);
    bar->setBackgroundColor(Qt::transparent);
    auto *backing = new View(bar->bounds());
    // White at nine tenths in the colour itself, not faded as a view: a faded view is drawn
    // through an offscreen pass at every step the grid scrolls under it.
    backing->setBackgroundColor(QColor::fromRgbF(1, 1, 1, 0.9));
    backing->setAutoresizingMask(View::FlexibleWidth | View::FlexibleHeight);
    bar->addSubview(backing);
    auto *button = new Button(QRectF(210, 5, 100, 34));
    button->setBackgroundColor(AppColor::colorWithHexString(QStringLiteral("#289b62")));
    button->setCornerRadius(5);
    button->setClipsToBounds(true);
    button->titleLabel()->setFont(Font::systemFont(14));
    button->setTitleColor(Qt::white);
    // The handler holds a guarded pointer, so it does nothing if it is called after the controller
    // is gone.
    QPointer<XPAssetsViewController> self(this);
    button->addTarget(this, Control::TouchUpInside, [self](Control *) {
        if (self)
            self->finishPickingAssets();
    });
    bar->addSubview(button);
    m_confirmButton = button;
    // Comes after m_confirmButton is set, since updateConfirmTitle returns early without a button
    // and the title would stay empty until the first tap on a thumbnail.
    updateConfirmTitle();
    root->addSubview(bar);
    root->bringSubviewToFront(bar);
}

void XPAssetsViewController::updateConfirmTitle()
{
    if (!m_confirmButton)
        return;
    // With 3 chosen of a maximum of 9 the title begins "3/9". The same text is given to
    // accessibility, so both change together.
    const QString title = QStringLiteral("%1/%2 确认").arg(m_choice.size()).arg(maximum());
    m_confirmButton->setTitle(title);
    m_confirmButton->setAccessibilityLabel(title);
}

int XPAssetsViewController::numberOfItems(CollectionView *, int section)
{
    return section == 0 ? int(m_assets.size()) : 0;
}

CollectionViewCell *XPAssetsViewController::cellForItem(CollectionView *grid, const IndexPath &indexPath)
{
    auto *cell = qobject_cast<XPAssetsViewCell *>(grid->dequeueReusableCell(assetCellIdentifier, indexPath));
    // An item number outside the list gives a null asset here rather than a failed access, and the
    // cell is then returned unbound.
    const XPAssetPtr asset = m_assets.value(indexPath.item());
    if (!cell || !asset)
        return cell;
    XPThumbnailLoader *loader = XPThumbnailLoader::shared();
    // A reused cell no longer wants what it showed before.
    loader->withdraw(cell);
    // The number is the place in m_choice plus one: the second chosen has index 1 and shows 2. An
    // unchosen item has index -1 and gets 0, which is not drawn. This also gives the right number
    // to a cell that was off screen when the choice changed.
    cell->bind(asset, loader->cached(*asset), m_choice.indexOf(indexPath) + 1);
    if (cell->image().isNull()) {
        // Never decoded here: the cell is drawn blank and filled when its thumbnail is made,
        // if it still shows the same asset by then.
        QPointer<XPAssetsViewCell> target(cell);
        // The cell is passed as the context, which lets the withdraw call above find and drop this
        // request when the cell is reused. The asset comparison inside guards against filling a
        // cell that has since been bound to something else.
        loader->request(asset, cell, [target, asset](const QImage &thumbnail) {
            if (target && target->asset() == asset)
                target->setImage(thumbnail);
        });
    }
    return cell;
}

// Refuses a tap once the selected count reaches the maximum: with a maximum of 9, a count of 8
// lets it through and 9 does not. A maximum of 0 refuses every item.
std::optional<bool> XPAssetsViewController::shouldSelectItem(CollectionView *grid, const IndexPath &)
{
    // The maximum is never negative, so the count compares as the design's unsigned one.
    return quint64(grid->indexPathsForSelectedItems().size()) < quint64(maximum());
}

void XPAssetsViewController::didSelectItem(CollectionView *grid, const IndexPath &indexPath)
{
    // Appended before the number is set, so the new size is the item's own number: the third
    // choice gets 3.
    m_choice.append(indexPath);
    if (auto *cell = qobject_cast<XPAssetsViewCell *>(grid->cellForItem(indexPath)))
        cell->setIndex(m_choice.size());
    updateConfirmTitle();
}

void XPAssetsViewController::didDeselectItem(CollectionView *grid, const IndexPath &indexPath)
{
    const qsizetype position = m_choice.indexOf(indexPath);
    if (position >= 0) {
        m_choice.removeAt(position);
        // Closes the gap left by the removed item. With A, B, C, D chosen, dropping B (position 1)
        // gives C the number 2 and D the number 3, while A keeps 1. Items without a cell at the
        // moment are skipped and get their number in cellForItem.
        for (qsizetype later = position; later < m_choice.size(); ++later) {
            if (auto *cell = qobject_cast<XPAssetsViewCell *>(grid->cellForItem(m_choice.at(later))))
                cell->setIndex(later + 1);
        }
    }
    updateConfirmTitle();
}

void XPAssetsViewController::finishPickingAssets()
{
    QList<XPAssetPtr> chosen;
    for (const IndexPath &path : std::as_const(m_choice)) {
        const XPAssetPtr asset = m_assets.value(path.item());
        // Assets without any URL are left out, so the list handed over can be shorter than the
        // count on the button. The order of choice is kept, and an empty choice passes on an empty
        // list.
        if (asset && !asset->urls().isEmpty())
            chosen.append(asset);
    }
    if (XPAssetsPickerController *owner = picker())
        owner->finishPicking(chosen);
}

void XPAssetsViewController::prefetchAround()
{
    if (!m_collectionView || m_assets.isEmpty())
        return;
    const QList<IndexPath> visible = m_collectionView->indexPathsForVisibleItems();
    if (visible.isEmpty())
        return;
    // The ends of the list are taken as the lowest and highest visible items. With 20 to 31
    // visible, a screenful is 12, so the range runs from 8 to 55: one screenful above and two
    // below. With 40 assets it stops at 39.
    const int first = visible.first().item();
    const int last = visible.last().item();
    const int screenful = std::max(1, last - first + 1);
    const int from = std::max(0, first - screenful);
    const int to = std::min(int(m_assets.size()) - 1, last + 2 * screenful);
    QList<XPAssetPtr> ahead;
    // Nearest to the screen first: what lies below, then what lies above.
    for (int item = last + 1; item <= to; ++item)
        ahead.append(m_assets.at(item));
    for (int item = first - 1; item >= from; --item)
        ahead.append(m_assets.at(item));
    // Passed on even when empty, because the call also drops what an earlier scroll position asked
    // for.
    XPThumbnailLoader::shared()->prefetch(ahead);
}
