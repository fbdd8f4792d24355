#pragma once

#include "course/data/records/CourseModel.h"

#include <QList>

struct LocalNotification;

// The review reminder of a memory-curve course: one pending local reminder per course,
// announcing the next review point.
class CourseMemoryTaskHelper final
{
public:
    CourseMemoryTaskHelper() = delete;

    // Kind of the review reminder among the local reminders.
    static constexpr qint64 kReviewReminderKind = 4;

    static QList<LocalNotification> localNotis();
    // Whether any pending reminder, of any kind, carries this course id.
    static bool ifCourseFired(const QVariant &courseId);
    // Schedules the reminder for the next review point, `toBegin` seconds from now, unless
    // the course has one pending, a point is open now, or either time has passed.
    static void fireCountdown(const CourseModel::Ptr &course, double toBegin, double toExpire);
};
