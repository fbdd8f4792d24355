#pragma once

#include <QObject>
#include <QUrl>

#include <functional>

class DownloadSession;

// One file transfer of a DownloadSession, as the main thread sees it. The bytes move on the
// session's worker thread; this handle only tells the worker what to do and mirrors the state.
class DownloadTransfer final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DownloadTransfer)

public:
    enum class State { Running, Suspended, Canceling, Completed };

    qint64 taskIdentifier() const { return m_identifier; }
    // The address the transfer was made for.
    QUrl originalUrl() const { return m_url; }
    QUrl currentUrl() const { return m_url; }
    State state() const { return m_state; }
    // The partial file the bytes go to.
    QString partPath() const { return m_partPath; }

    void resume();
    // Stops moving bytes but keeps the partial file; resume() continues from it.
    void suspend();
    // Ends the transfer with the cancel error and deletes the partial file.
    void cancel();
    // Ends the transfer with the cancel error, keeping the partial file; the handler gets the
    // resume data on the main thread (empty when there is nothing to continue from).
    void cancelByProducingResumeData(std::function<void(const QByteArray &)> handler);

private:
    friend class DownloadSession;
    DownloadTransfer(DownloadSession *session, qint64 identifier, const QUrl &url, const QString &partPath);

    DownloadSession *m_session;
    qint64 m_identifier;
    QUrl m_url;
    QString m_partPath;
    State m_state = State::Suspended;
};
