/*
 * Checks how JSON text turns into Q&A records and how a question words its line about invited
 * users. The first three tests pass literal JSON through mapped, which parses it and hands the
 * object to JRNJSONAdapter, then inspect the typed model that comes back. The last test builds its
 * records by hand and reads the finished text and its colours. The tests share no state, so they
 * can run in any order.
 */
#include "core/model/JRNJSONAdapter.h"
#include "coursescreens/data/QuestionModel.h"
#include "qa/data/HotQAModel.h"
#include "qa/data/InviteesListResInfo.h"
#include "qa/data/QACommentModel.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

// Malformed text gives a null document and so an empty object, which means a typo in a literal
// shows up as missing fields, not as a parse error.
QJsonObject qaJson(const char *text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

template<class T>
std::shared_ptr<T> mapped(const char *text)
{
    return JRNJSONAdapter::modelOfClass<T>(qaJson(text));
}

} // namespace

TEST(QARecords, AnswerToleratesWhatServersSend)
{
    // 9000000000 does not fit in 32 bits, and month 13 with hour 99 is no real time, so the date
    // must come out invalid while the rest of the record still loads.
    const auto answer = mapped<AnswerModel>(R"({"answer_id": 9000000000, "like_flag": 1,
        "attachments": [{"filepath": "a"}, null, {"filepath": "b"}], "create_time": "2026-13-40 99:00:00"})");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->answer_id, 9000000000LL);
    EXPECT_TRUE(answer->like_flag);
    // The null entry is dropped, not kept as an empty pointer: three entries become two, and "b"
    // moves to index 1.
    ASSERT_EQ(answer->attachments.size(), 2);
    EXPECT_EQ(answer->attachments.at(0)->filepath, QStringLiteral("a"));
    EXPECT_EQ(answer->attachments.at(1)->filepath, QStringLiteral("b"));
    EXPECT_FALSE(answer->create_time.isValid());
    EXPECT_FALSE(answer->appended);

    const struct
    {
        const char *json;
        bool liked;
    } flags[] = {{R"({"like_flag": true})", true}, {R"({"like_flag": 0})", false}, {R"({"like_flag": false})", false}};
    for (const auto &flag : flags)
        EXPECT_EQ(mapped<AnswerModel>(flag.json)->like_flag, flag.liked) << flag.json;
    EXPECT_TRUE(mapped<AnswerModel>(R"({})")->attachments.isEmpty());
}

TEST(QARecords, QuestionKeepsItsPartsAndDropsAnythingButAnAnswer)
{
    const auto question = mapped<QuestionModel>(R"({"id": 12, "author_header_url": "http://x/y.png",
        "create_time": "2026-11-02 08:30:00", "follow_flag": 1,
        "best_answer": {"answer_id": 5, "answer_content": "好"},
        "question_appends": [{"id": 7, "content": "补充"}],
        "receivers": [1, "two", null]})");
    ASSERT_TRUE(question);
    EXPECT_EQ(question->author_header_url, QStringLiteral("http://x/y.png"));
    EXPECT_EQ(question->create_time, QDateTime(QDate(2026, 11, 2), QTime(8, 30)));
    EXPECT_TRUE(question->follow_flag);
    ASSERT_TRUE(question->best_answer);
    EXPECT_EQ(question->best_answer->answer_id, 5);
    ASSERT_EQ(question->question_appends.size(), 1);
    // The id of an appended question is text, so the JSON number 7 has to arrive as "7".
    EXPECT_EQ(question->question_appends.at(0)->id, QStringLiteral("7"));
    // Unlike attachments, this list keeps its entries whatever their type, null included.
    EXPECT_EQ(question->receivers.size(), 3);

    // A string, a boolean and an array each stand where an object belongs; the field then stays
    // null.
    for (const char *text : {R"({"best_answer": "none"})", R"({"best_answer": false})", R"({"best_answer": [1]})"})
        EXPECT_FALSE(mapped<QuestionModel>(text)->best_answer) << text;

    const auto hot = mapped<HotQAModel>(R"({"question": {"id": 3}, "answer": {"answer_id": 4}})");
    ASSERT_TRUE(hot && hot->question && hot->answer);
    EXPECT_EQ(hot->question->id, 3);
    const auto invitees = mapped<InviteesListResInfo>(R"({"invited_cnt": 2, "question_invitee_vos": [{"id": 1}, {"id": 2}]})");
    EXPECT_EQ(invitees->question_invitee_vos.size(), 2);
}

TEST(QARecords, CommentIsAReplyWhenItNamesWhoItAnswers)
{
    EXPECT_FALSE(mapped<QACommentModel>(R"({"comment_id": 1, "content": "好"})")->isReply());
    EXPECT_TRUE(mapped<QACommentModel>(R"({"comment_id": 2, "reply_user_name": "王芳"})")->isReply());
}

TEST(QARecords, InviteeLine)
{
    auto invitee = [](const QString &name) {
        auto record = std::make_shared<QuestionInviteModel>();
        record->invitee_name = name;
        return record;
    };
    const struct
    {
        QStringList names;
        // Set apart from the names: three names with a count of 5 read "等5人", while one name with
        // a count of 1 gets no such ending.
        qint64 count;
        QString line;
    } cases[] = {
        {{QStringLiteral("王芳")}, 1, QStringLiteral("已邀请 王芳 回答问题")},
        {{QStringLiteral("王芳"), QStringLiteral("李雷"), QStringLiteral("韩梅梅")}, 5,
         QStringLiteral("已邀请 王芳,李雷,韩梅梅 等5人回答问题")},
        // 17 units stay whole, 18 are cut to 16 and "...".
        {{QStringLiteral("ABCDEFGH"), QStringLiteral("IJKLMNOP")}, 2, QStringLiteral("已邀请 ABCDEFGH,IJKLMNOP 等2人回答问题")},
        {{QStringLiteral("ABCDEFGH"), QStringLiteral("IJKLMNOPQ")}, 2, QStringLiteral("已邀请 ABCDEFGH,IJKLMNO... 等2人回答问题")},
    };
    // The comma counts towards the length: 8 + 1 + 8 is 17, 8 + 1 + 9 is 18, and the 16 units kept
    // end at "IJKLMNO".
    for (const auto &item : cases) {
        QuestionModel question;
        for (const QString &name : item.names)
            question.question_invitees.append(invitee(name));
        question.question_invitee_cnt = item.count;
        const auto line = question.inviteesString();
        ASSERT_TRUE(line);
        EXPECT_EQ(line->string(), item.line);
        EXPECT_EQ(line->attributesAt(0).foregroundColor, QColor(180, 180, 180));
        // "已邀请 " fills positions 0 to 3, so position 4 is the first unit of the names, which have
        // a darker colour.
        EXPECT_EQ(line->attributesAt(4).foregroundColor, QColor(40, 40, 40));
    }
    EXPECT_FALSE(QuestionModel().inviteesString());
    // A cut never leaves half of a character outside the basic plane.
    const QString wide = QStringLiteral("ABCDEFGHIJKLMNO") + QString::fromUcs4(U"\U0001F600") + QStringLiteral("XY");
    // The text has 15 + 2 + 2 = 19 units, so it is cut. Position 16 falls between the two halves
    // of the emoji, so the whole emoji goes and 15 letters remain.
    EXPECT_EQ(QuestionModel::inviteeNames({invitee(wide)}), QStringLiteral("ABCDEFGHIJKLMNO..."));
}
