#pragma once

#include <QString>
#include <QVariant>

#include <optional>

// Course and node ids arrive as numbers or as texts. Two ids are the same when both read
// completely as 64-bit integers and those are equal ("12", "012", 12 and 12.0 are one id);
// otherwise their texts must be equal, so that ids that are not numbers never collide.
namespace CourseIds {

// The id as a 64-bit integer when all of it reads as one.
std::optional<qint64> integerValue(const QVariant &id);
bool same(const QVariant &a, const QVariant &b);
// One key per id under the rule above: the integer's decimal form, else the text.
QString key(const QVariant &id);
// The id as the decimal text a request sends; an empty text for no id.
QString text(const QVariant &id);

} // namespace CourseIds
