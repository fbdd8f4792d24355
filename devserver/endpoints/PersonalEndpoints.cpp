/*
 * Answers the account service's personal pages: profiles, home pages, signatures, feedback and two
 * static help pages. installPersonal first stores a fresh PersonalDevData, then registers routes
 * whose handlers look that data up again on each request. Sample users' profiles live in the
 * server state and colleagues' in PersonalDevData; personalProfileOf joins the two, and
 * visibleProfileOf adds the tenant check for the pages. A saved signature is written to the user's
 * profile and to the blog store, so both show the same text. profileOf and photoOf offer the same
 * people to other endpoints, without the tenant check.
 */
#include "DevServer.h"
#include "DevState.h"
#include "endpoints/BlogServerStore.h"
#include "endpoints/CourseDevData.h"
#include "endpoints/Endpoints.h"
#include "endpoints/PersonalDevData.h"
#include "endpoints/QAServerStore.h"
#include "endpoints/ServerStores.h"
#include "endpoints/StudyFiguresDevData.h"
#include "world/SampleCalendar.h"
#include "world/SamplePeople.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>

namespace {

const QString kPersonalService = QStringLiteral("account");
// Both limits are compared with QString::size(), which counts UTF-16 units: a Chinese character in
// common use counts as one, an emoji outside the basic plane as two.
constexpr qsizetype kMaxSignatureLength = 30;
constexpr qsizetype kMaxFeedbackLength = 1000;

DevResponse personalStatus(const QString &message)
{
    return DevResponse::json(QJsonObject{{QStringLiteral("status"), QStringLiteral("Success")},
                                         {QStringLiteral("msg"), message}});
}

// The whole profile of a sample user or a colleague; an empty object for nobody. A user's
// credit is what their credit record totals now.
QJsonObject personalProfileOf(DevServer &server, const PersonalDevData *data, qint64 userId)
{
    // A sample user in the server state wins over a colleague with the same id. The profile is
    // copied first, so the computed credit goes into the answer and not back into the state.
    if (const DevUser *user = server.state().userById(userId)) {
        QJsonObject profile = user->profile;
        // Credit goes out as a string in QString's default number format, so a total of 12.50
        // becomes "12.5".
        profile.insert(QStringLiteral("credit"),
                       QString::number(StudyFigures::creditRecord(server, userId).value(QStringLiteral("total")).toDouble()));
        return profile;
    }
    // `data` may be null; then, as for an unknown id, the result is an empty object, which callers
    // test with isEmpty().
    return data ? data->colleagues.value(userId) : QJsonObject();
}

// The profile of someone of the asking user's tenant; an empty object for anyone else.
QJsonObject visibleProfileOf(DevServer &server, const PersonalDevData *data, qint64 viewer, qint64 userId)
{
    // Someone of another tenant gives the same empty object as someone who does not exist, so the
    // pages answer both with one 404.
    if (!SamplePeople::sameTenant(viewer, userId))
        return {};
    return personalProfileOf(server, data, userId);
}

// The handlers keep `server` by reference, so it has to outlive its routes. `route` already
// carries the service name and the fault wrapper.
void installProfilePages(DevServer &server, const std::function<void(const QByteArray &, const QString &, DevServer::Handler)> &route)
{
    route("GET", QStringLiteral("account/getHomePageDetailInfo"), [&server](const DevRequest &request) {
        // A missing or non-numeric user_id turns into 0 and is looked up like any other id.
        const QJsonObject profile = visibleProfileOf(server, PersonalDevData::of(server).get(), request.userId,
                                                     request.param(QStringLiteral("user_id")).toLongLong());
        if (profile.isEmpty())
            return DevResponse::error(404, QStringLiteral("用户不存在"), 404);
        return DevResponse::json(profile);
    });

    route("GET", QStringLiteral("account/getHomePageInfo"), [&server](const DevRequest &request) {
        // installPersonal sets the data before it registers this route, which is why it is
        // dereferenced without a test.
        const PersonalDevData &data = *PersonalDevData::of(server);
        const qint64 userId = request.param(QStringLiteral("user_id")).toLongLong();
        // The Q&A community's members' pages count what they did there.
        const std::shared_ptr<QAServerStore> qa = ServerStores<QAServerStore>::of(server);
        // The Q&A store can be absent, so it is tested before use; the counts then come from
        // PersonalDevData.
        const bool member = qa && qa->takesPart(userId);
        const QJsonObject profile = visibleProfileOf(server, &data, request.userId, userId);
        if (profile.isEmpty())
            return DevResponse::error(404, QStringLiteral("用户不存在"), 404);
        // The counts are laid down first and the profile's fields written over them, so the
        // profile wins on a shared key. A field the profile lacks yields an undefined value, and
        // inserting that into a QJsonObject leaves the key out.
        QJsonObject summary = member ? qa->homePageCounts(userId) : data.homePageCounts.value(userId);
        for (const QString &key : {QStringLiteral("user_id"), QStringLiteral("person_name"), QStringLiteral("header_url"),
                                  QStringLiteral("level_name"), QStringLiteral("personal_signature")})
            summary.insert(key, profile.value(key));
        return DevResponse::json(summary);
    });

    // The profile and the microblog author follow a saved signature; shared, it is posted.
    route("POST", QStringLiteral("account/addSignature"), [&server](const DevRequest &request) {
        const QString content = request.json.value(QStringLiteral("content")).toString();
        // Exactly 30 units pass and 31 are refused, before anything is written.
        if (content.size() > kMaxSignatureLength)
            return DevResponse::error(400, QStringLiteral("签名内容最多输入30个字"), 10020);
        DevUser *user = server.state().userById(request.userId);
        user->profile.insert(QStringLiteral("personal_signature"), content);
        BlogServerStore &blog = Endpoints::blogStore(server);
        // The blog store keeps its own copy of the signature for each author, which has to be
        // changed along with the profile or the two would differ.
        for (BlogServerStore::Author &author : blog.authors) {
            if (author.userId == request.userId)
                author.signature = content;
        }
        // An empty signature is a valid way to clear the old one, but it is not posted even when
        // sharing is asked for.
        if (request.json.value(QStringLiteral("is_share_blog")).toBool() && !content.isEmpty())
            blog.addPost(request.userId, content, {}, {}, std::nullopt);
        return personalStatus(QStringLiteral("签名保存成功"));
    });
}

void installFeedback(DevServer &server, const std::function<void(const QByteArray &, const QString &, DevServer::Handler)> &route)
{
    // The checks run in order: kind, blank text, length. Nothing is stored and no id is used up
    // until all three pass.
    route("POST", QStringLiteral("userfeedback/add"), [&server](const DevRequest &request) {
        const QString content = request.json.value(QStringLiteral("content")).toString();
        const QString kind = request.json.value(QStringLiteral("type")).toString();
        if (!PersonalDevData::feedbackKinds().contains(kind))
            return DevResponse::error(400, QStringLiteral("反馈类型错误"), 10021);
        if (content.trimmed().isEmpty())
            return DevResponse::error(400, QStringLiteral("输入内容不可为空"), 10022);
        // The trimmed text is measured but the text is stored as sent, so 1000 characters followed
        // by spaces are accepted with their spaces.
        if (content.trimmed().size() > kMaxFeedbackLength)
            return DevResponse::error(400, QStringLiteral("文字不能超出1000字"), 10023);
        PersonalDevData &data = *PersonalDevData::of(server);
        const QString now = SampleCalendar::text(SampleCalendar::now());
        // With nextFeedbackId at 5000 the first row gets 5000 and the next 5001. A new row starts
        // unhandled ("0") and without a reply.
        QJsonObject row = PersonalDevData::feedbackRow(data.nextFeedbackId++, content, QStringLiteral("0"), now, {});
        // feedbackRow takes no kind, so it is added here.
        row.insert(QStringLiteral("type"), kind);
        // Putting the row in front keeps the list newest first, the order the paging below relies
        // on. The subscript creates the list for a user's first feedback.
        data.feedback[request.userId].prepend(row);
        return personalStatus(QStringLiteral("提交成功"));
    });

    // Newest first, after `last_item_id` when it is given.
    route("GET", QStringLiteral("userfeedback/listFeedBackByCreateBy"), [&server](const DevRequest &request) {
        const PersonalDevData &data = *PersonalDevData::of(server);
        const QString after = request.param(QStringLiteral("last_item_id"));
        const qint64 count = request.param(QStringLiteral("page_count")).toLongLong();
        QJsonArray page;
        // With rows 5002, 5001, 5000 and last_item_id 5001, the first two are skipped and the page
        // starts at 5000. A user without feedback gets an empty array.
        for (const QJsonObject &row : data.feedback.value(request.userId)) {
            if (!after.isEmpty() && row.value(QStringLiteral("user_feedback_id")).toInteger() >= after.toLongLong())
                continue;
            // A page_count that is missing, zero or negative means 20 rows.
            if (page.size() >= (count > 0 ? count : 20))
                break;
            page.append(row);
        }
        return DevResponse::json(page);
    });
}

// The two help pages the product introduction opens.
void installHelpPages(DevServer &server)
{
    // Title and body are captured by value because the returned handler runs long after this
    // function has ended. Passing both to one arg() call fills the places in a single pass, so a
    // "%1" inside the body would stay as it is.
    const auto page = [](const QString &title, const QString &body) {
        return [title, body](const DevRequest &) {
            return DevResponse::text(QStringLiteral("<!DOCTYPE html><html lang=\"zh-CN\"><head><meta charset=\"utf-8\">"
                                                    "<title>%1</title></head><body><h3>%1</h3>%2</body></html>")
                                         .arg(title, body)
                                         .toUtf8(),
                                     200, "text/html; charset=utf-8");
        };
    };
    // Registered on the server directly and not through `route`: the final false lets the page
    // open without a ticket, and the course data's faults do not reach it.
    server.route(kPersonalService, "GET", QStringLiteral("help/faq.html"),
                 page(QStringLiteral("常见问题"),
                      QStringLiteral("<p><b>课程下载后在哪里看？</b></p><p>在“下载管理”里打开已下载的课程，没有网络也能学习。</p>"
                                     "<p><b>忘记密码怎么办？</b></p><p>在登录页点“找回密码”，按提示填写信息。</p>")),
                 false);
    server.route(kPersonalService, "GET", QStringLiteral("help/manual.html"),
                 page(QStringLiteral("操作手册"),
                      QStringLiteral("<ol><li>首页查看学习安排和推荐课程。</li><li>问答里提问、回答和搜索。</li>"
                                     "<li>“设置”里可以修改密码、提交反馈和检查更新。</li></ol>")),
                 false);
}

} // namespace

namespace Endpoints {

// There is no viewer here, hence no tenant check; the Q&A store uses it to find names and coin
// balances.
QJsonObject profileOf(DevServer &server, qint64 userId)
{
    return personalProfileOf(server, PersonalDevData::of(server).get(), userId);
}

// A sample user's photo is the one in their profile; for anyone else the address is worked out
// from the id.
QString photoOf(DevServer &server, qint64 userId)
{
    const DevUser *user = server.state().userById(userId);
    const QString photo = user ? user->profile.value(QStringLiteral("header_url")).toString() : SamplePeople::photoAddress(userId);
    // On the port the service listens on, as the stores write every other address: rows a
    // store hands out directly then agree with the answers, whose addresses are rewritten.
    const QString development = DevServer::developmentUrl(QStringLiteral("training")).toString();
    // An address that does not start with the development address, an empty one included, is
    // returned unchanged.
    if (!photo.startsWith(development))
        return photo;
    // Only the prefix is exchanged; the rest of the address is carried over as it stands.
    return server.baseUrl(QStringLiteral("training")).toString() + photo.mid(development.size());
}

void installPersonal(DevServer &server)
{
    QList<qint64> users;
    for (const DevUser &user : server.state().users)
        users.append(user.userId);
    // This replaces the data of an earlier installation, so feedback and colleagues changed by a
    // test are back at their start.
    ServerStores<PersonalDevData>::set(server, std::make_shared<PersonalDevData>(users));
    // The course data's faults apply to these paths too (tests, or LUMORA_DEV_FAULTS).
    const auto route = [&server](const QByteArray &method, const QString &path, DevServer::Handler handler) {
        // The faults are looked up inside the handler, at each request, so a fault set after
        // installation still takes effect. `path` and `handler` are copied into the closure, since
        // the references end with this call.
        server.route(kPersonalService, method, path, [&server, path, handler](const DevRequest &request) {
            return CourseDevData::of(server).withFaults(path, handler)(request);
        });
    };
    installProfilePages(server, route);
    installFeedback(server, route);
    installHelpPages(server);
}

} // namespace Endpoints
