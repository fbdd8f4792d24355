/*
 * Wires a table to a model, row actions and a cell factory once the view loads, and lets each be
 * replaced later. Setters called before the wiring only keep their object; afterwards the model
 * and actions setters also update the table. The refresh header and footer call back into the
 * virtual load methods, which subclasses fill in.
 */
#include "toolkit/list/EasyTableViewController.h"

#include "platform/ui/table/KWMutableTableViewModel.h"
#include "platform/ui/table/KWTableViewActions.h"
#include "platform/ui/table/ScrollViewRefresh.h"
#include "toolkit/list/KvCellFactory.h"
#include "toolkit/list/TableViewZBRefreshExtend.h"

EasyTableViewController::EasyTableViewController(TableView::Style style, QObject *parent)
    : TableViewController(style, parent)
{
}

EasyTableViewController::~EasyTableViewController()
{
    // The table goes after the objects it calls; let go of them first.
    if (TableView *table = loadedTable()) {
        table->setDataSource(nullptr);
        table->setDelegate(nullptr);
    }
}

KWMutableTableViewModel *EasyTableViewController::model() const
{
    return m_model;
}

KWTableViewActions *EasyTableViewController::actions() const
{
    return m_actions;
}

KvCellFactory *EasyTableViewController::cellFactory() const
{
    return m_cellFactory;
}

// Null until the view is loaded, which lets the setters and the destructor run without a table.
TableView *EasyTableViewController::loadedTable() const
{
    return qobject_cast<TableView *>(viewIfLoaded());
}

void EasyTableViewController::setModel(KWMutableTableViewModel *model)
{
    // Without this check, setting the same model again would schedule it for deletion while it is
    // still in use.
    if (model == m_model)
        return;
    // Only an object still parented to this screen is released; one that has been given another
    // parent is left alone. Deletion waits for the event loop, so a model may be replaced from
    // within its own call.
    if (m_model && m_model->parent() == this)
        m_model->deleteLater();
    m_model = model;
    if (model)
        model->setParent(this);
    if (TableView *table = loadedTable(); table && m_wired)
        table->setDataSource(model);
}

void EasyTableViewController::setActions(KWTableViewActions *actions)
{
    if (actions == m_actions)
        return;
    if (m_actions && m_actions->parent() == this)
        m_actions->deleteLater();
    m_actions = actions;
    if (actions) {
        actions->setParent(this);
        actions->forwardingTo(this);
    }
    // Without actions the screen itself becomes the delegate, so row events still have a receiver.
    if (TableView *table = loadedTable(); table && m_wired)
        table->setDelegate(actions ? static_cast<TableViewDelegate *>(actions) : this);
}

void EasyTableViewController::setCellFactory(KvCellFactory *factory)
{
    if (factory == m_cellFactory)
        return;
    if (m_cellFactory && m_cellFactory->parent() == this)
        m_cellFactory->deleteLater();
    m_cellFactory = factory;
    if (factory)
        factory->setParent(this);
    // The model asks its delegate for cells, so a new factory has to be passed on to the model;
    // the table's data source stays the same.
    if (m_model)
        m_model->setDelegate(factory);
}

void EasyTableViewController::setPullDownToRefresh(bool pull)
{
    m_pullDownToRefresh = pull;
    // Before the view exists the flag is only kept; viewDidLoad installs what it asks for.
    TableView *table = loadedTable();
    if (!table)
        return;
    if (pull)
        enableLoadData();
    else
        ScrollViewRefresh::setHeaderHidden(table, true);
}

void EasyTableViewController::setPullUpToLoadMore(bool pull)
{
    m_pullUpToLoadMore = pull;
    TableView *table = loadedTable();
    if (!table)
        return;
    if (pull)
        enableLoadMore();
    else
        ScrollViewRefresh::setFooterHidden(table, true);
}

void EasyTableViewController::enableLoadData()
{
    // The table keeps this callback, so it holds a guarded pointer and does nothing once the
    // screen is gone.
    const QPointer<EasyTableViewController> self(this);
    TableViewZBRefreshExtend::addHeaderOnCallback(tableView(), [self] {
        if (self)
            self->easy_loadData();
    });
}

void EasyTableViewController::enableLoadMore()
{
    const QPointer<EasyTableViewController> self(this);
    TableViewZBRefreshExtend::addFooterOnCallback(tableView(), [self] {
        if (self)
            self->easy_loadMoreData();
    });
}

void EasyTableViewController::easy_loadData()
{
}

void EasyTableViewController::easy_loadMoreData()
{
}

QList<KWCellObjectPtr> EasyTableViewController::cellObjFromModelObjecs(const QVariantList &)
{
    return {};
}

void EasyTableViewController::setupParams()
{
    setPullUpToLoadMore(true);
    setPullDownToRefresh(true);
    setAutoLoadData(false);
}

void EasyTableViewController::setupCorvelModel()
{
    // The factory comes first because the model takes it in its constructor.
    setCellFactory(new KvCellFactory);
    setModel(new KWMutableTableViewModel(m_cellFactory));
    setActions(new KWTableViewActions(this));
}

void EasyTableViewController::viewDidLoad()
{
    TableViewController::viewDidLoad();
    // Long lists come up at once: rows are measured as they near the screen.
    tableView()->setEstimatedRowHeight(TableViewCell::defaultHeight);
    // The defaults are set before setupCorvelModel so that an override of it can change the flags
    // and have its choice respected below.
    setupParams();
    setupCorvelModel();
    TableView *table = tableView();
    // From here on setModel and setActions reach the table directly; what was set earlier is
    // handed over in the next lines.
    m_wired = true;
    table->setDataSource(m_model);
    if (m_actions)
        m_actions->forwardingTo(this);
    table->setDelegate(m_actions ? static_cast<TableViewDelegate *>(m_actions.data()) : this);
    if (m_pullDownToRefresh)
        enableLoadData();
    if (m_pullUpToLoadMore)
        enableLoadMore();
    // Runs last, so a load that answers immediately finds the model, delegate and header in place.
    if (m_autoLoadData)
        easy_loadData();
}
