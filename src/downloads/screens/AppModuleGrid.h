#pragma once

class CollectionView;

// The grid both hub grids lay their items in: three to a row.
namespace AppModuleGrid {

CollectionView *makeGrid(const char *accessibleName);
double heightFor(int items);

} // namespace AppModuleGrid
