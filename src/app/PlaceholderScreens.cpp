#include "app/PlaceholderScreens.h"

#include "core/hooks/PlaceholderRows.h"

// One row a line, each a single statement:
//     PlaceholderRows::add(PlaceholderRows::Tab::Home, QStringLiteral("…"), [] { return …; });
void installPlaceholderRows()
{
    PlaceholderRows::clear();
    // ROWS BEGIN
    // ROWS END
}
