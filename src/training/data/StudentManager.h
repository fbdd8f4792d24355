#pragma once

#include "core/net/BaseRequestInfo.h"
#include "core/session/UserStateObserverDelegate.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

class StudentModel;
class TrainingRankModel;

// The participant pages of a class, each after the sign-up time of the last participant
// received. The paging state belongs to whichever list loaded last; it moves only on success
// and goes at logout.
class StudentManager final : public UserStateObserverDelegate, public std::enable_shared_from_this<StudentManager>
{
public:
    using Error = BaseRequestInfo::ErrorBlock;
    using PageSuccess = std::function<void(RequestOperation *, const QList<std::shared_ptr<StudentModel>> &)>;
    using RankSuccess = std::function<void(RequestOperation *, const std::shared_ptr<TrainingRankModel> &)>;

    StudentManager();
    ~StudentManager() override;

    static std::shared_ptr<StudentManager> shareInstance();
    static void dropShared();

    qint64 pageCount = 20;
    // Unset (null) until a page ends with a participant that has a sign-up time.
    QString lastItemTime;
    bool hasMoreData = false;

    void fetchStudentTrainingList(const QString &trainingId, PageSuccess onSucc, Error onError);
    void fetchMoreStudentTrainingList(const QString &trainingId, PageSuccess onSucc, Error onError);
    // The class's grade ranking for the user, always fresh; the paging stays as it is.
    void fetchTrainingRankList(const QString &trainingId, RankSuccess onSucc, Error onError);

    void userStateObserver(UserStateObserver *observer, const std::shared_ptr<UserModel> &user,
                           qint64 state) override;

private:
    void fetchPage(const QString &trainingId, const QString &after, PageSuccess onSucc, Error onError);
};
