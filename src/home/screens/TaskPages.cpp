/*
 * Turns a task into the page it opens, and runs the two requests that a task row may need. The
 * page builders only choose and fill a page, with null for no match, and push accepts that null,
 * so their results can be passed straight on. The two requests hold their screen through a
 * QPointer and test it when the answer comes, because the user may have left by then.
 */
#include "home/screens/TaskPages.h"

#include "core/net/CommonErrorResInfo.h"
#include "core/net/ResponseObject.h"
#include "course/data/CourseManager.h"
#include "course/data/records/CourseModel.h"
#include "coursescreens/screens/CourseDetailController.h"
#include "exam/data/MyTaskModel.h"
#include "exam/screens/ExamDetailController.h"
#include "exam/screens/ExamStartController.h"
#include "exam/screens/MyExamRankController.h"
#include "home/data/LearningTaskManager.h"
#include "training/screens/TaskCellObj.h"
#include "platform/VXProgressHUD.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/table/KWMutableTableViewModel.h"
#include "toolkit/list/EasyTableViewController.h"
#include "toolkit/list/KWMutableTableViewModelKv.h"
#include "toolkit/list/TableViewHelper.h"
#include "toolkit/controller/ViewControllerCallback.h"
#include "training/screens/StudentListViewController.h"
#include "training/screens/TrainingDetailViewController.h"

#include <QPointer>

namespace TaskPages {

namespace {

ViewController *trainingDetail(const MyTaskModel &task)
{
    auto *detail = TrainingDetailViewController::loadFromSB();
    detail->training_id = task.item_id;
    detail->training_name = task.item_name;
    return detail;
}

// Gives the row only if the object at the path is a task row that still holds this task, so one
// call serves both as the check and as the lookup. The cast yields null for rows of another class.
TaskCellObj *taskRowAt(const KWTableViewModel *model, const IndexPath &indexPath, const QString &itemId)
{
    auto *row = qobject_cast<TaskCellObj *>(model->objectAtIndexPath(indexPath));
    return row && row->data() && row->data()->item_id == itemId ? row : nullptr;
}

// A template because setExamId is called on the concrete page class, before the page is returned
// as a plain ViewController.
template<class Page>
ViewController *examPage(Page *page, const MyTaskModel &task)
{
    page->setExamId(task.examId());
    return page;
}

} // namespace

// The type is tested before the action because the action numbers overlap: 3 opens
// ExamDetailController for an exam but the training detail for a class. An exam with action 5 ends
// in the default branch and gives null, although 5 is valid for a class.
ViewController *actionPage(const MyTaskModel &task)
{
    if (task.type == MyTaskModel::ExamTask) {
        switch (task.action_type) {
        case 1:
            return examPage(new ExamStartController, task);
        case 3:
            return examPage(ExamDetailController::loadFromSB(), task);
        case 4:
            return examPage(MyExamRankController::loadFromSB(), task);
        default:
            return nullptr;
        }
    }
    if (task.type == MyTaskModel::TrainingTask) {
        if (task.action_type == 3)
            return trainingDetail(task);
        if (task.action_type == 5) {
            auto *students = StudentListViewController::loadFromSB();
            students->training_id = task.item_id;
            return students;
        }
    }
    return nullptr;
}

ViewController *detailPage(const MyTaskModel &task)
{
    if (task.type == MyTaskModel::ExamTask)
        return examPage(ExamDetailController::loadFromSB(), task);
    if (task.type == MyTaskModel::TrainingTask)
        return trainingDetail(task);
    return nullptr;
}

// Takes the page over: it ends up on the navigation stack or is deleted here, so a caller must not
// use the pointer afterwards.
void push(ViewController *from, ViewController *page, bool hidesBottomBar)
{
    if (!page)
        return;
    NavigationController *navigation = from ? from->navigationController() : nullptr;
    if (!navigation) {
        delete page;
        return;
    }
    // Set ahead of the push so that it is in place when the stack takes the page. Passing false
    // leaves the page's own setting as it was.
    if (hidesBottomBar)
        page->setHidesBottomBarWhenPushed(true);
    navigation->pushViewController(page, true);
}

void openCourse(ViewController *from, const std::shared_ptr<MyTaskModel> &task, bool retry,
                std::function<void()> onReturn)
{
    if (!task)
        return;
    VXProgressHUD::setMaskType(VXProgressHUD::MaskType::Clear);
    VXProgressHUD::show(QString());
    const QPointer<ViewController> screen(from);
    CourseManager::shareCourseManager()->fetchCourseInfoWithId(
        task->item_id,
        [screen, retry, onReturn](RequestOperation *, const ResponseObject &answer) {
            // Dismissed before the checks below, so that the busy box also goes away when the
            // screen has closed or the answer holds no course.
            VXProgressHUD::dismiss();
            const auto course = answer.as<CourseModel>();
            if (!screen || !course)
                return;
            auto *detail = CourseDetailController::loadFromSB();
            detail->setCourse(course);
            detail->setIsTaskRetry(retry);
            // Both result arguments are ignored, so onReturn runs for whatever result the detail
            // reports. It is copied into the callback, so what it captures must stay valid until
            // then or be guarded by the caller.
            if (onReturn)
                ViewControllerCallback::setOnResult(detail, [onReturn](bool, const QVariant &) { onReturn(); });
            push(screen, detail, false);
        },
        [](RequestOperation *, const ErrorInfoPtr &error) {
            // The message takes the busy box's place.
            VXProgressHUD::showErrorNowWithStatus(error ? error->message : QString());
        });
}

void refreshRow(EasyTableViewController *screen, int section, const IndexPath &tried, const QString &itemId)
{
    if (!screen || itemId.isEmpty())
        return;
    const QPointer<EasyTableViewController> self(screen);
    LearningTaskManager::shareInstance()->fetchTaskDetailWithId(
        itemId,
        [self, section, tried, itemId](RequestOperation *, const MyTaskModel::Ptr &task) {
            if (!self || !self->isViewLoaded() || !self->model())
                return;
            const KWMutableTableViewModel *model = self->model();
            std::optional<IndexPath> found;
            // The rows may have moved while the request ran. If the task was at row 3 and one row
            // was inserted above it, row 3 now holds another id, and the scan from row 0 finds the
            // task at row 4.
            if (taskRowAt(model, tried, itemId)) {
                found = tried;
            } else {
                const int rows = KWMutableTableViewModelKv::rowCountAtSectionIndex(model, section);
                for (int row = 0; row < rows && !found; ++row) {
                    if (taskRowAt(model, IndexPath::forRow(row, section), itemId))
                        found = IndexPath::forRow(row, section);
                }
            }
            // A false from setData ends here too, without reloading the row.
            if (!found || !taskRowAt(model, *found, itemId)->setData(task))
                return;
            TableViewHelper::reloadRows(self->tableView(), {*found});
        },
        nullptr);
}

} // namespace TaskPages
