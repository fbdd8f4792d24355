#pragma once

#include "platform/GuardedDelegate.h"
#include "platform/ui/View.h"

#include <functional>

class Button;
class Label;

// A course page's bar for the course's download: its progress, pause or resume, and delete.
// It keeps no download state of its own: the page tells it what to show and acts on the
// buttons through its delegate.
class CourseDownloadBar final : public View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CourseDownloadBar)

public:
    // Optional operations; an empty one does not answer.
    struct Delegate
    {
        std::function<void(CourseDownloadBar *)> courseDownloadBarDidPause;
        std::function<void(CourseDownloadBar *)> courseDownloadBarDidResume;
        std::function<void(CourseDownloadBar *)> courseDownloadBarDidDelete;
    };

    explicit CourseDownloadBar(const QRectF &frame = QRectF(0, 0, 375, 44));

    // The operations apply while `owner` lives.
    void setDelegate(QObject *owner, const Delegate &delegate) { m_delegate.set(owner, delegate); }

    // "已下载: 45 %" for 0.456: the percentage truncated toward zero.
    void setDownloadProgress(float progress);
    bool isDownloading() const { return m_isDownloading; }
    // The pause button shows exactly while downloading, the resume button otherwise.
    void setIsDownloading(bool downloading);
    void refreshPauseUI();
    void refreshResumeUI();

    // Button actions.
    void actionPause();
    void actionResume();
    void actionDelete();

    Label *lblDownloadProgress() const { return m_lblDownloadProgress; }
    Button *btnPause() const { return m_btnPause; }
    Button *btnResume() const { return m_btnResume; }
    Button *lblDelete() const { return m_lblDelete; }

private:
    GuardedDelegate<Delegate> m_delegate;
    bool m_isDownloading = false;
    Label *m_lblDownloadProgress = nullptr;
    Button *m_btnPause = nullptr;
    Button *m_btnResume = nullptr;
    Button *m_lblDelete = nullptr;
};
