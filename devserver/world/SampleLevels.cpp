/*
 * Keeps the level table and answers which level an experience value reaches. The table is built
 * once, on first use, from two parallel lists, and both look-ups scan it from the lowest level up.
 * They rely on the starts rising.
 */
#include "world/SampleLevels.h"

#include <QStringList>

namespace SampleLevels {

const QList<Level> &all()
{
    static const QList<Level> levels = [] {
        // Names and starts are paired by index, so both must keep the same length (23 each); a
        // name without a start would read past the end of the array.
        const QStringList names{QStringLiteral("新手"),   QStringLiteral("入门"),   QStringLiteral("学习达人"),
                                QStringLiteral("学霸"),   QStringLiteral("勤学者"), QStringLiteral("求知者"),
                                QStringLiteral("进取者"), QStringLiteral("钻研者"), QStringLiteral("博学者"),
                                QStringLiteral("精进者"), QStringLiteral("笃行者"), QStringLiteral("明理者"),
                                QStringLiteral("通达者"), QStringLiteral("卓越者"), QStringLiteral("精英"),
                                QStringLiteral("专家"),   QStringLiteral("资深专家"), QStringLiteral("导师"),
                                QStringLiteral("大师"),   QStringLiteral("宗师"),   QStringLiteral("学者"),
                                QStringLiteral("学圣"),   QStringLiteral("学神")};
        // Each level a little wider than the one before.
        const qint64 starts[] = {0,    100,  300,  500,  800,  1200, 1600, 2000, 2500, 3000, 3500, 4000,
                                 4600, 5200, 5800, 6400, 7000, 7600, 8200, 8700, 9100, 9400, 9600};
        QList<Level> made;
        for (int i = 0; i < names.size(); ++i)
            made.append(Level{i + 1, names.at(i), starts[i]});
        return made;
    }();
    return levels;
}

Standing standingAt(qint64 exp)
{
    const QList<Level> &levels = all();
    // Standing on the first level before the scan gives a result even when no start is reached.
    // With 320 the scan passes 0, 100 and 300 and stops at 500, giving level 3 with level 4 as the
    // next.
    Standing standing{levels.first(), {}};
    for (int i = 0; i < levels.size(); ++i) {
        if (exp < levels.at(i).startExp)
            break;
        standing.level = levels.at(i);
        standing.next = i + 1 < levels.size() ? levels.at(i + 1) : Level{};
    }
    return standing;
}

qint64 startOf(const QString &name)
{
    for (const Level &level : all()) {
        if (level.name == name)
            return level.startExp;
    }
    return 0;
}

} // namespace SampleLevels
