/*
 * Registers the two answer models and turns the differing forms of a "status" value into one bool,
 * leaving other keys to BaseModel.
 */
#include "core/net/CommonErrorResInfo.h"

LUMORA_REGISTER_MODEL(CommonErrorResInfo)
LUMORA_REGISTER_MODEL(CommonResInfo)

ValueTransformer CommonResInfo::JSONTransformerForKey(const QString &key) const
{
    if (key != QLatin1String("status"))
        return BaseModel::JSONTransformerForKey(key);
    ValueTransformer transformer;
    transformer.forward = [](const QVariant &value) -> QVariant {
        switch (value.metaType().id()) {
        case QMetaType::QString:
            // "SUCCESS" gives true; any other text, even "true" or an empty one, gives false.
            return value.toString().compare(QLatin1String("success"), Qt::CaseInsensitive) == 0;
        case QMetaType::Bool:
            return value.toBool();
        case QMetaType::LongLong:
        case QMetaType::Double:
            // Any non-zero number is success: 0 gives false, 200 and -1 give true.
            return value.toDouble() != 0.0;
        default:
            // Nothing, a null or any other kind of value counts as success.
            return true;
        }
    };
    transformer.reverse = [](const QVariant &) -> QVariant { return QStringLiteral("Success"); };
    return transformer;
}
