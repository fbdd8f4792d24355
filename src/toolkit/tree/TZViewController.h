#pragma once

#include "platform/controllers/ViewController.h"
#include "toolkit/tree/TZTreeViewDataSource.h"
#include "toolkit/tree/TZTreeViewDelegate.h"

#include <QList>
#include <QPointer>

class TZTreeView;

// The base of the screens that show a tree: a tree view filling the view, fed from `data`
// (the top level) and each item's children. Subclasses load the data (loadData, before the
// tree exists: data at hand then shows with the first reload, data that comes later with the
// subclass's own reload), register their cells (registCell) and make the cells.
class TZViewController : public ViewController, public TZTreeViewDataSource, public TZTreeViewDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TZViewController)

public:
    explicit TZViewController(QObject *parent = nullptr);
    ~TZViewController() override;

    QList<TZItem> data() const { return m_data; }
    void setData(const QList<TZItem> &data) { m_data = data; }
    TZTreeView *treeView() const;
    // The item a full reload shows open; none by default.
    TZItem expanded() const { return m_expanded; }
    void setExpanded(const TZItem &item) { m_expanded = item; }

    // Subclasses provide both; the base raises MethodNotImplemented.
    virtual void loadData();
    virtual void registCell();

    qint64 numberOfChildrenOfItem(TZTreeView *treeView, const TZItem &item) override;
    TZItem child(TZTreeView *treeView, qint64 index, const TZItem &item) override;
    // No cell here; every subclass gives its own.
    TableViewCell *cellForItem(TZTreeView *treeView, const TZItem &item, const TZTreeNodeInfo::Ptr &info) override;

    // 36 for an item that can have children, 60 for a leaf.
    std::optional<double> heightForRowForItem(TZTreeView *treeView, const TZItem &item,
                                              const TZTreeNodeInfo::Ptr &info) override;
    // Three levels a step down.
    std::optional<int> indentationLevelForRowForItem(TZTreeView *treeView, const TZItem &item,
                                                     const TZTreeNodeInfo::Ptr &info) override;
    std::optional<bool> shouldItemBeExpandedAfterDataReload(TZTreeView *treeView, const TZItem &item,
                                                            qint64 treeDepthLevel) override;
    // Indented cells move their content to their level.
    void willDisplayCell(TZTreeView *treeView, TableViewCell *cell, const TZItem &item,
                         const TZTreeNodeInfo::Ptr &info) override;

protected:
    void viewDidLoad() override;
    void setupTreeview();

private:
    QList<TZItem> m_data;
    QPointer<TZTreeView> m_treeView;
    TZItem m_expanded;
};
