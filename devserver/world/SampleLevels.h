#pragma once

#include <QList>
#include <QString>

// The incentive levels of the sample world: a person's level is where their experience falls
// in this one table, so the level table page, the profile, the "我的" tab and every answer
// that names a level agree.
namespace SampleLevels {

struct Level
{
    int number = 0;
    QString name;
    // The experience at which the level begins.
    qint64 startExp = 0;
};

// Every level, lowest first.
const QList<Level> &all();

// Where `exp` stands: the level reached, and the next one (empty `name` at the top).
struct Standing
{
    Level level;
    Level next;
    bool atTop() const { return next.name.isEmpty(); }
};
Standing standingAt(qint64 exp);

// The lowest experience at which a level of that name is reached; 0 for an unknown name.
qint64 startOf(const QString &name);

} // namespace SampleLevels
