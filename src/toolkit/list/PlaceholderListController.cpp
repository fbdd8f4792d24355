/*
 * Fills a table with the fixed rows of one tab and pushes a screen when a row is tapped. Each row
 * becomes a title object in the model, with a navigate action attached to that same object.
 */
#include "toolkit/list/PlaceholderListController.h"

#include "platform/controllers/NavigationController.h"
#include "platform/ui/table/KWMutableTableViewModel.h"
#include "platform/ui/table/KWTableViewActions.h"
#include "toolkit/list/KWTitleCellObject.h"

PlaceholderListController::PlaceholderListController(PlaceholderRows::Tab tab, QObject *parent)
    : EasyTableViewController(TableView::Style::Plain, parent)
    , m_tab(tab)
{
}

PlaceholderListController::~PlaceholderListController() = default;

void PlaceholderListController::setupParams()
{
    // The rows come from a fixed list, so there is nothing to refresh, page or load.
    setPullDownToRefresh(false);
    setPullUpToLoadMore(false);
    setAutoLoadData(false);
}

void PlaceholderListController::setupCorvelModel()
{
    EasyTableViewController::setupCorvelModel();
    for (const PlaceholderRow &row : PlaceholderRows::rows(m_tab)) {
        auto object = KWTitleCellObject::objectWithTitle(row.title);
        model()->addObject(object);
        // Copied, because the action runs long after this loop and its row reference have ended.
        const auto open = row.open;
        actions()->attachToObject(object.get()).navigateAction =
            [this, open](KWCellObject *, QObject *, const IndexPath &) {
                // A row with no open function, or one that answers null, pushes nothing.
                if (ViewController *screen = open ? open() : nullptr) {
                    if (m_hidesBottomBarOfOpenedScreens)
                        screen->setHidesBottomBarWhenPushed(true);
                    // Looked up at the tap, not at setup; without a navigation controller the new
                    // screen is given up.
                    if (NavigationController *navigation = navigationController())
                        navigation->pushViewController(screen, true);
                    else
                        screen->deleteLater();
                }
                return true;
            };
    }
}
