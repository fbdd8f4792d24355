#pragma once

#include "platform/ui/table/KWCellClass.h"
#include "platform/ui/table/KWTableViewModelDelegate.h"

#include <QObject>

class KWCellObject;
class KWTableViewModel;

// Makes the cell of a row from its cell object: the cell class's reuse identifier (its name,
// and "." with the object's class name when the class asks for it), a waiting cell or a new
// one from the table's registration under it, else a new cell of the class in the object's
// style; then the cell's update step, when it has one, is given the object.
class KWCellFactory : public QObject, public KWTableViewModelDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(KWCellFactory)

public:
    explicit KWCellFactory(QObject *parent = nullptr);
    ~KWCellFactory() override;

    TableViewCell *tableViewModel(KWTableViewModel *model, TableView *tableView, const IndexPath &indexPath,
                                  KWCellObject *object) override;

    static TableViewCell *cellWithClass(const KWCellClass &cellClass, TableView *tableView, KWCellObject *object);
    static QString reuseIdentifier(const KWCellClass &cellClass, const KWCellObject *object);
    // The kit's height of a row: the cell class's answer when above 0, else the table's
    // row height.
    static double tableViewHeightForRow(TableView *tableView, const IndexPath &indexPath, KWTableViewModel *model);
};
