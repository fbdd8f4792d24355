/*
 * Searches a text for the names of given records and colours what it finds. formatAtByReceivers
 * takes its ranges from findAtByReceivers, so both agree on what counts as a mention.
 */
#include "toolkit/foundation/StringAt.h"

#include "core/model/BaseModel.h"
#include "platform/AttributedString.h"
#include "toolkit/color/AppColor.h"

namespace StringAt {

QList<AtMention> findAtByReceivers(const QString &text, const ModelList &receivers)
{
    QList<AtMention> mentions;
    for (const ModelPtr &receiver : receivers) {
        if (!receiver)
            continue;
        const QString name = receiver->value(QStringLiteral("userName")).toString();
        if (name.isEmpty())
            continue;
        const QString mention = QLatin1Char('@') + name;
        // The match may run on into a longer name: with receivers Li and Lily, "@Lily" gives two
        // mentions at 0, of lengths 3 and 5.
        const qsizetype at = text.indexOf(mention);
        if (at >= 0)
            mentions.append(AtMention{at, mention.size(), receiver});
    }
    return mentions;
}

AttributedString formatAtByReceivers(const QString &text, const ModelList &receivers)
{
    AttributedString formatted(text);
    AttributedString::Attributes mentionColour;
    mentionColour.foregroundColor = AppColor::colorWithHexString(QStringLiteral("#6b84c2"));
    for (const AtMention &mention : findAtByReceivers(text, receivers))
        formatted.addAttributes(mention.location, mention.length, mentionColour);
    return formatted;
}

} // namespace StringAt
