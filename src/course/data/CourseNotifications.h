#pragma once

#include <QString>

// Notices of the course data, each named by its own value; "course_id" in the user info
// holds the course's id.
inline const QString QZNotiCoursePassed = QStringLiteral("QZNotiCoursePassed");
inline const QString QZNotiCourseDownloaded = QStringLiteral("QZNotiCourseDownloaded");
inline const QString QZNotiCourseDownloadTerminal = QStringLiteral("QZNotiCourseDownloadTerminal");
inline const QString QZNotiCourseDownloadResume = QStringLiteral("QZNotiCourseDownloadResume");
inline const QString QZNotiDownloadDelete = QStringLiteral("QZNotiDownloadDelete");
// The service took a courseware as read: the course's reading (and maybe its passing) state
// there has moved on, and what shows it elsewhere follows when next shown.
inline const QString QZNotiCourseWareRead = QStringLiteral("QZNotiCourseWareRead");
// The user's favourite courses changed; no user info.
inline const QString QZNotiCourseCollected = QStringLiteral("QZNotiCourseCollected");
