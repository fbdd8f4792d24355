#pragma once

#include "home/data/TodoModel.h"
#include "home/screens/HomeMessageListController.h"

#include <QList>
#include <QPointer>

#include <memory>

class Timer;
class TodoManager;

// "系统消息": the server's to-do list merged with the kept to-dos due now, newest first, a
// separator under each. Rebuilt at every appearance, on pull-down and, while shown, every
// 60 seconds from the last list the server sent, so a kept to-do whose window opens shows
// without a request. A tap marks the to-do read on the server or finishes it on the device,
// by its response action, and opens the page of its transaction type.
//
// The screen works with the keeper of the user it was opened for: an answer that comes after
// that user left never reaches another user's to-dos.
class TodoController : public HomeMessageListController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TodoController)

public:
    static constexpr double kMergeInterval = 60;

    explicit TodoController(QObject *parent = nullptr);
    ~TodoController() override;
    static TodoController *loadFromSB();

    QList<TodoModel::Ptr> arrayTodo() const { return m_arrayTodo; }
    // The merge timer while the screen is shown; none otherwise.
    Timer *readTodoTimer() const;

    void loadData() override;
    void addCellObjectFromArray(const QList<TodoModel::Ptr> &todos);
    void refreshLocalTodoArray();
    void readTodo(const TodoModel::Ptr &todo, const IndexPath &indexPath);
    void handelLocalTodoNotification();
    // The page a to-do of the transaction type opens and whether it hides the bottom bar;
    // none for a type that opens nothing.
    static ViewController *pageForTodo(const TodoModel &todo, bool *hidesBottomBar);

    void didSelectRow(TableView *tableView, const IndexPath &indexPath) override;

protected:
    void setupCorvelModel() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;

private:
    void openTodo(const TodoModel &todo);

    std::shared_ptr<TodoManager> m_keeper;
    QList<TodoModel::Ptr> m_arrayTodo;
    QPointer<Timer> m_readTodoTimer;
};
