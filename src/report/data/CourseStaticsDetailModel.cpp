/*
 * Reduces the server's status to a whole number from 0 to 3 when the model is decoded, and turns
 * that number into display text on request.
 */
#include "report/data/CourseStaticsDetailModel.h"

LUMORA_REGISTER_MODEL(CourseStaticsDetailModel)

ValueTransformer CourseStaticsDetailModel::JSONTransformerForKey(const QString &key) const
{
    if (key != QLatin1String("status"))
        return BaseModel::JSONTransformerForKey(key);
    ValueTransformer transformer;
    transformer.forward = [](const QVariant &value) -> QVariant {
        bool ok = false;
        const qint64 number = value.toLongLong(&ok);
        // The comparison as doubles refuses fractions: 1.5 converts to a whole number that no
        // longer equals 1.5, so it gives an empty value, as 4 and -1 do.
        if (!ok || number < 0 || number > 3 || value.toDouble() != double(number))
            return {};
        return int(number);
    };
    transformer.reverse = [](const QVariant &value) -> QVariant { return value; };
    return transformer;
}

QString CourseStaticsDetailModel::statusDescription() const
{
    switch (status) {
    case 0: return QStringLiteral("未学");
    case 1: return QStringLiteral("在学");
    case 2: return QStringLiteral("已学");
    case 3: return QStringLiteral("失效");
    default: return {};
    }
}
