/*
 * Checks that the answers of different endpoints agree, by logging sample users in over HTTP and
 * carrying the ids and addresses of one answer into the next request. The server is made once for
 * the whole suite, so coins, evaluations and invitations written by one test are still there for a
 * later one; the coin checks therefore read a balance first and test only its change. The package
 * test goes past HTTP and reads the course data and the package store from the server object.
 * Several loops are backed by size checks or flags, as an empty list would otherwise pass unseen.
 */
#include "SampleWorldFixture.h"

#include "endpoints/CourseDevData.h"
#include "endpoints/HomeDevData.h"
#include "endpoints/PackageStore.h"
#include "world/SamplePeople.h"

#include <QImage>
#include <QProcess>

// The sample data of one server as one world: what one answer says of a user, a course or a
// colleague, the next answer confirms.
namespace {

// Every figure of the user's coins any screen reads.
QList<qint64> coinFigures(const DevClient &client, qint64 userId)
{
    // Each figure falls back to -1 when the field is missing or no integer, so a lost field cannot
    // pass for a balance of 0. Only the last call is told the user's id, so userId must be that of
    // the client's login.
    return {objectOf(client.get(QStringLiteral("account"), QStringLiteral("account/getBaseData"))).value(QStringLiteral("gold")).toInteger(-1),
            objectOf(client.get(QStringLiteral("account"), QStringLiteral("account/getLoginInfo"))).value(QStringLiteral("gold")).toInteger(-1),
            objectOf(client.get(QStringLiteral("account"), QStringLiteral("wel/getGoldGainCost"))).value(QStringLiteral("total_count")).toInteger(-1),
            objectOf(client.get(QStringLiteral("training"), QStringLiteral("qaNotice/getAccountInfo?account_id=%1").arg(userId)))
                .value(QStringLiteral("gold"))
                .toInteger(-1)};
}

} // namespace

TEST_F(SampleWorld, AnswersNameThePortsTheServerListensOnThoughTheSamplesCameFirst)
{
    const DevClient client = li();
    const QList<std::pair<QString, QString>> asked{
        {QStringLiteral("circle"), QStringLiteral("microblog/list/newest?page_count=20")},
        {QStringLiteral("account"), QStringLiteral("advertisement/get?type=1")},
        {QStringLiteral("account"), QStringLiteral("mall/listHotProducts")},
        {QStringLiteral("training"), QStringLiteral("question/list?page_count=20")},
        {QStringLiteral("training"), QStringLiteral("trainingClass/list")},
        {QStringLiteral("training"), QStringLiteral("openCourse/index")},
    };
    for (const auto &[service, path] : asked) {
        const DevClient::Answer answer = client.get(service, path);
        ASSERT_EQ(answer.status, 200) << path.toStdString();
        const QString body = QString::fromUtf8(answer.body);
        // The body must hold an address at all, or the two refusals below would pass on an answer
        // without links.
        EXPECT_TRUE(body.contains(QStringLiteral("http://127.0.0.1:"))) << path.toStdString();
        for (const QString &other : DevServer::services()) {
            const QString named = QStringLiteral("127.0.0.1:%1/%2/");
            EXPECT_FALSE(body.contains(named.arg(0).arg(other))) << path.toStdString();
            EXPECT_FALSE(body.contains(named.arg(DevServer::developmentUrl(other).port()).arg(other))) << path.toStdString();
        }
    }
}

TEST_F(SampleWorld, AUserHasOneCoinFigureThatMovesWithSpendingAndEarning)
{
    const DevClient client = li();
    const QList<qint64> before = coinFigures(client, 10001);
    ASSERT_GT(before.first(), 30);
    // Round brackets make a list of four copies of the first figure, where braces would make a
    // list of two numbers. With 500 before, all four must read 500 here and 470 after the
    // purchase.
    EXPECT_EQ(before, QList<qint64>(4, before.first()));

    // A cup of 30 coins.
    ASSERT_EQ(client.get(QStringLiteral("account"), QStringLiteral("mall/exchange?product_id=3001&exchange_num=1")).status, 200);
    EXPECT_EQ(coinFigures(client, 10001), QList<qint64>(4, before.first() - 30));

    // A training class's evaluation earns the coins its answer names.
    const QJsonObject evaluation{{QStringLiteral("training_id"), 309},
                                 {QStringLiteral("evaluation_content"), QStringLiteral("收获很大")},
                                 {QStringLiteral("evaluation_detail"), QJsonArray{}}};
    const DevClient::Answer evaluated =
        client.post(QStringLiteral("training"), QStringLiteral("trainingClass/content/addOrUpdate"), QJsonDocument(evaluation).toJson());
    ASSERT_EQ(evaluated.status, 200) << evaluated.body.toStdString();
    // A missing reward_coin reads as 0 and is refused by the next check, so the last comparison
    // cannot pass by adding nothing.
    const qint64 reward = objectOf(evaluated).value(QStringLiteral("reward_coin")).toInteger();
    EXPECT_GT(reward, 0);
    EXPECT_EQ(coinFigures(client, 10001), QList<qint64>(4, before.first() - 30 + reward));
}

TEST_F(SampleWorld, EvaluatingACourseMarksItEvaluatedForThatUserAndRewardsTheFirstTime)
{
    const DevClient first = li();
    const DevClient other = wang();
    // Hands back the raw JSON value and not a bool: a missing evaluation_state is undefined and
    // equals neither true nor false, where toBool() would make it false.
    const auto evaluated = [](const DevClient &client) {
        return objectOf(client.get(QStringLiteral("training"), QStringLiteral("course/getInfo?course_id=110")))
            .value(QStringLiteral("evaluation_state"));
    };
    EXPECT_EQ(evaluated(first), QJsonValue(false));
    // Read here and not assumed, since another test of the suite moves the same user's balance.
    const qint64 coins = coinFigures(first, 10001).first();
    const QJsonObject evaluation{{QStringLiteral("course_id"), 110},
                                 {QStringLiteral("evaluation_content"), QStringLiteral("讲得清楚")},
                                 {QStringLiteral("evaluation_detail"),
                                  QJsonArray{QJsonObject{{QStringLiteral("content_id"), 1}, {QStringLiteral("user_score"), 5}}}}};
    for (int time = 0; time < 2; ++time)
        ASSERT_EQ(first.post(QStringLiteral("training"), QStringLiteral("evaluation/content/addOrUpdate"),
                             QJsonDocument(evaluation).toJson()).status,
                  200);
    EXPECT_EQ(evaluated(first), QJsonValue(true));
    EXPECT_EQ(evaluated(other), QJsonValue(false));
    // One reward of 10 for two posts: 500 becomes 510, and 520 would mean that the second was paid
    // too.
    EXPECT_EQ(coinFigures(first, 10001).first(), coins + 10);
}

TEST_F(SampleWorld, ALearningTaskNamesTheStageOfItsCoursesPassWay)
{
    const DevClient client = li();
    QJsonArray tasks;
    for (int page = 1; page <= 3; ++page) {
        for (const QJsonValue &task :
             arrayOf(client.get(QStringLiteral("training"), QStringLiteral("learnArrange/studyTask/list?page=%1&page_count=20").arg(page))))
            tasks.append(task);
    }
    // 27 rows do not fit on one page of 20, so this also asks that a later page brings rows of its
    // own.
    ASSERT_GE(tasks.size(), 27);
    bool sawCourseWithoutStage = false;
    for (const QJsonValue &value : std::as_const(tasks)) {
        const QJsonObject task = value.toObject();
        const QString course = task.value(QStringLiteral("item_id")).toString();
        const QJsonObject detail = objectOf(client.get(QStringLiteral("training"), QStringLiteral("chapter/list?course_id=%1").arg(course)));
        const qint64 stage = HomeDevData::stageOfPassType(
            detail.value(QStringLiteral("pass_way")).toObject().value(QStringLiteral("pass_type")).toInteger());
        const QJsonValue named = task.value(QStringLiteral("pass_info")).toObject().value(QStringLiteral("info_type"));
        // 0 stands for no stage. The task must then leave info_type out altogether; a 0 sent in
        // its place would fail.
        if (stage == 0) {
            EXPECT_TRUE(named.isUndefined()) << "course " << course.toStdString() << " has no stage";
            // 102's pass way is of no known kind.
            sawCourseWithoutStage = sawCourseWithoutStage || course == QLatin1String("102");
        } else {
            // stage is not 0 here, so a missing info_type, which reads as 0, fails as well.
            EXPECT_EQ(named.toInteger(), stage) << "course " << course.toStdString();
        }
    }
    // Without this the test would still pass if course 102 dropped out of the tasks and its case
    // were not tried.
    EXPECT_TRUE(sawCourseWithoutStage);
}

TEST_F(SampleWorld, InviteesAndPraisersCarryTheirNamesFromTheAddressBook)
{
    const DevClient client = li();
    QHash<qint64, QString> staff;
    for (const SampleDepartment &department : SamplePeople::departmentsOf(QStringLiteral("T01"))) {
        const QJsonObject answer = objectOf(
            client.get(QStringLiteral("account"), QStringLiteral("staff/listStaffAndDepartment?department_id=%1").arg(department.id)));
        for (const QJsonValue &row : answer.value(QStringLiteral("staff_vo_list")).toArray())
            staff.insert(row[QStringLiteral("account_id")].toInteger(), row[QStringLiteral("staff_name")].toString());
    }
    // 5037 is invited below; were it not in the address book, its name would go uncompared.
    ASSERT_TRUE(staff.contains(5037));

    const QJsonObject invitation{{QStringLiteral("question_id"), 801}, {QStringLiteral("receivers"), QJsonArray{5037}}};
    ASSERT_EQ(client.post(QStringLiteral("training"), QStringLiteral("question/addInvitee"), QJsonDocument(invitation).toJson()).status, 200);
    for (const int question : {800, 801}) {
        const QJsonArray invitees =
            objectOf(client.get(QStringLiteral("training"), QStringLiteral("question/listInvitees?question_id=%1&page_count=50").arg(question)))
                .value(QStringLiteral("question_invitee_vos"))
                .toArray();
        ASSERT_FALSE(invitees.isEmpty());
        for (const QJsonValue &row : invitees) {
            const qint64 id = row[QStringLiteral("invitee_id")].toInteger();
            const QString name = row[QStringLiteral("invitee_name")].toString();
            // This holds for people outside the listed departments too, whose names cannot be
            // compared with the address book below.
            EXPECT_FALSE(name.startsWith(QStringLiteral("同事"))) << id;
            if (staff.contains(id)) {
                EXPECT_EQ(name, staff.value(id)) << id;
            }
        }
    }
}

TEST_F(SampleWorld, APraiseOrCommentMessageOpensAListOfThePeopleItNames)
{
    const DevClient client = li();
    const QJsonArray messages =
        arrayOf(client.get(QStringLiteral("training"), QStringLiteral("personalSpace/message/list?page_count=200")));
    ASSERT_GT(messages.size(), 40);
    int checked = 0;
    for (const QJsonValue &value : messages) {
        const QJsonObject message = value.toObject();
        // Going through QVariant accepts the type as a number or as digits in a string;
        // toInteger() would read a string as 0 and the message would be skipped.
        const qint64 kind = message.value(QStringLiteral("type")).toVariant().toLongLong();
        // The odd ones without an answer open nothing.
        if ((kind != 2 && kind != 3) || message.value(QStringLiteral("answer_id")).toInteger() == 0)
            continue;
        const QString answer = QString::number(message.value(QStringLiteral("answer_id")).toInteger());
        // Kind 2 leads to the likes of the answer and kind 3 to its comments. The large page_count
        // asks for everyone at once, so that the notifier is not left on a later page.
        const QJsonObject list = objectOf(client.get(
            QStringLiteral("training"),
            (kind == 2 ? QStringLiteral("qa/answer/like/listQaAnswerLikeVoByAnswerId?answer_id=%1&page_count=5000")
                       : QStringLiteral("qa/comment/listQaAnswerCommentVoByAnswerId?answer_id=%1&page_count=5000"))
                .arg(answer)));
        const QJsonArray people = list.value(kind == 2 ? QStringLiteral("answer_like_vo_list") : QStringLiteral("answer_comment_vo_list")).toArray();
        const QString where = QStringLiteral("message %1").arg(message.value(QStringLiteral("id")).toString());
        EXPECT_EQ(list.value(QStringLiteral("cnt")).toInteger(), message.value(QStringLiteral("account_num")).toInteger()) << where.toStdString();
        const qint64 notifier = message.value(QStringLiteral("notifier_account_id")).toInteger();
        // any_of is false for an empty list, so matching counts are not enough: the one who set
        // off the message must be among the rows.
        EXPECT_TRUE(std::any_of(people.begin(), people.end(), [notifier](const QJsonValue &row) {
            return row.toObject().value(QStringLiteral("account_id")).toInteger() == notifier;
        })) << where.toStdString() << " does not list its notifier " << notifier;
        ++checked;
    }
    // The filter above could skip every message, which would leave nothing tested and no failure.
    EXPECT_GT(checked, 10);
}

// A downloaded course opens its coursewares from the package: every file a course's detail
// names is in the package its record names, and plays as what it is.
TEST_F(SampleWorld, EveryCoursesPackageHoldsTheCoursewaresItsDetailNames)
{
    const PackageStore &store = PackageStore::of(*s_server);
    for (const CourseDevData::Course &course : std::as_const(CourseDevData::of(*s_server).courses)) {
        const qint64 id = course.info.value(QStringLiteral("course_id")).toInteger();
        // The archive is listed by the unzip program, which must be on the PATH; -Z1 prints one
        // entry name to a line and nothing else.
        QProcess list;
        list.start(QStringLiteral("unzip"), {QStringLiteral("-Z1"), store.pathOf(QStringLiteral("pack%1.zip").arg(id))});
        // False when unzip cannot be started as well as after 30 seconds, so a machine without it
        // fails here and not at the names.
        ASSERT_TRUE(list.waitForFinished(30000)) << id;
        const QStringList packed = QString::fromUtf8(list.readAllStandardOutput()).split(QLatin1Char('\n'));
        for (const QJsonValue &chapter : course.chapters) {
            for (const QJsonValue &value : chapter.toObject().value(QStringLiteral("chapter_node_list")).toArray()) {
                const QString file = value.toObject().value(QStringLiteral("courseware_zip_name")).toString();
                if (!file.isEmpty()) {
                    EXPECT_TRUE(packed.contains(file)) << "course " << id << " lacks " << file.toStdString();
                }
            }
        }
    }
    // Six names give four entries: the one without an extension and the empty one yield none, and
    // the rest keep their order, which the indexes below rely on.
    const QList<PackageStore::Entry> samples =
        PackageStore::courseWareEntries({QStringLiteral("1.mp4"), QStringLiteral("2.mp3"), QStringLiteral("3.pdf"),
                                         QStringLiteral("4.jpg"), QStringLiteral("5"), QString()});
    ASSERT_EQ(samples.size(), 4);
    // In an MP4 file these letters follow four bytes of length, hence contains and not startsWith.
    EXPECT_TRUE(samples.at(0).content.contains("ftyp")) << "a video";
    // An MP3 opens with an ID3 tag or straight with a frame, whose first byte is 0xFF. Where char
    // is signed that byte is -1, and without the cast it would not equal 0xFF.
    EXPECT_TRUE(samples.at(1).content.startsWith("ID3") || (quint8(samples.at(1).content.at(0)) == 0xFF)) << "an audio";
    EXPECT_TRUE(samples.at(2).content.startsWith("%PDF")) << "a document";
    EXPECT_FALSE(QImage::fromData(samples.at(3).content).isNull()) << "a picture";
}

// A start-up advertisement's picture says what it is about on the card in its middle: a card
// of one colour reads as a picture that failed to draw.
TEST_F(SampleWorld, EachStartUpAdvertisementSaysSomethingOnItsCard)
{
    const DevClient client = li();
    const QJsonArray ads = arrayOf(client.get(QStringLiteral("account"), QStringLiteral("advertisement/get?type=1")));
    ASSERT_EQ(ads.size(), 3);
    for (const QJsonValue &ad : ads) {
        const QUrl address(ad.toObject().value(QStringLiteral("image_url")).toString());
        SCOPED_TRACE(address.toString().toStdString());
        const QImage picture = QImage::fromData(client.fetch(address).body);
        ASSERT_FALSE(picture.isNull());
        // The card: the middle fifth of the height, within a tenth of each side.
        int dark = 0;
        // In a picture 1000 wide and 2000 high this covers rows 840 to 1159 and columns 120 to
        // 879.
        for (int y = int(picture.height() * 0.42); y < int(picture.height() * 0.58); ++y) {
            for (int x = int(picture.width() * 0.12); x < int(picture.width() * 0.88); ++x)
                dark += qGray(picture.pixel(x, y)) < 110 ? 1 : 0;
        }
        // dark counts the pixels whose grey value is below 110 on a scale to 255. A plain light
        // card gives 0, so only something drawn on it passes 200.
        EXPECT_GT(dark, 200) << "the card holds no words";
    }
}
