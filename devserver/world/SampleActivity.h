#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

// What the sample users did before this server started that moved their coins and
// experience: the days they signed in and the rewards they were given. The sign-in calendar,
// the reward lists and the ledgers are all made from here, so that a reward or a sign-in read
// on one screen is the row the ledger shows.
namespace SampleActivity {

// What a sign-in earns.
constexpr qint64 kSigninExp = 10;
constexpr qint64 kSigninGold = 5;
// What signing in on every day of a month earns besides.
constexpr qint64 kFullAttendanceExp = 20;
constexpr qint64 kFullAttendanceGold = 50;
constexpr qint64 kFullAttendanceDraws = 2;
// The latest sign-ins before today, which the ledgers list row by row; earlier ones are in
// their opening balances. As many on every day, so that the ledgers are as long whatever the
// day the back end runs.
constexpr int kLedgerSignins = 4;

// The days of a month before today the user signed in on, in order; none for a user who has
// never signed in.
QList<QDate> signInDays(qint64 userId, const QDate &month);
// When the user signed in on a day.
QDateTime signInTime(const QDate &day);

struct Reward
{
    qint64 id = 0;
    QString name;
    qint64 exp = 0;
    qint64 gold = 0;
    // Who gave it: a colleague of the user's tenant, or a department of it.
    QString sender;
    QDateTime sent;
};
// The rewards the user has taken, newest first, and those still waiting, newest first.
QList<Reward> rewardsTaken(qint64 userId);
QList<Reward> rewardsWaiting(qint64 userId);

} // namespace SampleActivity
