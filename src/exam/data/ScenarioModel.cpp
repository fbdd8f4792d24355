/*
 * Maps the JSON of one posted record to its properties, with images coming from img_url. The
 * publish time is the one key with a transformer of its own, which JSONTransformerForKey picks by
 * property name.
 */
#include "exam/data/ScenarioModel.h"

LUMORA_REGISTER_MODEL(ScenarioModel)

JSONKeyPathMap ScenarioModel::JSONKeyPathsByPropertyKey() const
{
    return {
        {QStringLiteral("itemId"), QStringLiteral("item_id")},
        {QStringLiteral("publishTime"), QStringLiteral("publish_time")},
        {QStringLiteral("content"), QStringLiteral("content")},
        {QStringLiteral("images"), QStringLiteral("img_url")},
    };
}

ValueTransformer ScenarioModel::publishTimeJSONTransformer()
{
    ValueTransformer transformer;
    transformer.forward = [](const QVariant &value) -> QVariant {
        // A number or a null gives an empty value instead of being forced into text.
        if (value.metaType().id() != QMetaType::QString)
            return {};
        // Qt reads "ss.0" as a fraction, so "ss" followed by a literal ".0" is asked for.
        QDateTime date = QDateTime::fromString(value.toString(), QStringLiteral("yyyy-MM-dd HH:mm:ss'.0'"));
        if (!date.isValid())
            return {};
        date.setTimeSpec(Qt::LocalTime);
        return date;
    };
    transformer.reverse = [](const QVariant &value) -> QVariant {
        const QDateTime date = value.toDateTime();
        // A date in another zone is first converted to local time, so 08:30 on 5 March 2024 local
        // is written as "2024-03-05 08:30:00.0".
        return date.isValid() ? QVariant(date.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss'.0'")))
                              : QVariant();
    };
    return transformer;
}

ValueTransformer ScenarioModel::JSONTransformerForKey(const QString &key) const
{
    if (key == QLatin1String("publishTime"))
        return publishTimeJSONTransformer();
    // Keys without special handling keep what the base class provides.
    return BaseModel::JSONTransformerForKey(key);
}
