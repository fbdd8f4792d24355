/*
 * Shows the course categories as a list and opens a tabbed page for the one tapped. viewDidLoad
 * creates the manager, registers the cell and starts the request through load_data. The success
 * callback stores the categories in m_models and reloads the table, whose row methods then read
 * that list by index. A tap looks up the same list and pushes a CourseCategoryTabController with
 * the category's code and name.
 */
#include "training/screens/CourseCategoryListController.h"

#include "core/net/CommonErrorResInfo.h"
#include "platform/VXProgressHUD.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/table/ScrollViewRefresh.h"
#include "toolkit/controller/ViewControllerAutoBackBarItem.h"
#include "toolkit/list/TableViewHelper.h"
#include "training/data/CourseCategoryManager.h"
#include "training/data/CourseCategoryModel.h"
#include "training/screens/CourseCategoryCell.h"
#include "training/screens/CourseCategoryTabController.h"

#include <QPointer>

CourseCategoryListController::CourseCategoryListController(QObject *parent)
    : TableViewController(TableView::Style::Plain, parent)
{
    setTitle(QStringLiteral("课程分类"));
}

CourseCategoryListController::~CourseCategoryListController() = default;

void CourseCategoryListController::viewDidLoad()
{
    TableViewController::viewDidLoad();
    setTitle(QStringLiteral("课程分类"));
    // Has to exist before load_data at the end of this method, which uses it at once.
    m_courseCategoryManager = std::make_unique<CourseCategoryManager>();
    m_models.clear();
    // Registered before the request starts, since a reload leads to cellForRow, which dequeues by
    // this identifier.
    tableView()->registerNib(TableView::nibOfClass<CourseCategoryCell>(), CourseCategoryCell::identifier());
    tableView()->setAccessibilityLabel(title());
    ViewControllerAutoBackBarItem::enableAutoBack(this);
    load_data();
}

void CourseCategoryListController::viewDidAppear(bool animated)
{
    TableViewController::viewDidAppear(animated);
    // Runs at each appearance, so also on the way back from a category page.
    TableViewHelper::showIfNoDataWithImage(tableView(), Image::named(QStringLiteral("icon_no_content")),
                                           QStringLiteral("暂时没有内容"));
}

void CourseCategoryListController::load_data()
{
    // The reply may come after the screen is gone. QPointer turns null when the controller is
    // deleted, so the callbacks can tell, which a captured `this` could not.
    const QPointer<CourseCategoryListController> self(this);
    m_courseCategoryManager->fetchCourseCategoryListOnSuccess(
        [self](const QList<std::shared_ptr<CourseCategoryModel>> &categories) {
            if (!self)
                return;
            // Replaces the list instead of appending, so a stored list followed by the fresh one
            // does not show the categories twice.
            self->m_models = categories;
            self->tableView()->reloadData();
            ScrollViewRefresh::headerEndRefreshing(self->tableView());
        },
        [self](RequestOperation *, const ErrorInfoPtr &error) {
            // Shown even when the controller is gone, as it needs nothing from it; a null error
            // gives an empty message. m_models stays as it was, so rows already shown remain.
            VXProgressHUD::showErrorNowWithStatus(error ? error->message : QString());
            if (self)
                ScrollViewRefresh::headerEndRefreshing(self->tableView());
        });
}

int CourseCategoryListController::numberOfRows(TableView *, int)
{
    return int(m_models.size());
}

TableViewCell *CourseCategoryListController::cellForRow(TableView *tableView, const IndexPath &indexPath)
{
    auto *cell = static_cast<CourseCategoryCell *>(tableView->dequeueReusableCell(CourseCategoryCell::identifier(), indexPath));
    // value() gives a null pointer for a row outside the list, which then shows an empty name.
    const auto category = m_models.value(indexPath.row);
    const QString name = category ? category->course_type_name : QString();
    // Set even when empty, so that a reused cell does not keep the name of its former row.
    cell->lblName()->setText(name);
    cell->setAccessibilityLabel(name);
    return cell;
}

std::optional<double> CourseCategoryListController::heightForRow(TableView *, const IndexPath &)
{
    return CourseCategoryCell::rowHeight;
}

void CourseCategoryListController::didSelectRow(TableView *tableView, const IndexPath &indexPath)
{
    tableView->deselectRow(indexPath, false);
    const auto category = m_models.value(indexPath.row);
    NavigationController *navigation = navigationController();
    // Checked before the page is created, so no page is left over when there is no category or no
    // navigation controller to push it.
    if (!category || !navigation)
        return;
    auto *page = CourseCategoryTabController::initWithCourseTypeCode(category->course_type_code);
    // The page reads this once, in its viewDidLoad, so it has to be set before the push.
    page->courseTypeName = category->course_type_name;
    navigation->pushViewController(page, true);
}
