/*
 * Answers the account service's requests for sessions, profiles, the daily sign-in and pictures.
 * The handlers read and write the shared DevState: a login finds a user and issues a ticket, and
 * the profile, sign-in and picture upload handlers then work on the user whose id arrives as
 * request.userId. Login, logout, password retrieval and picture download pass false as the last
 * route argument, so they are served without a ticket. An avatar change takes two calls, first the
 * upload, which stores the bytes and returns an address, then updatePhoto, which puts an address
 * into the profile.
 */
#include "DevServer.h"
#include "DevState.h"
#include "endpoints/CourseDevData.h"
#include "endpoints/Endpoints.h"
#include "endpoints/WelfareDevData.h"
#include "world/SampleActivity.h"
#include "world/SampleCalendar.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QUrlQuery>

namespace {

const QString kAccount = QStringLiteral("account");

// The plain acknowledgement for calls that return no data. The status word here is "Success" with
// a capital, while the microblog's ok() sends "success", so the two are not interchangeable for a
// client that compares the text.
DevResponse statusAnswer(const QString &message)
{
    return DevResponse::json(QJsonObject{{QStringLiteral("status"), QStringLiteral("Success")},
                                         {QStringLiteral("msg"), message}});
}

// The level and coin record, taken from the profile.
QJsonObject experienceOf(const QJsonObject &profile)
{
    // Level and credit are read as text and sent as numbers, so a stored "12" leaves as 12.
    // toString() gives an empty string for a JSON value that is not a string, so a profile holding
    // a real number in either field would be answered with 0.
    return QJsonObject{
        {QStringLiteral("person_name"), profile.value(QStringLiteral("person_name"))},
        {QStringLiteral("header_url"), profile.value(QStringLiteral("header_url"))},
        {QStringLiteral("exp"), profile.value(QStringLiteral("exp"))},
        {QStringLiteral("gold"), profile.value(QStringLiteral("gold"))},
        {QStringLiteral("max_exp"), profile.value(QStringLiteral("max_exp"))},
        {QStringLiteral("level"), profile.value(QStringLiteral("level")).toString().toLongLong()},
        {QStringLiteral("credit"), profile.value(QStringLiteral("credit")).toString().toDouble()},
        {QStringLiteral("level_name"), profile.value(QStringLiteral("level_name"))},
        {QStringLiteral("next_level_name"), profile.value(QStringLiteral("next_level_name"))},
    };
}

// The device description of a password retrieval: a list of exactly one object.
bool isDeviceParam(const QJsonValue &value)
{
    // toArray() turns anything that is not an array into an empty list, so this line is harmless
    // for a missing value. The size test has to stand before first(), which must not be called on
    // an empty list.
    const QJsonArray list = value.toArray();
    return value.isArray() && list.size() == 1 && list.first().isObject()
           && !list.first().toObject().value(QStringLiteral("brand")).toString().isEmpty();
}

void installLogin(DevServer &server, DevState &state)
{
    server.route(kAccount, "POST", QStringLiteral("certification/center/login"),
                 [&state](const DevRequest &request) {
                     // A single-tenant build sends its tenant in the header, a multi-tenant one
                     // the tenant the user typed in the body.
                     QString tenant = request.json.value(QStringLiteral("tenant_code")).toString();
                     // The body wins when both places name a tenant. The header counts when the
                     // body's tenant_code is absent, empty or not a string.
                     if (tenant.isEmpty())
                         tenant = QString::fromUtf8(request.header("tenant_code"));
                     const QString name = request.json.value(QStringLiteral("user_name")).toString();
                     const QString password = request.json.value(QStringLiteral("password")).toString();
                     DevUser *user = state.findUser(tenant, name);
                     // An unknown user and a wrong password share one answer, so the client cannot
                     // tell which of the two failed. The null test must come first, as the
                     // password is read through the pointer.
                     if (!user || user->password != password)
                         return DevResponse::error(400, QStringLiteral("用户名或密码错误"), 10001);
                     const bool skip = request.json.value(QStringLiteral("skip_duplicate_entries")).toBool();
                     // This is tested after the password, so code 10000 is given to somebody who
                     // has already proved who they are. The client can then repeat the same login
                     // with skip_duplicate_entries set to true, which passes this test and gets a
                     // ticket.
                     if (user->loggedInElsewhere && !skip)
                         return DevResponse::error(400, QStringLiteral("该账号已在其他设备登录"), 10000);
                     user->loggedInAt = SampleCalendar::now();
                     return DevResponse::json(QJsonObject{{QStringLiteral("ticket"), state.issueTicket(user->userId)},
                                                          {QStringLiteral("tenantId"), user->tenantId}});
                 },
                 false);

    // Ending a session that is already gone is no error.
    server.route(kAccount, "GET", QStringLiteral("certification/center/logout"),
                 [&state](const DevRequest &request) {
                     state.revokeTicket(request.ticket);
                     return statusAnswer(QStringLiteral("退出成功"));
                 },
                 false);

    server.route(kAccount, "POST", QStringLiteral("certification/center/getPassword"),
                 [&state](const DevRequest &request) {
                     if (!isDeviceParam(request.json.value(QStringLiteral("commonParam"))))
                         return DevResponse::error(400, QStringLiteral("参数错误"), 10003);
                     auto field = [&request](const char *key) { return request.json.value(QLatin1String(key)).toString(); };
                     // All four fields have to match the same user; a dealer number from one user
                     // and a phone from another find nobody. A field missing from the request
                     // reads as an empty string and is compared as such.
                     for (const DevUser &user : state.users) {
                         if (user.dealerNo == field("dealerNo") && user.businessPwd == field("businessPwd")
                             && user.phone == field("phone") && user.identity == field("identity"))
                             return DevResponse::json(
                                 QJsonObject{{QStringLiteral("result"), 0},
                                             {QStringLiteral("msg"), QStringLiteral("新密码已发送至您的手机，请注意查收")}});
                     }
                     // A failed match is still a successful HTTP answer. The client has to look at
                     // "result", where 0 means found and 1 means not found; error 10003 is kept
                     // for a malformed device description.
                     return DevResponse::json(QJsonObject{{QStringLiteral("result"), 1},
                                                          {QStringLiteral("msg"), QStringLiteral("信息有误，请核对后重新输入")}});
                 },
                 false);
}

void installProfile(DevServer &server, DevState &state)
{
    // Listed faults apply, so that a test can hold the user's new figures back.
    const QString loginInfo = QStringLiteral("account/getLoginInfo");
    // The fault wrapper is built anew for every request and called at once with it, so faults
    // listed after the route was installed still take effect. The path is captured by value
    // because the local string is gone by the time a request arrives.
    server.route(kAccount, "GET", loginInfo, [&server, loginInfo](const DevRequest &request) {
        return CourseDevData::of(server).withFaults(loginInfo, [&server](const DevRequest &asked) {
            return DevResponse::json(Endpoints::profileOf(server, asked.userId));
        })(request);
    });

    server.route(kAccount, "GET", QStringLiteral("customizeddisplay/get"), [&state](const DevRequest &request) {
        // Captions belong to the tenant and not to the user, so colleagues of one tenant get the
        // same texts. The user must exist, as the pointer is used without a test.
        const QJsonObject captions = state.captions.value(state.userById(request.userId)->tenantCode);
        QJsonObject answer;
        // Keys without a caption are left out of the answer instead of being sent empty. With
        // captions for "a" and "b", the request "a, b,,x" is split into "a", " b" and "x",
        // trimmed, and answered with "a" and "b".
        for (const QString &key : request.param(QStringLiteral("keys")).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            if (captions.contains(key.trimmed()))
                answer.insert(key.trimmed(), captions.value(key.trimmed()));
        }
        return DevResponse::json(answer);
    });

    server.route(kAccount, "GET", QStringLiteral("account/getBaseData"), [&server](const DevRequest &request) {
        return DevResponse::json(experienceOf(Endpoints::profileOf(server, request.userId)));
    });

    server.route(kAccount, "POST", QStringLiteral("account/changePass"), [&state](const DevRequest &request) {
        DevUser *user = state.userById(request.userId);
        const QString oldPassword = request.json.value(QStringLiteral("old_pass")).toString();
        const QString newPassword = request.json.value(QStringLiteral("new_pass")).toString();
        // The old password is judged before the new one, so a request with a wrong old password
        // and an empty new one gets 10002 and not 10004. Nothing is changed until both tests have
        // passed.
        if (oldPassword != user->password)
            return DevResponse::error(400, QStringLiteral("原密码错误"), 10002);
        if (newPassword.isEmpty())
            return DevResponse::error(400, QStringLiteral("新密码不能为空"), 10004);
        user->password = newPassword;
        return statusAnswer(QStringLiteral("密码修改成功"));
    });
}

void installSignin(DevServer &server, DevState &state)
{
    server.route(kAccount, "GET", QStringLiteral("account/isTodaySignin"), [&state](const DevRequest &request) {
        // Compares with the same calendar that the sign-in below writes from, so the flag turns
        // true as soon as a sign-in has succeeded and false again once the calendar's day moves
        // on.
        const bool signedIn = state.userById(request.userId)->signedInOn == SampleCalendar::today();
        return DevResponse::json(QJsonObject{{QStringLiteral("flag"), signedIn}});
    });

    server.route(kAccount, "GET", QStringLiteral("account/signin"), [&server, &state](const DevRequest &request) {
        DevUser *user = state.userById(request.userId);
        // The id in the query must repeat that of the signed-in user. The comparison is on text,
        // so "007" does not match user 7, and a missing parameter is refused as well.
        if (request.param(QStringLiteral("userId")) != QString::number(user->userId))
            return DevResponse::error(400, QStringLiteral("用户不匹配"), 10005);
        if (user->signedInOn == SampleCalendar::today())
            return DevResponse::error(400, QStringLiteral("今天已经签到过了"), 10006);
        // Marking the day is what makes the reward a once-a-day matter: a second call on the same
        // day stops at the test above with 10006, before any experience or gold is credited.
        user->signedInOn = SampleCalendar::today();
        Endpoints::creditReward(server, user->userId, QStringLiteral("每日签到"), QStringLiteral("签到"),
                                SampleActivity::kSigninExp, SampleActivity::kSigninGold);
        // Today's sign-in task is done.
        if (const auto welfare = WelfareDevData::of(server)) {
            // The welfare data is optional here, hence the test around this step; without it the
            // sign-in still succeeds. Tasks are recognised by an action of 1, and a task with no
            // numeric action reads as 0 and stays.
            welfare->tasksOf(user->userId).removeIf(
                [](const QJsonObject &task) { return task.value(QStringLiteral("action")).toInteger() == 1; });
        }
        return DevResponse::json(QJsonObject{{QStringLiteral("flag"), true},
                                             {QStringLiteral("exp"), SampleActivity::kSigninExp},
                                             {QStringLiteral("gold"), SampleActivity::kSigninGold},
                                             {QStringLiteral("msg"), QStringLiteral("签到成功，金币+%1").arg(SampleActivity::kSigninGold)}});
    });
}

void installPhoto(DevServer &server, DevState &state)
{
    server.route(kAccount, "POST", QStringLiteral("account/uploadPhoto"), [&server, &state](const DevRequest &request) {
        const DevRequest::Part *file = request.part(QStringLiteral("file"));
        // The file name is required along with the bytes, since it is stored with the attachment
        // and sent back in the answer. The content type may be empty; the download below supplies
        // a fallback.
        if (!file || file->data.isEmpty() || file->fileName.isEmpty())
            return DevResponse::error(400, QStringLiteral("请选择图片"), 10007);
        const qint64 id = state.nextAttachmentId++;
        state.attachments.insert(id, DevAttachment{file->fileName, file->contentType, file->data});
        // resolved() replaces whatever follows the last slash of the base address, so the base has
        // to end in a slash for the download path to land beneath it. The stored id is then added
        // as the query that the download route reads.
        QUrl address = server.baseUrl(kAccount).resolved(QUrl(QStringLiteral("attachment/download")));
        address.setQuery(QUrlQuery{{QStringLiteral("file_store_id"), QString::number(id)}});
        return DevResponse::json(QJsonObject{{QStringLiteral("filename"), file->fileName},
                                             {QStringLiteral("filepath"), address.toString()},
                                             {QStringLiteral("file_store_id"), id}});
    });

    // Stored pictures are public, as avatars are shown to every colleague.
    server.route(kAccount, "GET", QStringLiteral("attachment/download"),
                 [&state](const DevRequest &request) {
                     // A thumbnail is asked with "?154_154" after the address; the picture
                     // itself answers it.
                     const QString id = request.param(QStringLiteral("file_store_id")).section(QLatin1Char('?'), 0, 0);
                     // For "7?154_154" the part before the question mark is "7", which finds
                     // attachment 7. Text that is no number converts to 0 and is looked up under
                     // that id.
                     const auto it = state.attachments.constFind(id.toLongLong());
                     if (it == state.attachments.constEnd())
                         return DevResponse::error(404, QStringLiteral("文件不存在"), 404);
                     return DevResponse::text(it->data, 200, it->contentType.isEmpty() ? "application/octet-stream"
                                                                                        : it->contentType);
                 },
                 false);

    server.route(kAccount, "POST", QStringLiteral("account/updatePhoto"), [&state](const DevRequest &request) {
        const QString photo = request.json.value(QStringLiteral("photo")).toString();
        if (photo.isEmpty())
            return DevResponse::error(400, QStringLiteral("请选择头像"), 10008);
        // The address is stored as it was sent, without checking that it names an uploaded
        // picture. The user's other profile fields stay as they are.
        state.userById(request.userId)->profile.insert(QStringLiteral("header_url"), photo);
        return statusAnswer(QStringLiteral("头像修改成功"));
    });
}

} // namespace

namespace Endpoints {

void installAccount(DevServer &server)
{
    // The installed handlers keep references to the server and to this state, not copies, so both
    // must live as long as requests can arrive. A change made by one handler, such as a new
    // password, is therefore seen by the next login.
    DevState &state = server.state();
    installLogin(server, state);
    installProfile(server, state);
    installSignin(server, state);
    installPhoto(server, state);
}

} // namespace Endpoints
