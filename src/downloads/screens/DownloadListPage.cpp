/*
 * Drives a page's refreshUI with a one-second repeating timer.
 */
#include "downloads/screens/DownloadListPage.h"

#include "platform/ui/Timer.h"

DownloadListPage::DownloadListPage(QObject *parent)
    : ViewController(parent)
{
}

DownloadListPage::~DownloadListPage() = default;

void DownloadListPage::resumeLoop()
{
    refreshUI();
    // A second call refreshes but adds no timer; another one would replace m_timer and put the
    // first out of pauseLoop's reach.
    if (isLooping())
        return;
    m_timer = Timer::scheduled(1.0, true, this, [this](Timer *) { refreshUI(); });
}

void DownloadListPage::pauseLoop()
{
    if (isLooping())
        m_timer->invalidate();
    m_timer = nullptr;
}

bool DownloadListPage::isLooping() const
{
    return m_timer && m_timer->isValid();
}
