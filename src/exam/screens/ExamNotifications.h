#pragma once

#include <QString>

// Posted by the exam pages when the page reports a passed exam, with the page's data as
// user information; a list of courses or exams may refresh on it.
inline const QString H5ExamPassedNotification = QStringLiteral("H5ExamPassedNotification");
