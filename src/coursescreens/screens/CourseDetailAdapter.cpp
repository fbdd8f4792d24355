/*
 * Fills the course detail's table with the plain facts of a course. setCourse turns the non-empty
 * facts into row objects, detailModel puts them into a model on first use, and loadCourseDetail
 * connects model and delegate to the controller's table. The course therefore has to be set before
 * the model is first asked for.
 */
#include "coursescreens/screens/CourseDetailAdapter.h"

#include "coursescreens/screens/CourseDetailController.h"
#include "coursescreens/screens/CourseInfoItemCell.h"
#include "coursescreens/screens/CourseInfoItemCellObj.h"
#include "platform/ui/Image.h"
#include "platform/ui/table/KWMutableTableViewModel.h"
#include "platform/ui/table/TableView.h"
#include "toolkit/foundation/StringContent.h"
#include "toolkit/list/KvCellFactory.h"
#include "toolkit/list/KvTableViewActions.h"
#include "toolkit/list/TableViewHelper.h"

// The controller is also the QObject parent, so the adapter is destroyed with it.
CourseDetailAdapter::CourseDetailAdapter(CourseDetailController *courseDetailCtrl)
    : QObject(courseDetailCtrl)
    , m_courseDetailCtrl(courseDetailCtrl)
{
    setCourse(courseDetailCtrl ? courseDetailCtrl->course() : nullptr);
}

CourseDetailAdapter::~CourseDetailAdapter() = default;

CourseDetailController *CourseDetailAdapter::courseDetailCtrl() const
{
    return m_courseDetailCtrl;
}

void CourseDetailAdapter::setCourse(const CourseModel::Ptr &course)
{
    m_course = course;
    // Cleared before the null check, so setting no course also drops the old rows.
    m_arrCourseDetail.clear();
    if (!course)
        return;
    const QList<std::pair<QString, QString>> facts{
        {QStringLiteral("标题"), course->course_name},
        {QStringLiteral("简介"), course->course_info},
        {QStringLiteral("培训方式"), course->train_way_name},
        {QStringLiteral("培训时长"), course->learn_time},
        {QStringLiteral("结训条件"), course->finish_condition},
    };
    // Keeps the order above and skips empty facts: a course with only a name and a learning time
    // gives two rows, "标题" and "培训时长".
    for (const auto &[title, text] : facts) {
        if (!StringContent::isEmpty(text))
            m_arrCourseDetail.append(CourseInfoItemCellObj::objectWithTitle(title, text));
    }
}

KWMutableTableViewModel *CourseDetailAdapter::detailModel()
{
    // Built once and then reused; factory and model are children of the adapter and go with it.
    if (!m_detailModel) {
        m_cellFactory = new KvCellFactory(this);
        m_detailModel = new KWMutableTableViewModel(m_cellFactory, this);
        m_detailModel->addSectionWithTitle(QString());
        m_detailModel->addObjectsFromArray(m_arrCourseDetail);
    }
    return m_detailModel;
}

KvTableViewActions *CourseDetailAdapter::detailDelegate()
{
    if (!m_detailDelegate)
        m_detailDelegate = new KvTableViewActions(this, this);
    return m_detailDelegate;
}

void CourseDetailAdapter::loadCourseDetail()
{
    if (!m_courseDetailCtrl)
        return;
    TableView *table = m_courseDetailCtrl->tableView();
    TableViewHelper::registerNibForClass<CourseInfoItemCell>(table);
    table->setDataSource(detailModel());
    // Set before the table gets the delegate, so the controller is already in the chain when the
    // table first calls it.
    detailDelegate()->forwardingTo(m_courseDetailCtrl);
    table->setDelegate(detailDelegate());
    table->setSeparatorStyle(TableViewCell::SeparatorStyle::None);
    table->reloadData();
    TableViewHelper::showNoDataFooterViewWithImage(table, Image::named(QStringLiteral("cry_icon")),
                                                   QStringLiteral("暂无课程详情"), 0);
}
