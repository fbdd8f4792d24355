#include "home/screens/TodoStartup.h"

#include "core/hooks/PlanHooks.h"
#include "exam/screens/ExamScreenHooks.h"
#include "home/data/TodoManager.h"

void installTodoHooks()
{
    PlanHooks &hooks = PlanHooks::shared();
    hooks.todoSetupLocalNotifications = [] { TodoManager::shareTodoManager()->setupLocalNotifications(); };
    hooks.todoPostNotification = [] { TodoManager::postNotification(); };
    ExamScreenHooks::shared().finishReportTodo = [] { TodoManager::shareTodoManager()->finishReportTodo(); };
}
