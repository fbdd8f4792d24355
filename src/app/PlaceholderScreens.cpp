#include "app/PlaceholderScreens.h"

#include "app/PhotoPickerSampleController.h"
#include "app/TreeSampleController.h"
#include "core/hooks/PlaceholderRows.h"

// One row a line, each a single statement:
//     PlaceholderRows::add(PlaceholderRows::Tab::Home, QStringLiteral("…"), [] { return …; });
void installPlaceholderRows()
{
    PlaceholderRows::clear();
    // ROWS BEGIN
    PlaceholderRows::add(PlaceholderRows::Tab::Home, QStringLiteral("照片多选"), [] { return new PhotoPickerSampleController; });
    PlaceholderRows::add(PlaceholderRows::Tab::Home, QStringLiteral("树形列表"), [] { return new TreeSampleController; });
    // ROWS END
}
