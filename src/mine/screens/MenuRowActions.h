#pragma once

#include <QHash>
#include <QString>

#include <functional>

class ViewController;

// The actions of a menu screen's rows, by the row's identifier: filled once when the screen
// loads, asked on every tap. A row without an action does nothing.
class MenuRowActions final
{
public:
    using Action = std::function<void()>;

    void registModel(const QString &identifier, Action action) { m_actions.insert(identifier, std::move(action)); }
    Action callbackForModel(const QString &identifier) const { return m_actions.value(identifier); }
    // Runs the row's action; whether there was one.
    bool run(const QString &identifier) const;

    // Pushes the screen onto the host's stack, animated, with the bottom bar hidden.
    static void showModel(ViewController *host, ViewController *screen);

private:
    QHash<QString, Action> m_actions;
};
