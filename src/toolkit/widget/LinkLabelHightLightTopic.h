#pragma once

#include <QtGlobal>

class LinkLabel;

// Topics in a text: each run between two "#" becomes a bold blue link, its letters in upper
// case, whose address is the topic without the "#" marks, percent-escaped, then "/" and the
// topic's place among all topics of the text (from 0). The label takes touches only when
// the text has a topic. The text stays plain text: nothing in it is read as markup.
namespace LinkLabelHightLightTopic {

// Styles and links at most `maxCount` topics, the first ones; a count below 0 counts as 0.
void hightLightTopicWithMaxCount(LinkLabel *label, qint64 maxCount);

} // namespace LinkLabelHightLightTopic
