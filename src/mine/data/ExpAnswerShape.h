#pragma once

#include <QJsonArray>
#include <QJsonValue>

#include <optional>

// "wel/getExpList" answers an object of the entries (`records`) and the user's experience
// total (`total_exp`) or, in its older shape, the bare list of entries. Every reader of it
// takes either.
namespace ExpAnswerShape {

QJsonArray records(const QJsonValue &answer);
// None for the bare list, or an object without it.
std::optional<qint64> total(const QJsonValue &answer);

} // namespace ExpAnswerShape
