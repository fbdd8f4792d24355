#pragma once

#include "world/SamplePeople.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <memory>

class DevServer;

// What the personal pages ask of the account service beyond the sample users' own profiles:
// every colleague's profile (张伟 with an empty signature, 赵敏 without birthday or photo),
// and each user's feedback with the service's replies. Tests change it between requests;
// installing the personal endpoints again starts over.
class PersonalDevData
{
public:
    // `users` sign in here: the account service keeps their profiles itself.
    explicit PersonalDevData(const QList<qint64> &users);

    // Colleagues who never log in here → their profile as the detail answers it.
    QHash<qint64, QJsonObject> colleagues;
    // User → the counts of their home page when the Q&A community does not know them (none:
    // the page leaves them out).
    QHash<qint64, QJsonObject> homePageCounts;
    // User → their feedback, newest first; `user_feedback_id` falls from the first row on.
    QHash<qint64, QList<QJsonObject>> feedback;
    qint64 nextFeedbackId = 5000;

    // A feedback row as the history sends it; handled ("1") or not ("0"), with a reply when
    // `reply` is not empty.
    static QJsonObject feedbackRow(qint64 id, const QString &content, const QString &state, const QString &time,
                                   const QString &reply);
    // `count` sample rows for the user, ids from `firstId` down.
    void fillFeedback(qint64 userId, qint64 firstId, int count);

    static std::shared_ptr<PersonalDevData> of(const DevServer &server);

    // The colleagues: the one without a signature and the one without birthday or photo.
    static constexpr qint64 kZhang = SamplePeople::kZhang;
    static constexpr qint64 kZhao = SamplePeople::kZhaoMin;
    // The four kinds' wire names.
    static const QStringList &feedbackKinds();
};
