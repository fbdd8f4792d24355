/*
 * Sets up a one-section table for subclasses to fill. setupParams lets the base set its defaults
 * and then overrides three of them, setupCorvelModel gives the model its section and the table its
 * look, and viewDidLoad attaches the pulls. A pull leads to the subclass's loadData or
 * loadMoreData, and the subclass reports back through showRows once its rows have changed.
 */
#include "home/screens/HomeMessageListController.h"

#include "platform/ui/Image.h"
#include "platform/ui/table/KWMutableTableViewModel.h"
#include "platform/ui/table/ScrollViewRefresh.h"
#include "platform/ui/table/TableView.h"
#include "toolkit/list/KvTableViewActions.h"
#include "toolkit/list/TableViewHelper.h"
#include "toolkit/list/TableViewWillBeDeprecated.h"

#include <QPointer>

HomeMessageListController::HomeMessageListController(bool paged, QObject *parent)
    : EasyTableViewController(TableView::Style::Plain, parent)
    , m_paged(paged)
{
}

HomeMessageListController::~HomeMessageListController() = default;

void HomeMessageListController::setupParams()
{
    EasyTableViewController::setupParams();
    // The list installs its own header and footer.
    setPullDownToRefresh(false);
    // These follow the base call, which would otherwise overwrite them with its own defaults.
    setPullUpToLoadMore(false);
    setAutoLoadData(false);
}

void HomeMessageListController::setupCorvelModel()
{
    EasyTableViewController::setupCorvelModel();
    model()->addSectionWithTitle(QString());
    setActions(new KvTableViewActions(this));
    TableView *table = tableView();
    table->setSeparatorStyle(TableView::SeparatorStyle::None);
    table->setBackgroundColor(QColor(235, 235, 241));
    table->setAccessibilityLabel(title());
}

void HomeMessageListController::viewDidLoad()
{
    EasyTableViewController::viewDidLoad();
    TableView *table = tableView();
    // The callbacks hold a guarded pointer, so a pull delivered after the controller is gone does
    // nothing.
    const QPointer<HomeMessageListController> self(this);
    TableViewWillBeDeprecated::addHeaderWithCallback(table, [self] {
        if (self)
            self->loadData();
    });
    if (!m_paged)
        return;
    TableViewWillBeDeprecated::addFooterWithCallback(table, [self] {
        if (self)
            self->loadMoreData();
    });
    ScrollViewRefresh::setFooterHidden(table, true);
}

void HomeMessageListController::showRows(bool hasMore, const Image &emptyImage, const QString &emptyText)
{
    TableView *table = tableView();
    // An unpaged list never had a footer installed, so hasMore has no effect there.
    if (m_paged)
        ScrollViewRefresh::setFooterHidden(table, !hasMore);
    table->reloadData();
    // The hint shows over an empty list and goes once rows come.
    TableViewHelper::showIfNoDataWithImage(table, emptyImage, emptyText);
}
