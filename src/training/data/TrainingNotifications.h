#pragma once

#include <QString>

// Posted by the class detail after every successful sign-up or cancellation.
inline const QString QZNotiTrainingApply = QStringLiteral("QZNotiTrainingApply");
// Posted after an evaluation was submitted; the class detail reloads on it.
inline const QString QZNotiTrainingEvaluate = QStringLiteral("QZNotiTrainingEvaluate");
