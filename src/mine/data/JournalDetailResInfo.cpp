#include "mine/data/JournalDetailResInfo.h"

LUMORA_REGISTER_MODEL(JournalDetailResInfo)

ValueTransformer JournalDetailResInfo::booleanTransformer()
{
    ValueTransformer transformer;
    transformer.forward = [](const QVariant &value) -> QVariant {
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
    if (value.typeId() != QMetaType::QString)
        return {};
    const QString text = value.toString().trimmed();
    const QUrl url(text, QUrl::StrictMode);
    if (text.isEmpty() || !url.isValid() || url.scheme().isEmpty() || text.contains(QLatin1Char(' ')))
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
            for (const QVariant &entry : value.toList()) {
                const QUrl page = addressOf(entry);
                if (!page.isEmpty())
                    pages.append(page);
            }
            return QVariant::fromValue(pages);
        };
        return transformer;
    }
    return BaseModel::JSONTransformerForKey(key);
}
