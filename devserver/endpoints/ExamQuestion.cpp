/*
 * Marks answers to a question and builds the JSON that describes it. The helpers bring the given
 * answer and the key to one form, mark() compares the two and result() reports the verdict
 * together with the key. answerWorth() runs the marking backwards, from points to an answer, so a
 * change to how mark() shares out points has to be made there too. recordWithKey() extends
 * record(), which stays free of the key.
 */
#include "endpoints/ExamQuestion.h"

#include <algorithm>
#include <cmath>

namespace {

// Two decimals, halves away from zero: a third of 10 points becomes 3.33.
double markRounded(double points)
{
    return std::round(points * 100) / 100;
}

// Reduces an answer to its distinct letters in alphabetical order, so plain string comparison
// ignores order, case and separators: "c, a", "CAA" and ["C","A"] all give "AC". A value without
// letters gives an empty string.
QString markLetters(const QJsonValue &value)
{
    QString text;
    if (value.isArray()) {
        for (const QJsonValue &item : value.toArray())
            text += item.toString();
    } else {
        text = value.toString();
    }
    QString kept;
    for (const QChar c : text.toUpper()) {
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z') && !kept.contains(c))
            kept += c;
    }
    std::sort(kept.begin(), kept.end());
    return kept;
}

// An item that is not a string becomes an empty text instead of being skipped, because mark()
// pairs blanks with the key by index. A bare string counts as one blank.
QStringList markBlanks(const QJsonValue &value)
{
    QStringList blanks;
    if (value.isArray()) {
        for (const QJsonValue &item : value.toArray())
            blanks.append(item.isString() ? item.toString() : QString());
    } else if (value.isString()) {
        blanks.append(value.toString());
    }
    return blanks;
}

bool markBlankMatches(const QString &given, const QString &alternatives)
{
    const QString trimmed = given.trimmed();
    // An empty blank has to fail here: a key such as "客户|" splits into "客户" and an empty
    // alternative, which it would otherwise match.
    if (trimmed.isEmpty())
        return false;
    const QStringList accepted = alternatives.split(QLatin1Char('|'));
    return std::any_of(accepted.begin(), accepted.end(), [&trimmed](const QString &one) {
        return trimmed.compare(one.trimmed(), Qt::CaseInsensitive) == 0;
    });
}

} // namespace

QJsonObject ExamQuestion::record() const
{
    QJsonObject object{{QStringLiteral("exercise_id"), id},
                       {QStringLiteral("exercise_type"), int(kind)},
                       {QStringLiteral("content"), content},
                       {QStringLiteral("imgs"), imgs}};
    if (!options.isEmpty())
        object.insert(QStringLiteral("options"), options);
    if (kind == Kind::Completion)
        object.insert(QStringLiteral("blank_count"), blankCount);
    if (score > 0)
        object.insert(QStringLiteral("score"), score);
    return object;
}

QJsonObject ExamQuestion::recordWithKey() const
{
    QJsonObject object = record();
    object.insert(QStringLiteral("answer"), answer);
    object.insert(QStringLiteral("analysis"), analysis);
    return object;
}

ExamQuestion::Marking ExamQuestion::mark(const QJsonValue &given) const
{
    switch (kind) {
    case Kind::SingleChoice:
    case Kind::Judgement:
    case Kind::MultipleChoice: {
        const QString mine = markLetters(given);
        // Without the emptiness check, an unanswered question would count as right when the key
        // holds no letters.
        const bool right = !mine.isEmpty() && mine == markLetters(answer);
        return {right, right ? score : 0};
    }
    case Kind::Completion: {
        const QStringList mine = markBlanks(given);
        const QStringList key = markBlanks(answer);
        // At least 1, so an empty key neither divides by zero nor counts as right: 0 right blanks
        // differ from 1.
        const int blanks = std::max(1, int(key.size()));
        int rightBlanks = 0;
        // Blanks missing from the answer count as wrong, and surplus ones are ignored.
        for (int i = 0; i < key.size(); ++i)
            rightBlanks += i < mine.size() && markBlankMatches(mine.at(i), key.at(i)) ? 1 : 0;
        // Two right blanks of three on a 10-point question give 20 / 3, rounded to 6.67.
        return {rightBlanks == blanks, markRounded(score * rightBlanks / blanks)};
    }
    case Kind::ShortAnswer: {
        const QString mine = given.isString() ? given.toString() : QString();
        if (keyWords.isEmpty())
            return {false, 0};
        // Counts key words found, not occurrences, so repeating a word earns nothing more.
        const qsizetype named = std::count_if(keyWords.begin(), keyWords.end(), [&mine](const QString &word) {
            return mine.contains(word, Qt::CaseInsensitive);
        });
        return {named == keyWords.size(), markRounded(score * double(named) / double(keyWords.size()))};
    }
    }
    return {};
}

QJsonObject ExamQuestion::result(const QJsonValue &given) const
{
    const Marking marking = mark(given);
    // Inserting an undefined value into a QJsonObject removes the key, so a missing answer is sent
    // as null to keep "my_answer" present.
    return QJsonObject{{QStringLiteral("exercise_id"), id},
                       {QStringLiteral("right"), marking.right},
                       {QStringLiteral("gained"), marking.gained},
                       {QStringLiteral("answer"), answer},
                       {QStringLiteral("analysis"), analysis},
                       {QStringLiteral("my_answer"), given.isUndefined() ? QJsonValue() : given}};
}

QJsonValue ExamQuestion::answerWorth(double points) const
{
    const bool whole = points + 1e-9 >= score;
    switch (kind) {
    case Kind::SingleChoice:
    case Kind::Judgement: {
        if (whole)
            return answer;
        return answer.toString() == QLatin1String("A") ? QStringLiteral("B") : QStringLiteral("A");
    }
    case Kind::MultipleChoice:
        // One letter of several is never the whole answer.
        return whole ? answer : QJsonValue(answer.toString().left(1));
    case Kind::Completion: {
        const QStringList key = markBlanks(answer);
        const int blanks = std::max(1, int(key.size()));
        // Rounding down keeps the answer from earning too much: 5 of 10 points over three blanks
        // is 1.5, so one blank is filled. The 1e-9 keeps a floating-point error from losing a
        // whole share.
        const int right = score <= 0 ? 0 : std::min(blanks, int(std::floor(points * blanks / score + 1e-9)));
        QJsonArray mine;
        // Blanks not earned stay as empty strings, which mark() counts as wrong.
        for (int i = 0; i < key.size(); ++i)
            mine.append(i < right ? key.at(i).section(QLatin1Char('|'), 0, 0) : QString());
        return mine;
    }
    case Kind::ShortAnswer: {
        const int words = int(keyWords.size());
        const int named = score <= 0 ? 0 : std::min(words, int(std::floor(points * words / score + 1e-9)));
        return keyWords.mid(0, named).join(QStringLiteral("，"));
    }
    }
    return {};
}
