#pragma once

#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

class DevServer;

// What the training service knows of its training classes: the classes with their attendance slots and
// participants, each user's sign-ups and attendance, and the account service's new-message
// flags that tests set per user.
class TrainingDevData
{
public:
    struct Slot
    {
        qint64 id = 0;
        QDateTime begin;
        QDateTime end;
        // Whether every user counts as signed in before they did anything.
        bool signedByDefault = false;
        // What a sign-in at `now` gets: 1 signed in inside the window, 2 absent after it, 0
        // refused before it.
        int outcomeAt(const QDateTime &now) const;
    };
    struct Klass
    {
        qint64 id = 0;
        // The detail as sent, without the per-user fields.
        QJsonObject detail;
        // The list row as sent, without the per-user fields.
        QJsonObject row;
        QList<Slot> signSlots;
        // The sign-ups (their times) in order, before any sample user signed up; each tenant's
        // colleagues fill them.
        QList<QJsonObject> participants;
        bool full = false;
        // When sign-up opened: the participants' sign-up times follow it.
        QDateTime applyOpens;
    };

    explicit TrainingDevData(const QString &pictureBase);

    QList<Klass> classes;
    // The first sample user's own classes, page by page as the list answers them.
    QList<QList<qint64>> ownPages;
    // The open classes, newest publication first.
    QList<qint64> openOrder;
    // User → classes signed up for.
    QHash<qint64, QSet<qint64>> applied;
    // User → slot → state.
    QHash<qint64, QHash<qint64, int>> slotStates;
    // User → the account service's new-message flags.
    QHash<qint64, QJsonObject> newMessageFlags;

    // What a user submitted as a class's evaluation: the comment and each item's level.
    struct Evaluation
    {
        QString content;
        QHash<qint64, double> levels;
    };
    // User → class → their evaluation; once there is one, the class allows no more.
    QHash<qint64, QHash<qint64, Evaluation>> evaluations;
    // Words the service refuses in a comment, matched ignoring case.
    QStringList refusedWords{QStringLiteral("abc"), QStringLiteral("a.c"), QStringLiteral("傻瓜")};
    // The refused words the comment holds, as listed.
    QStringList refusedIn(const QString &comment) const;
    // The evaluation template of a class with the levels the user gave: two groups for the
    // ended classes, none for the others.
    QJsonObject templateFor(qint64 userId, qint64 classId) const;
    // The grade ranking of a class for a user (their profile), among colleagues of their
    // tenant: 309 lists the user second, 310 leaves them out at rank 57 with no pass state,
    // 316 sends no rank of theirs, and the others have no grade for them.
    QJsonObject rankingFor(qint64 userId, const QJsonObject &profile, qint64 classId) const;

    Klass *klass(qint64 id);
    bool isApplied(qint64 userId, qint64 classId) const;
    // The user's state of a slot: what they did, else 1 for a slot signed by default, 2 for a
    // slot whose window has passed, 0 for one still to come.
    int slotState(qint64 userId, const Slot &slot) const;
    // The slots a sign-in record lists: those with an outcome (signed in or absent); a slot
    // still open or to come has none yet.
    QJsonArray signRecordFor(qint64 userId, const Klass &klass) const;
    // The participants with the users signed up, as the service lists them.
    QList<QJsonObject> participantsOf(qint64 userId, const Klass &klass) const;
    QJsonObject rowFor(qint64 userId, const Klass &klass) const;
    QJsonObject detailFor(qint64 userId, const Klass &klass) const;

    static std::shared_ptr<TrainingDevData> of(const DevServer &server);

private:
    QString m_pictureBase;
};
