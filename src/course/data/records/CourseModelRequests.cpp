// The course's requests: chapters (from a local copy while offline), node resources, rewards,
// evaluations and exam rows with their cursors, and the map of its single downloaded files.
#include "course/data/records/CourseModel.h"

#include "core/config/AppConfig.h"
#include "core/net/CommonErrorResInfo.h"
#include "core/net/ResponseObject.h"
#include "course/data/CourseIds.h"
#include "course/data/CourseManager.h"
#include "course/data/LocalDatabase.h"
#include "course/data/files/DownloadFileManger.h"
#include "course/data/files/PackagePictureMap.h"
#include "course/data/requests/CourseChapterReqInfo.h"
#include "course/data/requests/CourseChapterResInfo.h"
#include "course/data/requests/CourseCreateEvaluateReqInfo.h"
#include "course/data/requests/CourseEvaluateReqInfo.h"
#include "course/data/requests/CourseEvaluateTemplateReqInfo.h"
#include "course/data/requests/CourseGetRewardReqInfo.h"
#include "course/data/requests/CourseNodeResourceReqInfo.h"
#include "course/data/requests/ExamHistoryReqInfo.h"
#include "course/data/requests/ExamInfoReqInfo.h"
#include "course/data/requests/ExamRankReqInfo.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUrl>

namespace {

// Keeps the record alive until its answer has been stored, as long as it is shared.
std::shared_ptr<CourseModel> keeper(CourseModel *course)
{
    // The lock fails when no shared pointer owns the record. The fallback pointer then owns
    // nothing, so whoever holds such a record must keep it alive until the answer has come.
    if (auto owned = course->weak_from_this().lock())
        return owned;
    return std::shared_ptr<CourseModel>(std::shared_ptr<void>(), course);
}

// The caller's error callback when it gave one; an error without one is dropped.
CourseModel::Error whenPresent(CourseModel::Error onError)
{
    return [onError = std::move(onError)](RequestOperation *operation, const ErrorInfoPtr &error) {
        if (onError)
            onError(operation, error);
    };
}

// Both callbacks are set before the start, so an answer cannot arrive while one of them is still
// missing.
template<class Request>
void start(const std::shared_ptr<Request> &request, CourseModel::Success onSucc, CourseModel::Error onError)
{
    request->setSuccBlock(std::move(onSucc));
    request->setErrorBlock(std::move(onError));
    request->start();
}

// Replaces the four fields as a whole and merges nothing with the old ones. The lists hold shared
// pointers, so the record and the answer then refer to the same chapters and tasks.
// `completeChapters` has to follow, as the courseware statuses still have to be worked out for the
// new chapters.
void takeChapters(CourseModel &course, const CourseChapterResInfo &answer)
{
    course.arrCourseChapter = answer.chapter_data;
    course.setPass_way(answer.pass_way);
    course.setChallenge_list(answer.challenge_list);
    course.read_state = answer.read_state;
}

// Reading the pass way makes its placeholder when the answer had none.
void completeChapters(CourseModel &course)
{
    // This only ever raises the course to passed: a pass way in another state leaves `status` as
    // it was. No notice is posted, unlike in `pass`.
    if (const NewTaskModel::Ptr passWay = course.pass_way(); passWay && passWay->pass_state == NewTaskModel::Passed)
        course.status = CourseModel::kPassedStatus;
    // Needs the new chapters and `read_state` in place, which is why `takeChapters` comes first.
    course.processCourseWareStatus();
}

} // namespace

void CourseModel::fetchCourseChapterOnSuc(Success onSucc, Error onError)
{
    const auto manager = CourseManager::shareCourseManager();
    // A finished download is preferred, and one still in progress is used only when there is none.
    CourseModel::Ptr local = manager->downloadedCourseForCourseid(course_id);
    if (!local)
        local = manager->downloadingCourseForCourseid(course_id);
    const bool reachable = AppConfig::sharedConfig()->isReachAble();

    // Being offline is not enough for this branch: without a local copy the method goes on to the
    // request below, which may use the cache.
    if (!reachable && local) {
        local->task_list.clear();
        // The local chapters are wrapped in an ordinary answer, so this path stores them with the
        // same two steps as a service answer and the caller's callback gets the same kind of
        // object.
        auto answer = CourseChapterResInfo::create();
        answer->chapter_data = local->arrCourseChapter;
        takeChapters(*this, *answer);
        completeChapters(*this);
        // There was no request, so the callback gets a null operation here and must not rely on
        // having one.
        if (onSucc)
            onSucc(nullptr, ResponseObject::fromModel(answer));
        return;
    }

    auto request = CourseChapterReqInfo::create();
    request->course_id = CourseIds::text(course_id);
    // Offline without a copy, a stored answer is better than none.
    if (!reachable)
        request->setUseCache(true);
    start(
        request,
        [self = keeper(this), onSucc](RequestOperation *operation, const ResponseObject &object) {
            // An answer of another type leaves the chapters as they are; the statuses are still
            // worked out again and the caller is still told of success.
            if (const auto answer = object.as<CourseChapterResInfo>())
                takeChapters(*self, *answer);
            completeChapters(*self);
            if (onSucc)
                onSucc(operation, object);
        },
        whenPresent(std::move(onError)));
}

// Nothing is stored in the record, so the callbacks are handed on as they are and the request does
// not keep the course alive.
void CourseModel::fetchCourseResourceWithNodeID(const QString &nodeId, Success onSucc, Error onError)
{
    auto request = CourseNodeResourceReqInfo::create();
    request->node_id = nodeId;
    start(request, std::move(onSucc), std::move(onError));
}

// A null task is treated as an empty type, which matches neither name and falls through to 1. The
// comparison ignores case, so the spelling of the type may vary in that respect.
qint64 CourseModel::rewardTypeOfTask(const TaskModel::Ptr &task)
{
    const QString type = task ? task->task_type : QString();
    if (type.compare(task_type_practice_reward, Qt::CaseInsensitive) == 0)
        return 2;
    if (type.compare(task_type_exam_reward, Qt::CaseInsensitive) == 0)
        return 3;
    return 1;
}

// The record itself is not changed by the answer; showing the reward as taken is left to the
// caller.
void CourseModel::getCourseRewardWithTask(const TaskModel::Ptr &task, Success onSucc, Error onError)
{
    auto request = CourseGetRewardReqInfo::create();
    request->course_id = CourseIds::text(course_id);
    request->reward_type = rewardTypeOfTask(task);
    // Claiming a reward has to reach the service: a stored answer would only repeat the outcome of
    // an earlier claim.
    request->setUseCache(false);
    start(
        request,
        [onSucc](RequestOperation *operation, const ResponseObject &object) {
            if (onSucc)
                onSucc(operation, object);
        },
        whenPresent(std::move(onError)));
}

void CourseModel::fetchEvaluateTemplate(Success onSucc, Error onError)
{
    auto request = CourseEvaluateTemplateReqInfo::create();
    request->course_id = CourseIds::text(course_id);
    start(
        request,
        [self = keeper(this), onSucc](RequestOperation *operation, const ResponseObject &object) {
            // Stored without a check, so each successful answer replaces the earlier template,
            // even when it holds none.
            self->evaluateTemplate = object.as<CourseEvaluateTemplateResInfo>();
            if (onSucc)
                onSucc(operation, object);
        },
        std::move(onError));
}

// Loads the first page: no cursor is sent, and the answer replaces the whole list. Call it before
// `loadMoreCourseEvaluateOnSuc`, which continues from the cursor set here.
void CourseModel::fetchCourseEvaluateOnSuc(Success onSucc, Error onError)
{
    auto request = CourseEvaluateReqInfo::create();
    request->course_id = CourseIds::text(course_id);
    start(
        request,
        [self = keeper(this), onSucc](RequestOperation *operation, const ResponseObject &object) {
            self->arrCourseEvaluate = object.listOf<CourseEvaluateModel>();
            // The empty check comes first because `last()` must not be called on an empty list.
            // The cursor is written together with the list, so the two describe the same page.
            self->last_item_time =
                self->arrCourseEvaluate.isEmpty() ? QString() : self->arrCourseEvaluate.last()->item_time;
            if (onSucc)
                onSucc(operation, object);
        },
        std::move(onError));
}

void CourseModel::loadMoreCourseEvaluateOnSuc(Success onSucc, Error onError)
{
    auto request = CourseEvaluateReqInfo::create();
    request->course_id = CourseIds::text(course_id);
    // The cursor is read when the request is made, so a second call before the first answer asks
    // for the same page again.
    request->last_item_time = last_item_time;
    start(
        request,
        [self = keeper(this), onSucc](RequestOperation *operation, const ResponseObject &object) {
            const QList<CourseEvaluateModel::Ptr> page = object.listOf<CourseEvaluateModel>();
            // Later pages go to the end, which keeps the evaluations in the order the service sent
            // them.
            self->arrCourseEvaluate.append(page);
            self->last_item_time = page.isEmpty() ? QString() : page.last()->item_time;
            if (onSucc)
                onSucc(operation, object);
        },
        std::move(onError));
}

// The new evaluation is not added to `arrCourseEvaluate`; it can appear there only after the
// evaluations are fetched again.
void CourseModel::addEvaluateContent(const QString &content, const QList<DimensionItemModel::Ptr> &dimensions,
                                     Success onSucc, Error onError)
{
    auto request = CourseCreateEvaluateReqInfo::create();
    request->course_id = course_id;
    request->evaluation_content = content;
    request->setDimensions(dimensions);
    start(request, std::move(onSucc), std::move(onError));
}

void CourseModel::fetchExamInfoOnSuc(Success onSucc, Error onError)
{
    auto request = ExamInfoReqInfo::create();
    request->course_id = CourseIds::text(course_id);
    start(
        request,
        [self = keeper(this), onSucc](RequestOperation *operation, const ResponseObject &object) {
            const auto info = object.as<ExamInfoModel>();
            // A title of nothing but spaces counts as no title. Since each answer overwrites the
            // field, an exam taken from the cache disappears when the service then names none.
            self->examInfo = info && !info->exam_title.trimmed().isEmpty() ? info : nullptr;
            if (onSucc)
                onSucc(operation, object);
        },
        whenPresent(std::move(onError)));
}

// Asks for ten rows and leaves the record alone: the ranking reaches the caller only through the
// answer.
void CourseModel::fetchExamRankOnSuc(Success onSucc, Error onError)
{
    auto request = ExamRankReqInfo::create();
    request->course_id = CourseIds::text(course_id);
    request->result_size = 10;
    start(request, std::move(onSucc), std::move(onError));
}

// Starts the exam history again from row 0. The rows themselves go to the caller, and the record
// keeps just the position for `loadMoreHistoryOnSuc`.
void CourseModel::fetchExamHistoryOnSuc(Success onSucc, Error onError)
{
    auto request = ExamHistoryReqInfo::create();
    request->course_id = CourseIds::text(course_id);
    request->row_num = 0;
    request->result_size = 10;
    start(
        request,
        [self = keeper(this), onSucc](RequestOperation *operation, const ResponseObject &object) {
            // Set, not added to, because this is the first page. It counts the rows received, not
            // the ten asked for: 10 rows make the next page start at row 10, while 4 rows make it
            // start at 4.
            self->lastHistoryGradeIndex = object.models().size();
            if (onSucc)
                onSucc(operation, object);
        },
        std::move(onError));
}

void CourseModel::loadMoreHistoryOnSuc(Success onSucc, Error onError)
{
    auto request = ExamHistoryReqInfo::create();
    request->course_id = CourseIds::text(course_id);
    const qint64 asked = lastHistoryGradeIndex;
    request->row_num = asked;
    request->result_size = 10;
    start(
        request,
        // Counted from the request, so an answer delivered twice never moves the cursor twice.
        [self = keeper(this), onSucc, asked](RequestOperation *operation, const ResponseObject &object) {
            // With `asked` at 10 and 3 rows received the cursor becomes 13, and a repeated answer
            // gives 13 again. An empty page leaves it at `asked`.
            self->lastHistoryGradeIndex = asked + object.models().size();
            if (onSucc)
                onSucc(operation, object);
        },
        std::move(onError));
}

// Builds the map from two sources in a fixed order: single files recorded in the database first,
// then pictures from the package for addresses still missing.
QVariantMap CourseModel::urlMapping() const
{
    QVariantMap mapping;
    QSqlDatabase database = LocalDatabase::openDefault();
    QSqlQuery query(database);
    // Without a valid database, or when the query fails, the first source is skipped and the map
    // holds the package pictures alone.
    if (database.isValid()) {
        query.prepare(QStringLiteral("SELECT file_url FROM CourseFileModel WHERE course_id = ?"));
        // The id is bound in its text form, the same form the requests send.
        query.addBindValue(CourseIds::text(course_id));
    }
    if (database.isValid() && query.exec()) {
        DownloadFileManger *files = DownloadFileManger::shareDownloadFileManager();
        while (query.next()) {
            const QString address = query.value(0).toString();
            // A row in the table does not prove that the file is still on disk. An empty path
            // means it was not found, and the address is left out so that nobody is sent to a
            // missing local file.
            const QString path = files->filepathCheckExistWithUrl(QUrl(address));
            if (!path.isEmpty())
                mapping.insert(address, path);
        }
    }
    // The practice pictures that came in the downloaded package, where no single file was
    // fetched for them.
    if (const CourseModel::Ptr downloaded = CourseManager::shareCourseManager()->downloadedCourseForCourseid(course_id)) {
        // The pictures are read from the downloaded copy of the course, not from this record,
        // which may be another object for the same course.
        const QVariantMap pictures = PackagePictureMap::of(*downloaded);
        for (auto it = pictures.cbegin(); it != pictures.cend(); ++it) {
            // `insert` would overwrite an existing entry, so this check is what lets a single file
            // win: an address found in both sources keeps the path of its own download.
            if (!mapping.contains(it.key()))
                mapping.insert(it.key(), it.value());
        }
    }
    return mapping;
}
