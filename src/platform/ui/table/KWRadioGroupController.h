#pragma once

#include "platform/ui/table/TableViewController.h"

#include <QPointer>

class KWRadioGroup;

// The choice list of a radio group: one row per option, made by the table-model kit from the
// option's cell object, with a check mark on the chosen one. Choosing changes the group's
// selection at once.
class KWRadioGroupController : public TableViewController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(KWRadioGroupController)

public:
    explicit KWRadioGroupController(KWRadioGroup *radioGroup, QObject *parent = nullptr);
    ~KWRadioGroupController() override;

    KWRadioGroup *radioGroup() const;

    int numberOfRows(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    void didSelectRow(TableView *tableView, const IndexPath &indexPath) override;

private:
    QPointer<KWRadioGroup> m_radioGroup;
};
