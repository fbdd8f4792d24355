/*
 * Registers the task model and narrows `action` while it is read, so that code choosing by it
 * meets only the values of the enum.
 */
#include "mine/data/EverydayTaskModel.h"

LUMORA_REGISTER_MODEL(EverydayTaskModel)

ValueTransformer EverydayTaskModel::JSONTransformerForKey(const QString &key) const
{
    // Other keys keep the base class's conversion.
    if (key != QLatin1String("action"))
        return BaseModel::JSONTransformerForKey(key);
    ValueTransformer transformer;
    transformer.forward = [](const QVariant &value) -> QVariant {
        bool isNumber = false;
        const qint64 action = value.toLongLong(&isNumber);
        // 3 or the text "3" reads as 3; 9, a missing value or plain words read as 0.
        return isNumber && action >= SignIn && action <= TakeReward ? action : qint64(None);
    };
    transformer.reverse = [](const QVariant &value) -> QVariant { return value.toLongLong(); };
    return transformer;
}
