/*
 * Maps an exam's ranking answer to its properties, with the list of ranking rows taken from
 * rank_data.
 */
#include "exam/data/MyExamRankResInfo.h"

LUMORA_REGISTER_MODEL(MyExamRankResInfo)

JSONKeyPathMap MyExamRankResInfo::JSONKeyPathsByPropertyKey() const
{
    return {
        {QStringLiteral("bestScore"), QStringLiteral("best_score")},
        {QStringLiteral("myRank"), QStringLiteral("my_rank")},
        {QStringLiteral("ranks"), QStringLiteral("rank_data")},
    };
}
