/*
 * Reads and writes the start and end times as text to the minute and leaves the other keys to the
 * base model.
 */
#include "home/data/MyTaskModel.h"

LUMORA_REGISTER_MODEL(MyTaskModel)

ValueTransformer MyTaskModel::JSONTransformerForKey(const QString &key) const
{
    if (key != QLatin1String("start_time") && key != QLatin1String("end_time"))
        return BaseModel::JSONTransformerForKey(key);
    static const QString pattern = QStringLiteral("yyyy-MM-dd HH:mm");
    ValueTransformer transformer;
    transformer.forward = [](const QVariant &value) -> QVariant {
        // A value that is not text, or text that does not match the pattern, such as one with
        // seconds, becomes an empty value.
        if (value.metaType().id() != QMetaType::QString)
            return {};
        const QDateTime date = QDateTime::fromString(value.toString(), pattern);
        return date.isValid() ? QVariant(date) : QVariant();
    };
    // Seconds are lost on the way out, as the pattern has none.
    transformer.reverse = [](const QVariant &value) -> QVariant {
        const QDateTime date = value.toDateTime();
        return date.isValid() ? QVariant(date.toString(pattern)) : QVariant();
    };
    return transformer;
}
