/*
 * Turns a volume's raw answer into a flag and a list of page addresses. JSONTransformerForKey
 * picks a converter by property name and leaves other keys to the base class. Bad input is never
 * an error here: an unclear flag reads as false and a bad address comes out as an empty QUrl,
 * which the list then skips.
 */
#include "mine/data/JournalDetailResInfo.h"

#include <QJsonArray>

LUMORA_REGISTER_MODEL(JournalDetailResInfo)

ValueTransformer JournalDetailResInfo::booleanTransformer()
{
    ValueTransformer transformer;
    transformer.forward = [](const QVariant &value) -> QVariant {
        // Text is judged here because QVariant's own toBool() takes any text but an empty one, "0"
        // and "false" as true, so "no" would pass. Here "no" gives 0 as a number and is false,
        // while " Yes " and "2" are true.
        if (value.typeId() == QMetaType::QString) {
            const QString text = value.toString().trimmed().toLower();
            return text == QLatin1String("true") || text == QLatin1String("yes") || text.toDouble() != 0;
        }
        return value.isValid() && value.toBool();
    };
    return transformer;
}

QUrl JournalDetailResInfo::addressOf(const QVariant &value)
{
    // QVariant would turn a number into text, so anything that is not a string is refused first.
    if (value.typeId() != QMetaType::QString)
        return {};
    return addressOf(value.toString());
}

QUrl JournalDetailResInfo::addressOf(const QString &entry)
{
    const QString text = entry.trimmed();
    if (text.isEmpty() || text.contains(QLatin1Char(' ')))
        return {};
    const QUrl url(text, QUrl::StrictMode);
    // A relative path such as "a/1.jpg" is a valid QUrl, so the scheme is tested separately.
    if (!url.isValid() || url.scheme().isEmpty())
        return {};
    return url;
}

ValueTransformer JournalDetailResInfo::JSONTransformerForKey(const QString &key) const
{
    if (key == QLatin1String("isFavor"))
        return booleanTransformer();
    if (key == QLatin1String("imgs")) {
        ValueTransformer transformer;
        transformer.forward = [](const QVariant &value) -> QVariant {
            QList<QUrl> pages;
            // Both branches below go through this filter, which keeps the order: five entries with
            // one bad give four pages.
            const auto keep = [&pages](const QUrl &page) {
                if (!page.isEmpty())
                    pages.append(page);
            };
            // The answer's list as read: its entries are not made variants one by one first.
            if (value.metaType() == QMetaType::fromType<QJsonArray>()) {
                const QJsonArray entries = value.value<QJsonArray>();
                pages.reserve(entries.size());
                for (const QJsonValue &entry : entries)
                    keep(entry.isString() ? addressOf(entry.toString()) : QUrl());
            } else {
                for (const QVariant &entry : value.toList())
                    keep(addressOf(entry));
            }
            return QVariant::fromValue(pages);
        };
        return transformer;
    }
    return BaseModel::JSONTransformerForKey(key);
}
