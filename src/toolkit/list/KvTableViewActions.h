#pragma once

#include "platform/ui/table/KWTableViewActions.h"

#include <QHash>
#include <QPointer>

// The row actions of the list screens: rows whose cell class derives from CalculateHeightCell
// are as high as their measured content, and a kind's should-select block may refuse the
// selection of its rows.
//
// Measuring uses one kept cell per reuse identifier, filled with each row's data in turn:
// the cell puts its layout's frames back before every fill, so the answer is the one a
// fresh cell would give.
class KvTableViewActions : public KWTableViewActions
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(KvTableViewActions)

public:
    explicit KvTableViewActions(QObject *target = nullptr, QObject *parent = nullptr);
    ~KvTableViewActions() override;

    // The measuring cell for a row's reuse identifier; none when the table can give no cell
    // under it.
    TableViewCell *prototypeCellForIndexPath(TableView *tableView, const IndexPath &indexPath);

    std::optional<double> heightForRow(TableView *tableView, const IndexPath &indexPath) override;
    std::optional<IndexPath> willSelectRow(TableView *tableView, const IndexPath &indexPath) override;

private:
    QPointer<TableView> m_prototypeTable;
    QHash<QString, QPointer<TableViewCell>> m_prototypes;
};
