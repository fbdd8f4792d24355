/*
 * Keeps a list of tickable download rows and a running count of the ticked ones. loadView builds
 * the table and the bottom bar, and viewDidLoad then connects the table to this object. A tap on a
 * row or on the tick-all button changes the models and the count, then calls refreshUI, which
 * derives both buttons' look from that count. Delete and close end in the delegate; without one
 * they do nothing.
 */
#include "downloads/screens/DownloadEditController.h"

#include "course/data/CourseNotifications.h"
#include "downloads/screens/DownloadEditControllerDelegate.h"
#include "downloads/screens/DownloadRowViews.h"
#include "platform/NotificationCenter.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/table/TableView.h"

DownloadEditController::DownloadEditController(QObject *parent)
    : ViewController(parent)
{
}

DownloadEditController::~DownloadEditController() = default;

void DownloadEditController::loadView()
{
    auto *root = new View(QRectF(0, 0, 375, 603));
    root->setBackgroundColor(Qt::white);
    m_tableView = new TableView(QRectF(0, 0, 375, 603 - barHeight));
    m_tableView->setAccessibilityLabel(QStringLiteral("编辑下载"));
    m_tableView->setRowHeight(80);
    m_tableView->setSeparatorStyle(TableView::SeparatorStyle::None);
    m_tableView->setAutoresizingMask(View::FlexibleWidth | View::FlexibleHeight);
    // The subclass registers its cells here, before viewDidLoad gives the table a data source.
    registerCells(m_tableView);
    root->addSubview(m_tableView);
    auto *bar = new View(QRectF(0, 603 - barHeight, 375, barHeight));
    // The bar starts at y 553 (603 - 50). Its flexible top margin keeps it at the bottom while the
    // table takes up any extra height.
    bar->setAutoresizingMask(View::FlexibleWidth | View::FlexibleTopMargin);
    bar->setBackgroundColor(QColor(0xf5, 0xf5, 0xf5));
    m_btnCheckAll = new Button(QRectF(10, 7, 120, 36));
    m_btnCheckAll->setTitle(QStringLiteral("全选"));
    m_btnCheckAll->setTitleColor(QColor(0x33, 0x33, 0x33));
    m_btnCheckAll->addTarget(this, Control::TouchUpInside, [this](Control *) { checkAll(); });
    bar->addSubview(m_btnCheckAll);
    m_btnDelete = new Button(QRectF(193, 7, 172, 36));
    m_btnDelete->setTitle(QStringLiteral("删除"));
    m_btnDelete->setTitleColor(Qt::white);
    m_btnDelete->setCornerRadius(4);
    m_btnDelete->addTarget(this, Control::TouchUpInside, [this](Control *) { deleteChecked(); });
    bar->addSubview(m_btnDelete);
    root->addSubview(bar);
    setView(root);
}

void DownloadEditController::viewDidLoad()
{
    ViewController::viewDidLoad();
    setTitle(QStringLiteral("编辑"));
    navigationItem()->setRightBarButtonItem(new BarButtonItem(QStringLiteral("关闭"), BarButtonItem::Style::Plain, this,
                                                              [this](BarButtonItem *) { close(); }, this));
    m_tableView->setDelegate(this);
    m_tableView->setDataSource(this);
    refreshUI();
}

int DownloadEditController::numberOfRows(TableView *, int)
{
    return int(m_downloads.size());
}

TableViewCell *DownloadEditController::cellForRow(TableView *tableView, const IndexPath &indexPath)
{
    // value() gives a null pointer for a row outside the list, so such an index yields no cell.
    const DownloadEditModel::Ptr model = m_downloads.value(indexPath.row);
    if (!model)
        return nullptr;
    return cellFor(tableView, indexPath, model, indexPath.row == m_downloads.size() - 1);
}

std::optional<double> DownloadEditController::heightForRow(TableView *, const IndexPath &)
{
    return 80;
}

void DownloadEditController::didSelectRow(TableView *tableView, const IndexPath &indexPath)
{
    tableView->deselectRow(indexPath, false);
    const DownloadEditModel::Ptr model = m_downloads.value(indexPath.row);
    if (!model)
        return;
    // The flip comes first, because the row is reloaded from the changed model and the count reads
    // its new state. With 3 rows and 2 ticked, ticking the last makes 3 and turns tick-all on;
    // unticking it goes back to 2 and turns it off.
    model->checked = !model->checked;
    tableView->reloadRows({indexPath}, TableView::RowAnimation::None);
    m_checkedCount += model->checked ? 1 : -1;
    refreshUI();
}

void DownloadEditController::checkAll()
{
    // A partly ticked list has the flag off, so with 1 of 3 ticked the first tap ticks all 3 and
    // the next one clears them to 0.
    m_isCheckAll = !m_isCheckAll;
    for (const DownloadEditModel::Ptr &model : m_downloads)
        model->checked = m_isCheckAll;
    m_checkedCount = m_isCheckAll ? int(m_downloads.size()) : 0;
    m_tableView->reloadData();
    refreshUI();
}

void DownloadEditController::refreshUI()
{
    // The buttons exist only once the view is loaded, so an earlier call must stop here.
    if (!isViewLoaded())
        return;
    // Recomputed from the count, so that single row taps also move the flag checkAll toggles.
    m_isCheckAll = m_checkedCount == m_downloads.size();
    m_btnCheckAll->setImage(Image::named(m_isCheckAll ? QStringLiteral("download_checked")
                                                      : QStringLiteral("download_unchecked")));
    m_btnCheckAll->setAccessibilityLabel(m_isCheckAll ? QStringLiteral("取消全选") : QStringLiteral("全选"));
    DownloadRowViews::setActionEnabled(m_btnDelete, m_checkedCount > 0);
}

void DownloadEditController::close()
{
    if (DownloadEditControllerDelegate *delegate = m_delegate.get())
        delegate->closeDownloadEditController(this);
}

void DownloadEditController::deleteChecked()
{
    DownloadEditControllerDelegate *delegate = m_delegate.get();
    // Tested before the loop, so that no course is announced as deleted when there is no delegate
    // to delete it.
    if (!delegate)
        return;
    QList<DownloadEditModel::Ptr> checked;
    for (const DownloadEditModel::Ptr &model : m_downloads) {
        if (!model->checked)
            continue;
        checked.append(model);
        // Each notice goes out before the delegate is called below, and carries the course id
        // alone.
        NotificationCenter::defaultCenter()->post(QZNotiDownloadDelete, nullptr,
                                                  {{QStringLiteral("course_id"), model->courseId}});
    }
    delegate->downloadEditControllerDeleteDownloads(this, checked);
}
