#pragma once

#include "core/net/BaseRequestInfo.h"
#include "core/session/UserStateObserverDelegate.h"
#include "exam/data/ExamModel.h"
#include "exam/data/MyExamRankResInfo.h"

#include <QList>

#include <functional>
#include <memory>

class MyTaskModel;

// The exam centre's data: the open and closed exam lists kept page by page, an exam's detail
// and ranking, and the pages of the user's exam tasks. The lists are the user's own: they are
// dropped at logout and login. Always held by a shared pointer.
class ExamManager final : public UserStateObserverDelegate, public std::enable_shared_from_this<ExamManager>
{
public:
    using Error = BaseRequestInfo::ErrorBlock;
    using ExamsSuccess = std::function<void(RequestOperation *, const QList<ExamModel::Ptr> &)>;
    using DetailSuccess = std::function<void(RequestOperation *, const ExamModel::Ptr &)>;
    using RankSuccess = std::function<void(RequestOperation *, const MyExamRankResInfo::Ptr &)>;
    using TasksSuccess = std::function<void(RequestOperation *, const QList<std::shared_ptr<MyTaskModel>> &)>;

    static constexpr qint64 examPageSize = 20;

    ExamManager();
    ~ExamManager() override;

    static std::shared_ptr<ExamManager> shareInstance();
    static void dropShared();

    QList<ExamModel::Ptr> unFinishExams;
    QList<ExamModel::Ptr> finishExams;
    bool hasMoreUnFinishExams = false;
    bool hasMoreFinishExams = false;
    // Paging of the exam-task list: the last page answered; its caller sets 0 to start over.
    qint64 page = 1;
    qint64 pageCount = examPageSize;
    bool hasMoreExamList = false;

    // One page of a list. Page 1 replaces the kept list; a later page is appended, unless a
    // first page was asked for since (or the user changed), or no first page was ever kept.
    void fetchUnFinishExamList(qint64 page, ExamsSuccess onSucc, Error onError);
    void fetchFinishExamList(qint64 page, ExamsSuccess onSucc, Error onError);
    void fetchExamDetail(const QVariant &examId, DetailSuccess onSucc, Error onError);
    void fetchExamRank(const QVariant &examId, RankSuccess onSucc, Error onError);
    // The page after `page`; `page` moves only when it arrives, so a failure asks again.
    void fetchMyExamTaskOnSuccess(TasksSuccess onSucc, Error onError);

    void userStateObserver(UserStateObserver *observer, const std::shared_ptr<UserModel> &user,
                           qint64 state) override;

private:
    struct KeptList
    {
        QList<ExamModel::Ptr> ExamManager::*rows;
        bool ExamManager::*hasMore;
        bool ExamManager::*started;
        quint64 ExamManager::*generation;
    };
    template<class Request>
    void fetchExamList(qint64 page, const KeptList &kept, ExamsSuccess onSucc, Error onError);
    void dropLists();

    bool m_unFinishStarted = false;
    bool m_finishStarted = false;
    quint64 m_unFinishGeneration = 0;
    quint64 m_finishGeneration = 0;
};
