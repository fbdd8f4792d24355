#pragma once

#include <QString>

#include <functional>
#include <optional>

class LinkLabel;
class QObject;

// A tapped topic link of a Q&A text: "<topic, percent-escaped in UTF-8>/<place>", as the
// topic highlighting makes it. The topic comes back without its "#" marks.
struct QATopicLink
{
    QString topic;
    qint64 index = 0;

    // None for an address without a topic before its last "/".
    static std::optional<QATopicLink> parse(const QString &address);
    // Shows `text` in the label with each of its topics (at most 999) a link; a tapped topic
    // reaches `onTopic` while `owner` lives.
    static void showText(LinkLabel *label, const QString &text, QObject *owner,
                         std::function<void(const QATopicLink &)> onTopic);
};
