#include "coursescreens/screens/CourseListController.h"

#include "core/net/CommonErrorResInfo.h"
#include "course/data/CourseManager.h"
#include "coursescreens/screens/CourseDownloadCellObject.h"
#include "platform/VXProgressHUD.h"
#include "platform/ui/table/KWMutableTableViewModel.h"
#include "platform/ui/table/ScrollViewRefresh.h"
#include "toolkit/list/KWTitleCellObject.h"

#include <QPointer>

namespace {

constexpr qsizetype kPageSize = 20;

} // namespace

CourseListController::CourseListController(int listType, QObject *parent)
    : EasyTableViewController(TableView::Style::Plain, parent)
    , m_listType(listType)
{
    setTitle(QStringLiteral("待学课程"));
}

CourseListController::~CourseListController() = default;

void CourseListController::setupParams()
{
    setPullDownToRefresh(true);
    setPullUpToLoadMore(true);
    setAutoLoadData(true);
}

void CourseListController::setupCorvelModel()
{
    EasyTableViewController::setupCorvelModel();
}

void CourseListController::easy_loadData()
{
    const quint64 generation = beginFirstPageLoad();
    m_loadingMore = false;
    QPointer<CourseListController> self(this);
    CourseManager::shareCourseManager()->fetchCoursesShouldLearnWithType(
        QString(),
        [self, generation](RequestOperation *, const ResponseObject &answer) {
            if (!self || !self->isCurrentLoad(generation))
                return;
            self->showPage(answer.models(), true);
            self->endLoading();
        },
        [self, generation](RequestOperation *, const ErrorInfoPtr &error) {
            if (!self || !self->isCurrentLoad(generation))
                return;
            self->endLoading();
            VXProgressHUD::showErrorWithStatus(error ? error->message : QString());
        });
}

void CourseListController::easy_loadMoreData()
{
    // One page at a time, and only after a first page told where to go on.
    if (m_loadingMore || !m_lastItemId.isValid()) {
        endLoading();
        return;
    }
    m_loadingMore = true;
    const quint64 generation = loadGeneration();
    QPointer<CourseListController> self(this);
    CourseManager::shareCourseManager()->loadMoreCourseWithType(
        QString(), m_lastItemId, {qint64(0), qint64(1)},
        [self, generation](RequestOperation *, const ResponseObject &answer) {
            if (!self || !self->isCurrentLoad(generation))
                return;
            self->m_loadingMore = false;
            self->showPage(answer.models(), false);
            self->endLoading();
        },
        [self, generation](RequestOperation *, const ErrorInfoPtr &error) {
            if (!self || !self->isCurrentLoad(generation))
                return;
            self->m_loadingMore = false;
            self->endLoading();
            VXProgressHUD::showErrorWithStatus(error ? error->message : QString());
        });
}

void CourseListController::showPage(const ModelList &courses, bool first)
{
    KWMutableTableViewModel *rows = model();
    if (!rows)
        return;
    if (first) {
        rows->removeAllSections();
        m_lastItemId = QVariant();
    }
    QList<KWCellObjectPtr> objects;
    for (const ModelPtr &model : courses) {
        const auto course = std::dynamic_pointer_cast<CourseModel>(model);
        if (!course)
            continue;
        objects.append(std::make_shared<CourseDownloadCellObject>(course));
        if (course->item_id.isValid())
            m_lastItemId = course->item_id;
    }
    rows->addObjectsFromArray(objects);
    if (TableView *table = tableView())
        table->reloadData();
    // A short page is the last one.
    setPullUpToLoadMore(courses.size() >= kPageSize);
}

void CourseListController::endLoading()
{
    TableView *table = tableView();
    ScrollViewRefresh::headerEndRefreshing(table);
    ScrollViewRefresh::footerEndRefreshing(table);
}
