#pragma once

#include "platform/controllers/ViewController.h"

#include <QPointer>

class Timer;

// What the tabbed manager asks of its two pages: a refresh loop that runs only while the page
// is the one shown.
class DownloadListPage : public ViewController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DownloadListPage)

public:
    explicit DownloadListPage(QObject *parent = nullptr);
    ~DownloadListPage() override;

    // Refreshes at once, then every second until paused.
    void resumeLoop();
    void pauseLoop();
    bool isLooping() const;
    virtual void refreshUI() = 0;

private:
    QPointer<Timer> m_timer;
};
