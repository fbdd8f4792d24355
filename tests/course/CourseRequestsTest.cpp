/*
 * Sends course requests to the fixture's server and checks both directions: the query or body that
 * arrived there, and the records made from the answer. Each test logs in first, connects an
 * outcome's success and error blocks to a request, starts it and waits before looking at anything.
 * Some requests go through CourseManager, which takes the blocks as arguments; others are built
 * directly and go through run(). lastQuery() and lastBody() look up what was sent by path, so a
 * test reads them before it sends another request to the same path.
 */
#include "CourseFixture.h"

#include "course/data/records/ExamInfoModel.h"
#include "course/data/records/ExamHistoryModel.h"
#include "course/data/records/PracticeTaskModel.h"
#include "course/data/requests/ChapterDownloadModel.h"
#include "course/data/requests/CourseChapterReqInfo.h"
#include "course/data/requests/CourseChapterResInfo.h"
#include "course/data/requests/CourseCreateEvaluateReqInfo.h"
#include "course/data/requests/CourseEvaluateReqInfo.h"
#include "course/data/requests/CourseNodeResourceResInfo.h"
#include "course/data/requests/ExamHistoryReqInfo.h"
#include "course/data/requests/ExamInfoReqInfo.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// Adds run() to the fixture for request objects that a test fills in itself.
class CourseRequests : public CourseTest
{
protected:
    template<class Request>
    std::shared_ptr<RequestOutcome> run(const std::shared_ptr<Request> &request)
    {
        auto result = outcome();
        // Both blocks are in place before start(), so an answer can't arrive with nobody
        // listening.
        request->setSuccBlock(result->onSucc());
        request->setErrorBlock(result->onError());
        request->start();
        // EXPECT and not ASSERT, because ASSERT returns without a value and so can't be used in a
        // method that returns one. After a timeout the caller still gets the outcome as it stands.
        EXPECT_TRUE(wait(result));
        return result;
    }
};

} // namespace

TEST_F(CourseRequests, ListPagesSendTheirCursorsAndJoinedStatuses)
{
    loginLi();
    const auto manager = CourseManager::shareCourseManager();
    auto first = outcome();
    // The call returns the statuses it asked for right away, before any answer has come. The
    // parentheses around the expected list keep the macro from splitting it at the comma.
    EXPECT_EQ(manager->fetchCoursesShouldLearnWithType(QString(), first->onSucc(), first->onError()),
              (QVariantList{0, 1}));
    ASSERT_TRUE(wait(first));
    QUrlQuery query = lastQuery(QStringLiteral("course/list"));
    EXPECT_EQ(query.queryItemValue("page_count"), QStringLiteral("20"));
    EXPECT_EQ(query.queryItemValue("last_item_id"), QStringLiteral("0"));
    // Decoded fully, so the comparison holds whether the comma travelled as it is or as %2C.
    EXPECT_EQ(query.queryItemValue("status", QUrl::FullyDecoded), QStringLiteral("0,1"));
    // An empty type leaves its key out of the query altogether, whereas the empty status list
    // below still sends the key.
    EXPECT_FALSE(query.hasQueryItem("course_type_code"));

    auto all = outcome();
    manager->fetchCoursesWithStatuss({}, QStringLiteral("GL"), all->onSucc(), all->onError());
    ASSERT_TRUE(wait(all));
    query = lastQuery(QStringLiteral("course/list"));
    EXPECT_EQ(query.queryItemValue("status"), QString()) << "an empty list sends an empty value";
    EXPECT_EQ(query.queryItemValue("course_type_code"), QStringLiteral("GL"));

    auto learned = outcome();
    EXPECT_EQ(manager->fetchCoursesAlreadyLearnWithType(QString(), learned->onSucc(), learned->onError()),
              QVariantList{2});
    ASSERT_TRUE(wait(learned));
    // This list is asked for by page number, starting at 1, where course/list sends a
    // last_item_id.
    EXPECT_EQ(lastQuery(QStringLiteral("course/listLearned")).queryItemValue("page"), QStringLiteral("1"));
    // Six completed this year and 22 in earlier ones: a full first page.
    EXPECT_EQ(learned->answer.models().size(), 20);

    auto versions = outcome();
    manager->fetchCourseUpdateInfo({}, versions->onSucc(), versions->onError());
    ASSERT_TRUE(wait(versions));
    query = lastQuery(QStringLiteral("course/download/listVersion"));
    // queryItemValue() gives an empty string for a missing key too, so the presence of the key is
    // checked by itself.
    EXPECT_TRUE(query.hasQueryItem("course_ids"));
    EXPECT_EQ(query.queryItemValue("course_ids"), QString());
    auto some = outcome();
    // One id is a number and the other is text; both end up in the same joined form.
    manager->fetchCourseUpdateInfo({qint64(101), QStringLiteral("104")}, some->onSucc(), some->onError());
    ASSERT_TRUE(wait(some));
    EXPECT_EQ(lastQuery(QStringLiteral("course/download/listVersion")).queryItemValue("course_ids", QUrl::FullyDecoded),
              QStringLiteral("101,104"));
    EXPECT_EQ(some->answer.models().size(), 2);
}

TEST_F(CourseRequests, TheEvaluationBodySendsOnlySetFields)
{
    loginLi();
    auto request = CourseCreateEvaluateReqInfo::create();
    request->course_id = qint64(101);
    request->evaluation_content = QStringLiteral("很实用");
    auto rated = DimensionItemModel::create();
    rated->content_id = qint64(70);
    rated->user_score = qint64(4);
    rated->user_content_id = QStringLiteral("u1");
    // Only content_id is set on this one, which shows what an item without a score sends.
    auto unrated = DimensionItemModel::create();
    unrated->content_id = qint64(71);
    request->setDimensions({rated, unrated});
    const auto result = run(request);
    EXPECT_EQ(result->successes, 1);

    const QJsonObject body = QJsonDocument::fromJson(lastBody(QStringLiteral("evaluation/content/addOrUpdate"))).object();
    EXPECT_EQ(body.value("course_id").toInteger(), 101);
    // The time was never set on the request, so its key is missing from the body and not sent as
    // null or empty.
    EXPECT_FALSE(body.contains("evaluation_time"));
    const QJsonArray details = body.value("evaluation_detail").toArray();
    ASSERT_EQ(details.size(), 2);
    // Whole objects are compared, so this also shows that user_content_id stays out of the body
    // although it was set above.
    EXPECT_EQ(details.at(0).toObject(), (QJsonObject{{"content_id", 70}, {"user_score", 4}}));
    // An item without a score is sent with 0 and isn't dropped from the list.
    EXPECT_EQ(details.at(1).toObject(), (QJsonObject{{"content_id", 71}, {"user_score", 0}}));

    // What was posted is kept: it heads the course's evaluations.
    auto list = CourseEvaluateReqInfo::create();
    list->course_id = QStringLiteral("101");
    const auto rows = run(list);
    ASSERT_EQ(rows->answer.models().size(), 20);
    EXPECT_EQ(rows->answer.models().first()->value("evaluation_content").toString(), QStringLiteral("很实用"));
}

TEST_F(CourseRequests, ContinuationPagesNeverComeFromTheCache)
{
    loginLi();
    // Fifteen results of 110's exam.
    auto first = ExamHistoryReqInfo::create();
    first->course_id = QStringLiteral("110");
    EXPECT_EQ(run(first)->answer.models().size(), 10);
    auto next = ExamHistoryReqInfo::create();
    next->course_id = QStringLiteral("110");
    // The number of rows already received: 10 of the 15 have come, so this page brings the
    // remaining 5.
    next->row_num = 10;
    EXPECT_EQ(run(next)->answer.listOf<ExamHistoryModel>().size(), 5);
    EXPECT_EQ(lastQuery(QStringLiteral("exam/getHistoryGrade")).queryItemValue("row_num"), QStringLiteral("10"));

    // Asked again with the server's rows changed underneath, the later page shows the change.
    data().setFault(QStringLiteral("exam/getHistoryGrade"), CourseDevData::FaultKind::ServerError);
    auto again = ExamHistoryReqInfo::create();
    again->course_id = QStringLiteral("110");
    again->row_num = 10;
    const auto failed = run(again);
    EXPECT_EQ(failed->successes, 0) << "no stored answer stands in for a later page";
    EXPECT_EQ(failed->errors, 1);
}

TEST_F(CourseRequests, ChapterAndNodeAnswersBecomeRecords)
{
    loginLi();
    auto chapters = CourseChapterReqInfo::create();
    chapters->course_id = QStringLiteral("101");
    const auto answer = run(chapters)->answer.as<CourseChapterResInfo>();
    ASSERT_TRUE(answer);
    ASSERT_EQ(answer->chapter_data.size(), 2);
    // Collects the kinds across both chapters in the order received, so the comparison below
    // checks the order as well as the values.
    QList<qint64> types;
    for (const auto &chapter : answer->chapter_data)
        for (const auto &ware : chapter->chapter_node_list)
            types.append(ware->courseware_type);
    EXPECT_EQ(types, (QList<qint64>{1, 2, 3, 4, 5}));
    // The task inside the answer gets its class from its kind, just as a task read by itself does.
    EXPECT_STREQ(answer->pass_way->metaObject()->className(), "LearningTaskModel");
    ASSERT_EQ(answer->challenge_list.size(), 2);
    EXPECT_TRUE(std::dynamic_pointer_cast<PracticeTaskModel>(answer->challenge_list.first()));

    auto resource = outcome();
    CourseManager::shareCourseManager()->fetchCourseResourceWithNodeID(QStringLiteral("10101"), resource->onSucc(),
                                                                        resource->onError());
    ASSERT_TRUE(wait(resource));
    const auto node = resource->answer.as<CourseNodeResourceResInfo>();
    ASSERT_TRUE(node);
    ASSERT_EQ(node->exercise_data.size(), 2);
    EXPECT_EQ(node->exercise_data.at(1)->pause_point.toLongLong(), 4);
    EXPECT_EQ(node->getResourceList().size(), 5);

    auto listing = outcome();
    auto course = CourseModel::create();
    // The record carries nothing but its id, which goes out as course_id in the query checked
    // below.
    course->course_id = qint64(101);
    CourseManager::shareCourseManager()->fetchCourseResWith(course, listing->onSucc(), listing->onError());
    ASSERT_TRUE(wait(listing));
    const auto info = listing->answer.as<CourseModel>();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->countOfCourseWare(), 5);
    // The chapters of this listing are of the download kind, which can gather the files of its
    // nodes through getResourceList().
    EXPECT_TRUE(std::dynamic_pointer_cast<ChapterDownloadModel>(info->arrCourseChapter.first()));
    EXPECT_EQ(lastQuery(QStringLiteral("course/download/list")).queryItemValue("course_id"), QStringLiteral("101"));

    // The exam information is asked from the host's root.
    auto exam = ExamInfoReqInfo::create();
    exam->course_id = QStringLiteral("115");
    const auto examInfo = run(exam)->answer.as<ExamInfoModel>();
    ASSERT_TRUE(examInfo);
    EXPECT_EQ(examInfo->pass_grade.toLongLong(), 60);
}
