/*
 * Supplies the exam side of a paged task list whose base class drives the loading through
 * startOver, fetchNextPage and hasMorePages. The paging position and the flag for more pages are
 * kept in the shared ExamManager, not in this screen. Taps part in two directions: the row pushes
 * the task's detail page, the button inside it pushes the action page.
 */
#include "home/screens/MyExamTaskController.h"

#include "exam/data/ExamManager.h"
#include "home/screens/TaskPages.h"
#include "platform/ui/table/KWMutableTableViewModel.h"
#include "platform/ui/table/TableView.h"
#include "toolkit/list/KvCellFactory.h"
#include "toolkit/list/TableViewHelper.h"
#include "training/screens/ExamTaskCell.h"
#include "training/screens/TaskCellObj.h"

#include <QPointer>

MyExamTaskController::MyExamTaskController(QObject *parent)
    : TaskListController(KWCellClass::of<ExamTaskCell>(), parent)
{
    setTitle(QStringLiteral("考试任务"));
}

MyExamTaskController::~MyExamTaskController() = default;

void MyExamTaskController::setupCorvelModel()
{
    TaskListController::setupCorvelModel();
    TableViewHelper::registerNibForClass<ExamTaskCell>(tableView());
    const QPointer<MyExamTaskController> self(this);
    cellFactory()->registObjClass<TaskCellObj>([self](TableViewCell *cell, KWCellObject *object) {
        auto *row = qobject_cast<ExamTaskCell *>(cell);
        auto *taskRow = qobject_cast<TaskCellObj *>(object);
        if (!row || !taskRow || !taskRow->data())
            return;
        // The block keeps its own shared pointer to the task, so the button does not depend on the
        // row object still being in the model.
        const MyTaskModel::Ptr task = taskRow->data();
        row->actionBlock = [self, task] {
            if (self)
                TaskPages::push(self, TaskPages::actionPage(*task), true);
        };
    });
}

void MyExamTaskController::didSelectRow(TableView *tableView, const IndexPath &indexPath)
{
    tableView->deselectRow(indexPath, true);
    auto *row = qobject_cast<TaskCellObj *>(model()->objectAtIndexPath(indexPath));
    if (row && row->data())
        TaskPages::push(this, TaskPages::detailPage(*row->data()), true);
}

void MyExamTaskController::startOver()
{
    // The position belongs to the shared manager, so this reset holds for whatever else pages
    // through it.
    ExamManager::shareInstance()->page = 0;
}

void MyExamTaskController::fetchNextPage(PageSuccess onSucc, BaseRequestInfo::ErrorBlock onError)
{
    ExamManager::shareInstance()->fetchMyExamTaskOnSuccess(std::move(onSucc), std::move(onError));
}

bool MyExamTaskController::hasMorePages() const
{
    return ExamManager::shareInstance()->hasMoreExamList;
}
