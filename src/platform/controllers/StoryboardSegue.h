#pragma once

#include <QString>

#include <functional>

class QObject;
class ViewController;

// One transition from a screen to the screen a segue of it names, as handed to the source's
// prepare hook before the destination's view loads.
class StoryboardSegue final
{
public:
    using Destination = std::function<ViewController *()>;
    using PrepareHook = std::function<void(StoryboardSegue &segue, QObject *sender)>;

    StoryboardSegue(const QString &identifier, ViewController *source, ViewController *destination);

    QString identifier() const { return m_identifier; }
    ViewController *sourceViewController() const { return m_source; }
    ViewController *destinationViewController() const { return m_destination; }

    // Segues of screens built in code: a screen names the destination of each segue it has
    // (again for an identifier replaces it, none removes it) and may set a prepare hook.
    static void registerSegue(ViewController *source, const QString &identifier, Destination destination);
    static bool hasSegue(const ViewController *source, const QString &identifier);
    static void setPrepareForSegue(ViewController *source, PrepareHook hook);
    // Makes the destination, lets the source's hook prepare it before its view loads, then
    // pushes it, animated, on the source's navigation stack. False, and nothing happens, for
    // an identifier without a destination or a source outside a navigation stack.
    static bool performSegueWithIdentifier(ViewController *source, const QString &identifier,
                                           QObject *sender = nullptr);

private:
    QString m_identifier;
    ViewController *m_source = nullptr;
    ViewController *m_destination = nullptr;
};
