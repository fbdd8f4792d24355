#include "SampleWorldFixture.h"

#include "world/SampleCalendar.h"
#include "world/SamplePeople.h"

#include <QJsonDocument>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTimeZone>

#include <functional>
#include <optional>

// The sample world as its four users see it, one after another: each finds only the people of
// their own tenant, figures of their own that every screen agrees on, ledgers that add up to
// their balances whatever they do, a page behind every person named, unread counts that are
// the unread rows of their lists, and no time after now but what is scheduled, at any hour.
namespace {

struct SampleUser
{
    const char *name;
    QString tenant;
    QString userName;
    QString password;
    qint64 id;
};

const SampleUser kUsers[] = {
    {"li", QStringLiteral("T01"), QStringLiteral("li"), QStringLiteral("123456"), 10001},
    {"han", QStringLiteral("T01"), QStringLiteral("han"), QStringLiteral("123456"), 10002},
    {"wang", QStringLiteral("T02"), QStringLiteral("wang"), QStringLiteral("654321"), 20001},
    {"zhao", QStringLiteral("T02"), QStringLiteral("zhao"), QStringLiteral("654321"), 20002},
};

const QString kAccount = QStringLiteral("account");
const QString kTraining = QStringLiteral("training");
const QString kCircle = QStringLiteral("circle");

// One answer the app asks for, and where it was asked.
struct Asked
{
    QString where;
    QJsonValue value;
};

// What a user's screens ask of the services, first pages of every list the app shows.
QList<Asked> walkAnswers(const DevClient &client, qint64 userId)
{
    QList<Asked> answers;
    const auto ask = [&](const QString &service, const QString &path) {
        const DevClient::Answer answer = client.get(service, path);
        const QJsonDocument json = answer.json();
        answers.append(Asked{service + QLatin1Char('/') + path, json.isArray() ? QJsonValue(json.array()) : QJsonValue(json.object())});
        return answers.last().value;
    };
    for (const char *path : {"account/getLoginInfo", "account/getBaseData", "department/listTopDepartment",
                             "staff/listStaffByStaffName?staff_name=&page_count=1000", "birthday/getBirthListToday?page_count=100",
                             "birthday/getBirthdayIndex?page_count=20", "wel/listUntakeWel", "wel/listHisWel?page_count=100",
                             "lottery/listWinners", "lottery/getPersonPrizeLog", "wel/getGoldList?page_count=500",
                             "wel/getExpList?page_count=500", "announcement/getAnnouncements?page_count=50", "account/getTodoList",
                             "mall/listExchangedHistory?page_count=100", "userfeedback/listFeedBackByCreateBy?page_count=100",
                             "everydayTask/listTasks"})
        ask(kAccount, QString::fromLatin1(path));
    for (const QJsonValue &birthday : ask(kAccount, QStringLiteral("birthday/getBlessCountBefore")).toArray())
        ask(kAccount, QStringLiteral("birthday/getBlessmePersons?birthday=%1&page_count=100").arg(birthday[QStringLiteral("new_date")].toString()));
    // The address book, department by department.
    QList<qint64> departments;
    for (const QJsonValue &top : ask(kAccount, QStringLiteral("department/listTopDepartment"))[QStringLiteral("department_vo_list")].toArray())
        departments.append(top[QStringLiteral("department_id")].toInteger());
    for (qsizetype i = 0; i < departments.size(); ++i) {
        const QJsonValue tree = ask(kAccount, QStringLiteral("staff/listStaffAndDepartment?department_id=%1").arg(departments.at(i)));
        for (const QJsonValue &sub : tree[QStringLiteral("department_vo_list")].toArray())
            departments.append(sub[QStringLiteral("department_id")].toInteger());
    }

    for (const char *path : {"question/list?page_count=100", "question/top?type=day", "question/top?type=week",
                             "question/top?type=month", "qa/search/question?query=%E7%9A%84&cnt=200", "qa/search/answer?query=%E7%9A%84&cnt=200",
                             "personalSpace/message/list?page_count=500", "qaNotice/trackList?page_count=500",
                             "qa/answer/listByAccountId?page_count=500", "question/listByAccountId?page_count=500",
                             "question/listFollow?page_count=500", "qaNotice/getAccountInfo", "departmentTree/getDepartmentTreeVo",
                             "departmentTree/searchStaffVo?staff_name=", "report/get/staffStudyStatics", "report/get/studyRank",
                             "trainingClass/list?type=0&page=1&page_count=50", "trainingClass/more?page_count=50",
                             "trainingClass/listStudent?training_id=307&page_count=100",
                             "trainingClass/listStudent?training_id=318&page_count=100", "trainingClass/grade/rank?training_id=309",
                             "examtask/list/unfinish?page=1&page_count=100", "examtask/list/finish?page=1&page_count=100",
                             "examtask/rank?exam_id=3001", "examtask/rank?exam_id=3004", "exam/getRank?course_id=115&result_size=20",
                             "exam/getRank?course_id=110&result_size=20", "evaluation/content/list?course_id=101&page_count=100",
                             "evaluation/content/list?course_id=110&page_count=100", "learnArrange/index/list",
                             "learnArrange/studyTask/list?page=1&page_count=100", "historyGrade/get?last_item_id=0&page_count=500",
                             "course/list?page_count=100", "course/getInfo?course_id=110", "myCredit/get", "learningMap/get",
                             "exam/getHistoryGrade?course_id=115&row_num=0&result_size=50", "learningReminder/list",
                             "statistics/loginStatistics/get", "openCourse/history/list?page_count=100"})
        ask(kTraining, QString::fromLatin1(path));
    for (const QJsonValue &department : ask(kTraining, QStringLiteral("departmentTree/getDepartmentTreeVo"))[QStringLiteral("sub_department")].toArray())
        ask(kTraining, QStringLiteral("departmentTree/getDepartmentStaffVoWithLoginInfo?department_id=%1")
                           .arg(department[QStringLiteral("department_id")].toInteger()));
    for (const QJsonValue &question : ask(kTraining, QStringLiteral("question/list?page_count=100")).toArray()) {
        const qint64 id = question[QStringLiteral("id")].toInteger();
        for (const QJsonValue &answer : ask(kTraining, QStringLiteral("qa/answer/list?question_id=%1&cnt=100").arg(id)).toArray())
            ask(kTraining, QStringLiteral("qa/comment/list?answer_id=%1&page_count=100").arg(answer[QStringLiteral("answer_id")].toInteger()));
        ask(kTraining, QStringLiteral("question/listInvitees?question_id=%1&page_count=100").arg(id));
    }

    for (const QJsonValue &post : ask(kCircle, QStringLiteral("microblog/list/newest?page_count=100")).toArray()) {
        const qint64 id = post[QStringLiteral("blog_id")].toInteger();
        ask(kCircle, QStringLiteral("microblog/comment/list/newest?blog_id=%1&page_count=100").arg(id));
        ask(kCircle, QStringLiteral("microblog/like/list/newest?blog_id=%1&page_count=100").arg(id));
    }
    ask(kCircle, QStringLiteral("microblog/getBlogHomePageInfo?user_id=%1").arg(userId));
    return answers;
}

// The notice lists: a first page marks the user's notices of its kind read, so they are
// walked on their own.
QList<Asked> walkNotices(const DevClient &client)
{
    QList<Asked> answers;
    for (const char *kind : {"at", "comment", "like"}) {
        const QString path = QStringLiteral("microblog/notices/%1/list/newest?page_count=500").arg(QString::fromLatin1(kind));
        answers.append(Asked{path, client.get(kCircle, path).json().array()});
    }
    return answers;
}

// Every object of an answer with the key, each with the value.
void visit(const QJsonValue &value, const std::function<void(const QString &, const QJsonValue &, const QJsonObject &)> &each)
{
    if (value.isArray()) {
        for (const QJsonValue &item : value.toArray())
            visit(item, each);
    } else if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            each(it.key(), it.value(), object);
            visit(it.value(), each);
        }
    }
}

qint64 numberOf(const QJsonValue &value)
{
    return value.isString() ? value.toString().toLongLong() : value.toInteger();
}

// Keys that name a person by account id, and those that name one by staff id.
const QStringList kAccountKeys{QStringLiteral("author_id"), QStringLiteral("like_user_id"), QStringLiteral("comment_author_id"),
                               QStringLiteral("reply_comment_author_id"), QStringLiteral("answer_author_id"),
                               QStringLiteral("reply_user_id"), QStringLiteral("invitee_id"), QStringLiteral("notifier_account_id"),
                               QStringLiteral("account_id"), QStringLiteral("lecturer_id"), QStringLiteral("userId"),
                               QStringLiteral("user_id")};
const QStringList kStaffKeys{QStringLiteral("staff_id"), QStringLiteral("to_staff_id")};

// A moment a text of the services names, read in the tenant's zone; a bare date is the day.
struct SampleTime
{
    QDateTime moment;
    bool dateOnly = false;
};

std::optional<SampleTime> timeIn(const QString &text)
{
    static const QRegularExpression shape(QStringLiteral("^\\d{4}[-/]\\d{2}[-/]\\d{2}"));
    QString trimmed = text.trimmed();
    if (!shape.match(trimmed).hasMatch())
        return std::nullopt;
    trimmed.replace(QStringLiteral("  "), QStringLiteral(" "));
    trimmed = trimmed.section(QLatin1Char('.'), 0, 0);
    for (const QString &pattern : {QStringLiteral("yyyy-MM-dd HH:mm:ss"), QStringLiteral("yyyy-MM-dd HH:mm"),
                                   QStringLiteral("yyyy/MM/dd HH:mm:ss"), QStringLiteral("yyyy/MM/dd HH:mm")}) {
        QDateTime moment = QDateTime::fromString(trimmed, pattern);
        if (moment.isValid()) {
            moment.setTimeZone(SampleCalendar::zone());
            return SampleTime{moment, false};
        }
    }
    const QDate day = QDate::fromString(trimmed.left(10), QStringLiteral("yyyy-MM-dd"));
    if (day.isValid() && trimmed.size() == 10)
        return SampleTime{QDateTime(day, QTime(0, 0), SampleCalendar::zone()), true};
    return std::nullopt;
}

// The money the ledger's rows add up to, every page of it.
qint64 ledgerSum(const QJsonArray &rows, const QString &amountKey)
{
    qint64 sum = 0;
    for (const QJsonValue &row : rows)
        sum += row[amountKey].toInteger();
    return sum;
}

} // namespace

class SampleTenants : public SampleWorld
{
protected:
    static DevClient as(const SampleUser &user) { return loggedIn(user.tenant, user.userName, user.password); }
};

// The two tenants share no name, so a name of one seen by the other is the other's person.
TEST_F(SampleTenants, NoAnswerNamesAPersonOfAnotherTenant)
{
    QHash<QString, QSet<QString>> names;
    for (const SamplePerson &person : SamplePeople::all())
        names[person.tenant].insert(person.name);
    ASSERT_EQ(names.size(), 2);
    ASSERT_TRUE(QSet<QString>(names.value(QStringLiteral("T01"))).intersect(names.value(QStringLiteral("T02"))).isEmpty());

    for (const SampleUser &user : kUsers) {
        SCOPED_TRACE(user.name);
        const DevClient client = as(user);
        const QString other = user.tenant == QLatin1String("T01") ? QStringLiteral("T02") : QStringLiteral("T01");
        int people = 0;
        for (const Asked &asked : walkAnswers(client, user.id) + walkNotices(client)) {
            const QString text = QString::fromUtf8(QJsonDocument::fromVariant(asked.value.toVariant()).toJson(QJsonDocument::Compact));
            for (const QString &name : names.value(other))
                EXPECT_FALSE(text.contains(name)) << asked.where.toStdString() << " names " << name.toStdString();
            visit(asked.value, [&](const QString &key, const QJsonValue &value, const QJsonObject &) {
                const qint64 id = numberOf(value);
                if (id <= 0)
                    return;
                const SamplePerson *person = kAccountKeys.contains(key) ? SamplePeople::byId(id)
                                             : kStaffKeys.contains(key) ? SamplePeople::byStaffId(id)
                                                                        : nullptr;
                if (!kAccountKeys.contains(key) && !kStaffKeys.contains(key))
                    return;
                ++people;
                ASSERT_TRUE(person) << asked.where.toStdString() << ": " << key.toStdString() << " " << id << " is nobody";
                EXPECT_EQ(person->tenant, user.tenant) << asked.where.toStdString() << ": " << key.toStdString() << " " << id;
            });
        }
        EXPECT_GT(people, 20);
        // Another tenant's question, post and colleague are not there for the user.
        const qint64 theirs = user.tenant == QLatin1String("T01") ? SamplePeople::kWang : SamplePeople::kLi;
        EXPECT_EQ(client.get(kAccount, QStringLiteral("account/getHomePageDetailInfo?user_id=%1").arg(theirs)).status, 404);
        EXPECT_EQ(client.get(kCircle, QStringLiteral("microblog/getBlogHomePageInfo?user_id=%1").arg(theirs)).status, 404);
        EXPECT_EQ(client.get(kTraining, QStringLiteral("qaNotice/getAccountInfo?account_id=%1").arg(theirs)).status, 404);
    }
}

// Coins, experience, level, birthday, credit, name and department: each user's own, and the
// same in every answer that shows them.
TEST_F(SampleTenants, EachUserHasFiguresOfTheirOwnThatEveryAnswerAgreesOn)
{
    QSet<QString> seen;
    for (const SampleUser &user : kUsers) {
        SCOPED_TRACE(user.name);
        const DevClient client = as(user);
        const QJsonObject profile = objectOf(client.get(kAccount, QStringLiteral("account/getLoginInfo")));
        const QJsonObject base = objectOf(client.get(kAccount, QStringLiteral("account/getBaseData")));
        const QJsonObject detail = objectOf(client.get(kAccount, QStringLiteral("account/getHomePageDetailInfo?user_id=%1").arg(user.id)));
        const QJsonObject summary = objectOf(client.get(kAccount, QStringLiteral("account/getHomePageInfo?user_id=%1").arg(user.id)));
        const QJsonObject blogHome = objectOf(client.get(kCircle, QStringLiteral("microblog/getBlogHomePageInfo?user_id=%1").arg(user.id)));
        const QJsonObject space = objectOf(client.get(kTraining, QStringLiteral("qaNotice/getAccountInfo")));
        const QJsonObject lottery = objectOf(client.get(kAccount, QStringLiteral("lottery/getLotteryIndex")));
        const QJsonObject gains = objectOf(client.get(kAccount, QStringLiteral("wel/getGoldGainCost")));
        const QJsonObject experience = objectOf(client.get(kAccount, QStringLiteral("wel/getExpList?page_count=500")));
        const QJsonObject credits = objectOf(client.get(kTraining, QStringLiteral("myCredit/get")));
        const QJsonObject figures = objectOf(client.get(
            kTraining, QStringLiteral("report/get/userStudyStatics?staff_id=%1").arg(profile.value(QStringLiteral("staff_id")).toInteger())));

        const qint64 gold = profile.value(QStringLiteral("gold")).toInteger(-1);
        ASSERT_GE(gold, 0);
        for (const QJsonValue &other : {base.value(QStringLiteral("gold")), space.value(QStringLiteral("gold")),
                                        lottery.value(QStringLiteral("gold")), gains.value(QStringLiteral("total_count")),
                                        detail.value(QStringLiteral("gold"))})
            EXPECT_EQ(other.toInteger(-1), gold);
        const qint64 exp = profile.value(QStringLiteral("exp")).toInteger(-1);
        EXPECT_EQ(base.value(QStringLiteral("exp")).toInteger(-1), exp);
        EXPECT_EQ(experience.value(QStringLiteral("total_exp")).toInteger(-1), exp);
        const QString level = profile.value(QStringLiteral("level_name")).toString();
        EXPECT_FALSE(level.isEmpty());
        for (const QJsonValue &other : {base.value(QStringLiteral("level_name")), summary.value(QStringLiteral("level_name")),
                                        blogHome.value(QStringLiteral("level_name")), detail.value(QStringLiteral("level_name"))})
            EXPECT_EQ(other.toString(), level);
        EXPECT_EQ(figures.value(QStringLiteral("level")).toInteger(), profile.value(QStringLiteral("level")).toString().toLongLong());
        // The next level is reached where the level table says.
        bool placed = false;
        for (const QJsonValue &row : arrayOf(client.get(kAccount, QStringLiteral("wel/listLevelDescription?page_count=100")))) {
            const qint64 start = row[QStringLiteral("start_exp")].toInteger();
            const QJsonValue end = row[QStringLiteral("end_exp")];
            if (exp >= start && (end.isUndefined() || exp <= end.toInteger())) {
                placed = true;
                EXPECT_EQ(row[QStringLiteral("level_name")].toString(), level);
                EXPECT_EQ(profile.value(QStringLiteral("max_exp")).toInteger(), end.isUndefined() ? 0 : end.toInteger() + 1);
            }
        }
        EXPECT_TRUE(placed) << exp << " is on no level of the table";
        const double credit = credits.value(QStringLiteral("total")).toDouble();
        EXPECT_DOUBLE_EQ(profile.value(QStringLiteral("credit")).toString().toDouble(), credit);
        EXPECT_DOUBLE_EQ(base.value(QStringLiteral("credit")).toDouble(), credit);
        EXPECT_DOUBLE_EQ(figures.value(QStringLiteral("credit")).toDouble(), credit);
        EXPECT_EQ(detail.value(QStringLiteral("birthday")), profile.value(QStringLiteral("birthday")));
        EXPECT_EQ(detail.value(QStringLiteral("person_name")), profile.value(QStringLiteral("person_name")));
        // The department the profile names is the one the organisation lists the user in.
        bool listed = false;
        for (const QJsonValue &staff : arrayOf(client.get(kAccount, QStringLiteral("staff/listStaffByStaffName?staff_name=%1&page_count=100")
                                                                    .arg(profile.value(QStringLiteral("person_name")).toString())))) {
            if (staff[QStringLiteral("account_id")].toInteger() != user.id)
                continue;
            listed = true;
            EXPECT_EQ(staff[QStringLiteral("department_name")], profile.value(QStringLiteral("dept_name")));
            EXPECT_EQ(staff[QStringLiteral("staff_id")], profile.value(QStringLiteral("staff_id")));
        }
        EXPECT_TRUE(listed) << "the user is not in their organisation's address book";

        seen.insert(QStringLiteral("%1/%2/%3/%4").arg(gold).arg(exp).arg(profile.value(QStringLiteral("birthday")).toString()).arg(credit));
    }
    EXPECT_EQ(seen.size(), 4) << "two users share their figures";
}

// A course's credit is what its detail says, in the credit record and in the total; every
// course passed is in the record; grades are of courses begun.
TEST_F(SampleTenants, ACoursesCreditAndGradesComeFromTheCourse)
{
    for (const SampleUser &user : kUsers) {
        SCOPED_TRACE(user.name);
        const DevClient client = as(user);
        QHash<QString, QJsonObject> byName;
        for (const QJsonValue &row : arrayOf(client.get(kTraining, QStringLiteral("course/list?page_count=100"))))
            byName.insert(row[QStringLiteral("course_name")].toString(), row.toObject());
        for (const QJsonValue &row : arrayOf(client.get(kTraining, QStringLiteral("course/listLearned?page=1&page_count=100"))))
            byName.insert(row[QStringLiteral("course_name")].toString(), row.toObject());
        QSet<QString> credited;
        for (const QJsonValue &row : objectOf(client.get(kTraining, QStringLiteral("myCredit/get")))[QStringLiteral("details")].toArray()) {
            const QString name = row[QStringLiteral("course_name")].toString();
            credited.insert(name);
            ASSERT_TRUE(byName.contains(name)) << name.toStdString();
            const QJsonObject info = objectOf(client.get(
                kTraining, QStringLiteral("course/getInfo?course_id=%1").arg(byName.value(name).value(QStringLiteral("course_id")).toInteger())));
            EXPECT_DOUBLE_EQ(row[QStringLiteral("credit")].toDouble(), info.value(QStringLiteral("credit")).toDouble()) << name.toStdString();
        }
        for (auto it = byName.cbegin(); it != byName.cend(); ++it) {
            if (it->value(QStringLiteral("status")).toInteger() == 2) {
                EXPECT_TRUE(credited.contains(it.key())) << "passed " << it.key().toStdString() << " gives no credit";
            }
        }
        for (const QJsonValue &grade : arrayOf(client.get(kTraining, QStringLiteral("historyGrade/get?last_item_id=0&page_count=500")))) {
            const QString name = grade[QStringLiteral("course_name")].toString();
            ASSERT_TRUE(byName.contains(name)) << name.toStdString();
            EXPECT_GT(byName.value(name).value(QStringLiteral("status")).toInteger() + byName.value(name).value(QStringLiteral("read_state")).toInteger(), 0)
                << "a grade of " << name.toStdString() << ", never begun";
            const QJsonObject chapters = objectOf(client.get(
                kTraining, QStringLiteral("chapter/list?course_id=%1").arg(byName.value(name).value(QStringLiteral("course_id")).toInteger())));
            EXPECT_GT(chapters.value(QStringLiteral("read_state")).toInteger(), 0) << "a grade of " << name.toStdString() << ", never begun";
        }
    }
}

// What the user does moves the balance and writes the ledger's row at once; the ledger's
// rows add up to the balance all along.
TEST_F(SampleTenants, LedgersAddUpToTheBalancesAfterEveryAction)
{
    const auto expectLedgersAddUp = [](const DevClient &client, const char *after) {
        const QJsonObject profile = objectOf(client.get(kAccount, QStringLiteral("account/getLoginInfo")));
        const QJsonArray coins = arrayOf(client.get(kAccount, QStringLiteral("wel/getGoldList?page_count=1000")));
        const QJsonArray experience =
            objectOf(client.get(kAccount, QStringLiteral("wel/getExpList?page_count=1000"))).value(QStringLiteral("records")).toArray();
        EXPECT_EQ(ledgerSum(coins, QStringLiteral("item_gold")), profile.value(QStringLiteral("gold")).toInteger()) << after;
        EXPECT_EQ(ledgerSum(experience, QStringLiteral("item_exp")), profile.value(QStringLiteral("exp")).toInteger()) << after;
        const QJsonObject gains = objectOf(client.get(kAccount, QStringLiteral("wel/getGoldGainCost")));
        EXPECT_EQ(gains.value(QStringLiteral("gain_count")).toInteger() - gains.value(QStringLiteral("cost_count")).toInteger(),
                  profile.value(QStringLiteral("gold")).toInteger())
            << after;
        return std::pair{coins, experience};
    };
    for (const SampleUser &user : kUsers) {
        SCOPED_TRACE(user.name);
        expectLedgersAddUp(as(user), "at the start");
    }

    const DevClient client = li();
    const auto topRows = [&](const char *after) {
        const auto [coins, experience] = expectLedgersAddUp(client, after);
        return std::pair{coins.isEmpty() ? QJsonObject() : coins.first().toObject(),
                         experience.isEmpty() ? QJsonObject() : experience.first().toObject()};
    };
    const qint64 goldBefore = objectOf(client.get(kAccount, QStringLiteral("account/getBaseData"))).value(QStringLiteral("gold")).toInteger();

    ASSERT_EQ(client.get(kAccount, QStringLiteral("account/signin?userId=10001")).status, 200);
    auto [coin, exp] = topRows("signing in");
    EXPECT_EQ(coin.value(QStringLiteral("item_name")).toString(), QStringLiteral("每日签到"));
    EXPECT_EQ(exp.value(QStringLiteral("item_name")).toString(), QStringLiteral("每日签到"));

    ASSERT_EQ(client.get(kAccount, QStringLiteral("everydayTask/takeWelfare?param=course-done-1")).status, 200);
    std::tie(coin, exp) = topRows("taking a task's reward");
    EXPECT_TRUE(coin.value(QStringLiteral("item_name")).toString().contains(QStringLiteral("完成一门课程的学习")));

    const QJsonArray waiting = objectOf(client.get(kAccount, QStringLiteral("wel/listUntakeWel"))).value(QStringLiteral("datas")).toArray();
    ASSERT_FALSE(waiting.isEmpty());
    ASSERT_EQ(client.post(kAccount, QStringLiteral("wel/getSpeUntakeWel"),
                          QJsonDocument(QJsonObject{{QStringLiteral("untake_id"), waiting.first()[QStringLiteral("untake_id")]}}).toJson())
                  .status,
              200);
    std::tie(coin, exp) = topRows("taking a reward");
    EXPECT_TRUE(exp.value(QStringLiteral("item_name")).toString().contains(waiting.first()[QStringLiteral("name")].toString()));

    ASSERT_EQ(client.get(kAccount, QStringLiteral("mall/exchange?product_id=3001&exchange_num=1")).status, 200);
    std::tie(coin, exp) = topRows("an exchange");
    EXPECT_EQ(coin.value(QStringLiteral("item_gold")).toInteger(), -30);
    EXPECT_EQ(arrayOf(client.get(kAccount, QStringLiteral("mall/listExchangedHistory?page_count=1"))).first()[QStringLiteral("exchange_date")],
              coin.value(QStringLiteral("item_time")));

    ASSERT_EQ(client.post(kAccount, QStringLiteral("lottery/draw"), "{}").status, 200);
    std::tie(coin, exp) = topRows("a draw");
    EXPECT_EQ(coin.value(QStringLiteral("type")).toString(), QStringLiteral("抽奖"));

    ASSERT_EQ(client.get(kCircle, QStringLiteral("welfarePool/getAllExp?userId=10001")).status, 200);
    std::tie(coin, exp) = topRows("taking the welfare pool's experience");
    EXPECT_TRUE(exp.value(QStringLiteral("item_name")).toString().startsWith(QStringLiteral("领取经验")));

    const QJsonObject evaluation{{QStringLiteral("training_id"), 309},
                                 {QStringLiteral("evaluation_content"), QStringLiteral("收获很大")},
                                 {QStringLiteral("evaluation_detail"), QJsonArray{}}};
    ASSERT_EQ(client.post(kTraining, QStringLiteral("trainingClass/content/addOrUpdate"), QJsonDocument(evaluation).toJson()).status, 200);
    topRows("evaluating a class");
    const QJsonObject course{{QStringLiteral("course_id"), 107},
                             {QStringLiteral("evaluation_content"), QStringLiteral("例子实用")},
                             {QStringLiteral("evaluation_detail"),
                              QJsonArray{QJsonObject{{QStringLiteral("content_id"), 70}, {QStringLiteral("user_score"), 5}}}}};
    ASSERT_EQ(client.post(kTraining, QStringLiteral("evaluation/content/addOrUpdate"), QJsonDocument(course).toJson()).status, 200);
    topRows("evaluating a course");

    // The figures moved by what the rows say.
    const auto [coins, experience] = expectLedgersAddUp(client, "at the end");
    EXPECT_NE(objectOf(client.get(kAccount, QStringLiteral("account/getBaseData"))).value(QStringLiteral("gold")).toInteger(), goldBefore);

    // Signing in is in the other users' ledgers too.
    for (const SampleUser &user : kUsers) {
        if (user.id == 10001)
            continue;
        SCOPED_TRACE(user.name);
        const DevClient other = as(user);
        ASSERT_EQ(other.get(kAccount, QStringLiteral("account/signin?userId=%1").arg(user.id)).status, 200);
        const auto [theirCoins, theirExperience] = expectLedgersAddUp(other, "signing in");
        ASSERT_FALSE(theirCoins.isEmpty());
        EXPECT_EQ(theirCoins.first()[QStringLiteral("item_name")].toString(), QStringLiteral("每日签到"));
    }
}

// Anyone an answer names by id has a page: their home page, its detail and their posts, or the
// learner's report of a staff member; a name without an id is a person of the tenant.
TEST_F(SampleTenants, EveryPersonNamedOpens)
{
    for (const SampleUser &user : kUsers) {
        SCOPED_TRACE(user.name);
        const DevClient client = as(user);
        QSet<qint64> accounts;
        QSet<qint64> staffs;
        QSet<QString> names;
        for (const Asked &asked : walkAnswers(client, user.id) + walkNotices(client)) {
            visit(asked.value, [&](const QString &key, const QJsonValue &value, const QJsonObject &) {
                if (kAccountKeys.contains(key) && key != QLatin1String("lecturer_id") && numberOf(value) > 0)
                    accounts.insert(numberOf(value));
                if (kStaffKeys.contains(key) && numberOf(value) > 0)
                    staffs.insert(numberOf(value));
                if ((key == QLatin1String("person_name") || key == QLatin1String("student_name") || key == QLatin1String("send_staff_name"))
                    && !value.toString().isEmpty())
                    names.insert(value.toString());
            });
        }
        EXPECT_GT(accounts.size(), 10);
        for (const qint64 id : std::as_const(accounts)) {
            const DevClient::Answer detail = client.get(kAccount, QStringLiteral("account/getHomePageDetailInfo?user_id=%1").arg(id));
            EXPECT_EQ(detail.status, 200) << "account " << id;
            EXPECT_EQ(client.get(kAccount, QStringLiteral("account/getHomePageInfo?user_id=%1").arg(id)).status, 200) << "account " << id;
            EXPECT_EQ(client.get(kCircle, QStringLiteral("microblog/getBlogHomePageInfo?user_id=%1").arg(id)).status, 200) << "account " << id;
            EXPECT_EQ(objectOf(detail).value(QStringLiteral("person_name")).toString(), SamplePeople::nameOf(id)) << "account " << id;
        }
        for (const qint64 id : std::as_const(staffs))
            EXPECT_EQ(client.get(kTraining, QStringLiteral("report/get/userStudyStatics?staff_id=%1").arg(id)).status, 200) << "staff " << id;
        // Names shown without an id: the address book finds each of them.
        for (const QString &name : std::as_const(names)) {
            const QJsonArray found = arrayOf(client.get(kAccount, QStringLiteral("staff/listStaffByStaffName?staff_name=%1&page_count=100").arg(name)));
            const bool known = std::any_of(found.begin(), found.end(), [&name](const QJsonValue &staff) {
                return staff[QStringLiteral("staff_name")].toString() == name;
            });
            // Departments give rewards too.
            const bool department = std::any_of(SamplePeople::departmentsOf(user.tenant).cbegin(), SamplePeople::departmentsOf(user.tenant).cend(),
                                                [&name](const SampleDepartment &d) { return d.name == name; });
            EXPECT_TRUE(known || department) << name.toStdString() << " is in nobody's address book";
        }
    }
}

// The unread counts the circle and the Q&A space give are the unread rows of their lists: all
// of a list before it is read, none once it is.
TEST_F(SampleTenants, UnreadCountsAreTheUnreadRowsOfTheirLists)
{
    // A server of its own: the other tests' walks have read the suite's server's notices.
    DevServer server(QCoreApplication::instance());
    ASSERT_TRUE(server.listenOnFreePorts());
    QHash<QString, QUrl> fresh;
    for (const QString &service : DevServer::services())
        fresh.insert(service, server.baseUrl(service));
    for (const SampleUser &user : kUsers) {
        SCOPED_TRACE(user.name);
        DevClient client(fresh);
        ASSERT_TRUE(client.login(user.tenant, user.userName, user.password));
        const QJsonObject counts = objectOf(client.get(kCircle, QStringLiteral("microblog/notices/hasUnRead")));
        const QList<std::pair<const char *, const char *>> kinds{{"at", "un_read_at_notice_count"},
                                                                {"comment", "un_read_comment_notice_count"},
                                                                {"like", "un_read_like_notice_count"}};
        for (const auto &[kind, key] : kinds) {
            const QJsonArray rows = arrayOf(client.get(kCircle, QStringLiteral("microblog/notices/%1/list/newest?page_count=1000").arg(QString::fromLatin1(kind))));
            EXPECT_EQ(counts.value(QString::fromLatin1(key)).toInteger(), rows.size()) << kind;
        }
        const QJsonObject after = objectOf(client.get(kCircle, QStringLiteral("microblog/notices/hasUnRead")));
        for (const auto &[kind, key] : kinds)
            EXPECT_EQ(after.value(QString::fromLatin1(key)).toInteger(), 0) << kind << " once read";

        const qint64 notices = objectOf(client.get(kTraining, QStringLiteral("qaNotice/getNoticeCnt"))).value(QStringLiteral("cnt")).toInteger();
        const QJsonArray unread = arrayOf(client.get(kTraining, QStringLiteral("personalSpace/message/list?status=0&page_count=1000")));
        EXPECT_EQ(notices, unread.size());
    }
}

// Every time an answer gives is the tenant's past, but for what is scheduled ahead (a class, an
// exam's window, a reminder, a task's deadline), whatever the hour the back end runs at; and
// lists go newest first.
class SampleTimes : public ::testing::TestWithParam<QTime>
{
protected:
    // The tenant's clock set for the test, and set back after it whatever happens.
    struct ClockSet
    {
        explicit ClockSet(const QDateTime &moment) { SampleCalendar::setClock(moment); }
        ~ClockSet() { SampleCalendar::setClock({}); }
    };
};

TEST_P(SampleTimes, NoTimeIsAfterNowButWhatIsScheduled)
{
    const ClockSet clock(QDateTime(SampleCalendar::today(), GetParam(), SampleCalendar::zone()));
    DevServer server(QCoreApplication::instance());
    ASSERT_TRUE(server.listenOnFreePorts());
    QHash<QString, QUrl> bases;
    for (const QString &service : DevServer::services())
        bases.insert(service, server.baseUrl(service));

    // The keys of times that are scheduled ahead.
    const QStringList scheduled{QStringLiteral("end_time"), QStringLiteral("time_end"), QStringLiteral("time_begin"),
                                QStringLiteral("start_time"), QStringLiteral("begin_time"), QStringLiteral("end_training_time"),
                                QStringLiteral("begin_training_time"), QStringLiteral("begin_apply_time"),
                                QStringLiteral("end_apply_time"), QStringLiteral("alarmDateTime"), QStringLiteral("begin_sign_time"),
                                QStringLiteral("end_sign_time")};
    // Lists that go newest first: the path, the rows' key (empty: the answer is the list) and
    // the time's key.
    const QList<std::tuple<QString, QString, QString>> ordered{
        {QStringLiteral("account/wel/getGoldList?page_count=500"), QString(), QStringLiteral("item_time")},
        {QStringLiteral("account/wel/getExpList?page_count=500"), QStringLiteral("records"), QStringLiteral("item_time")},
        {QStringLiteral("account/wel/listHisWel?page_count=100"), QString(), QStringLiteral("send_date")},
        {QStringLiteral("account/wel/listUntakeWel"), QStringLiteral("datas"), QStringLiteral("send_date")},
        {QStringLiteral("account/mall/listExchangedHistory?page_count=100"), QString(), QStringLiteral("exchange_date")},
        {QStringLiteral("account/account/getTodoList"), QString(), QStringLiteral("release_time")},
        {QStringLiteral("account/announcement/getAnnouncements?page_count=50"), QString(), QStringLiteral("send_time")},
        {QStringLiteral("account/userfeedback/listFeedBackByCreateBy?page_count=100"), QString(), QStringLiteral("user_feedback_time")},
        {QStringLiteral("account/lottery/listWinners"), QString(), QStringLiteral("create_time")},
        {QStringLiteral("training/personalSpace/message/list?page_count=500"), QString(), QStringLiteral("create_time")},
        {QStringLiteral("training/question/list?page_count=100"), QString(), QStringLiteral("create_time")},
        {QStringLiteral("training/historyGrade/get?last_item_id=0&page_count=500"), QString(), QStringLiteral("time")},
        {QStringLiteral("training/evaluation/content/list?course_id=101&page_count=100"), QString(), QStringLiteral("publish_time")},
        {QStringLiteral("circle/microblog/list/newest?page_count=100"), QString(), QStringLiteral("post_time")},
        {QStringLiteral("circle/microblog/notices/at/list/newest?page_count=500"), QString(), QStringLiteral("notice_time")},
        {QStringLiteral("circle/microblog/notices/comment/list/newest?page_count=500"), QString(), QStringLiteral("notice_time")},
        {QStringLiteral("circle/microblog/notices/like/list/newest?page_count=500"), QString(), QStringLiteral("notice_time")},
    };

    for (const SampleUser &user : kUsers) {
        SCOPED_TRACE(user.name);
        DevClient client(bases);
        ASSERT_TRUE(client.login(user.tenant, user.userName, user.password));
        const QDateTime now = SampleCalendar::now().addSecs(60);
        int times = 0;
        for (const Asked &asked : walkAnswers(client, user.id) + walkNotices(client)) {
            visit(asked.value, [&](const QString &key, const QJsonValue &value, const QJsonObject &) {
                if (!value.isString() || scheduled.contains(key))
                    return;
                const std::optional<SampleTime> time = timeIn(value.toString());
                if (!time)
                    return;
                ++times;
                if (time->dateOnly) {
                    EXPECT_LE(time->moment.date(), now.date()) << asked.where.toStdString() << ": " << key.toStdString() << " "
                                                               << value.toString().toStdString();
                } else {
                    EXPECT_LE(time->moment, now) << asked.where.toStdString() << ": " << key.toStdString() << " "
                                                 << value.toString().toStdString();
                }
            });
        }
        EXPECT_GT(times, 100);

        for (const auto &[path, rowsKey, timeKey] : ordered) {
            const QString service = path.section(QLatin1Char('/'), 0, 0);
            const QJsonDocument json = client.get(service, path.section(QLatin1Char('/'), 1)).json();
            const QJsonArray rows = rowsKey.isEmpty() ? json.array() : json.object().value(rowsKey).toArray();
            std::optional<QDateTime> previous;
            for (const QJsonValue &row : rows) {
                const std::optional<SampleTime> time = timeIn(row[timeKey].toString());
                if (!time || time->dateOnly)
                    continue;
                if (previous) {
                    EXPECT_LE(time->moment, *previous) << path.toStdString() << ": " << row[timeKey].toString().toStdString()
                                                       << " after a later row";
                }
                previous = time->moment;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(AtAnyHour, SampleTimes, ::testing::Values(QTime(0, 30), QTime(8, 0), QTime(23, 30)),
                         [](const ::testing::TestParamInfo<QTime> &info) { return info.param.toString(QStringLiteral("HHmm")).toStdString(); });
