#pragma once

#include "core/net/BaseRequestInfo.h"
#include "course/data/records/ChapterModel.h"
#include "course/data/records/CourseEvaluateModel.h"
#include "course/data/records/CourseEvaluateTemplateResInfo.h"
#include "course/data/records/CourseShareDataModel.h"
#include "course/data/records/DimensionItemModel.h"
#include "course/data/records/ExamInfoModel.h"
#include "course/data/records/NewTaskModel.h"
#include "course/data/records/TaskModel.h"

// A course as the training service describes it, changed locally as the user learns (read
// flags, unlock status, pass state) and downloads it. Numbers the service may leave out are
// QVariants that stay invalid when absent.
class CourseModel : public BaseModel, public std::enable_shared_from_this<CourseModel>
{
    Q_GADGET
    LUMORA_MODEL(CourseModel)
    Q_PROPERTY(QVariant item_id MEMBER item_id)
    Q_PROPERTY(QVariant reward_coin MEMBER reward_coin)
    Q_PROPERTY(QString learn_time MEMBER learn_time)
    Q_PROPERTY(QString train_way_name MEMBER train_way_name)
    Q_PROPERTY(QVariant status MEMBER status)
    Q_PROPERTY(QVariant course_id MEMBER course_id)
    Q_PROPERTY(QVariant lecturer_id MEMBER lecturer_id)
    Q_PROPERTY(QString lecturer_name MEMBER lecturer_name)
    Q_PROPERTY(QString course_name MEMBER course_name)
    Q_PROPERTY(QString reward_name MEMBER reward_name)
    Q_PROPERTY(QVariant reward_empiric MEMBER reward_empiric)
    Q_PROPERTY(QVariant cycle MEMBER cycle)
    Q_PROPERTY(QString finish_condition MEMBER finish_condition)
    Q_PROPERTY(QVariant reward_id MEMBER reward_id)
    Q_PROPERTY(QString course_code MEMBER course_code)
    Q_PROPERTY(QVariant pass_mark MEMBER pass_mark)
    Q_PROPERTY(QString reward_code MEMBER reward_code)
    Q_PROPERTY(QString thumbnail_url MEMBER thumbnail_url)
    Q_PROPERTY(QVariant reward_credit MEMBER reward_credit)
    Q_PROPERTY(QVariant star_level MEMBER star_level)
    Q_PROPERTY(QVariant train_way MEMBER train_way)
    Q_PROPERTY(QVariant credit MEMBER credit)
    Q_PROPERTY(QString course_info MEMBER course_info)
    Q_PROPERTY(QString cycle_unit MEMBER cycle_unit)
    Q_PROPERTY(QString course_type_name MEMBER course_type_name)
    Q_PROPERTY(QString course_type_code MEMBER course_type_code)
    Q_PROPERTY(QVariant student_count MEMBER student_count)
    Q_PROPERTY(bool is_favor READ is_favor WRITE setIs_favor)
    Q_PROPERTY(bool is_praise MEMBER is_praise)
    Q_PROPERTY(QVariantList arrCourseDiscuss MEMBER arrCourseDiscuss)
    Q_PROPERTY(QList<ChapterModel::Ptr> arrCourseChapter MEMBER arrCourseChapter)
    Q_PROPERTY(QList<TaskModel::Ptr> task_list MEMBER task_list)
    Q_PROPERTY(QString course_version MEMBER course_version)
    Q_PROPERTY(qint64 pack_status MEMBER pack_status)
    Q_PROPERTY(QVariant pack_size MEMBER pack_size)
    Q_PROPERTY(QString pack_url MEMBER pack_url)
    Q_PROPERTY(qint64 downloadState MEMBER downloadState)
    Q_PROPERTY(bool savedToLocal MEMBER savedToLocal)
    Q_PROPERTY(QList<NewTaskModel::Ptr> challenge_list READ challenge_list WRITE setChallenge_list)
    Q_PROPERTY(NewTaskModel::Ptr pass_way READ pass_way WRITE setPass_way)
    Q_PROPERTY(qint64 read_state MEMBER read_state)
    Q_PROPERTY(bool evaluation_state MEMBER evaluation_state)
    Q_PROPERTY(ExamInfoModel::Ptr examInfo MEMBER examInfo)
    Q_PROPERTY(QList<CourseEvaluateModel::Ptr> arrCourseEvaluate MEMBER arrCourseEvaluate)
    Q_PROPERTY(QString last_item_time MEMBER last_item_time)
    Q_PROPERTY(CourseEvaluateTemplateResInfo::Ptr evaluateTemplate MEMBER evaluateTemplate)
    Q_PROPERTY(qint64 lastHistoryGradeIndex MEMBER lastHistoryGradeIndex)

public:
    // `downloadState` values.
    enum DownloadState : qint64 {
        NotDownloaded = 0,
        Listed = 1,
        Downloading = 2,
        Paused = 3,
        Downloaded = 4,
        SystemPaused = 5,
        Updating = 6,
    };
    // `status` 2: the course is passed; `read_state` 2: every courseware is open.
    static constexpr qint64 kPassedStatus = 2;
    static constexpr qint64 kAllReadState = 2;

    QVariant item_id;
    QVariant reward_coin;
    QString learn_time;
    QString train_way_name;
    QVariant status;
    QVariant course_id;
    QVariant lecturer_id;
    QString lecturer_name;
    QString course_name;
    QString reward_name;
    QVariant reward_empiric;
    QVariant cycle;
    QString finish_condition;
    QVariant reward_id;
    QString course_code;
    QVariant pass_mark;
    QString reward_code;
    QString thumbnail_url;
    QVariant reward_credit;
    QVariant star_level;
    QVariant train_way;
    QVariant credit;
    QString course_info;
    QString cycle_unit;
    QString course_type_name;
    QString course_type_code;
    QVariant student_count;
    bool is_praise = false;
    QVariantList arrCourseDiscuss;
    QList<ChapterModel::Ptr> arrCourseChapter;
    QList<TaskModel::Ptr> task_list;
    QString course_version;
    qint64 pack_status = 0;
    QVariant pack_size;
    QString pack_url;
    qint64 downloadState = NotDownloaded;
    // Set whenever a download of the course starts; nothing reads it.
    bool savedToLocal = false;
    qint64 read_state = 0;
    bool evaluation_state = false;
    // The course's exam, as the last exam information answer named it; none when the course
    // has no exam (or it was never asked for).
    ExamInfoModel::Ptr examInfo;
    // The evaluations loaded so far, and the `item_time` of the last one: the next page's
    // cursor.
    QList<CourseEvaluateModel::Ptr> arrCourseEvaluate;
    QString last_item_time;
    CourseEvaluateTemplateResInfo::Ptr evaluateTemplate;
    // The row the next page of exam history starts at.
    qint64 lastHistoryGradeIndex = 0;

    // Same title; two records without a title are not equal. The download lists never use
    // it: two courses may share a title.
    bool isEqual(const CourseModel *other) const;

    // The favourite flag: the shared state of the course when it has one, else the record's
    // own flag. Writing changes only the record's own flag.
    bool is_favor() const;
    void setIs_favor(bool favor) { m_is_favor = favor; }
    CourseShareDataModel::Ptr shareData() const;
    // The course's shared state, registered (not favourite) when it has none yet.
    CourseShareDataModel::Ptr createShareData() const;

    // The pass way and the challenges; placeholders are made (and kept) when empty.
    NewTaskModel::Ptr pass_way() const;
    void setPass_way(const NewTaskModel::Ptr &task) { m_pass_way = task; }
    QList<NewTaskModel::Ptr> challenge_list() const;
    void setChallenge_list(const QList<NewTaskModel::Ptr> &tasks) { m_challenge_list = tasks; }
    // The stored pass way, without making a placeholder.
    const NewTaskModel::Ptr &storedPassWay() const { return m_pass_way; }

    // "200 金币,100 经验" from the pass way's rewards; empty when it has none.
    QString rewardDesc() const;

    // Learning order: chapter by chapter, each chapter's coursewares in order.
    QList<CourseWareModel::Ptr> courseWaresInOrder() const;
    CourseWareModel::Ptr firstCourseWare() const;
    CourseWareModel::Ptr getFirstCourseWare() const { return firstCourseWare(); }
    CourseWareModel::Ptr firstUnReadCourseWare() const;
    CourseWareModel::Ptr getFirstUnreadCourseWare() const { return firstUnReadCourseWare(); }
    CourseWareModel::Ptr courseWareBefore(const CourseWareModel::Ptr &courseWare) const;
    CourseWareModel::Ptr courseWareAfter(const CourseWareModel::Ptr &courseWare) const;
    // The last courseware opened when it is unread, else the one after it, else the first.
    CourseWareModel::Ptr courseWareToLearning() const;
    bool isAllCourseWareRead() const;
    qint64 countOfCourseWare() const;
    qint64 countOfCourseWareUnread() const;
    qint64 countOfCourseWareRead() const;
    bool ifNoData() const;
    // The unlock rule: read coursewares are open, the first unread one is open, the rest
    // are locked until the course is read through (`read_state` 2).
    void processCourseWareStatus();
    void resetAllCourseWareToUnread();
    // Status 2, and the passed notice.
    void pass();

    bool isPassWayTask(const NewTaskModel::Ptr &task) const;
    NewTaskModel::Ptr findTaskPassState(quint64 passState) const;
    NewTaskModel::Ptr findTaskProcessing() const;
    NewTaskModel::Ptr taskChallengeing() const;
    NewTaskModel::Ptr findTaskWithPassType(qint64 passType, quint64 passState) const;
    // A practice finished in a page of the course; the task that passed, if any.
    NewTaskModel::Ptr taskFinishedByH5(bool finished);

    // Requests that fill and extend the record. Callbacks run on the main thread; an error
    // leaves the record as it was.
    using Success = BaseRequestInfo::SuccessBlock;
    using Error = BaseRequestInfo::ErrorBlock;
    // The chapters, pass way, challenges and read state. While the network is unreachable a
    // downloaded (or downloading) copy answers at once, before this returns, with no
    // request; the record then shares that copy's chapter and courseware objects.
    void fetchCourseChapterOnSuc(Success onSucc, Error onError);
    void fetchCourseResourceWithNodeID(const QString &nodeId, Success onSucc, Error onError);
    void getCourseRewardWithTask(const TaskModel::Ptr &task, Success onSucc, Error onError);
    void fetchEvaluateTemplate(Success onSucc, Error onError);
    void fetchCourseEvaluateOnSuc(Success onSucc, Error onError);
    void loadMoreCourseEvaluateOnSuc(Success onSucc, Error onError);
    void addEvaluateContent(const QString &content, const QList<DimensionItemModel::Ptr> &dimensions,
                            Success onSucc, Error onError);
    // The exam information: `examInfo` becomes the answer when it names an exam (a title),
    // none when it names none. May answer twice: from the cache, then from the service.
    void fetchExamInfoOnSuc(Success onSucc, Error onError);
    void fetchExamRankOnSuc(Success onSucc, Error onError);
    void fetchExamHistoryOnSuc(Success onSucc, Error onError);
    void loadMoreHistoryOnSuc(Success onSucc, Error onError);
    // Reward type of a task: 1 all read (and anything unknown), 2 practice, 3 exam.
    static qint64 rewardTypeOfTask(const TaskModel::Ptr &task);
    // Remote address to local path of the course's single downloaded files that exist, and
    // of the practice pictures its downloaded package carries.
    QVariantMap urlMapping() const;

private:
    bool m_is_favor = false;
    mutable NewTaskModel::Ptr m_pass_way;
    mutable QList<NewTaskModel::Ptr> m_challenge_list;
};
