/*
 * Checks how JSON from the account service turns into typed records, with no server involved:
 * short texts go through the JSON adapter and the resulting fields are compared. Tables of
 * spellings set the accepted forms next to null, missing and unreadable ones, since a record must
 * tell an absent value from a real one.
 */
#include "core/account/AttachmentModel.h"
#include "core/account/LumoraGetPwdResponseInfo.h"
#include "core/account/UserDetailResInfo.h"
#include "core/account/UserExperienceResInfo.h"
#include "core/account/UserLoginResponseInfo.h"
#include "core/model/JRNJSONAdapter.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

QJsonObject jsonObject(const QByteArray &json)
{
    // Malformed text yields an empty object and so reads like {}, which makes a typing slip in a
    // case look like missing fields.
    return QJsonDocument::fromJson(json).object();
}

template<class T>
std::shared_ptr<T> read(const QByteArray &json)
{
    return JRNJSONAdapter::modelOfClass<T>(jsonObject(json));
}

} // namespace

TEST(AccountRecords, ProfileReadsTheServicesTextsForSexAndReportFlag)
{
    struct Case
    {
        QByteArray json;
        qint64 sex;
        bool reports;
    };
    // The flag is true for the exact text "True": neither "true" nor a JSON true counts. A sex
    // that is null, empty, an unlisted number or missing falls back to NotGiven.
    const Case cases[] = {
        {R"({"sex": "1", "mobile_rpt_usable": "True"})", UserDetailResInfo::Male, true},
        {R"({"sex": "0", "mobile_rpt_usable": "False"})", UserDetailResInfo::Female, false},
        {R"({"sex": "2", "mobile_rpt_usable": "true"})", UserDetailResInfo::NotGiven, false},
        {R"({"sex": null, "mobile_rpt_usable": true})", UserDetailResInfo::NotGiven, false},
        {R"({"sex": "", "mobile_rpt_usable": null})", UserDetailResInfo::NotGiven, false},
        {R"({"sex": 5})", UserDetailResInfo::NotGiven, false},
        {R"({})", UserDetailResInfo::NotGiven, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.json.toStdString());
        const auto profile = read<UserDetailResInfo>(c.json);
        ASSERT_TRUE(profile);
        EXPECT_EQ(profile->sex, c.sex);
        EXPECT_EQ(profile->mobile_rpt_usable, c.reports);
    }
}

TEST(AccountRecords, IdsAre64BitNumbersOrAbsent)
{
    struct Case
    {
        QByteArray value;
        QVariant id;
    };
    // 9007199254740993 is 2^53 + 1, which a double cannot hold; a detour through one would give
    // 9007199254740992. A whole number written as 10001.0 is taken, while 1.5 is refused, not
    // rounded.
    const Case cases[] = {
        {"9007199254740993", qint64(9007199254740993LL)},
        {"\"10001\"", qint64(10001)},
        {"10001.0", qint64(10001)},
        {"1.5", QVariant()},
        {"\"abc\"", QVariant()},
        {"null", QVariant()},
        {"[1]", QVariant()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value.toStdString());
        // The value is pasted in as raw JSON, so a text case brings its own quotes and a number
        // case has none.
        const auto profile = read<UserDetailResInfo>("{\"user_id\": " + c.value + ", \"staff_id\": " + c.value + "}");
        const auto login = read<UserLoginResponseInfo>("{\"tenantId\": " + c.value + "}");
        for (const QVariant &read : {profile->user_id, profile->staff_id, login->tenantId}) {
            EXPECT_EQ(read.isValid(), c.id.isValid());
            // An invalid QVariant converts to 0, so the number is compared just where an id is
            // expected.
            if (c.id.isValid()) {
                EXPECT_EQ(read.toLongLong(), c.id.toLongLong());
            }
        }
    }
    EXPECT_FALSE(read<UserDetailResInfo>("{}")->user_id.isValid());
}

TEST(AccountRecords, APasswordRetrievalAnswerReadsAsSentOnlyWhenItSaysSo)
{
    struct Case
    {
        QByteArray json;
        qint64 result;
    };
    // 0 stands for sent, so an answer without a readable result must not fall back to 0; a missing
    // key, null and "sent" give kNoResult.
    const Case cases[] = {
        {R"({"result": 0, "msg": "已发送"})", 0},
        {R"({"result": "0"})", 0},
        {R"({"result": 2})", 2},
        {R"({})", LumoraGetPwdResponseInfo::kNoResult},
        {R"({"result": null})", LumoraGetPwdResponseInfo::kNoResult},
        {R"({"result": "sent"})", LumoraGetPwdResponseInfo::kNoResult},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.json.toStdString());
        EXPECT_EQ(read<LumoraGetPwdResponseInfo>(c.json)->result, c.result);
    }
    EXPECT_EQ(read<LumoraGetPwdResponseInfo>(R"({"result": 0, "msg": "已发送"})")->msg, QStringLiteral("已发送"));
}

TEST(AccountRecords, ExperienceAndAttachmentRecords)
{
    // gold comes as the text "88" and must still read as a number; the null name must give a null
    // string.
    const auto experience = read<UserExperienceResInfo>(
        R"({"person_name": "李雷", "header_url": "http://x/a.png", "exp": 320, "gold": "88", "max_exp": 500,
            "level": 3, "credit": 12.5, "level_name": "学习达人", "next_level_name": null})");
    ASSERT_TRUE(experience);
    EXPECT_EQ(experience->header_url, QUrl(QStringLiteral("http://x/a.png")));
    EXPECT_EQ(experience->gold, 88);
    EXPECT_EQ(experience->level, 3);
    EXPECT_DOUBLE_EQ(experience->credit, 12.5);
    EXPECT_TRUE(experience->next_level_name.isNull());

    const auto attachment = read<AttachmentModel>(
        R"({"filename": "file.png", "filepath": "http://x/p?id=9", "file_store_id": 9007199254740993})");
    ASSERT_TRUE(attachment);
    EXPECT_EQ(attachment->filepath, QStringLiteral("http://x/p?id=9"));
    EXPECT_EQ(attachment->file_store_id, 9007199254740993LL);
}
