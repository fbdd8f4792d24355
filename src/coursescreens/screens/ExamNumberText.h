#pragma once

#include <QString>
#include <QVariant>

// Numbers of the exam screens as the service sent them: 90 as "90", 85.5 as "85.5".
namespace ExamNumberText {

// "0" for nothing.
QString decimalText(const QVariant &number);

} // namespace ExamNumberText
