/*
 * Builds the line that tells who was invited to answer. inviteeNames joins and shortens the names;
 * inviteesString puts fixed text around them and colours the three pieces by offset.
 */
#include "coursescreens/data/QuestionModel.h"

#include "platform/ui/Font.h"

LUMORA_REGISTER_MODEL(QuestionModel)

QString QuestionModel::inviteeNames(const QList<QuestionInviteModel::Ptr> &invitees)
{
    QStringList names;
    for (const QuestionInviteModel::Ptr &invitee : invitees) {
        // Null entries are skipped here but still count in the list size that inviteesString
        // tests.
        if (invitee)
            names.append(invitee->invitee_name);
    }
    QString joined = names.join(QLatin1Char(','));
    // 17 units stay whole; 18 are cut to 16 plus three dots.
    if (joined.size() >= 18) {
        qsizetype cut = 16;
        // Half a character would draw as a replacement box.
        if (joined.at(cut - 1).isHighSurrogate())
            --cut;
        joined = joined.left(cut) + QStringLiteral("...");
    }
    return joined;
}

std::optional<AttributedString> QuestionModel::inviteesString() const
{
    if (question_invitees.isEmpty())
        return std::nullopt;
    const QFont font = Font::systemFont(13);
    AttributedString::Attributes grey;
    grey.foregroundColor = QColor(180, 180, 180);
    grey.font = font;
    AttributedString::Attributes dark;
    dark.foregroundColor = QColor(40, 40, 40);
    dark.font = font;

    const QString prefix = QStringLiteral("已邀请 ");
    const QString names = inviteeNames(question_invitees);
    // The list size decides whether a count appears, but the number is question_invitee_cnt: two
    // listed with a count of 5 give "等5人".
    const QString count = question_invitees.size() >= 2 ? QStringLiteral("等%1人").arg(question_invitee_cnt) : QString();
    const QString closing = QStringLiteral(" %1回答问题").arg(count);
    AttributedString line(prefix + names + closing);
    // Each call takes a start and a length. With the names "A,B" the prefix covers 0 to 3, the
    // names 4 to 6, and the closing starts at 7.
    line.addAttributes(0, prefix.size(), grey);
    line.addAttributes(prefix.size(), names.size(), dark);
    line.addAttributes(prefix.size() + names.size(), closing.size(), grey);
    return line;
}
