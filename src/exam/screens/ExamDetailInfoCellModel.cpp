/*
 * Copies an exam's figures and turns them into display text. A duration or attempt count of zero
 * or less reads as unlimited.
 */
#include "exam/screens/ExamDetailInfoCellModel.h"

#include "coursescreens/screens/ExamNumberText.h"
#include "exam/data/ExamModel.h"

ExamDetailInfoCellModel::ExamDetailInfoCellModel(const ExamModel &exam)
    : duration(exam.duration)
    , totalScore(exam.totalScore)
    , passScore(exam.passScore)
    , bestScore(exam.bestScore)
    , totalCount(exam.examCount)
    , exerciseCount(exam.exerciseCount)
    , singleChoiceCount(exam.singleChoiceCount)
    , multiChoiceCount(exam.multiChoiceCount)
    , judgementCount(exam.judgementCount)
{
}

QString ExamDetailInfoCellModel::durationText() const
{
    // Integer division drops the remainder: 5400 and 5430 both give 90分钟, and 1 to 59 give 0分钟.
    return duration <= 0 ? QStringLiteral("不限") : QStringLiteral("%1分钟").arg(duration / 60);
}

QString ExamDetailInfoCellModel::examCountText() const
{
    return totalCount <= 0 ? QStringLiteral("不限") : QStringLiteral("%1次").arg(totalCount);
}

QString ExamDetailInfoCellModel::exerciseText() const
{
    // Ten questions, six single choice and four true or false, give 10题 包含（单选题6题、判断题4题）. Types
    // with a count of zero are left out.
    QString text = QStringLiteral("%1题 包含（").arg(exerciseCount);
    if (singleChoiceCount > 0)
        text += QStringLiteral("单选题%1题、").arg(singleChoiceCount);
    if (judgementCount > 0)
        text += QStringLiteral("判断题%1题、").arg(judgementCount);
    if (multiChoiceCount > 0)
        text += QStringLiteral("多选题%1题、").arg(multiChoiceCount);
    // Each type adds a trailing separator, so the last one is cut. With no types there is none and
    // the brackets stay empty.
    if (text.endsWith(QStringLiteral("、")))
        text.chop(1);
    return text + QStringLiteral("）");
}

QString ExamDetailInfoCellModel::scoreText(const QVariant &score)
{
    return ExamNumberText::decimalText(score) + QStringLiteral("分");
}
