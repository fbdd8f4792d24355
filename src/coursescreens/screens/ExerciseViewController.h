#pragma once

#include "toolkit/html5/HtmlBaseController.h"

// The exercise page of a practice task, "练习". While the page keeps its back button locked
// (from the start, and whenever it calls "lock"), leaving asks first.
class ExerciseViewController final : public HtmlBaseController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ExerciseViewController)

public:
    explicit ExerciseViewController(QObject *parent = nullptr);
    ~ExerciseViewController() override;

    QVariant course_id() const { return m_course_id; }
    void setCourse_id(const QVariant &courseId) { m_course_id = courseId; }
    quint64 passLevel() const { return m_passLevel; }
    void setPassLevel(quint64 level) { m_passLevel = level; }
    bool ifLockBackButton() const { return m_ifLockBackButton; }

    std::optional<QVariantMap> h5Param() override;
    void registNativeHandlers() override;
    void actionAutoBack(QObject *sender) override;
    // After the page has left, by the back button or the page's own quit.
    void autoBackBarItem_actionBack(QObject *sender) override;

private:
    QVariant m_course_id;
    quint64 m_passLevel = 0;
    bool m_ifLockBackButton = false;
};
