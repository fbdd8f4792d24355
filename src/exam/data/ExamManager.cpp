/*
 * Fetches exam data and keeps the open and closed lists that screens page through. Both lists run
 * through one template, which is told by member pointers which rows, flags and generation counter
 * to update. The counter ties an answer to the state it was asked in: a new first page or a user
 * change raises it, and older answers then no longer touch the kept list. Detail and ranking
 * answers go straight to the caller, while the task list keeps only its paging position here.
 */
#include "exam/data/ExamManager.h"

#include "exam/data/MyTaskModel.h"
#include "platform/AppScoped.h"
#include "core/net/ResponseObject.h"
#include "core/session/UserStateObserver.h"
#include "exam/data/requests/ExamDetailReqInfo.h"
#include "exam/data/requests/ExamFinishListReqInfo.h"
#include "exam/data/requests/ExamTaskListReqInfo.h"
#include "exam/data/requests/ExamUnFinishListReqInfo.h"
#include "exam/data/requests/MyExamRankReqInfo.h"

namespace {

// Hands out the slot by reference, so that shareInstance can fill and dropShared can empty the
// same pointer.
std::shared_ptr<ExamManager> &examManagerSlot()
{
    return appScopedSlot<std::shared_ptr<ExamManager>>();
}

} // namespace

ExamManager::ExamManager()
{
    UserStateObserver::shareObserver()->registObserver(this);
}

ExamManager::~ExamManager() = default;

// Creates the manager on first use and again after dropShared. It has to be owned by a shared
// pointer, because the fetches call weak_from_this and update the manager only if that pointer can
// still be locked.
std::shared_ptr<ExamManager> ExamManager::shareInstance()
{
    auto &slot = examManagerSlot();
    if (!slot)
        slot = std::make_shared<ExamManager>();
    return slot;
}

// Only the slot's reference goes; an instance held elsewhere lives on, while the next
// shareInstance call builds a new one with empty lists.
void ExamManager::dropShared()
{
    examManagerSlot().reset();
}

template<class Request>
void ExamManager::fetchExamList(qint64 page, const KeptList &kept, ExamsSuccess onSucc, Error onError)
{
    auto request = Request::create();
    request->page = page;
    request->pageCount = examPageSize;
    // A first page makes the answers of later pages already under way stale.
    if (page <= 1)
        ++(this->*kept.generation);
    // If page 2 is asked at generation 4 and a refresh raises it to 5, the late page 2 fails the
    // comparison and is not appended to the refreshed list.
    const quint64 generation = this->*kept.generation;
    // Held weakly so that a request under way does not keep the manager alive.
    const std::weak_ptr<ExamManager> weakSelf = weak_from_this();
    request->setSuccBlock([weakSelf, kept, page, generation, onSucc](RequestOperation *operation,
                                                                      const ResponseObject &answer) {
        const QList<ExamModel::Ptr> rows = answer.listOf<ExamModel>();
        if (const auto self = weakSelf.lock(); self && self.get()->*kept.generation == generation) {
            ExamManager &manager = *self;
            // A full page is taken to mean that more may follow: with 40 exams, page 2 still
            // reports more, and the empty page 3 clears the flag.
            manager.*kept.hasMore = rows.size() >= examPageSize;
            if (page <= 1) {
                manager.*kept.rows = rows;
                manager.*kept.started = true;
            } else if (manager.*kept.started) {
                (manager.*kept.rows).append(rows);
            }
        }
        // Outside the generation check, so the caller receives the rows even when they were too
        // old to keep or the manager is gone.
        if (onSucc)
            onSucc(operation, rows);
    });
    request->setErrorBlock(std::move(onError));
    request->start();
}

void ExamManager::fetchUnFinishExamList(qint64 page, ExamsSuccess onSucc, Error onError)
{
    fetchExamList<ExamUnFinishListReqInfo>(page,
                                           {&ExamManager::unFinishExams, &ExamManager::hasMoreUnFinishExams,
                                            &ExamManager::m_unFinishStarted, &ExamManager::m_unFinishGeneration},
                                           std::move(onSucc), std::move(onError));
}

void ExamManager::fetchFinishExamList(qint64 page, ExamsSuccess onSucc, Error onError)
{
    fetchExamList<ExamFinishListReqInfo>(page,
                                         {&ExamManager::finishExams, &ExamManager::hasMoreFinishExams,
                                          &ExamManager::m_finishStarted, &ExamManager::m_finishGeneration},
                                         std::move(onSucc), std::move(onError));
}

void ExamManager::fetchExamDetail(const QVariant &examId, DetailSuccess onSucc, Error onError)
{
    auto request = ExamDetailReqInfo::create();
    request->examId = examId;
    request->setSuccBlock([onSucc](RequestOperation *operation, const ResponseObject &answer) {
        if (onSucc)
            onSucc(operation, answer.as<ExamModel>());
    });
    request->setErrorBlock(std::move(onError));
    request->start();
}

void ExamManager::fetchExamRank(const QVariant &examId, RankSuccess onSucc, Error onError)
{
    auto request = MyExamRankReqInfo::create();
    request->examId = examId;
    request->setSuccBlock([onSucc](RequestOperation *operation, const ResponseObject &answer) {
        if (onSucc)
            onSucc(operation, answer.as<MyExamRankResInfo>());
    });
    request->setErrorBlock(std::move(onError));
    request->start();
}

void ExamManager::fetchMyExamTaskOnSuccess(TasksSuccess onSucc, Error onError)
{
    auto request = ExamTaskListReqInfo::create();
    // Fixed when asking, so the answer stores the page it was asked for: with `page` at 0 this
    // asks for page 1, and `page` becomes 1 on arrival.
    const qint64 asked = page + 1;
    request->page = asked;
    request->page_count = pageCount;
    const std::weak_ptr<ExamManager> weakSelf = weak_from_this();
    request->setSuccBlock([weakSelf, asked, onSucc](RequestOperation *operation, const ResponseObject &answer) {
        const QList<MyTaskModel::Ptr> rows = answer.listOf<MyTaskModel>();
        if (const auto self = weakSelf.lock()) {
            self->page = asked;
            self->hasMoreExamList = rows.size() >= self->pageCount;
        }
        if (onSucc)
            onSucc(operation, rows);
    });
    request->setErrorBlock(std::move(onError));
    request->start();
}

void ExamManager::dropLists()
{
    unFinishExams.clear();
    finishExams.clear();
    hasMoreUnFinishExams = false;
    hasMoreFinishExams = false;
    m_unFinishStarted = false;
    m_finishStarted = false;
    // Raised rather than set back to 0, since a reset counter could again equal the number an
    // answer under way carries.
    ++m_unFinishGeneration;
    ++m_finishGeneration;
    page = 1;
    hasMoreExamList = false;
}

void ExamManager::userStateObserver(UserStateObserver *, const std::shared_ptr<UserModel> &, qint64)
{
    // Both at logout and at login: nothing of one user's exams reaches the next.
    dropLists();
}
