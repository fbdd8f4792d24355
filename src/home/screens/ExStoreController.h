#pragma once

#include "home/screens/StaticTableController.h"

// "Tavenor商城": an older coin store shell of fixed rows, each section a caption row (25
// points) over its goods rows (60 points).
class ExStoreController : public StaticTableController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ExStoreController)

public:
    static constexpr double captionRowHeight = 25;
    static constexpr double goodsRowHeight = 60;

    explicit ExStoreController(QObject *parent = nullptr);
    ~ExStoreController() override;
    static ExStoreController *loadFromSB() { return new ExStoreController; }

    std::optional<double> heightForRow(TableView *tableView, const IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
};
