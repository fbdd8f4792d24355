#include "home/data/TodoManager.h"

#include "platform/AppScoped.h"
#include "core/session/UserStateObserver.h"

namespace {

std::unique_ptr<TodoManager> &todoManagerSlot()
{
    return appScopedSlot<std::unique_ptr<TodoManager>>();
}

} // namespace

TodoManager::TodoManager()
{
    UserStateObserver::shareObserver()->registObserver(this);
}

TodoManager::~TodoManager() = default;

TodoManager *TodoManager::shareTodoManager()
{
    auto &slot = todoManagerSlot();
    if (!slot)
        slot = std::make_unique<TodoManager>();
    return slot.get();
}

void TodoManager::dropShared()
{
    todoManagerSlot().reset();
}

void TodoManager::finishReportTodo()
{
    for (qsizetype i = 0; i < m_todoList.size(); ++i) {
        if (m_todoList.at(i).value(QStringLiteral("response_action")).toLongLong() == reportAction) {
            m_todoList.removeAt(i);
            return;
        }
    }
}

void TodoManager::userStateObserver(UserStateObserver *, const std::shared_ptr<UserModel> &, qint64 state)
{
    if (state == Logout)
        m_todoList.clear();
}
