/*
 * Declares the two hooks that fit the common edit screen to downloaded courses: registerCells
 * names the cell class, and cellFor turns an edit model into a filled row.
 */
#pragma once

#include "downloads/screens/DownloadEditController.h"

// The edit screen of the downloaded tab.
class DownloadedEditController final : public DownloadEditController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DownloadedEditController)

public:
    explicit DownloadedEditController(QObject *parent = nullptr);
    ~DownloadedEditController() override;

    // The controller is made without a parent, so the caller decides who owns it.
    static DownloadedEditController *loadFromSB() { return new DownloadedEditController; }

protected:
    TableViewCell *cellFor(TableView *tableView, const IndexPath &indexPath, const DownloadEditModel::Ptr &model,
                           bool isLast) override;
    void registerCells(TableView *tableView) override;
};
