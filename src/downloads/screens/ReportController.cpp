/*
 * Shows a grid that holds one report item, or nothing when the current user may not open reports.
 * Each appearance rebuilds the item list, reloads the grid and then tells the holder, which can
 * read contentHeight to resize it. Taps leave through the delegate as a plain row index.
 */
#include "downloads/screens/ReportController.h"

#include "core/account/UserDetailResInfo.h"
#include "core/session/UserModel.h"
#include "downloads/screens/AppModuleCell.h"
#include "downloads/screens/AppModuleGrid.h"
#include "platform/ui/table/CollectionView.h"

ReportController::ReportController(QObject *parent)
    : ViewController(parent)
{
}

void ReportController::loadView()
{
    m_collectionView = AppModuleGrid::makeGrid("学习报表");
    setView(m_collectionView);
}

void ReportController::viewDidLoad()
{
    ViewController::viewDidLoad();
    // Items built before the view loaded are dropped here; the next loadDemoData brings them back.
    m_arrayOfModules.clear();
    m_collectionView->setDataSource(this);
    m_collectionView->setDelegate(this);
}

void ReportController::viewDidAppear(bool animated)
{
    ViewController::viewDidAppear(animated);
    loadDemoData();
}

void ReportController::loadDemoData()
{
    m_arrayOfModules.clear();
    const UserModel::Ptr user = UserModel::currentUser();
    // A missing user or missing details counts as no right, which leaves the list empty.
    if (user && user->userDetail && user->userDetail->mobile_rpt_usable) {
        m_arrayOfModules.append(QVariantMap{{QStringLiteral("title"), QStringLiteral("学习报表")},
                                            {QStringLiteral("icon"), QStringLiteral("app_icon_study_report")}});
    }
    if (m_collectionView)
        m_collectionView->reloadData();
    // Called last, so that contentHeight already reflects the new items when the holder asks for
    // it.
    if (m_itemsChanged)
        m_itemsChanged();
}

double ReportController::contentHeight() const
{
    return AppModuleGrid::heightFor(int(m_arrayOfModules.size()));
}

int ReportController::numberOfItems(CollectionView *, int)
{
    return int(m_arrayOfModules.size());
}

CollectionViewCell *ReportController::cellForItem(CollectionView *collectionView, const IndexPath &indexPath)
{
    // The cast is unchecked: the grid must supply an AppModuleCell for this identifier.
    auto *cell = static_cast<AppModuleCell *>(collectionView->dequeueReusableCell(AppModuleCell::identifier, indexPath));
    cell->showModule(m_arrayOfModules.value(indexPath.row).toMap());
    return cell;
}

void ReportController::didSelectItem(CollectionView *collectionView, const IndexPath &indexPath)
{
    collectionView->deselectItem(indexPath, false);
    if (m_delegate)
        m_delegate->reportController(this, indexPath.row);
}
