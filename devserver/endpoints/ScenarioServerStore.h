#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QStringList>

class DevServer;

// The scenario-training records the training service keeps, per user, course and task
// level, newest first, and the words it refuses in a record's text. Kept as a child of the
// server, made fresh each time the endpoints are installed.
class ScenarioServerStore final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ScenarioServerStore)

public:
    struct Record
    {
        qint64 itemId = 0;
        QString content;
        QStringList images;
        // As sent on the wire; some samples leave the final ".0" out.
        QString publishTime;
    };

    explicit ScenarioServerStore(QObject *parent = nullptr);

    static ScenarioServerStore &of(DevServer &server);

    // "user/course/level" → records, newest first.
    QHash<QString, QList<Record>> records;
    // A text holding one of these (letter case ignored) is refused.
    QStringList refusedWords{QStringLiteral("敏感词"), QStringLiteral("Spam")};
    qint64 nextItemId = 5000;

    static QString keyOf(qint64 userId, qint64 courseId, qint64 passLevel);
};
