#pragma once

#include <QString>

#include <optional>

// A tapped topic link of a Q&A text: "<topic, percent-escaped in UTF-8>/<place>", as the
// topic highlighting makes it. The topic comes back without its "#" marks.
struct QATopicLink
{
    QString topic;
    qint64 index = 0;

    // None for an address without a topic before its last "/".
    static std::optional<QATopicLink> parse(const QString &address);
};
