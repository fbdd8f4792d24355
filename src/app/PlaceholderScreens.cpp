#include "app/PlaceholderScreens.h"

#include "core/hooks/PlaceholderRows.h"
#include "coursescreens/screens/CourseListController.h"

// One row a line, each a single statement:
//     PlaceholderRows::add(PlaceholderRows::Tab::Home, QStringLiteral("…"), [] { return …; });
void installPlaceholderRows()
{
    PlaceholderRows::clear();
    // ROWS BEGIN
    PlaceholderRows::add(PlaceholderRows::Tab::Home, QStringLiteral("待学课程"), [] { return new CourseListController; });
    // ROWS END
}
