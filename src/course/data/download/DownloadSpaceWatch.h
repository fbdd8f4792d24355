#pragma once

#include <QObject>
#include <QSet>
#include <QString>

#include <functional>

class QTimer;

// The downloads a full disk stopped, waiting for room. Nothing tells the app that space was
// freed, so while any download waits the watch asks again every few seconds; each ask goes to
// `tryContinue`, which answers whether that download's wait is over (it went on, or is gone).
class DownloadSpaceWatch final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DownloadSpaceWatch)

public:
    using TryContinue = std::function<bool(const QString &key)>;

    explicit DownloadSpaceWatch(TryContinue tryContinue, QObject *parent = nullptr);

    void wait(const QString &key);
    void forget(const QString &key);
    bool isWaiting(const QString &key) const { return m_waiting.contains(key); }
    // Asks for every waiting download at once.
    void check();

    // What the learner hears when the disk fills up under a download: the bytes are kept and
    // the download goes on by itself once there is room.
    static QString outOfSpaceText();
    // Whether a single file's download that the disk stopped may go on: room enough on the
    // volume of `path` (where it lands) for a document's rest beside the app's own saves,
    // mostly. One still too large stops again and waits again, keeping what it had.
    static bool hasRoomToGoOn(const QString &path);

    // How often the watches ask; tests shorten it.
    static int intervalMs();
    static void setIntervalMs(int milliseconds);

private:
    TryContinue m_tryContinue;
    QSet<QString> m_waiting;
    QTimer *m_timer = nullptr;
};
