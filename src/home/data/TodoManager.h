#pragma once

#include "core/session/UserStateObserverDelegate.h"

#include <QList>
#include <QVariantMap>

#include <memory>

// The user's to-do list. Each to-do is a dictionary of its wire keys; "response_action" says
// what answers it (5: the study report). The list is the user's: it is emptied at logout.
class TodoManager final : public UserStateObserverDelegate
{
public:
    static constexpr qint64 reportAction = 5;

    TodoManager();
    ~TodoManager() override;

    static TodoManager *shareTodoManager();
    static void dropShared();

    QList<QVariantMap> todoList() const { return m_todoList; }
    void setTodoList(const QList<QVariantMap> &todos) { m_todoList = todos; }

    // Takes the first to-do answered by the study report off the list, if there is one.
    void finishReportTodo();

    void userStateObserver(UserStateObserver *observer, const std::shared_ptr<UserModel> &user,
                           qint64 state) override;

private:
    QList<QVariantMap> m_todoList;
};
