#include "SampleWorldFixture.h"

#include "endpoints/HomeDevData.h"

#include <QDate>
#include <QMap>
#include <QSet>

#include <functional>

class SampleCoursesAgree : public SampleWorld
{
public:
    using SampleWorld::li;
    using SampleWorld::wang;
    using SampleWorld::han;
};

// A course read on one screen and opened on the next: the home tab's learning rows, the study
// tasks, the course lists and the course's detail and chapters must tell the same story of it,
// for each sample learner.
namespace {

const QString kCoursesService = QStringLiteral("training");

using CoursesLogin = std::function<DevClient()>;

struct CoursesLearner
{
    const char *name;
    CoursesLogin login;
};

// Every row of a list the app pages by the last row's item id ("course/list").
QJsonArray coursesByLastItem(const DevClient &client, const QString &path)
{
    QJsonArray all;
    qint64 last = 0;
    for (int page = 0; page < 20; ++page) {
        const QJsonArray rows = arrayOf(client.get(
            kCoursesService, QStringLiteral("%1%2page_count=20&last_item_id=%3").arg(path, path.contains(QLatin1Char('?')) ? QStringLiteral("&") : QStringLiteral("?")).arg(last)));
        for (const QJsonValue &row : rows)
            all.append(row);
        if (rows.size() < 20)
            break;
        last = rows.last().toObject().value(QStringLiteral("item_id")).toInteger();
    }
    return all;
}

// Every row of a list the app pages by number, from 1.
QJsonArray coursesByPage(const DevClient &client, const QString &path)
{
    QJsonArray all;
    for (int page = 1; page <= 20; ++page) {
        const QJsonArray rows = arrayOf(client.get(kCoursesService, QStringLiteral("%1?page=%2&page_count=20").arg(path).arg(page)));
        for (const QJsonValue &row : rows)
            all.append(row);
        if (rows.size() < 20)
            break;
    }
    return all;
}

// The learning rows (type 1) of the arrangement and of the study-task list, by course id.
QMap<QString, QJsonObject> learningRows(const QJsonArray &rows)
{
    QMap<QString, QJsonObject> byCourse;
    for (const QJsonValue &value : rows) {
        const QJsonObject row = value.toObject();
        if (row.value(QStringLiteral("type")).toInteger() == 1)
            byCourse.insert(row.value(QStringLiteral("item_id")).toString(), row);
    }
    return byCourse;
}

QMap<QString, QJsonObject> arrangedCourses(const DevClient &client)
{
    return learningRows(arrayOf(client.get(kCoursesService, QStringLiteral("learnArrange/index/list"))));
}

QMap<QString, QJsonObject> studyTaskCourses(const DevClient &client)
{
    return learningRows(coursesByPage(client, QStringLiteral("learnArrange/studyTask/list")));
}

QJsonObject chaptersOf(const DevClient &client, const QString &courseId)
{
    return objectOf(client.get(kCoursesService, QStringLiteral("chapter/list?course_id=%1").arg(courseId)));
}

QJsonObject courseInfoOf(const DevClient &client, const QString &courseId)
{
    return objectOf(client.get(kCoursesService, QStringLiteral("course/getInfo?course_id=%1").arg(courseId)));
}

// The coursewares of a chapter answer, and how many the user has read.
std::pair<int, int> coursewaresReadOf(const QJsonObject &chapters)
{
    int total = 0;
    int read = 0;
    for (const QJsonValue &chapter : chapters.value(QStringLiteral("chapter_data")).toArray()) {
        for (const QJsonValue &node : chapter.toObject().value(QStringLiteral("chapter_node_list")).toArray()) {
            ++total;
            read += node.toObject().value(QStringLiteral("has_read")).toBool() ? 1 : 0;
        }
    }
    return {total, read};
}

QString courseIdText(const QJsonObject &row)
{
    const QJsonValue id = row.value(QStringLiteral("course_id"));
    return id.isString() ? id.toString() : QString::number(id.toInteger());
}

// The figures of a learning row the task cell reads for its stage, button and bar.
QJsonObject standingFigures(const QJsonObject &row)
{
    QJsonObject figures;
    for (const QString &key : {QStringLiteral("item_name"), QStringLiteral("item_type_name"), QStringLiteral("read_state"),
                               QStringLiteral("pass_state"), QStringLiteral("pass_info"), QStringLiteral("total_count"),
                               QStringLiteral("current_count")})
        figures.insert(key, row.value(key));
    return figures;
}

const CoursesLearner kCoursesLearners[] = {
    {"li", [] { return SampleCoursesAgree::li(); }},
    {"han", [] { return SampleCoursesAgree::han(); }},
    {"wang", [] { return SampleCoursesAgree::wang(); }},
};

} // namespace

// Whatever lists a course, its detail has coursewares to learn and a pass way.
TEST_F(SampleCoursesAgree, EveryListedCourseHasChaptersWithCoursewaresAndAPassWay)
{
    for (const CoursesLearner &learner : kCoursesLearners) {
        SCOPED_TRACE(learner.name);
        const DevClient client = learner.login();
        QSet<QString> listed;
        for (const QJsonArray &rows : {coursesByLastItem(client, QStringLiteral("course/list")),
                                       coursesByPage(client, QStringLiteral("course/listLearned")),
                                       coursesByLastItem(client, QStringLiteral("course/listFavorite"))}) {
            for (const QJsonValue &row : rows)
                listed.insert(courseIdText(row.toObject()));
        }
        for (const QString &id : arrangedCourses(client).keys() + studyTaskCourses(client).keys())
            listed.insert(id);
        ASSERT_FALSE(listed.isEmpty());
        for (const QString &id : std::as_const(listed)) {
            const QJsonObject chapters = chaptersOf(client, id);
            EXPECT_FALSE(chapters.value(QStringLiteral("chapter_data")).toArray().isEmpty()) << "course " << id.toStdString();
            EXPECT_GT(coursewaresReadOf(chapters).first, 0) << "course " << id.toStdString() << " has no courseware";
            // Without one the detail shows the app's stand-in practice ("1/3"), which no course asks.
            EXPECT_TRUE(chapters.value(QStringLiteral("pass_way")).isObject()) << "course " << id.toStdString() << " has no pass way";
        }
    }
}

// A course's kind is the same in the lists, its detail and the learning rows; a learning row
// says the same of the learner's standing on the home tab, in the study tasks and in the
// course's chapters.
TEST_F(SampleCoursesAgree, ACourseHasOneKindAndOneStandingOnEveryScreen)
{
    for (const CoursesLearner &learner : kCoursesLearners) {
        SCOPED_TRACE(learner.name);
        const DevClient client = learner.login();
        QHash<QString, QJsonObject> listRows;
        for (const QJsonValue &row : coursesByLastItem(client, QStringLiteral("course/list")))
            listRows.insert(courseIdText(row.toObject()), row.toObject());

        const QMap<QString, QJsonObject> arranged = arrangedCourses(client);
        const QMap<QString, QJsonObject> tasks = studyTaskCourses(client);
        QSet<QString> courses;
        for (const QString &id : arranged.keys() + tasks.keys() + listRows.keys())
            courses.insert(id);
        ASSERT_FALSE(courses.isEmpty());

        for (const QString &id : std::as_const(courses)) {
            const std::string where = "course " + id.toStdString();
            const QJsonObject info = courseInfoOf(client, id);
            const QString kind = info.value(QStringLiteral("course_type_name")).toString();
            EXPECT_FALSE(kind.isEmpty()) << where;
            if (listRows.contains(id)) {
                EXPECT_EQ(listRows.value(id).value(QStringLiteral("course_type_name")).toString(), kind) << where << " in the list";
                EXPECT_EQ(listRows.value(id).value(QStringLiteral("status")), info.value(QStringLiteral("status"))) << where;
            }
            for (const QMap<QString, QJsonObject> *rows : {&arranged, &tasks}) {
                if (rows->contains(id)) {
                    EXPECT_EQ(rows->value(id).value(QStringLiteral("item_type_name")).toString(), kind) << where << " in a learning row";
                }
            }
            if (arranged.contains(id) && tasks.contains(id)) {
                EXPECT_EQ(standingFigures(arranged.value(id)), standingFigures(tasks.value(id))) << where << ": home tab and study tasks";
            }

            // The learning row against the course's chapters and pass way.
            const QJsonObject row = tasks.contains(id) ? tasks.value(id) : arranged.value(id);
            if (row.isEmpty())
                continue;
            const QJsonObject chapters = chaptersOf(client, id);
            const auto [total, read] = coursewaresReadOf(chapters);
            const qint64 readState = row.value(QStringLiteral("read_state")).toInteger();
            EXPECT_EQ(readState, total > 0 && read == total ? 2 : read > 0 ? 1 : 0) << where << ": " << read << " of " << total << " read";
            EXPECT_EQ(chapters.value(QStringLiteral("read_state")).toInteger(), readState) << where;
            const QJsonObject passWay = chapters.value(QStringLiteral("pass_way")).toObject();
            if (readState < 2) {
                EXPECT_EQ(row.value(QStringLiteral("total_count")).toDouble(), total) << where;
                EXPECT_EQ(row.value(QStringLiteral("current_count")).toDouble(), read) << where;
            } else if (!passWay.isEmpty()) {
                EXPECT_EQ(row.value(QStringLiteral("total_count")).toDouble(), passWay.value(QStringLiteral("total_learn_num")).toDouble()) << where;
                EXPECT_EQ(row.value(QStringLiteral("current_count")).toDouble(), passWay.value(QStringLiteral("finish_learn_num")).toDouble()) << where;
            }
            if (!passWay.isEmpty()) {
                EXPECT_EQ(row.value(QStringLiteral("pass_state")).toInteger(), passWay.value(QStringLiteral("pass_state")).toInteger()) << where;
                const qint64 stage = HomeDevData::stageOfPassType(passWay.value(QStringLiteral("pass_type")).toInteger());
                const QJsonValue named = row.value(QStringLiteral("pass_info")).toObject().value(QStringLiteral("info_type"));
                if (stage != 0) {
                    EXPECT_EQ(named.toInteger(), stage) << where;
                } else {
                    EXPECT_TRUE(named.isUndefined()) << where;
                }
            }
            const bool passed = row.value(QStringLiteral("pass_state")).toInteger() == 2;
            EXPECT_EQ(info.value(QStringLiteral("status")).toInteger() == 2, passed) << where << ": learned and passed";
        }
    }
}

// What "已完成" lists opens as passed: every courseware read, the pass way passed; and every
// passed learning task is among them.
TEST_F(SampleCoursesAgree, ACompletedCourseOpensAsPassed)
{
    for (const CoursesLearner &learner : kCoursesLearners) {
        SCOPED_TRACE(learner.name);
        const DevClient client = learner.login();
        QSet<QString> completed;
        for (const QJsonValue &value : coursesByPage(client, QStringLiteral("course/listLearned"))) {
            const QString id = courseIdText(value.toObject());
            const std::string where = "course " + id.toStdString();
            completed.insert(id);
            EXPECT_EQ(value.toObject().value(QStringLiteral("status")).toInteger(), 2) << where;
            const QJsonObject chapters = chaptersOf(client, id);
            const auto [total, read] = coursewaresReadOf(chapters);
            EXPECT_EQ(read, total) << where << " completed with coursewares unread";
            EXPECT_EQ(chapters.value(QStringLiteral("read_state")).toInteger(), 2) << where;
            const QJsonObject passWay = chapters.value(QStringLiteral("pass_way")).toObject();
            if (!passWay.isEmpty()) {
                EXPECT_EQ(passWay.value(QStringLiteral("pass_state")).toInteger(), 2) << where << " completed but not passed";
            }
        }
        QSet<QString> listedLearned;
        for (const QJsonValue &value : coursesByLastItem(client, QStringLiteral("course/list?status=2")))
            listedLearned.insert(courseIdText(value.toObject()));
        EXPECT_TRUE(completed.contains(listedLearned)) << "the course list's learned courses are completed";

        QMap<QString, QJsonObject> rows = arrangedCourses(client);
        rows.insert(studyTaskCourses(client));
        for (auto it = rows.cbegin(); it != rows.cend(); ++it) {
            if (it.value().value(QStringLiteral("pass_state")).toInteger() == 2) {
                EXPECT_TRUE(completed.contains(it.key())) << "passed course " << it.key().toStdString() << " is not under 已完成";
            }
        }
    }
}

// The credit record, the account's credit figure and the learning map speak of the courses
// the lists hold, as the lists tell the learner's standing: a credit row is passed exactly when
// its course is learned, is dated no later than today, and the total counts the passed rows.
TEST_F(SampleCoursesAgree, TheCreditsAndTheLearningMapTellEachCoursesStanding)
{
    const QString today = QDate::currentDate().addDays(1).toString(QStringLiteral("yyyy-MM-dd"));
    for (const CoursesLearner &learner : kCoursesLearners) {
        SCOPED_TRACE(learner.name);
        const DevClient client = learner.login();
        QHash<QString, QJsonObject> byName;
        QHash<QString, QJsonObject> byId;
        for (const QJsonValue &value : coursesByLastItem(client, QStringLiteral("course/list"))) {
            byName.insert(value.toObject().value(QStringLiteral("course_name")).toString(), value.toObject());
            byId.insert(courseIdText(value.toObject()), value.toObject());
        }
        ASSERT_FALSE(byName.isEmpty());
        // The courses of earlier years are listed among those learned.
        for (const QJsonValue &value : arrayOf(client.get(kCoursesService, QStringLiteral("course/listLearned?page=1&page_count=100"))))
            byName.insert(value.toObject().value(QStringLiteral("course_name")).toString(), value.toObject());

        const QJsonObject credits = objectOf(client.get(kCoursesService, QStringLiteral("myCredit/get")));
        double passedCredits = 0;
        for (const QJsonValue &value : credits.value(QStringLiteral("details")).toArray()) {
            const QJsonObject row = value.toObject();
            const QString name = row.value(QStringLiteral("course_name")).toString();
            ASSERT_TRUE(byName.contains(name)) << "credit row of an unlisted course " << name.toStdString();
            const bool passed = row.value(QStringLiteral("state")).toInteger() == 2;
            EXPECT_EQ(byName.value(name).value(QStringLiteral("status")).toInteger() == 2, passed) << name.toStdString();
            // Before tomorrow in any zone a machine may be set to, so after none of the tenant's days.
            EXPECT_LT(row.value(QStringLiteral("time")).toString(), today) << name.toStdString();
            passedCredits += passed ? row.value(QStringLiteral("credit")).toDouble() : 0;
        }
        EXPECT_DOUBLE_EQ(credits.value(QStringLiteral("total")).toDouble(), passedCredits);
        const QJsonObject account = objectOf(client.get(QStringLiteral("account"), QStringLiteral("account/getBaseData")));
        EXPECT_DOUBLE_EQ(account.value(QStringLiteral("credit")).toDouble(), passedCredits) << "the account's credit figure";

        const QJsonArray map = objectOf(client.get(kCoursesService, QStringLiteral("learningMap/get"))).value(QStringLiteral("courses")).toArray();
        EXPECT_FALSE(map.isEmpty());
        for (const QJsonValue &value : map) {
            const QJsonObject step = value.toObject();
            const QString id = courseIdText(step);
            ASSERT_TRUE(byId.contains(id)) << "map step of an unlisted course " << id.toStdString();
            EXPECT_EQ(step.value(QStringLiteral("course_name")), byId.value(id).value(QStringLiteral("course_name"))) << id.toStdString();
            EXPECT_EQ(step.value(QStringLiteral("status")).toInteger(), byId.value(id).value(QStringLiteral("status")).toInteger()) << id.toStdString();
        }
    }
}
