/*
 * Checks how JSON text becomes course records and how those records behave afterwards, with no
 * request sent. Most tests pass a literal through read(), which parses it and hands the object to
 * JRNJSONAdapter, and then look at the typed fields; others build a record with create() and set
 * its fields by hand. The checks go from the class picked for a task, through counting, rewards,
 * equality and defaults, to the list of files a node needs offline. The registry of shared
 * favourites outlives a single test, so the test that uses it removes its entry first and resets
 * the flag at the end.
 */
#include "core/model/JRNJSONAdapter.h"
#include "course/data/CourseIds.h"
#include "course/data/records/CourseModel.h"
#include "course/data/records/EvaluationsModel.h"
#include "course/data/records/LearningTaskModel.h"
#include "course/data/records/MemoryTaskModel.h"
#include "course/data/records/PracticeTaskModel.h"
#include "course/data/records/UseTaskModel.h"
#include "course/data/records/VideoPracticeModel.h"
#include "course/data/requests/ChapterDownloadModel.h"
#include "course/data/requests/CourseChapterResInfo.h"
#include "course/data/requests/CourseNodeResourceResInfo.h"
#include "course/data/requests/CourseUpdateInfoModel.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

QJsonObject object(const char *json)
{
    // Malformed text, or JSON that isn't an object, gives an empty object here, so a typo in a
    // literal shows up as default field values and not as a parse error.
    return QJsonDocument::fromJson(json).object();
}

template<class T>
std::shared_ptr<T> read(const char *json)
{
    return JRNJSONAdapter::modelOfClass<T>(object(json));
}

// Asks for the base type and leaves the class to the adapter, so the result may point to a
// PracticeTaskModel, a UseTaskModel or another subclass.
NewTaskModel::Ptr task(const char *json)
{
    return read<NewTaskModel>(json);
}

} // namespace

TEST(CourseRecords, TheTaskKindPicksItsRecordAndItsStartingValues)
{
    struct Case
    {
        const char *json;
        const char *className;
        qint64 passType;
        // Expected to be 3, or 1 for kind 6, unless the JSON has a learning_type of its own, as in
        // the row with 5 and 1.
        quint64 learningType;
    };
    // Numbers and numeric strings count alike: 4.0 and "4" both give a PracticeTaskModel with
    // pass_type 4. A value that can't be read as a number, such as "abc", null or an array, gives
    // 0, while a missing key leaves the starting value 1. The kinds 7, -1 and 0 fall back to
    // LearningTaskModel.
    const Case cases[] = {
        {R"({"pass_type": 1})", "LearningTaskModel", 1, 3},
        {R"({"pass_type": 4.0})", "PracticeTaskModel", 4, 3},
        {R"({"pass_type": "4"})", "PracticeTaskModel", 4, 3},
        {R"({"pass_type": 5})", "UseTaskModel", 5, 3},
        {R"({"pass_type": 5, "learning_type": 1})", "UseTaskModel", 5, 1},
        {R"({"pass_type": 6})", "MemoryTaskModel", 6, 1},
        {R"({"pass_type": 7})", "LearningTaskModel", 7, 3},
        {R"({"pass_type": -1})", "LearningTaskModel", -1, 3},
        {R"({"pass_type": "abc"})", "LearningTaskModel", 0, 3},
        {R"({"pass_type": null})", "LearningTaskModel", 0, 3},
        {R"({"pass_type": [6]})", "LearningTaskModel", 0, 3},
        {R"({})", "LearningTaskModel", 1, 3},
    };
    for (const Case &c : cases) {
        const NewTaskModel::Ptr made = task(c.json);
        ASSERT_TRUE(made) << c.json;
        // The meta-object gives the class of the object itself even through a base pointer, so a
        // subclass or base of the expected class would fail.
        EXPECT_STREQ(made->metaObject()->className(), c.className) << c.json;
        EXPECT_EQ(made->pass_type, c.passType) << c.json;
        EXPECT_EQ(made->learning_type, c.learningType) << c.json;
    }
}

TEST(CourseRecords, ALearningTaskCountsRunsAndStopsOncePassed)
{
    auto learning = LearningTaskModel::create();
    learning->learning_type = 1;
    learning->chapter_count = 3;
    learning->chapter_read_count = 1;
    learning->total_learn_num = 1;
    // The chapters read go from 1 to 2 of 3, so the run isn't complete. The next call reads the
    // third, which completes the one run that total_learn_num asks for and passes the task.
    EXPECT_FALSE(learning->ifFinishAfterAdvance());
    EXPECT_EQ(learning->chapter_read_count, 2);
    EXPECT_TRUE(learning->ifFinishAfterAdvance());
    EXPECT_EQ(learning->pass_state, NewTaskModel::Passed);
    EXPECT_FALSE(learning->ifFinishAfterAdvance()) << "a passed task counts nothing";
    EXPECT_EQ(learning->chapter_read_count, 3);

    // Daily: nothing counts on a day without a completion to do.
    auto daily = LearningTaskModel::create();
    daily->total_learn_num = 2;
    daily->finish_learn_num = 1;
    EXPECT_FALSE(daily->ifFinishAfterAdvance());
    EXPECT_EQ(daily->finish_learn_num, 1);
    daily->finish_learn_num = 2;
    EXPECT_TRUE(daily->ifFinishAfterAdvance()) << "already at its total";
    auto today = LearningTaskModel::create();
    today->today_learn_num = 3;
    today->total_learn_num = 1;
    // One advance reaches the total of 1 although today_learn_num starts at 3; the call leaves
    // that field at 1.
    EXPECT_TRUE(today->ifFinishAfterAdvance());
    EXPECT_EQ(today->today_learn_num, 1);
    EXPECT_EQ(today->today_finish_num, 0);

    // A practice task has no passed check.
    auto practice = PracticeTaskModel::create();
    practice->learning_type = 1;
    practice->total_learn_num = 1;
    EXPECT_TRUE(practice->ifFinishAfterAdvance());
    // The second call answers true again, where the passed learning task above answered false.
    EXPECT_TRUE(practice->ifFinishAfterAdvance());
    EXPECT_FALSE(UseTaskModel::create()->ifFinishAfterAdvance());
    EXPECT_FALSE(NewTaskModel::PassType_Allread_Task()->ifFinishAfterAdvance());
}

TEST(CourseRecords, PlaceholderTasksAreMadeOnceAndFollowTheCourseStatus)
{
    auto passed = CourseModel::create();
    // Set before the first pass_way() call, because that call makes the placeholder and stores it.
    // Status 2 gives a Passed task, the starting status one that is InProgress.
    passed->status = 2;
    EXPECT_EQ(passed->pass_way()->pass_state, NewTaskModel::Passed);
    // Compares pointers, so two separate tasks with the same contents would fail.
    EXPECT_EQ(passed->pass_way(), passed->pass_way()) << "stored, not made again";
    EXPECT_STREQ(passed->pass_way()->metaObject()->className(), "PracticeTaskModel");
    EXPECT_EQ(passed->pass_way()->total_learn_num, 3);
    auto open = CourseModel::create();
    EXPECT_EQ(open->pass_way()->pass_state, NewTaskModel::InProgress);
    const auto challenges = open->challenge_list();
    ASSERT_EQ(challenges.size(), 2);
    EXPECT_TRUE(std::dynamic_pointer_cast<LearningTaskModel>(challenges.at(0)));
    EXPECT_EQ(challenges.at(0)->pass_state, NewTaskModel::Passed);
    EXPECT_TRUE(std::dynamic_pointer_cast<MemoryTaskModel>(challenges.at(1)));
    EXPECT_EQ(challenges.at(1)->pass_state, NewTaskModel::NotStarted);
    EXPECT_FALSE(open->isPassWayTask(NewTaskModel::create()));
    EXPECT_TRUE(open->isPassWayTask(open->pass_way()));
}

TEST(CourseRecords, RewardTextsOfBothTaskKinds)
{
    auto course = CourseModel::create();
    auto way = NewTaskModel::create();
    way->reward_coin = 200;
    way->reward_exp = 100;
    course->setPass_way(way);
    // The task joins coins and experience directly, while the course puts a comma between them.
    // Both name the coins first; the TaskModel text further down starts with the experience.
    EXPECT_EQ(way->rewardDesc(), QStringLiteral("200 金币100 经验"));
    EXPECT_EQ(course->rewardDesc(), QStringLiteral("200 金币,100 经验"));
    way->reward_coin = 0;
    way->reward_exp = 0;
    EXPECT_TRUE(way->rewardDesc().isEmpty());
    EXPECT_TRUE(course->rewardDesc().isEmpty());
    EXPECT_TRUE(way->ifNotReward());

    // reward_exp is present as 0 and reward_coin is missing, which separates two questions: the
    // record counts as having a reward, yet there is no text to show for it.
    const auto old = read<TaskModel>(R"({"task_type": "EXAM_reward", "total": 2, "reward_exp": 0})");
    EXPECT_FALSE(old->ifNotReward()) << "a present 0 is a reward";
    EXPECT_TRUE(old->rewardDesc().isNull());
    // The count reaches the total, 2 of 2, and that sets has_get.
    old->setCount(2);
    EXPECT_TRUE(old->has_get);
    EXPECT_TRUE(old->isExam());
    const auto practice = read<TaskModel>(R"({"task_type": "Practice_Reward", "total": 0, "reward_coin": 5, "reward_exp": 3})");
    practice->setCount(5);
    EXPECT_FALSE(practice->has_get) << "a total of 0 never takes the reward";
    EXPECT_FALSE(practice->isPractise());
    EXPECT_EQ(practice->rewardDesc(), QStringLiteral("奖励 3 经验 5 金币"));
    EXPECT_TRUE(TaskModel::create()->ifNotReward());
}

TEST(CourseRecords, EqualityAndTheSharedFavourite)
{
    // Equality goes by name and not by id: a and b share a name under the ids 9001 and 9002 and
    // are equal, while a and c share an id and are not. That a equals b also needs the key
    // Course_name to be read like course_name.
    const auto a = read<CourseModel>(R"({"course_id": 9001, "course_name": "同名"})");
    const auto b = read<CourseModel>(R"({"course_id": 9002, "Course_name": "同名"})");
    const auto c = read<CourseModel>(R"({"course_id": 9001, "COURSE_NAME": "另名"})");
    EXPECT_TRUE(a->isEqual(b.get()));
    EXPECT_FALSE(a->isEqual(c.get()));
    // Two courses without a name aren't equal, so a missing name doesn't count as a match.
    EXPECT_FALSE(CourseModel::create()->isEqual(CourseModel::create().get()));
    EXPECT_FALSE(a->isEqual(nullptr));

    const auto noId = CourseWareModel::create();
    EXPECT_FALSE(noId->isEqual(noId.get())) << "without a node id it equals nothing, not even itself";

    // Copies of one course report the shared flag whatever their own says. The registry lives
    // as long as the program, so a repeated run starts without this course's entry.
    CourseShareDataModel::shareCoursesInfo().remove(CourseIds::key(a->course_id));
    // shareData() only looks the entry up and gives null until createShareData() has made one, so
    // this check has to come first.
    EXPECT_FALSE(a->shareData());
    a->createShareData()->is_favor = true;
    // c is another record of course 9001. Its own flag is set to false, but the value shared
    // through a wins; b has the id 9002 and stays unaffected.
    c->setIs_favor(false);
    EXPECT_TRUE(c->is_favor());
    EXPECT_EQ(a->createShareData(), c->shareData());
    EXPECT_FALSE(b->is_favor());
    // The entry stays in the registry after this test, so the flag is put back for whatever runs
    // later in the same process.
    a->createShareData()->is_favor = false;
}

TEST(CourseRecords, BadValuesGetTheDefaults)
{
    const auto course = read<CourseModel>(R"({"course_id": null, "pack_status": null, "arrCourseChapter": null,
        "is_favor": "x", "pass_way": {"pass_type": "4"}, "challenge_list": [null, {"pass_type": 6}, 3],
        "task_list": {"a": 1}, "downloadState": "many", "course_version": 3})");
    ASSERT_TRUE(course);
    EXPECT_FALSE(course->course_id.isValid());
    EXPECT_EQ(course->pack_status, 0);
    EXPECT_EQ(course->countOfCourseWare(), 0);
    EXPECT_TRUE(course->task_list.isEmpty());
    EXPECT_EQ(course->downloadState, 0);
    // A number in a text field is kept as its text, whereas the word "many" in a number field
    // became 0 above.
    EXPECT_EQ(course->course_version, QStringLiteral("3"));
    EXPECT_TRUE(std::dynamic_pointer_cast<PracticeTaskModel>(course->storedPassWay()))
        << "a course's own tasks are read into task records";
    // Of the three entries, null and the number 3 make no record and are dropped, which leaves the
    // object with pass_type 6 as the first and only one.
    ASSERT_EQ(course->challenge_list().size(), 1);
    EXPECT_TRUE(std::dynamic_pointer_cast<MemoryTaskModel>(course->challenge_list().first()));

    const auto chapters = read<CourseChapterResInfo>(R"({"chapter_data": [{"chapter_node_list": null}],
        "read_state": "2", "pass_way": {"pass_type": 5, "remark": "演练"}})");
    EXPECT_EQ(chapters->read_state, 2);
    ASSERT_EQ(chapters->chapter_data.size(), 1);
    EXPECT_TRUE(chapters->chapter_data.first()->chapter_node_list.isEmpty());
    EXPECT_EQ(std::dynamic_pointer_cast<UseTaskModel>(chapters->pass_way)->remark, QStringLiteral("演练"));

    // A bare number or string gives a null pointer, unlike the empty object among the task cases,
    // which still gives a record with its starting values.
    EXPECT_FALSE(JRNJSONAdapter::modelOfClass<CourseModel>(QJsonValue(7)));
    EXPECT_FALSE(JRNJSONAdapter::modelOfClass<CourseModel>(QJsonValue(QStringLiteral("x"))));
}

TEST(CourseRecords, EvaluationPracticeAndVersionRecordsReadTheirKeys)
{
    const auto dimension = read<EvaluationsModel>(R"({"dimension_id": 1, "dimension_content": [{"content_id": 70}]})");
    ASSERT_EQ(dimension->arrDimension.size(), 1);
    EXPECT_EQ(dimension->arrDimension.first()->content_id.toLongLong(), 70);
    EXPECT_TRUE(read<EvaluationsModel>(R"({"dimension_content": null})")->arrDimension.isEmpty());

    const auto practice = read<VideoPracticeModel>(R"({"MinGrade": 60, "praxises": null})");
    EXPECT_EQ(practice->minGrade.toLongLong(), 60);
    EXPECT_TRUE(practice->praxises.isEmpty());

    // The key status fills packStatus and course_status fills courseStatus; the different values
    // -1 and 2 would reveal a mix-up.
    const auto version = read<CourseUpdateInfoModel>(R"({"course_id": 4, "status": -1, "course_status": 2})");
    EXPECT_EQ(version->courseId.toLongLong(), 4);
    EXPECT_EQ(version->packStatus.toLongLong(), -1);
    EXPECT_EQ(version->courseStatus.toLongLong(), 2);
}

TEST(CourseRecords, TheFilesANodeNeedsOffline)
{
    // The expected order is the video, the question's picture, then the picture of its first
    // option. An imgs value that is a string or an object instead of a list adds nothing, so three
    // files remain.
    const auto video = read<CourseNodeResourceResInfo>(R"({"courseware_type": 1, "courseware_url": "http://h/v.mp4",
        "exercise_data": [{"pause_point": 30, "exercise_list": [
            {"imgs": [{"file_url": "http://h/q.png", "file_name": "q.png"}],
             "options": [{"imgs": [{"file_url": "http://h/a.png", "file_name": "a.png"}]}, {"imgs": "none"}]},
            {"imgs": {"not": "a list"}}]}]})");
    const QVariantList files = video->getResourceList();
    ASSERT_EQ(files.size(), 3);
    // The JSON has no courseware_name, so the video is listed under a fixed substitute name.
    EXPECT_EQ(files.at(0).toMap().value("file_name").toString(), QStringLiteral("无课件名"));
    EXPECT_EQ(files.at(1).toMap().value("file_name").toString(), QStringLiteral("q.png"));
    EXPECT_EQ(files.at(2).toMap().value("file_name").toString(), QStringLiteral("a.png"));
    EXPECT_EQ(video->exercise_data.first()->pause_point.toLongLong(), 30);

    const auto practice = read<CourseNodeResourceResInfo>(R"({"courseware_type": 3, "courseware_url": "http://h/x",
        "exercise_data": [{"exercise_list": [{"imgs": [{"file_url": "http://h/p.png", "file_name": "p.png"}]}]}]})");
    ASSERT_EQ(practice->getResourceList().size(), 1) << "a practice brings only its pictures";
    EXPECT_TRUE(read<CourseNodeResourceResInfo>(R"({"courseware_type": 1})")->getResourceList().isEmpty());

    const auto chapter = read<ChapterDownloadModel>(R"({"chapter_node_list": [
        {"courseware_type": 2, "courseware_url": "http://h/d.pdf", "courseware_name": "d"},
        {"courseware_type": 5, "courseware_url": "http://h/p.jpg", "courseware_name": "p"}]})");
    ASSERT_EQ(chapter->chapter_node_list.size(), 2);
    // The nodes of a download chapter are made as resource records, which can list their own
    // files; the chapter's list has one file for each of the two nodes.
    EXPECT_TRUE(std::dynamic_pointer_cast<CourseNodeResourceResInfo>(chapter->chapter_node_list.first()));
    EXPECT_EQ(chapter->getResourceList().size(), 2);
}
