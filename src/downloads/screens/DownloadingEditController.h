/*
 * Declares the edit screen for courses still downloading. It overrides just the two hooks that
 * depend on the row type and leaves the rest to DownloadEditController.
 */
#pragma once

#include "downloads/screens/DownloadEditController.h"

// The edit screen of the downloading tab.
class DownloadingEditController final : public DownloadEditController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DownloadingEditController)

public:
    explicit DownloadingEditController(QObject *parent = nullptr);
    ~DownloadingEditController() override;

    static DownloadingEditController *loadFromSB() { return new DownloadingEditController; }

protected:
    // Expects a DownloadingEditModel behind the base pointer; for another type it returns a cell
    // without a model.
    TableViewCell *cellFor(TableView *tableView, const IndexPath &indexPath, const DownloadEditModel::Ptr &model,
                           bool isLast) override;
    void registerCells(TableView *tableView) override;
};
