/*
 * Shows the coin totals in a green header above a paged ledger. Two independent requests feed the
 * screen: viewDidLoad asks GoldManager for the totals, while fetchPage supplies ledger rows to the
 * LedgerListController base. Both go through the shared GoldManager, which also answers whether
 * more rows exist. The base hands rows back as plain models, and fillLedgerCell turns them into
 * coin movements again.
 */
#include "mine/screens/GoldListViewController.h"

#include "core/net/CommonErrorResInfo.h"
#include "mine/data/GoldManager.h"
#include "mine/screens/LevelListCell.h"
#include "mine/screens/MineParts.h"
#include "platform/VXProgressHUD.h"
#include "platform/ui/Label.h"
#include "platform/ui/table/TableView.h"

GoldListViewController::GoldListViewController(QObject *parent)
    : LedgerListController(parent)
{
    setTitle(QStringLiteral("金币明细"));
}

GoldListViewController::~GoldListViewController() = default;

Label *GoldListViewController::lblGold() const
{
    return m_lblGold;
}

Label *GoldListViewController::lblGetGold() const
{
    return m_lblGetGold;
}

Label *GoldListViewController::lblCostGold() const
{
    return m_lblCostGold;
}

void GoldListViewController::viewDidLoad()
{
    // The header is built before the request below, because its answer writes into the three
    // labels buildHeader makes.
    tableView()->setTableHeaderView(buildHeader());
    // The manager is shared and can outlive this screen, so the answer checks a guarded pointer
    // before it touches a label.
    QPointer<GoldListViewController> self(this);
    GoldManager::shareInstance()->fetchGoldDetailOnSuccess(
        [self](RequestOperation *, const GoldDetailModel::Ptr &detail) {
            if (!self)
                return;
            self->m_lblGold->setText(QString::number(detail->total_count));
            self->m_lblGetGold->setText(QString::number(detail->gain_count));
            self->m_lblCostGold->setText(QString::number(detail->cost_count));
        },
        [](RequestOperation *, const ErrorInfoPtr &error) {
            VXProgressHUD::showErrorNowWithStatus(error ? error->message : QString());
        });
    LedgerListController::viewDidLoad();
}

View *GoldListViewController::buildHeader()
{
    auto *header = new View(QRectF(0, 0, 375, 130));
    header->setBackgroundColor(QColor(0x28, 0x9b, 0x62));
    header->setAutoresizingMask(View::FlexibleWidth);
    Label *caption = MineParts::label(QRectF(0, 14, 375, 18), 13, QColor(255, 255, 255, 200));
    caption->setText(QStringLiteral("金币余额"));
    caption->setTextAlignment(Qt::AlignCenter);
    m_lblGold = MineParts::label(QRectF(0, 34, 375, 40), 34, Qt::white, true);
    m_lblGold->setTextAlignment(Qt::AlignCenter);
    m_lblGold->setText(QStringLiteral("0"));
    header->addSubview(caption);
    header->addSubview(m_lblGold);
    // Adds one caption with its figure below and returns only the figure's label, the part that
    // changes later. The columns start at 0 and 188 and are 187 wide, which leaves a 1-point gap
    // in the 375-point header.
    const auto total = [header](double left, const QString &title) {
        Label *name = MineParts::label(QRectF(left, 86, 187, 16), 12, QColor(255, 255, 255, 200));
        name->setText(title);
        name->setTextAlignment(Qt::AlignCenter);
        Label *value = MineParts::label(QRectF(left, 104, 187, 20), 16, Qt::white);
        value->setTextAlignment(Qt::AlignCenter);
        value->setText(QStringLiteral("0"));
        header->addSubview(name);
        header->addSubview(value);
        return value;
    };
    m_lblGetGold = total(0, QStringLiteral("累计获得"));
    m_lblCostGold = total(188, QStringLiteral("累计消耗"));
    return header;
}

// Picks the first or the next page request; both answer through the same converter, which rebuilds
// the typed list as the base's ModelList.
void GoldListViewController::fetchPage(bool firstPage, Rows onRows, BaseRequestInfo::ErrorBlock onError)
{
    auto rows = [onRows](RequestOperation *, const QList<GoldListModel::Ptr> &movements) {
        onRows(ModelList(movements.cbegin(), movements.cend()));
    };
    GoldManager *manager = GoldManager::shareInstance();
    if (firstPage)
        manager->fetchGoldListOnSuccess(rows, std::move(onError));
    else
        manager->fetchMoreGoldListOnSuccess(rows, std::move(onError));
}

bool GoldListViewController::hasMoreData() const
{
    return GoldManager::shareInstance()->hasMoreData();
}

void GoldListViewController::fillLedgerCell(LevelListCell *cell, const ModelPtr &row)
{
    // A row of another type, or a null one, fails the cast and leaves the cell as it was.
    if (const auto movement = std::dynamic_pointer_cast<GoldListModel>(row))
        cell->setGoldModel(*movement);
}
