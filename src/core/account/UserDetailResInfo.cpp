/*
 * Converts the profile fields whose JSON form differs from the stored one: the sex, the
 * `mobile_rpt_usable` flag and the two ids. JSONTransformerForKey() picks the converter by key and
 * leaves other keys to the base model.
 */
#include "core/account/UserDetailResInfo.h"

#include "core/account/AccountValues.h"

LUMORA_REGISTER_MODEL(UserDetailResInfo)

namespace {

// The service writes the sex as the text "1", "0" or "2".
ValueTransformer sexTransformer()
{
    ValueTransformer transformer;
    transformer.forward = [](const QVariant &value) -> QVariant {
        // Only text is matched, so a JSON number 1 ends as NotGiven, just as "2", null or an
        // unknown code does.
        if (value.metaType().id() == QMetaType::QString) {
            const QString text = value.toString();
            if (text == QLatin1String("1"))
                return qint64(UserDetailResInfo::Male);
            if (text == QLatin1String("0"))
                return qint64(UserDetailResInfo::Female);
        }
        return qint64(UserDetailResInfo::NotGiven);
    };
    // The enum values are the service's own codes, so Male goes back out as "1".
    transformer.reverse = [](const QVariant &value) -> QVariant { return QString::number(value.toLongLong()); };
    return transformer;
}

// The service writes the flag as the text "True" or "False".
ValueTransformer capitalisedBoolTransformer()
{
    ValueTransformer transformer;
    transformer.forward = [](const QVariant &value) -> QVariant {
        // The match is exact and case-sensitive: "true", "1" and a JSON true read as false.
        return value.metaType().id() == QMetaType::QString && value.toString() == QLatin1String("True");
    };
    transformer.reverse = [](const QVariant &value) -> QVariant {
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    };
    return transformer;
}

} // namespace

ValueTransformer UserDetailResInfo::JSONTransformerForKey(const QString &key) const
{
    if (key == QLatin1String("sex"))
        return sexTransformer();
    if (key == QLatin1String("mobile_rpt_usable"))
        return capitalisedBoolTransformer();
    if (key == QLatin1String("user_id") || key == QLatin1String("staff_id"))
        return AccountValues::idTransformer();
    return BaseModel::JSONTransformerForKey(key);
}
