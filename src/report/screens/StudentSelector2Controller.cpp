/*
 * Lists how far the staff of one department have come with their courses. The department tree is
 * fetched first; setDepartment stores its root, or later the department picked, and starts a
 * refresh that leads to loadData. The rows are not kept here but read from
 * m_department->staffStudys, so every fetch ends with a table reload. Selecting a row opens that
 * person's report. Callbacks hold a QPointer because an answer can arrive after the screen has
 * closed.
 */
#include "report/screens/StudentSelector2Controller.h"

#include "core/session/UserModel.h"
#include "platform/VXProgressHUD.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/ProgressHUDView.h"
#include "platform/ui/Delayed.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/table/ScrollViewRefresh.h"
#include "report/data/ReportManager.h"
#include "report/screens/MyLearningReportController.h"
#include "report/screens/StudentSelector2Cell.h"
#include "report/screens/StudentSelector2CellModel.h"
#include "toolkit/controller/ViewControllerAutoBackBarItem.h"
#include "toolkit/list/TableViewWillBeDeprecated.h"

#include <QCoreApplication>
#include <QPointer>

namespace {

const QString completionCellIdentifier = QStringLiteral("StudentSelector2Cell");

} // namespace

StudentSelector2Controller::StudentSelector2Controller(QObject *parent)
    : TableViewController(TableView::Style::Plain, parent)
{
    setTitle(QStringLiteral("课程完成情况"));
    setHidesBottomBarWhenPushed(true);
}

StudentSelector2Controller::~StudentSelector2Controller() = default;

StudentSelector2Controller *StudentSelector2Controller::loadFromSB()
{
    return new StudentSelector2Controller;
}

void StudentSelector2Controller::viewDidLoad()
{
    TableViewController::viewDidLoad();
    ViewControllerAutoBackBarItem::enableAutoBack(this);
    // cellForRow casts to this type unchecked, so the factory and the identifier belong together.
    tableView()->registerNib([] { return new StudentSelector2Cell; }, completionCellIdentifier);
    tableView()->setAccessibilityLabel(QStringLiteral("课程完成情况"));
    loadDeptTree();
    QPointer<StudentSelector2Controller> self(this);
    TableViewWillBeDeprecated::addFooterWithCallback(tableView(), [self] {
        if (self)
            self->loadMoreData();
    });
    // Stays hidden until a fetch has shown, through setupFooterView, that more staff remain.
    ScrollViewRefresh::setFooterHidden(tableView(), true);
}

void StudentSelector2Controller::viewDidAppear(bool animated)
{
    TableViewController::viewDidAppear(animated);
    const UserModel::Ptr user = UserModel::currentUser();
    if (!user)
        return;
    // The class name is the key of the use count, so renaming the class would start a new count
    // and show the hint again.
    const QString screen = QString::fromLatin1(staticMetaObject.className());
    if (user->numberOfModuleUseTimes(screen) == 0) {
        // Read before the change below, as it is the value to put back.
        const VXProgressHUD::MaskType previous = VXProgressHUD::maskType();
        VXProgressHUD::setMaskType(VXProgressHUD::MaskType::Gradient);
        VXProgressHUD::showImage(Image(), hintText);
        // The mask type applies to the box on screen too, so the previous one comes back only
        // once the hint has gone; the application outlives a screen closed meanwhile.
        Delayed::performAfter(QCoreApplication::instance(), ProgressHUDView::displayDurationForString(hintText), [previous] {
            // If the mask type has been changed to another one meanwhile, that choice is left
            // alone.
            if (VXProgressHUD::maskType() == VXProgressHUD::MaskType::Gradient)
                VXProgressHUD::setMaskType(previous);
        });
    }
    // Counted after the test above: the first appearance finds 0 and shows the hint, later ones
    // find a higher count. Coming back from a pushed screen counts as an appearance too.
    user->moduleUseTimesPlusOne(screen);
}

void StudentSelector2Controller::loadDeptTree()
{
    QPointer<StudentSelector2Controller> self(this);
    ReportManager::shareReport()->fetchDepartmentTree(
        [self](RequestOperation *, const DepartmentTreeModel::Ptr &tree) {
            if (self)
                self->setDepartment(tree);
        },
        nullptr);
}

void StudentSelector2Controller::setDepartment(const DepartmentTreeModel::Ptr &department)
{
    m_department = department;
    // A header already on screen keeps its text, so the new name is written into it. If there is
    // none yet, the cast gives null and viewForHeader sets the name later.
    if (auto *header = qobject_cast<StudentSelector2HeaderView *>(tableView()->headerViewForSection(0)))
        header->lblDepartmentName()->setText(department ? department->departmentName : QString());
    QPointer<StudentSelector2Controller> self(this);
    // Pulling to refresh becomes available here, once a department has been delivered.
    TableViewWillBeDeprecated::addHeaderWithCallback(tableView(), [self] {
        if (self)
            self->loadData();
    });
    // Nothing calls loadData directly; it runs from the callback just installed, so the header has
    // to be added before the refresh begins.
    ScrollViewRefresh::headerBeginRefreshing(tableView());
}

void StudentSelector2Controller::loadData()
{
    // The department may be null, as setDepartment stores whatever it is given.
    if (!m_department)
        return;
    QPointer<StudentSelector2Controller> self(this);
    // The list handed to the callback is ignored: the table reads staffStudys, which the
    // department must have updated by the time it calls back.
    m_department->fetchStaffStudy(
        [self](RequestOperation *, const QList<StaffStudyModel::Ptr> &) {
            if (!self)
                return;
            // The footer is set from hasMoreStaff after each answer, since a refresh can bring it
            // back and a last page can end it.
            self->setupFooterView();
            self->tableView()->reloadData();
        },
        nullptr);
}

void StudentSelector2Controller::loadMoreData()
{
    if (!m_department)
        return;
    QPointer<StudentSelector2Controller> self(this);
    // The department itself keeps track of which staff come next; this screen holds no page
    // number.
    m_department->fetchMoreStaffStudy(
        [self](RequestOperation *, const QList<StaffStudyModel::Ptr> &) {
            if (!self)
                return;
            self->setupFooterView();
            self->tableView()->reloadData();
        },
        nullptr);
}

void StudentSelector2Controller::setupFooterView()
{
    // Without a department the inner test is false, so the footer is hidden.
    ScrollViewRefresh::setFooterHidden(tableView(), !(m_department && m_department->hasMoreStaff));
}

void StudentSelector2Controller::selectDeptInHeaderView(StudentSelector2HeaderView *)
{
    auto *picker = new DepartmentSelectorController;
    // The choice comes back through controller(), which needs this delegate to be set before the
    // picker is shown.
    picker->setDelegate(this);
    // The picker has no parent, so if there is no navigation to take it, it has to be deleted
    // here.
    if (NavigationController *navigation = navigationController())
        navigation->pushViewController(picker, true);
    else
        picker->deleteLater();
}

void StudentSelector2Controller::controller(DepartmentSelectorController *, const DepartmentTreeModel::Ptr &department)
{
    // A picked department takes the same path as the first tree, which renews the header name and
    // starts a refresh.
    setDepartment(department);
}

int StudentSelector2Controller::numberOfRows(TableView *, int)
{
    return m_department ? int(m_department->staffStudys.size()) : 0;
}

TableViewCell *StudentSelector2Controller::cellForRow(TableView *table, const IndexPath &indexPath)
{
    auto *cell = static_cast<StudentSelector2Cell *>(table->dequeueReusableCell(completionCellIdentifier, indexPath));
    // Null when there is no department or the index lies outside its list; the cell then gets no
    // new model.
    const StaffStudyModel::Ptr staff = m_department ? m_department->staffStudys.value(indexPath.row) : nullptr;
    if (staff)
        cell->setCellModel(std::make_shared<StudentSelector2CellModel>(*staff));
    return cell;
}

std::optional<double> StudentSelector2Controller::heightForRow(TableView *, const IndexPath &)
{
    return StudentSelector2Cell::heightForData();
}

std::optional<double> StudentSelector2Controller::heightForHeader(TableView *, int)
{
    return StudentSelector2HeaderView::height;
}

View *StudentSelector2Controller::viewForHeader(TableView *, int)
{
    // Built anew whenever the table asks, with the name taken from m_department, so it shows the
    // department of that moment.
    auto *header = new StudentSelector2HeaderView;
    header->lblDepartmentName()->setText(m_department ? m_department->departmentName : QString());
    // Lets the header report back to selectDeptInHeaderView, which opens the picker.
    header->setDelegate(this);
    return header;
}

void StudentSelector2Controller::didSelectRow(TableView *, const IndexPath &indexPath)
{
    const StaffStudyModel::Ptr staff = m_department ? m_department->staffStudys.value(indexPath.row) : nullptr;
    NavigationController *navigation = navigationController();
    // Both are tested before the report is created, so no screen is built that could not be
    // pushed.
    if (!staff || !navigation)
        return;
    MyLearningReportController *report = MyLearningReportController::loadFromSB();
    // The person is set before the push, since the report's view may load as it is pushed.
    report->setStaffId(staff->staffId);
    report->setStaffName(staff->staffName);
    report->setPositionName(staff->postName);
    navigation->pushViewController(report, true);
}
