#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

// A question of an exam paper, a practice, an exercise run or the 21-times rule, with the key
// the service keeps: pages are handed the key only where they score themselves (practices).
struct ExamQuestion
{
    // The wire's "exercise_type".
    enum class Kind { SingleChoice = 1, MultipleChoice = 2, Judgement = 3, Completion = 4, ShortAnswer = 5 };
    struct Marking
    {
        bool right = false;
        double gained = 0;
    };

    QString id;
    Kind kind = Kind::SingleChoice;
    QString content;
    QJsonArray imgs;
    // {content, imgs}; judgements leave them out ("正确", "错误").
    QJsonArray options;
    int blankCount = 1;
    // Points on a paper; 0 where nothing is counted in points.
    double score = 0;
    // "A", "ACD", a list with a text per blank ("客户|顾客": alternatives), or the reference
    // text of a short answer.
    QJsonValue answer;
    QString analysis;
    // A short answer earns its points by these words, a share each.
    QStringList keyWords;

    // As a page answering it sees it: no answer, no analysis.
    QJsonObject record() const;
    // With "answer" and "analysis", for the pages that score themselves and for the sheets.
    QJsonObject recordWithKey() const;
    // Choices exactly (multiple choice in any order); blanks trimmed, letter case ignored,
    // each blank a share; a short answer a share per key word it names.
    Marking mark(const QJsonValue &given) const;
    // {exercise_id, right, gained, answer, analysis, my_answer}
    QJsonObject result(const QJsonValue &given) const;
    // An answer worth as much of `points` as the question's shares allow, never more: the
    // sheets of the samples' earlier attempts.
    QJsonValue answerWorth(double points) const;
};
