#pragma once

#include "platform/ui/table/KWCellObject.h"
#include "platform/ui/table/TableViewController.h"

#include <QPointer>
#include <QVariantList>

class KWMutableTableViewModel;
class KWTableViewActions;
class KvCellFactory;

// The base of the list screens: a table fed by a sectioned model whose cells come from a
// cell factory, row actions as the table's delegate (passing on to the screen whatever they
// do not handle), a pull-down header that calls easy_loadData and a load-more footer that
// calls easy_loadMoreData.
//
// Set-up, when the view loads: setupParams (the defaults: load more on, refresh on, no
// automatic load), setupCorvelModel (model, factory, actions; an override calls the base and
// then registers its cells and blocks, and may change the flags), then the wiring, the
// header and footer the flags ask for, and the first load when autoLoadData is on.
//
// Its table estimates rows it has not measured yet (see TableView::estimatedRowHeight), so a
// long list shows at once; a screen may set another estimate, or 0, in setupCorvelModel.
//
// Paging lives in each feature; the base offers a load generation so that a list can drop
// answers of a request that a newer first-page load has superseded.
class EasyTableViewController : public TableViewController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EasyTableViewController)

public:
    explicit EasyTableViewController(TableView::Style style = TableView::Style::Plain, QObject *parent = nullptr);
    ~EasyTableViewController() override;

    KWMutableTableViewModel *model() const;
    // The screen takes the objects it is given and releases the ones they replace.
    void setModel(KWMutableTableViewModel *model);
    KWTableViewActions *actions() const;
    void setActions(KWTableViewActions *actions);
    KvCellFactory *cellFactory() const;
    void setCellFactory(KvCellFactory *factory);

    bool pullDownToRefresh() const { return m_pullDownToRefresh; }
    // On installs the header (once the view is loaded); off hides it.
    void setPullDownToRefresh(bool pull);
    bool pullUpToLoadMore() const { return m_pullUpToLoadMore; }
    void setPullUpToLoadMore(bool pull);
    bool autoLoadData() const { return m_autoLoadData; }
    void setAutoLoadData(bool autoLoad) { m_autoLoadData = autoLoad; }

    void enableLoadData();
    void enableLoadMore();

    // The first page and the next one; empty here.
    virtual void easy_loadData();
    virtual void easy_loadMoreData();
    // Cell objects for model objects; none here.
    virtual QList<KWCellObjectPtr> cellObjFromModelObjecs(const QVariantList &objects);

    // A first-page load supersedes every load before it: it takes a new generation, and an
    // answer is used only while its generation is still current.
    quint64 beginFirstPageLoad() { return ++m_loadGeneration; }
    quint64 loadGeneration() const { return m_loadGeneration; }
    bool isCurrentLoad(quint64 generation) const { return generation == m_loadGeneration; }

protected:
    void viewDidLoad() override;
    virtual void setupParams();
    virtual void setupCorvelModel();

private:
    TableView *loadedTable() const;

    QPointer<KWMutableTableViewModel> m_model;
    QPointer<KWTableViewActions> m_actions;
    QPointer<KvCellFactory> m_cellFactory;
    bool m_pullDownToRefresh = false;
    bool m_pullUpToLoadMore = false;
    bool m_autoLoadData = false;
    quint64 m_loadGeneration = 0;
    // Whether viewDidLoad has given the table the model and the actions.
    bool m_wired = false;
};
