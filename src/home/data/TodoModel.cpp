/*
 * Translates a to-do between its JSON form and its fields, and settles when two to-dos count as
 * one. The key map picks the fields that travel; the transformers then convert the release time,
 * action and page type, leaving other keys to BaseModel. They rest on the static mapping methods,
 * where 0 or an empty text stands for "unknown" in both directions.
 */
#include "home/data/TodoModel.h"

#include "report/data/ReportValues.h"

#include <array>
#include <utility>

LUMORA_REGISTER_MODEL(TodoModel)

namespace {

// Read in both directions, first match wins, so texts and numbers must each stay unique. Actions 4
// to 7 have no row and therefore no wire text.
const std::array<std::pair<QLatin1String, qint64>, 4> kTodoResponseActionTexts{{
    {QLatin1String("gotoModuleMsgNoticeListActivity"), 1},
    {QLatin1String("gotoModuleLPActivity"), 2},
    {QLatin1String("gotoMyWelfareActivity"), 3},
    {QLatin1String("gotoLearnRemind"), 8},
}};

// The fire date's time of day as equality reads it; a to-do without one has this instead.
const QString kTodoNoFireTime = QStringLiteral("(none)");

QString todoFireTimeText(const QDateTime &fireDate)
{
    return fireDate.isValid() ? fireDate.toLocalTime().toString(QStringLiteral("HH:mm:ss")) : kTodoNoFireTime;
}

// QVariant would also turn a text such as "2" or a bool into a number; checking the stored type
// first keeps those out.
bool isTodoWireNumber(const QVariant &value)
{
    switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        return true;
    default:
        return false;
    }
}

} // namespace

bool TodoModel::isEqual(const TodoModel *other) const
{
    // The date itself is ignored: 18:00:00 on Monday equals 18:00:00 on Friday if the contents
    // match, while 18:00:01 differs.
    return other && other->content == content && todoFireTimeText(other->fireDate) == todoFireTimeText(fireDate);
}

JSONKeyPathMap TodoModel::JSONKeyPathsByPropertyKey() const
{
    JSONKeyPathMap keys = BaseModel::JSONKeyPathsByPropertyKey();
    for (const char *local : {"fireDate", "repeatInterval", "finishDate", "isInlist"})
        keys.insert(QLatin1String(local), QString());
    return keys;
}

ValueTransformer TodoModel::JSONTransformerForKey(const QString &key) const
{
    ValueTransformer transformer;
    if (key == QLatin1String("release_time"))
        return ReportValues::dateTransformer(kReleaseTimePattern);
    if (key == QLatin1String("response_action")) {
        transformer.forward = [](const QVariant &value) -> QVariant {
            return value.metaType().id() == QMetaType::QString ? responseActionFromText(value.toString()) : qint64(0);
        };
        transformer.reverse = [](const QVariant &value) -> QVariant {
            const QString text = textFromResponseAction(value.toLongLong());
            return text.isEmpty() ? QVariant() : QVariant(text);
        };
        return transformer;
    }
    if (key == QLatin1String("transaction_type")) {
        transformer.forward = [](const QVariant &value) -> QVariant {
            // A fraction is refused, not rounded: 2.0 equals its integer form and gives 2, 2.5
            // does not and gives 0.
            return isTodoWireNumber(value) && value.toDouble() == double(value.toLongLong())
                       ? transactionTypeFromWire(value.toLongLong())
                       : qint64(0);
        };
        transformer.reverse = [](const QVariant &value) -> QVariant {
            const qint64 wire = wireFromTransactionType(value.toLongLong());
            return wire == 0 ? QVariant() : QVariant(wire);
        };
        return transformer;
    }
    return BaseModel::JSONTransformerForKey(key);
}

qint64 TodoModel::wallClockMs(const QDateTime &date)
{
    const QDateTime local = date.timeSpec() == Qt::LocalTime ? date : date.toLocalTime();
    // Days times 86400000 plus the time of day: 10:00 on two successive days differ by exactly
    // 86400000, even when the clocks change in between.
    return local.date().toJulianDay() * 86400000 + local.time().msecsSinceStartOfDay();
}

qint64 TodoModel::responseActionFromText(const QString &text)
{
    for (const auto &[wire, action] : kTodoResponseActionTexts) {
        if (text == wire)
            return action;
    }
    return 0;
}

QString TodoModel::textFromResponseAction(qint64 action)
{
    for (const auto &[wire, value] : kTodoResponseActionTexts) {
        if (value == action)
            return wire;
    }
    return {};
}

qint64 TodoModel::transactionTypeFromWire(qint64 wire)
{
    switch (wire) {
    case 1:
    case 2:
    case 3:
        return wire;
    case 4:
        // Wire 4 and type 8 are the one renumbered pair: a wire 8 reads 0, and a type 4 has no
        // wire number.
        return 8;
    default:
        return 0;
    }
}

qint64 TodoModel::wireFromTransactionType(qint64 type)
{
    switch (type) {
    case 1:
    case 2:
    case 3:
        return type;
    case 8:
        return 4;
    default:
        return 0;
    }
}
