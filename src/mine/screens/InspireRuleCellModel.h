#pragma once

#include <QString>

// One rule row as the rules page builds it: the title, the sentence before the figures and
// the figures (0 or less: not shown).
struct InspireRuleCellModel
{
    QString title;
    QString content;
    qint64 rewardCount = 0;
    qint64 gold = 0;
    qint64 exp = 0;
};
