/*
 * Reads a topic and an index out of a link address, and fills a label whose topic links report to
 * a callback.
 */
#include "qa/screens/QATopicLink.h"

#include "platform/ui/LinkLabel.h"
#include "toolkit/widget/LinkLabelHightLightTopic.h"

#include <QUrl>

std::optional<QATopicLink> QATopicLink::parse(const QString &address)
{
    // The last slash splits, so a topic may contain slashes: "a/b/3" gives "a/b" and 3. No slash,
    // or only a leading one, gives no link.
    const qsizetype slash = address.lastIndexOf(QLatin1Char('/'));
    if (slash <= 0)
        return std::nullopt;
    QATopicLink link;
    link.topic = QUrl::fromPercentEncoding(address.left(slash).toUtf8());
    // Text that is not a number gives 0 and does not fail the parse.
    link.index = address.mid(slash + 1).toLongLong();
    if (link.topic.isEmpty())
        return std::nullopt;
    return link;
}

void QATopicLink::showText(LinkLabel *label, const QString &text, QObject *owner,
                           std::function<void(const QATopicLink &)> onTopic)
{
    if (!label)
        return;
    label->setText(text);
    // Only a text with a "#" can hold a topic; setting the text took the old links away.
    if (text.contains(QLatin1Char('#')))
        LinkLabelHightLightTopic::hightLightTopicWithMaxCount(label, 999);
    LinkLabel::Delegate links;
    links.didSelectLink = [onTopic](LinkLabel *, const QString &address) {
        if (const auto link = parse(address); link && onTopic)
            onTopic(*link);
    };
    // Set on each call, as the callback may differ from the last one.
    label->setDelegate(owner, links);
}
