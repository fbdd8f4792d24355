#pragma once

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
        QString begin;
        QString end;
        // What a sign-in gets: 1 signed in, 2 absent (too late), 0 refused (not yet open).
        int outcome = 1;
        QString message;
    };
    struct Klass
    {
        qint64 id = 0;
        // The detail as sent, without the per-user fields.
        QJsonObject detail;
        // The list row as sent, without the per-user fields.
        QJsonObject row;
        QList<Slot> signSlots;
        // Participants in sign-up order, before any sample user signed up.
        QList<QJsonObject> participants;
        bool full = false;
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
    // The grade ranking of a class for a user (their profile): 309 lists the user second,
    // 310 leaves them out at rank 57 with no pass state, 316 sends no rank of theirs, and the
    // others have no grade for them.
    QJsonObject rankingFor(const QJsonObject &profile, qint64 classId) const;

    Klass *klass(qint64 id);
    bool isApplied(qint64 userId, qint64 classId) const;
    int slotState(qint64 userId, const Slot &slot) const;
    // The participants with the users signed up, as the service lists them.
    QList<QJsonObject> participantsOf(qint64 userId, const Klass &klass) const;
    QJsonObject rowFor(qint64 userId, const Klass &klass) const;
    QJsonObject detailFor(qint64 userId, const Klass &klass) const;

    static std::shared_ptr<TrainingDevData> of(const DevServer &server);

private:
    QString m_pictureBase;
};
