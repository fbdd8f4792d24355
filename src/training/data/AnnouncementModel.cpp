/*
 * Converts an announcement's read state and send time between JSON and typed fields, and leaves
 * the other keys to the base class. The read-state conversion is static because the search model
 * uses it too.
 */
#include "training/data/AnnouncementModel.h"

LUMORA_REGISTER_MODEL(AnnouncementModel)

namespace {

const QString kSendTimePattern = QStringLiteral("yyyy-MM-dd HH:mm");

} // namespace

ValueTransformer AnnouncementModel::readStatusTransformer()
{
    ValueTransformer transformer;
    transformer.forward = [](const QVariant &value) -> QVariant {
        const int id = value.metaType().id();
        const bool number = id == QMetaType::LongLong || id == QMetaType::Double || id == QMetaType::Int;
        // The numbers 1 and 1.0 and the text " 1 " count as read; true, 2 and the text "01" do
        // not, since a boolean is not among the accepted types and text must match exactly once
        // trimmed.
        const bool read = (number && value.toDouble() == 1)
                          || (id == QMetaType::QString && value.toString().trimmed() == QLatin1String("1"));
        return qint64(read ? 1 : 0);
    };
    transformer.reverse = [](const QVariant &value) -> QVariant { return value.toLongLong(); };
    return transformer;
}

ValueTransformer AnnouncementModel::JSONTransformerForKey(const QString &key) const
{
    if (key == QLatin1String("read_status"))
        return readStatusTransformer();
    if (key != QLatin1String("send_time"))
        return BaseModel::JSONTransformerForKey(key);
    ValueTransformer transformer;
    transformer.forward = [](const QVariant &value) -> QVariant {
        if (value.metaType().id() != QMetaType::QString)
            return {};
        // The whole text must fit the pattern: a time ending in 09:30 is read, one ending in
        // 09:30:00 gives an empty value.
        const QDateTime date = QDateTime::fromString(value.toString(), kSendTimePattern);
        return date.isValid() ? QVariant(date) : QVariant();
    };
    transformer.reverse = [](const QVariant &value) -> QVariant {
        const QDateTime date = value.toDateTime();
        return date.isValid() ? QVariant(date.toString(kSendTimePattern)) : QVariant();
    };
    return transformer;
}
