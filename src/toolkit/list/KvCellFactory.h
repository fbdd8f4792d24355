#pragma once

#include "platform/ui/table/KWCellFactory.h"

#include <QHash>

#include <functional>

class QMetaObject;

// The cell factory of the list screens: after the kit has made and filled a cell, it runs
// the block the screen registered for the cell object's exact class (the place where a
// screen wires a cell's buttons to itself). A block registered for a base class does not
// apply to objects of its subclasses.
class KvCellFactory : public KWCellFactory
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(KvCellFactory)

public:
    using CellCreatedBlock = std::function<void(TableViewCell *cell, KWCellObject *object)>;

    explicit KvCellFactory(QObject *parent = nullptr);
    ~KvCellFactory() override;

    // Registering a class again replaces its block.
    void registObjClass(const QMetaObject *objectClass, CellCreatedBlock block);
    template<class T>
    void registObjClass(CellCreatedBlock block)
    {
        registObjClass(&T::staticMetaObject, std::move(block));
    }
    QHash<const QMetaObject *, CellCreatedBlock> cellToCallbackMap() const { return m_cellToCallbackMap; }

    TableViewCell *tableViewModel(KWTableViewModel *model, TableView *tableView, const IndexPath &indexPath,
                                  KWCellObject *object) override;

private:
    QHash<const QMetaObject *, CellCreatedBlock> m_cellToCallbackMap;
};
