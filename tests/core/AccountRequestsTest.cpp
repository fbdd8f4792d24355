/*
 * Runs the account requests against the in-process back end and looks at both ends: what the
 * service received, and what the user record, the callbacks and the archive hold afterwards.
 * Requests are asynchronous, so a test starts one, runs the event loop until a callback has filled
 * a variable or a shared Answers object, and then compares. The back end's user data outlives a
 * test, so tests that depend on a sample user's state set it first or put it back.
 */
#include "common/SessionFixture.h"

#include "DevServer.h"
#include "DevState.h"

#include "core/account/AttachmentModel.h"
#include "core/account/LumoraGetPwdReqInfo.h"
#include "core/account/LumoraGetPwdResponseInfo.h"
#include "core/config/AppEnvironment.h"
#include "core/config/AppInfo.h"
#include "core/model/ObjectArchiver.h"
#include "core/net/AnswerCache.h"
#include "core/net/CommonErrorResInfo.h"
#include "core/net/QZHttpManager.h"
#include "platform/ReachabilityMonitor.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrlQuery>

namespace {

QJsonObject bodyOf(const DevServer::Received *request)
{
    // A request that did not arrive gives an empty object, so comparisons on its fields fail
    // instead of reading through null.
    return request ? QJsonDocument::fromJson(request->body).object() : QJsonObject();
}

// Collects the answers of one request; shared with its callbacks, which may outlive a
// failed test.
struct Answers : std::enable_shared_from_this<Answers>
{
    // A list, not a single value, so that a success callback run twice can be told from one run
    // once.
    QList<QJsonValue> successes;
    ErrorInfoPtr error;
    bool done() const { return !successes.isEmpty() || error; }
    // shared_from_this() needs an owning shared_ptr, so instances are made with std::make_shared;
    // one on the stack would throw here.
    UserModel::RequestSuccess onSucc()
    {
        return [self = shared_from_this()](RequestOperation *, const ResponseObject &object) {
            self->successes.append(object.json());
        };
    }
    UserModel::ErrorBlock onError()
    {
        return [self = shared_from_this()](RequestOperation *, const ErrorInfoPtr &record) { self->error = record; };
    }
};

} // namespace

TEST_F(SessionTest, TheLoginBodyCarriesTheForceFlagAsABoolean)
{
    // The unforced round comes first because both use the same current record, which the forced
    // one leaves logged in.
    for (const bool force : {false, true}) {
        SCOPED_TRACE(force);
        login(QStringLiteral("T01"), QStringLiteral("han"), QStringLiteral("123456"), force);
        const QJsonObject body = bodyOf(server().lastReceived(QStringLiteral("account"), QStringLiteral("certification/center/login")));
        // toBool() gives false for a text or a number too, so without the type check a "false"
        // sent as text would pass the unforced round.
        ASSERT_TRUE(body.value(QStringLiteral("skip_duplicate_entries")).isBool());
        EXPECT_EQ(body.value(QStringLiteral("skip_duplicate_entries")).toBool(), force);
        EXPECT_EQ(body.value(QStringLiteral("tenant_code")).toString(), QStringLiteral("T01"));
        EXPECT_EQ(body.value(QStringLiteral("user_name")).toString(), QStringLiteral("han"));
        EXPECT_EQ(body.value(QStringLiteral("password")).toString(), QStringLiteral("123456"));
        EXPECT_EQ(UserModel::currentUser()->isLogined(), force);
    }
}

TEST_F(SessionTest, ProfileAndExperienceAskWithoutParameters)
{
    const UserModel::Ptr user = loggedIn(QStringLiteral("T01"), QStringLiteral("li"), QStringLiteral("123456"));
    ASSERT_TRUE(user);
    UserExperienceResInfo::Ptr handed;
    user->fetchExperienceInfo([&](RequestOperation *, const UserExperienceResInfo::Ptr &answer) { handed = answer; }, nullptr);
    ASSERT_TRUE(waitUntil([&] { return handed != nullptr; }));
    EXPECT_EQ(user->userExperienceRes, handed);
    EXPECT_EQ(handed->level, 3);
    // The total of the credit record: the courses passed this year and in earlier years.
    EXPECT_DOUBLE_EQ(handed->credit, 53.5);
    EXPECT_EQ(handed->level_name, QStringLiteral("学习达人"));
    for (const QString &path : {QStringLiteral("account/getLoginInfo"), QStringLiteral("account/getBaseData")}) {
        const DevServer::Received *request = server().lastReceived(QStringLiteral("account"), path);
        ASSERT_TRUE(request);
        EXPECT_TRUE(request->query.isEmpty()) << path.toStdString();
    }
}

TEST_F(SessionTest, SignInAlwaysAsksTheService)
{
    // The back end refuses a second sign-in on the same day, and an earlier test may have used
    // this user; a null date leaves today's still open.
    server().state().userById(10001)->signedInOn = QDate();
    const UserModel::Ptr user = loggedIn(QStringLiteral("T01"), QStringLiteral("li"), QStringLiteral("123456"));
    ASSERT_TRUE(user);
    auto signedToday = [&user] {
        // Empty means no answer yet, which a plain bool could not tell from an answer of false.
        std::optional<bool> flag;
        user->ifSignTodayOnSucc([&flag](RequestOperation *, bool value) { flag = value; }, nullptr);
        EXPECT_TRUE(waitUntil([&flag] { return flag.has_value(); }));
        return flag.value_or(false);
    };
    EXPECT_FALSE(signedToday());

    // An answer of an earlier day must never stand in for today's sign-in.
    QUrl address = AppEnvironment::httpMgrAccount()->URLForPath(QStringLiteral("account/signin"));
    // The planted address must equal the request's own, query included; otherwise the answer would
    // go unfound and the checks below would prove nothing.
    address.setQuery(QStringLiteral("userId=10001"));
    AnswerCache::store(address, R"({"flag": true, "msg": "cached"})");

    const auto first = std::make_shared<Answers>();
    user->signInOnSucc(first->onSucc(), first->onError());
    // No event loop has run since the request, so a success noted by now cannot have come over the
    // network.
    EXPECT_TRUE(first->successes.isEmpty()) << "nothing is answered from the cache";
    ASSERT_TRUE(waitUntil([&] { return first->done(); }));
    ASSERT_EQ(first->successes.size(), 1);
    EXPECT_EQ(first->successes.first().toObject().value(QStringLiteral("msg")).toString(), QStringLiteral("签到成功，金币+5"));
    const DevServer::Received *signin = server().lastReceived(QStringLiteral("account"), QStringLiteral("account/signin"));
    ASSERT_TRUE(signin);
    EXPECT_EQ(QUrlQuery(signin->query).queryItemValue(QStringLiteral("userId")), QStringLiteral("10001"));
    EXPECT_TRUE(signedToday());

    const auto second = std::make_shared<Answers>();
    user->signInOnSucc(second->onSucc(), second->onError());
    ASSERT_TRUE(waitUntil([&] { return second->done(); }));
    ASSERT_TRUE(second->error);
    EXPECT_EQ(second->error->message, QStringLiteral("今天已经签到过了"));
    // The refused attempt counts as well, which shows that it reached the service. SetUp emptied
    // the record, so the two are this test's own.
    EXPECT_EQ(received(QStringLiteral("account/signin")), 2);
}

TEST_F(SessionTest, APasswordChangeChecksTheOldOneAndKeepsTheNewInMemory)
{
    const UserModel::Ptr user = loggedIn(QStringLiteral("T01"), QStringLiteral("li"), QStringLiteral("123456"));
    ASSERT_TRUE(user);

    const auto refused = std::make_shared<Answers>();
    user->changeOldPwd(QStringLiteral("wrong"), QStringLiteral("abc999"), refused->onSucc(), refused->onError());
    ASSERT_TRUE(waitUntil([&] { return refused->done(); }));
    ASSERT_TRUE(refused->error);
    EXPECT_EQ(refused->error->errorCode.toInt(), 10002);
    EXPECT_EQ(user->password, QStringLiteral("123456"));
    const QJsonObject body = bodyOf(server().lastReceived(QStringLiteral("account"), QStringLiteral("account/changePass")));
    // QJsonObject lists its keys sorted, so the expected names are in alphabetical order. A
    // further key in the body would fail the comparison.
    EXPECT_EQ(body.keys(), (QStringList{"new_pass", "old_pass"}));

    const auto changed = std::make_shared<Answers>();
    user->changeOldPwd(QStringLiteral("123456"), QStringLiteral("abc999"), changed->onSucc(), changed->onError());
    ASSERT_TRUE(waitUntil([&] { return changed->done(); }));
    // Put back ahead of the checks, because an ASSERT can leave the test early and other tests log
    // in as this user with the old password.
    server().state().userById(10001)->password = QStringLiteral("123456");
    EXPECT_FALSE(changed->error);
    EXPECT_EQ(user->password, QStringLiteral("abc999"));
    ASSERT_TRUE(user->save());
    QFile archive(user->userResPath(UserModel::kUserInfoFileName));
    ASSERT_TRUE(archive.open(QIODevice::ReadOnly));
    // The save came after the change, so the record held the new password while it was written;
    // the raw bytes must not show it.
    EXPECT_FALSE(archive.readAll().contains("abc999"));
}

TEST_F(SessionTest, PasswordRetrievalDescribesTheDevice)
{
    using Status = ReachabilityMonitor::Status;
    struct Case
    {
        Status network;
        QString netType;
        QString phone;
        qint64 result;
    };
    // No network is reported as "2g", the same as a mobile one. The last phone number is turned
    // down with result 1, yet that answer still comes through the success block.
    const Case cases[] = {
        {Status::ReachableViaWiFi, QStringLiteral("WiFi"), QStringLiteral("13800010001"), 0},
        {Status::ReachableViaWWAN, QStringLiteral("2g"), QStringLiteral("13800010001"), 0},
        {Status::NotReachable, QStringLiteral("2g"), QStringLiteral("13900000000"), 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.netType.toStdString());
        ReachabilityMonitor::sharedMonitor()->setStatus(c.network);
        auto request = LumoraGetPwdReqInfo::create();
        request->dealerNo = QStringLiteral("6222000010001");
        request->businessPwd = QStringLiteral("880001");
        request->phone = c.phone;
        request->identity = QStringLiteral("110101199005120011");
        LumoraGetPwdResponseInfo::Ptr answer;
        request->setSuccBlock([&](RequestOperation *, const ResponseObject &object) {
            answer = object.as<LumoraGetPwdResponseInfo>();
        });
        request->start();
        ASSERT_TRUE(waitUntil([&] { return answer != nullptr; }));
        EXPECT_EQ(answer->result, c.result);
        EXPECT_FALSE(answer->msg.isEmpty());

        const QJsonObject body = bodyOf(server().lastReceived(QStringLiteral("account"),
                                                              QStringLiteral("certification/center/getPassword")));
        EXPECT_EQ(body.keys(), (QStringList{"businessPwd", "commonParam", "dealerNo", "identity", "phone"}));
        EXPECT_EQ(body.value(QStringLiteral("phone")).toString(), c.phone);
        const QJsonArray common = body.value(QStringLiteral("commonParam")).toArray();
        ASSERT_EQ(common.size(), 1);
        const QJsonObject device = common.first().toObject();
        // Whole objects are compared, so a field added to the device record fails the test as
        // well. dealerNo travels twice, at the top level and in here.
        const QJsonObject expected{
            {"brand", "Apple"}, {"os", "0"}, {"coreVersion", "9.0"}, {"osVersion", "9.0"},
            {"netType", c.netType}, {"appVersion", AppInfo::bundleVersion()}, {"dealerNo", "6222000010001"},
            {"screen", "1334x750"}, {"model", "0"},
        };
        EXPECT_EQ(device, expected);
    }
    // An empty version on both sides would have passed the comparison above, so it is ruled out
    // here.
    EXPECT_FALSE(AppInfo::bundleVersion().isEmpty());
}

TEST_F(SessionTest, AnUploadedPhotoBecomesTheAvatar)
{
    const UserModel::Ptr user = loggedIn(QStringLiteral("T01"), QStringLiteral("li"), QStringLiteral("123456"));
    ASSERT_TRUE(user);
    // Unequal sides let a swap of width and height show, and (2, 1), read back below, is the far
    // corner pixel.
    QImage picture(3, 2, QImage::Format_ARGB32);
    picture.fill(Qt::red);

    std::shared_ptr<AttachmentModel> attachment;
    user->uploadPhotoWithImage(picture, [&](const std::shared_ptr<AttachmentModel> &answer) { attachment = answer; },
                               nullptr);
    ASSERT_TRUE(waitUntil([&] { return attachment != nullptr; }));
    EXPECT_EQ(attachment->filename, QStringLiteral("file.png"));
    EXPECT_GT(attachment->file_store_id, 0);
    EXPECT_EQ(server().state().attachments.value(attachment->file_store_id).contentType, QByteArray("image/png"));
    // The upload already changes the avatar in memory; the user's profile at the service and the
    // archive are checked after the update below.
    EXPECT_EQ(user->userDetail->header_url, QUrl(attachment->filepath));
    EXPECT_FALSE(QFileInfo::exists(user->userResPath(UserModel::kUserInfoFileName))) << "an upload alone saves nothing";

    // Anyone can fetch the stored picture, without a session.
    QNetworkAccessManager network;
    // A manager of its own carries none of the session's headers. It is declared before the reply,
    // so the reply is deleted first; the other way round it would be deleted twice, as the manager
    // owns its replies.
    std::unique_ptr<QNetworkReply> reply(network.get(QNetworkRequest(QUrl(attachment->filepath))));
    ASSERT_TRUE(waitUntil([&] { return reply->isFinished(); }));
    const QImage fetched = QImage::fromData(reply->readAll(), "PNG");
    ASSERT_EQ(fetched.size(), picture.size());
    EXPECT_EQ(fetched.pixelColor(2, 1), QColor(Qt::red));

    const auto updated = std::make_shared<Answers>();
    user->updateAvatarWithAttachments(attachment, updated->onSucc(), updated->onError());
    ASSERT_TRUE(waitUntil([&] { return updated->done(); }));
    EXPECT_FALSE(updated->error);
    EXPECT_EQ(server().state().userById(10001)->profile.value(QStringLiteral("header_url")).toString(), attachment->filepath);
    // Read from disk, not from the record in memory, which has held the new address since the
    // upload.
    const auto stored = ObjectArchiver::readFile(user->userResPath(UserModel::kUserInfoFileName));
    ASSERT_TRUE(stored) << "the avatar update saves the record";
    EXPECT_EQ(stored->value(QStringLiteral("userDetail")).toMap().value(QStringLiteral("header_url")).toString(),
              attachment->filepath);
    // The back end keeps its users for the next test, so the new avatar must not stay in this
    // profile.
    server().state().userById(10001)->profile.insert(QStringLiteral("header_url"), QString());
}
