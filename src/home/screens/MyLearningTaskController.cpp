/*
 * Supplies the learning side of a paged task list, with the paging position kept in the shared
 * LearningTaskManager. A tap on a row or on its button first records the row in m_currentIdx and
 * then calls showTask, which opens the course and has that row refreshed when the course reports
 * back.
 */
#include "home/screens/MyLearningTaskController.h"

#include "home/data/LearningTaskManager.h"
#include "home/screens/TaskPages.h"
#include "platform/ui/table/KWMutableTableViewModel.h"
#include "platform/ui/table/TableView.h"
#include "toolkit/list/KvCellFactory.h"
#include "toolkit/list/TableViewHelper.h"
#include "training/screens/LearningTaskCell.h"
#include "training/screens/TaskCellObj.h"

#include <QPointer>

MyLearningTaskController::MyLearningTaskController(QObject *parent)
    : TaskListController(KWCellClass::of<LearningTaskCell>(), parent)
{
    setTitle(QStringLiteral("学习任务"));
}

MyLearningTaskController::~MyLearningTaskController() = default;

void MyLearningTaskController::setupCorvelModel()
{
    TaskListController::setupCorvelModel();
    TableViewHelper::registerNibForClass<LearningTaskCell>(tableView());
    const QPointer<MyLearningTaskController> self(this);
    cellFactory()->registObjClass<TaskCellObj>([self](TableViewCell *cell, KWCellObject *) {
        auto *row = qobject_cast<LearningTaskCell *>(cell);
        if (!row)
            return;
        row->actionBlock = [self](LearningTaskCell *tapped, bool retry) {
            if (!self)
                return;
            // The position must be stored before showTask, which reads it from the member. It is
            // looked up at the tap because the cell may have moved since it was filled.
            self->m_currentIdx = self->tableView()->indexPathForCell(tapped);
            self->showTask(tapped->task(), retry);
        };
    });
}

void MyLearningTaskController::didSelectRow(TableView *tableView, const IndexPath &indexPath)
{
    tableView->deselectRow(indexPath, true);
    auto *row = qobject_cast<TaskCellObj *>(model()->objectAtIndexPath(indexPath));
    if (!row || !row->data())
        return;
    m_currentIdx = indexPath;
    showTask(row->data(), false);
}

void MyLearningTaskController::showTask(const MyTaskModel::Ptr &task, bool isRetry)
{
    if (!task)
        return;
    const QPointer<MyLearningTaskController> self(this);
    // The row and the task of this opening: another row opened meanwhile does not change
    // which row this course detail refreshes.
    const IndexPath opened = m_currentIdx.value_or(IndexPath::forRow(0, 0));
    const QString itemId = task->item_id;
    TaskPages::openCourse(this, task, isRetry, [self, opened, itemId] {
        if (self)
            self->refreshAtRow(opened, itemId);
    });
}

void MyLearningTaskController::refreshAtRow(const IndexPath &indexPath, const QString &itemId)
{
    // The rows of this list are looked for in section 0.
    TaskPages::refreshRow(this, 0, indexPath, itemId);
}

void MyLearningTaskController::startOver()
{
    // The counter lives in the shared manager, so starting over here also moves the position for
    // other users of that manager.
    LearningTaskManager::shareInstance()->page = 0;
}

void MyLearningTaskController::fetchNextPage(PageSuccess onSucc, BaseRequestInfo::ErrorBlock onError)
{
    LearningTaskManager::shareInstance()->fetchMyLearningTask(std::move(onSucc), std::move(onError));
}

bool MyLearningTaskController::hasMorePages() const
{
    return LearningTaskManager::shareInstance()->hasMoreData;
}
