#pragma once

#include <QString>

#include <functional>

// How the course downloads speak to the learner: status-bar banners, immediate error and
// success messages and two-button prompts. The data layer shows nothing itself; the screens'
// start-up fills these with the toolkit's banner, message box and alert. Empty entries show
// nothing (a prompt left unanswered does nothing).
struct CourseDownloadPresenter
{
    using Action = std::function<void()>;

    // Shown for 2 s in the dark style.
    std::function<void(const QString &text)> showBanner;
    std::function<void(const QString &text)> showErrorNow;
    std::function<void(const QString &text)> showSuccess;
    // An alert with an empty title: `onCancel` for the cancel button, `onOther` for the other.
    std::function<void(const QString &message, const QString &cancelTitle, const QString &otherTitle, Action onCancel,
                       Action onOther)>
        ask;

    static CourseDownloadPresenter &shared();

    void banner(const QString &text) const { if (showBanner) showBanner(text); }
    void errorNow(const QString &text) const { if (showErrorNow) showErrorNow(text); }
    void success(const QString &text) const { if (showSuccess) showSuccess(text); }
};
