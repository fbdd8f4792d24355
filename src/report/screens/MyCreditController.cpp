/*
 * Shows a table whose rows live in the shared MyCreditManager, not in this controller. loadData()
 * has the manager fetch; on success the table is reloaded and the total is written into the label
 * of the header controller. The row methods read the manager's credits at the moment they are
 * called, so a change to that list needs a reload to keep the table in step.
 */
#include "report/screens/MyCreditController.h"

#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "report/data/MyCreditManager.h"
#include "report/data/MyCreditResInfo.h"
#include "report/screens/CreditCell.h"
#include "report/screens/MyCreditHeaderController.h"
#include "toolkit/color/AppColor.h"

#include <QPointer>

#include <cmath>

namespace {

const QString kCreditCellId = QStringLiteral("CreditCell");

} // namespace

MyCreditController::MyCreditController(QObject *parent)
    : TableViewController(TableView::Style::Plain, parent)
    , m_header(new MyCreditHeaderController(this))
{
    setTitle(QStringLiteral("我的学分"));
}

MyCreditController::~MyCreditController() = default;

void MyCreditController::viewDidLoad()
{
    TableViewController::viewDidLoad();
    ViewControllerAutoBackBarItem::enableAutoBack(this);
    // The child is added before its view goes into the table and is notified afterwards, the usual
    // order for child controllers. Asking for the header's view also creates its total label,
    // which the answer to loadData() writes to, so this must come before the load.
    addChildViewController(m_header);
    tableView()->setTableHeaderView(m_header->view());
    m_header->didMoveToParentViewController(this);
    tableView()->setTableFooterView(new View(QRectF(0, 0, 375, 0)));
    loadData();
}

void MyCreditController::loadData()
{
    QPointer<MyCreditController> self(this);
    MyCreditManager::shareInstance()->fetchMyCreditInfo(
        [self](const std::shared_ptr<MyCreditResInfo> &info) {
            if (!self || !info)
                return;
            self->tableView()->reloadData();
            // Cuts the fraction off instead of rounding: a total of 12.9 shows as 12.
            self->m_header->lblTotal()->setText(QString::number(qint64(std::trunc(info->total))));
        },
        // Silent: the rows of the last answer stay.
        [](RequestOperation *, const ErrorInfoPtr &) {});
}

int MyCreditController::numberOfRows(TableView *, int section)
{
    return section == 0 ? int(MyCreditManager::shareInstance()->credits.size()) : 0;
}

TableViewCell *MyCreditController::cellForRow(TableView *tableView, const IndexPath &indexPath)
{
    auto *cell = qobject_cast<CreditCell *>(tableView->dequeueReusableCell(kCreditCellId));
    if (!cell)
        cell = new CreditCell(TableViewCell::CellStyle::Default, kCreditCellId);
    const auto &credits = MyCreditManager::shareInstance()->credits;
    // The list is shared and could have changed since the table counted its rows, so the index is
    // checked against its present size, and a null entry is passed over.
    if (indexPath.row >= 0 && indexPath.row < credits.size() && credits.at(indexPath.row))
        cell->setCreditCellModel(CreditCellModel(*credits.at(indexPath.row)));
    return cell;
}

std::optional<double> MyCreditController::heightForRow(TableView *, const IndexPath &)
{
    return CreditCell::heightForData();
}

// Matches the height of the view made in viewForHeader(); change both together.
std::optional<double> MyCreditController::heightForHeader(TableView *, int)
{
    return 30;
}

View *MyCreditController::viewForHeader(TableView *tableView, int)
{
    auto *header = new View(QRectF(0, 0, tableView->bounds().width(), 30));
    header->setBackgroundColor(AppColor::colorWithHexString(QStringLiteral("#dcdcdc")));
    header->setBorderColor(AppColor::colorWithHexString(QStringLiteral("#c6c6c6")));
    header->setBorderWidth(0.5);
    auto *label = new Label(QRectF(10, 0, 100, 30));
    label->setBackgroundColor(Qt::transparent);
    label->setTextColor(AppColor::colorWithHexString(QStringLiteral("#333333")));
    label->setFont(Font::systemFont(12));
    label->setText(QStringLiteral("课程通过"));
    header->addSubview(label);
    return header;
}
