#pragma once

#include "toolkit/html5/HtmlBaseController.h"

// A host of the exam page that keeps the user from leaving a running exam without a
// question. It is locked from the moment the page's handlers exist; the page's "unlock" and
// "lock" switch it. "notifyCourseListRefresh" posts H5ExamPassedNotification.
class LockableExamHost : public HtmlBaseController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LockableExamHost)

public:
    explicit LockableExamHost(QObject *parent = nullptr);
    ~LockableExamHost() override;

    bool ifLockBackButton() const { return m_ifLockBackButton; }
    void setIfLockBackButton(bool locked) { m_ifLockBackButton = locked; }

    void registNativeHandlers() override;
    // While locked, asks before the standard back.
    void actionAutoBack(QObject *sender) override;

protected:
    // The question asked before leaving.
    virtual QString leaveQuestion() const;
    // The current user's staff id as text, or nothing.
    static QVariant staffIdText();

private:
    void notifyCourseListRefresh(const QVariant &data);

    bool m_ifLockBackButton = false;
};
