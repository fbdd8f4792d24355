#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>

// The native side of a script bridge to a page: handlers the page calls by name, and calls
// into the page's own handlers. Messages are JSON values (a QVariant holding a map, list,
// text, number, bool or nothing). The transport is a subclass's; this class dispatches.
class ScriptBridge : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ScriptBridge)

public:
    // May be called more than once for one message: a page request can be answered from the
    // cache first and by the network later.
    using ResponseCallback = std::function<void(const QVariant &data)>;
    using Handler = std::function<void(const QVariant &data, const ResponseCallback &respond)>;

    // `defaultHandler` takes the messages the page sends without a handler name.
    explicit ScriptBridge(Handler defaultHandler, QObject *parent = nullptr);
    ~ScriptBridge() override;

    // A later registration under the same name replaces the earlier one.
    void registerHandler(const QString &name, Handler handler);
    bool hasHandler(const QString &name) const { return m_handlers.contains(name); }

    // Calls the page's handler `name`; its answer, if it sends one, goes to `callback`.
    // Calls made before the page is ready wait for it.
    virtual void callHandler(const QString &name, const QVariant &data = {}, ResponseCallback callback = {}) = 0;

    // A message from the page: to its handler, or to the default handler when it names none.
    // A name nobody registered is logged and gets no answer.
    void receive(const QString &name, const QVariant &data, const ResponseCallback &respond);

    // Logs every message that passes, by name (never its data), when the environment asks for
    // it with LUMORA_BRIDGE_LOG=1: what a page calls says what the user does, which a log kept
    // on the machine has no need of otherwise.
    static void enableLogging(bool enabled = true);
    static bool isLogging();

protected:
    void log(const QString &what) const;

private:
    Handler m_defaultHandler;
    QHash<QString, Handler> m_handlers;
};
