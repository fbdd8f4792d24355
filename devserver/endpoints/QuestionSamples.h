#pragma once

#include "endpoints/ExamQuestion.h"

#include <QList>
#include <QString>

// The questions of the samples, drawn from one bank of workplace questions of the five kinds:
// the exam centre's papers, the course exams' papers, the exercise runs, the 21-times rule's
// pool and the extra questions of practice coursewares. Some questions and options show the
// sample pictures under training/pictures/ (named by their development address, which answers
// carry to the served port). Every paper is worth 100 points.
namespace QuestionSamples {

// An exam of the exam centre: 25 questions (10 single choice, 5 multiple choice, 5 judgement,
// 3 completion, 2 short answer), every point a multiple of 2.5, so that the samples' earlier
// results have sheets that add up; 3005 has 10 (3, 2, 2, 2, 1).
QList<ExamQuestion> examPaper(qint64 examId);
// A course's exam: 20 questions (8, 4, 4, 2, 2).
QList<ExamQuestion> coursePaper(qint64 courseId);
// The questions of one run of a practice task: choices, judgements and completions.
QList<ExamQuestion> exerciseRun(qint64 courseId, qint64 passLevel, int run, int count);
// The 21-times rule's questions: choices, judgements and completions.
QList<ExamQuestion> rule21Pool(int count);
// What a practice courseware asks after its first question: one question of every other kind.
QList<ExamQuestion> practiceExtras(const QString &nodeId);

// The counts an exam's detail names: "exercise_count", "single_choice_count",
// "multi_choice_count", "judgement_count", "completion_count", "short_answer_count".
QJsonObject countsOf(const QList<ExamQuestion> &paper);
double totalScoreOf(const QList<ExamQuestion> &paper);

} // namespace QuestionSamples
