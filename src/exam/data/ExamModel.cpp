/*
 * Maps an exam between the service's JSON and the model's properties. The key table pairs each
 * property with its wire key, and JSONTransformerForKey picks the conversion: dates and the two
 * flags get their own, and other properties use the base model's. A forward conversion that cannot
 * read its value returns an empty variant.
 */
#include "exam/data/ExamModel.h"

LUMORA_REGISTER_MODEL(ExamModel)

namespace {

// Only the listed wire numbers stand for a value; anything else reads as the field's default.
ValueTransformer examFlagTransformer(bool asBool)
{
    ValueTransformer transformer;
    transformer.forward = [asBool](const QVariant &value) -> QVariant {
        const int id = value.metaType().id();
        if (id != QMetaType::LongLong && id != QMetaType::Double && id != QMetaType::Bool)
            return {};
        const double number = value.toDouble();
        // 1.0 passes as 1, while 2 or 0.5 gives nothing.
        if (number != 0 && number != 1)
            return {};
        return asBool ? QVariant(number == 1) : QVariant(qint64(number));
    };
    transformer.reverse = [asBool](const QVariant &value) -> QVariant {
        // Flags go back as the numbers 1 and 0, not as JSON booleans.
        return asBool ? QVariant(qint64(value.toBool() ? 1 : 0)) : QVariant(value.toLongLong());
    };
    return transformer;
}

} // namespace

// The left side must match the property names exactly; the wire names can differ widely, as with
// info from description or examCount from total_count.
JSONKeyPathMap ExamModel::JSONKeyPathsByPropertyKey() const
{
    return {
        {QStringLiteral("examId"), QStringLiteral("exam_id")},
        {QStringLiteral("examName"), QStringLiteral("exam_name")},
        {QStringLiteral("beginTime"), QStringLiteral("time_begin")},
        {QStringLiteral("endTime"), QStringLiteral("time_end")},
        {QStringLiteral("examStatus"), QStringLiteral("status")},
        {QStringLiteral("info"), QStringLiteral("description")},
        {QStringLiteral("duration"), QStringLiteral("duration")},
        {QStringLiteral("totalScore"), QStringLiteral("total_score")},
        {QStringLiteral("passScore"), QStringLiteral("pass_score")},
        {QStringLiteral("bestScore"), QStringLiteral("best_score")},
        {QStringLiteral("examCount"), QStringLiteral("total_count")},
        {QStringLiteral("restCount"), QStringLiteral("rest_count")},
        {QStringLiteral("hasHistory"), QStringLiteral("has_history")},
        {QStringLiteral("exerciseCount"), QStringLiteral("exercise_count")},
        {QStringLiteral("singleChoiceCount"), QStringLiteral("single_choice_count")},
        {QStringLiteral("multiChoiceCount"), QStringLiteral("multi_choice_count")},
        {QStringLiteral("judgementCount"), QStringLiteral("judgement_count")},
    };
}

ValueTransformer ExamModel::dateFormatter()
{
    ValueTransformer transformer;
    transformer.forward = [](const QVariant &value) -> QVariant {
        if (value.metaType().id() != QMetaType::QString)
            return {};
        // The whole text must fit the pattern, so a time that also carries seconds is not read.
        QDateTime date = QDateTime::fromString(value.toString(), dateFormat);
        if (!date.isValid())
            return {};
        date.setTimeSpec(Qt::LocalTime);
        return date;
    };
    transformer.reverse = [](const QVariant &value) -> QVariant {
        const QDateTime date = value.toDateTime();
        // A date held in another zone is converted to local time first; seconds are lost, as the
        // pattern has none.
        return date.isValid() ? QVariant(date.toLocalTime().toString(dateFormat)) : QVariant();
    };
    return transformer;
}

// Keys here are property names, not wire names: examStatus stays a number, while hasHistory
// becomes a bool.
ValueTransformer ExamModel::JSONTransformerForKey(const QString &key) const
{
    if (key == QLatin1String("beginTime") || key == QLatin1String("endTime"))
        return dateFormatter();
    if (key == QLatin1String("examStatus"))
        return examFlagTransformer(false);
    if (key == QLatin1String("hasHistory"))
        return examFlagTransformer(true);
    return BaseModel::JSONTransformerForKey(key);
}
