/*
 * Creates the hub's collection views and works out how tall they must be for a number of items.
 * makeGrid() and heightFor() rely on the same cell size and line gap.
 */
#include "downloads/screens/AppModuleGrid.h"

#include "downloads/screens/AppModuleCell.h"
#include "platform/ui/table/CollectionView.h"
#include "platform/ui/table/CollectionViewFlowLayout.h"
#include "toolkit/color/AppColor.h"

namespace AppModuleGrid {

CollectionView *makeGrid(const char *accessibleName)
{
    auto *layout = new CollectionViewFlowLayout;
    layout->setItemSize(QSizeF(AppModuleCell::itemWidth, AppModuleCell::itemHeight));
    layout->setMinimumInteritemSpacing(0);
    // heightFor() counts the same 0.5 between rows; change both together.
    layout->setMinimumLineSpacing(0.5);
    auto *grid = new CollectionView(QRectF(0, 0, 375, heightFor(3)), layout);
    grid->setBackgroundColor(AppColor::colorWithHexString(QStringLiteral("#e3e3e3")));
    grid->setAccessibilityLabel(QString::fromUtf8(accessibleName));
    grid->registerNib([] { return new AppModuleCell; }, AppModuleCell::identifier);
    return grid;
}

double heightFor(int items)
{
    // Rounds up to whole rows: 4 items give 6 / 3 = 2 rows and 2 * 96 + 0.5 = 192.5. No items give
    // 0 rows, where the check below avoids a negative gap.
    const int rows = (items + 2) / 3;
    return rows * AppModuleCell::itemHeight + (rows > 0 ? (rows - 1) * 0.5 : 0);
}

} // namespace AppModuleGrid
