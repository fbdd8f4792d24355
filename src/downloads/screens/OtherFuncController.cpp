/*
 * Shows a fixed grid of six functions and reports taps by position. viewDidLoad fills the list and
 * then attaches the grid to it, and the data source methods read from that list. The screen itself
 * opens nothing: the delegate gets the tapped index and decides.
 */
#include "downloads/screens/OtherFuncController.h"

#include "downloads/screens/AppModuleCell.h"
#include "downloads/screens/AppModuleGrid.h"
#include "platform/ui/table/CollectionView.h"

OtherFuncController::OtherFuncController(QObject *parent)
    : ViewController(parent)
{
}

void OtherFuncController::loadView()
{
    m_collectionView = AppModuleGrid::makeGrid("常用功能");
    setView(m_collectionView);
}

void OtherFuncController::viewDidLoad()
{
    ViewController::viewDidLoad();
    auto entry = [](const char *title, const char *icon) {
        return QVariantMap{{QStringLiteral("title"), QString::fromUtf8(title)}, {QStringLiteral("icon"), QString::fromUtf8(icon)}};
    };
    // The order is part of the contract with the delegate, which gets only the index: 0 is the
    // study reminder, 1 the course downloads, 5 the experience. Moving an entry changes what its
    // number means.
    m_arrayOfModules = {entry("学习提醒", "app_icon_study_plan"),       entry("课程下载", "app_icon_download_manager"),
                        entry("排行榜", "app_icon_list"),               entry("我的学分", "app_icon_my_credit"),
                        entry("历史成绩", "app_icon_previous_results"), entry("我的经验", "app_points_normal")};
    m_collectionView->setDataSource(this);
    m_collectionView->setDelegate(this);
    m_collectionView->reloadData();
}

// Depends on the list that viewDidLoad fills; before that the count passed on is 0.
double OtherFuncController::contentHeight() const
{
    return AppModuleGrid::heightFor(int(m_arrayOfModules.size()));
}

int OtherFuncController::numberOfItems(CollectionView *, int)
{
    return int(m_arrayOfModules.size());
}

CollectionViewCell *OtherFuncController::cellForItem(CollectionView *collectionView, const IndexPath &indexPath)
{
    auto *cell = static_cast<AppModuleCell *>(collectionView->dequeueReusableCell(AppModuleCell::identifier, indexPath));
    // An index past the end gives an invalid QVariant, and so an empty map.
    cell->showModule(m_arrayOfModules.value(indexPath.row).toMap());
    return cell;
}

void OtherFuncController::didSelectItem(CollectionView *collectionView, const IndexPath &indexPath)
{
    // The selection is cleared first, so the item is not left highlighted when the delegate moves
    // to another screen.
    collectionView->deselectItem(indexPath, false);
    if (m_delegate)
        m_delegate->otherFuncController(this, indexPath.row);
}
