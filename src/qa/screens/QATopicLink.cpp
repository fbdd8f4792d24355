#include "qa/screens/QATopicLink.h"

#include <QUrl>

std::optional<QATopicLink> QATopicLink::parse(const QString &address)
{
    const qsizetype slash = address.lastIndexOf(QLatin1Char('/'));
    if (slash <= 0)
        return std::nullopt;
    QATopicLink link;
    link.topic = QUrl::fromPercentEncoding(address.left(slash).toUtf8());
    link.index = address.mid(slash + 1).toLongLong();
    if (link.topic.isEmpty())
        return std::nullopt;
    return link;
}
