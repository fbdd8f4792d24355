/*
 * Runs the microblog on one BlogServerStore that all its handlers share. Each route is registered
 * through the local add(), which wraps the handler in the fault switches and applies the
 * configured delay before the answer goes back. Handlers look a post up through visiblePost() or
 * filter with visibleTo(), so that users see their own tenant's content, then change the store or
 * turn its rows into JSON. List routes come in pairs that share one lambda, whose "further" flag
 * tells a first page from a later one. Uploading a picture comes before posting, as the upload's
 * answer carries the address and a post takes its attachments as text.
 */
#include "DevServer.h"
#include "DevState.h"
#include "endpoints/BlogServerStore.h"
#include "endpoints/CourseDevData.h"
#include "endpoints/Endpoints.h"
#include "endpoints/ServerStores.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>

#include <algorithm>
#include <memory>

// The colleague circle's microblog under "microblog/". Lists are newest first; a first page
// comes from a path ending in "/newest", further pages from the same path without it, after
// "last_item_id".
namespace {

using Kind = BlogServerStore::NoticeKind;

// For actions that return nothing but their success; handlers that create a post or comment answer
// with the new id instead.
DevResponse ok()
{
    return DevResponse::json(QJsonObject{{QStringLiteral("status"), QStringLiteral("success")},
                                         {QStringLiteral("msg"), QStringLiteral("ok")}});
}

DevResponse badRequest(const QString &message = QStringLiteral("参数错误"))
{
    return DevResponse::error(400, message, 400);
}

// Built by hand rather than with error(), because the client also needs the offending words, which
// travel in "data" beside the code 4001. The HTTP status is 400, as for other bad requests.
DevResponse refused(const QStringList &words)
{
    DevResponse response = DevResponse::json(
        QJsonObject{{QStringLiteral("message"), QStringLiteral("内容包含敏感词")},
                    {QStringLiteral("errorCode"), 4001},
                    {QStringLiteral("data"), QJsonArray::fromStringList(words)}},
        400);
    return response;
}

// A missing or malformed number comes back as 0. Callers rely on that: a cursor of 0 or less is
// refused on the further pages.
qint64 numberParam(const DevRequest &request, const QString &key)
{
    return request.param(key).toLongLong();
}

// Anything that is not a positive number, a missing parameter included, means ten rows. The paging
// helpers therefore always get a count of at least 1.
int pageCount(const DevRequest &request)
{
    const int count = request.param(QStringLiteral("page_count")).toInt();
    return count > 0 ? count : 10;
}

// Accepts ids as numbers or as text and drops other kinds, so [3, "4", true] gives 3 and 4.
// Anything that is not an array gives an empty list.
QList<qint64> jsonIdList(const QJsonValue &value)
{
    QList<qint64> ids;
    for (const QJsonValue &item : value.toArray()) {
        if (item.isDouble())
            ids.append(item.toInteger());
        else if (item.isString())
            ids.append(item.toString().toLongLong());
    }
    return ids;
}

// The post the request names when the asking user sees it: one of their tenant's.
BlogServerStore::Post *visiblePost(BlogServerStore &blog, const DevRequest &request, qint64 blogId)
{
    // A post that does not exist and one of another tenant both come back as null, so the caller's
    // answer does not reveal which it was.
    BlogServerStore::Post *found = blog.post(blogId);
    return found && BlogServerStore::visibleTo(request.userId, found->authorId) ? found : nullptr;
}

// The rows after the cursor (ids below it when it is set), at most `count` of them.
template<class Row, class IdOf>
QList<Row> page(const QList<Row> &rows, qint64 after, int count, IdOf idOf)
{
    // With ids 9, 7, 5 and 3, a cursor of 7 and a count of 1, the rows 9 and 7 are passed over and
    // 5 is returned. The count is tested after a row has been added, so it must be at least 1,
    // which pageCount() ensures. The rows have to arrive newest first, since the loop stops as
    // soon as the page is full.
    QList<Row> chosen;
    for (const Row &row : rows) {
        if (after > 0 && idOf(row) >= after)
            continue;
        chosen.append(row);
        if (chosen.size() >= count)
            break;
    }
    return chosen;
}

// The same for a list kept newest first (ids falling, as the timeline is): the first row below
// the cursor is found by halving rather than by passing over the rows above it, so that paging
// to the end of a long list costs its rows and not their square. Only the rows `shown` says the
// asker may see are counted.
template<class Row, class IdOf, class Shown>
QList<Row> pageOfNewestFirst(const QList<Row> &rows, qint64 after, int count, IdOf idOf, Shown shown)
{
    // Halving needs all rows at or above the cursor to stand before those below it. For ids 9, 7,
    // 5 and 3 and a cursor of 7, the test holds for 9 and 7 and the search stops at 5. Without a
    // cursor the page starts at the first row.
    auto from = rows.cbegin();
    if (after > 0)
        from = std::partition_point(rows.cbegin(), rows.cend(), [&idOf, after](const Row &row) { return idOf(row) >= after; });
    QList<Row> chosen;
    for (auto row = from; row != rows.cend() && chosen.size() < count; ++row) {
        // The cursor is tested again for each row, so a row out of its order behind the starting
        // point is still not sent twice. Hidden rows are passed over without using up the count: a
        // page of ten holds ten visible posts as long as there are that many.
        if ((after <= 0 || idOf(*row) < after) && shown(*row))
            chosen.append(*row);
    }
    return chosen;
}

} // namespace

namespace Endpoints {

// Needs installBlog() to have run for this server, as the stored pointer is used without a test.
// Changes made through the reference are seen by the next request.
BlogServerStore &blogStore(const DevServer &server)
{
    return *ServerStores<BlogServerStore>::of(server);
}

void installBlog(DevServer &server)
{
    // The store is given the circle service's address when it is made, so the server must already
    // be able to name its base address at this point.
    const QString base = server.baseUrl(QStringLiteral("circle")).toString();
    auto store = std::make_shared<BlogServerStore>(base);
    ServerStores<BlogServerStore>::set(server, store);
    // Photo and level name are asked for through the server when they are needed instead of being
    // copied here, so a profile change shows in later answers. Both functions hold a reference to
    // the server, which must outlive the store's use of them.
    store->photoOf = [&server](qint64 userId) { return Endpoints::photoOf(server, userId); };
    store->levelNameOf = [&server](qint64 userId) {
        return Endpoints::profileOf(server, userId).value(QStringLiteral("level_name")).toString();
    };

    const QString circle = QStringLiteral("circle");
    // Every microblog route, delayed as the switches say, and failing as the course data's
    // faults say of "microblog/<path>" (tests, or LUMORA_DEV_FAULTS for a manual run, e.g.
    // "microblog/uploadImage=500").
    const auto add = [&server, store, circle](const QByteArray &method, const QString &path,
                                             std::function<DevResponse(const DevRequest &, BlogServerStore &)> handler,
                                             bool needsTicket = true) {
        // Two keys are in use and must not be mixed up: faults are listed under the full path,
        // such as "microblog/list", while the store's delays use the path without the prefix,
        // "list".
        const QString full = QStringLiteral("microblog/") + path;
        server.route(
            circle, method, full,
            [&server, store, path, full, handler](const DevRequest &request) {
                DevResponse response = CourseDevData::of(server).withFaults(
                    full, [store, handler](const DevRequest &asked) { return handler(asked, *store); })(request);
                // The longer delay wins and they are not added up. An upload held back 300 ms by
                // its file name on a route delayed by 500 ms waits 500 ms. Plain assignment would
                // lose the delay that the handler or the fault wrapper had already set.
                response.delayMs = std::max(response.delayMs, store->delays.value(path, 0));
                return response;
            },
            needsTicket);
    };

    // The timeline.
    const auto timeline = [](const DevRequest &request, BlogServerStore &blog, bool further) {
        // The path without "/newest" is for later pages only, so it must bring a cursor. Answering
        // with the first page instead would hand the client rows it already has.
        if (further && numberParam(request, QStringLiteral("last_item_id")) <= 0)
            return badRequest();
        const auto rows = pageOfNewestFirst(
            blog.posts, further ? numberParam(request, QStringLiteral("last_item_id")) : 0, pageCount(request),
            [](const BlogServerStore::Post &post) { return post.blogId; },
            [&request](const BlogServerStore::Post &post) { return BlogServerStore::visibleTo(request.userId, post.authorId); });
        QJsonArray json;
        for (const auto &post : rows)
            json.append(blog.postJson(post, request.userId));
        // Lists of posts and of notices pass through withInvalidRows() with the name of their id
        // field; comments and praises are sent as they are.
        return DevResponse::json(blog.withInvalidRows(json, QStringLiteral("blog_id")));
    };
    add("GET", QStringLiteral("list/newest"),
        [timeline](const DevRequest &request, BlogServerStore &blog) { return timeline(request, blog, false); });
    add("GET", QStringLiteral("list"),
        [timeline](const DevRequest &request, BlogServerStore &blog) { return timeline(request, blog, true); });

    // Pictures: the upload, and the stored pictures with their 154 × 154 thumbnails.
    add("POST", QStringLiteral("uploadImage"), [](const DevRequest &request, BlogServerStore &blog) {
        const DevRequest::Part *file = request.part(QStringLiteral("file"));
        if (!file || file->data.isEmpty())
            return badRequest();
        // Picture routes exist for the numbers 1 to maxPictures only, so an upload beyond them is
        // refused; its address would lead nowhere. File names listed in failingUploads fail in the
        // same way, before anything is stored.
        if (blog.failingUploads.contains(file->fileName) || blog.nextPictureId > BlogServerStore::maxPictures)
            return DevResponse::error(500, QStringLiteral("上传失败"), 500);
        // The picture is stored under the name it was sent with, while the answer may carry
        // another one from uploadAnswerNames. Without an entry there the client gets its own name
        // back.
        const qint64 id = blog.storePicture(file->fileName, file->contentType, file->data);
        DevResponse response = DevResponse::json(
            QJsonObject{{QStringLiteral("fileStoreId"), id},
                        {QStringLiteral("filename"), blog.uploadAnswerNames.value(file->fileName, file->fileName)},
                        {QStringLiteral("filepath"), blog.pictureAddress(id)}});
        response.delayMs = blog.uploadDelays.value(file->fileName, 0);
        return response;
    });
    // Routes match whole paths, so each picture number the process may hand out has its own.
    for (qint64 id = 1; id <= BlogServerStore::maxPictures; ++id) {
        add(
            "GET", QStringLiteral("image/%1.jpg").arg(id),
            [id](const DevRequest &request, BlogServerStore &blog) {
                // The thumbnail is asked for by the bare query "?154_154", a key without a value,
                // so its presence is tested and not its content. The number is fixed for each
                // route by the capture.
                const auto picture = blog.pictureBytes(id, request.query.hasQueryItem(QStringLiteral("154_154")));
                if (!picture)
                    return DevResponse::error(404, QStringLiteral("图片不存在"), 404);
                return DevResponse::text(picture->data, 200, picture->contentType);
            },
            false);
    }

    // Answers with the new post's id. All tests run before addPost(), so a refused post leaves no
    // trace in the store.
    add("POST", QStringLiteral("post"), [](const DevRequest &request, BlogServerStore &blog) {
        const QString content = request.json.value(QStringLiteral("content")).toString();
        // A post may consist of pictures alone, so blank text is refused only when there are no
        // attachments either. Trimming serves this test; the text is handed on with its spaces.
        if (content.trimmed().isEmpty() && request.json.value(QStringLiteral("attachments")).toArray().isEmpty())
            return badRequest(QStringLiteral("内容不能为空"));
        if (const QStringList words = blog.refusedIn(content); !words.isEmpty())
            return refused(words);
        QStringList attachments;
        for (const QJsonValue &item : request.json.value(QStringLiteral("attachments")).toArray())
            attachments.append(item.toString());
        // An absent question and a question id of 0 are kept apart: without the key the value
        // stays empty, while a key that is present but holds no number gives 0.
        std::optional<qint64> question;
        if (request.json.contains(QStringLiteral("question_id")))
            question = request.json.value(QStringLiteral("question_id")).toInteger();
        QList<qint64> receivers = jsonIdList(request.json.value(QStringLiteral("receivers")));
        // Receivers outside the author's tenant are dropped silently, and the post still goes
        // through for the others.
        receivers.removeIf([&request](qint64 id) { return !BlogServerStore::visibleTo(request.userId, id); });
        const qint64 id = blog.addPost(request.userId, content, attachments, receivers, question);
        return DevResponse::json(QJsonObject{{QStringLiteral("blog_id"), id}});
    });

    add("GET", QStringLiteral("delete"), [](const DevRequest &request, BlogServerStore &blog) {
        const qint64 id = numberParam(request, QStringLiteral("blog_id"));
        BlogServerStore::Post *target = visiblePost(blog, request, id);
        if (!target)
            return DevResponse::error(404, QStringLiteral("微博不存在"), 404);
        // The post is known to be visible by now, so a colleague's post may be reported as such
        // with 400 instead of 404. The test must stand before the removal, after which target is
        // no longer to be used.
        if (target->authorId != request.userId)
            return badRequest(QStringLiteral("只能删除自己的微博"));
        blog.posts.removeIf([id](const BlogServerStore::Post &post) { return post.blogId == id; });
        // The post's notices go with it. If they stayed, the unread counts would include notices
        // whose post can no longer be opened.
        blog.notices.removeIf([id](const BlogServerStore::Notice &notice) { return notice.blogId == id; });
        return ok();
    });

    add("GET", QStringLiteral("inform"), [](const DevRequest &request, BlogServerStore &blog) {
        const qint64 id = numberParam(request, QStringLiteral("blog_id"));
        if (!visiblePost(blog, request, id))
            return DevResponse::error(404, QStringLiteral("微博不存在"), 404);
        // Each call adds a row, so a user who reports the same post twice is listed twice.
        blog.reports.append({id, request.userId});
        return ok();
    });

    add("GET", QStringLiteral("get"), [](const DevRequest &request, BlogServerStore &blog) {
        // A post of another tenant is also answered with an empty object, where the other handlers
        // that name a post send 404.
        const BlogServerStore::Post *target = visiblePost(blog, request, numberParam(request, QStringLiteral("blog_id")));
        // A deleted post answers without it.
        if (!target)
            return DevResponse::json(QJsonObject{});
        return DevResponse::json(QJsonObject{{QStringLiteral("micro_blog"), blog.postJson(*target, request.userId)}});
    });

    // Notices: counts, the three lists (a first page marks the user's notices of its kind read)
    // and whether anything is new.
    add("GET", QStringLiteral("notices/hasUnRead"), [](const DevRequest &request, BlogServerStore &blog) {
        // Counts without marking anything read, so it can be asked repeatedly. A notice that is
        // neither an "at" nor a comment is counted as a like.
        int at = 0, comment = 0, like = 0;
        for (const auto &notice : blog.notices) {
            if (notice.userId != request.userId || notice.read)
                continue;
            (notice.kind == Kind::At ? at : notice.kind == Kind::Comment ? comment : like) += 1;
        }
        return DevResponse::json(QJsonObject{{QStringLiteral("un_read_at_notice_count"), at},
                                             {QStringLiteral("un_read_comment_notice_count"), comment},
                                             {QStringLiteral("un_read_like_notice_count"), like}});
    });
    const QList<std::pair<QString, Kind>> noticeLists{{QStringLiteral("at"), Kind::At},
                                                      {QStringLiteral("comment"), Kind::Comment},
                                                      {QStringLiteral("like"), Kind::Like}};
    for (const auto &[name, kind] : noticeLists) {
        // One lambda serves all three kinds, and the loop registers it under two paths for each.
        // The kind is captured by value, as the loop variable does not outlive its turn.
        const auto list = [kind](const DevRequest &request, BlogServerStore &blog, bool further) {
            const qint64 after = further ? numberParam(request, QStringLiteral("last_item_id")) : 0;
            if (further && after <= 0)
                return badRequest();
            QList<BlogServerStore::Notice> mine;
            for (auto &notice : blog.notices) {
                if (notice.userId == request.userId && notice.kind == kind) {
                    // The copy is taken before the flag is set, so the rows of this answer still
                    // show which notices were new. Every notice of the kind is marked, not just
                    // the page sent: with 25 unread and a page of 10, all 25 are read afterwards.
                    // Later pages change nothing.
                    mine.append(notice);
                    if (!further)
                        notice.read = true;
                }
            }
            QJsonArray json;
            for (const auto &notice :
                 page(mine, after, pageCount(request), [](const BlogServerStore::Notice &n) { return n.noticeId; }))
                json.append(blog.noticeJson(notice));
            return DevResponse::json(blog.withInvalidRows(json, QStringLiteral("notice_id")));
        };
        add("GET", QStringLiteral("notices/%1/list/newest").arg(name),
            [list](const DevRequest &request, BlogServerStore &blog) { return list(request, blog, false); });
        add("GET", QStringLiteral("notices/%1/list").arg(name),
            [list](const DevRequest &request, BlogServerStore &blog) { return list(request, blog, true); });
    }
    add("GET", QStringLiteral("notices/hasUnReadBlogOrNotice"), [](const DevRequest &request, BlogServerStore &blog) {
        // Without latest_item_id the number is 0, so any colleague's post with a positive id
        // counts as new. With 40 sent, a post must have an id of 41 or more. The user's own posts
        // do not count, and neither does another tenant's. Notices ignore this number and go by
        // their read flag.
        const qint64 seen = request.param(QStringLiteral("latest_item_id")).toLongLong();
        bool unread = false;
        for (const auto &post : blog.posts)
            unread = unread || (post.blogId > seen && post.authorId != request.userId
                                && BlogServerStore::visibleTo(request.userId, post.authorId));
        for (const auto &notice : blog.notices)
            unread = unread || (notice.userId == request.userId && !notice.read);
        return DevResponse::json(QJsonObject{{QStringLiteral("has_unread_blog_or_notice"), unread}});
    });

    // Comments.
    const auto comments = [](const DevRequest &request, BlogServerStore &blog, bool further) {
        // The post is looked up before the cursor is judged, so a request wrong in both ways gets
        // 404. Being able to see the post is enough to see all its comments.
        BlogServerStore::Post *target = visiblePost(blog, request, numberParam(request, QStringLiteral("blog_id")));
        if (!target)
            return DevResponse::error(404, QStringLiteral("微博不存在"), 404);
        const qint64 after = further ? numberParam(request, QStringLiteral("last_item_id")) : 0;
        if (further && after <= 0)
            return badRequest();
        QJsonArray json;
        for (const auto &comment : page(target->comments, after, pageCount(request),
                                        [](const BlogServerStore::Comment &c) { return c.commentId; }))
            json.append(blog.commentJson(*target, comment));
        return DevResponse::json(json);
    };
    add("GET", QStringLiteral("comment/list/newest"),
        [comments](const DevRequest &request, BlogServerStore &blog) { return comments(request, blog, false); });
    add("GET", QStringLiteral("comment/list"),
        [comments](const DevRequest &request, BlogServerStore &blog) { return comments(request, blog, true); });
    add("POST", QStringLiteral("comment/add"), [](const DevRequest &request, BlogServerStore &blog) {
        const QString content = request.json.value(QStringLiteral("content")).toString();
        BlogServerStore::Post *target = visiblePost(blog, request, request.json.value(QStringLiteral("blog_id")).toInteger());
        if (!target)
            return DevResponse::error(404, QStringLiteral("微博不存在"), 404);
        // Unlike a post, a comment has no attachments to stand in for its text, so blank text is
        // always refused. The word check follows, and both come before anything is stored.
        if (content.trimmed().isEmpty())
            return badRequest(QStringLiteral("内容不能为空"));
        if (const QStringList words = blog.refusedIn(content); !words.isEmpty())
            return refused(words);
        QList<qint64> receivers = jsonIdList(request.json.value(QStringLiteral("receivers")));
        receivers.removeIf([&request](qint64 id) { return !BlogServerStore::visibleTo(request.userId, id); });
        // A plain comment sends no reply fields; they then read as 0 and are passed on like that.
        const qint64 id = blog.addComment(*target, request.userId, content, receivers,
                                          request.json.value(QStringLiteral("reply_comment_id")).toInteger(),
                                          request.json.value(QStringLiteral("reply_to_user_id")).toInteger());
        return DevResponse::json(QJsonObject{{QStringLiteral("comment_id"), id}});
    });
    // Shared by the two delete routes, which differ in whose right is tested. Answers 404 for an
    // unknown post or comment and 400 when the asking user lacks that right.
    const auto deleteComment = [](const DevRequest &request, BlogServerStore &blog, bool byBlogAuthor) {
        BlogServerStore::Post *target = visiblePost(blog, request, numberParam(request, QStringLiteral("blog_id")));
        if (!target)
            return DevResponse::error(404, QStringLiteral("微博不存在"), 404);
        const qint64 id = numberParam(request, QStringLiteral("comment_id"));
        for (qsizetype i = 0; i < target->comments.size(); ++i) {
            const auto &comment = target->comments.at(i);
            if (comment.commentId != id)
                continue;
            // Take a comment by user 2 under a post by user 1: deleteByBlogAuthor lets user 1
            // remove it and deleteByCommentUser lets user 2, but neither accepts the other.
            // Somebody who wrote both may use either path.
            const qint64 allowed = byBlogAuthor ? target->authorId : comment.authorId;
            if (allowed != request.userId)
                return badRequest(QStringLiteral("无权删除该评论"));
            // The reference to the comment is no longer valid after this, and the positions behind
            // it shift, so the handler returns at once instead of going on with the loop.
            target->comments.removeAt(i);
            return ok();
        }
        return DevResponse::error(404, QStringLiteral("评论不存在"), 404);
    };
    add("GET", QStringLiteral("comment/deleteByBlogAuthor"),
        [deleteComment](const DevRequest &request, BlogServerStore &blog) { return deleteComment(request, blog, true); });
    add("GET", QStringLiteral("comment/deleteByCommentUser"), [deleteComment](const DevRequest &request, BlogServerStore &blog) {
        return deleteComment(request, blog, false);
    });

    // Praises.
    const auto praises = [](const DevRequest &request, BlogServerStore &blog, bool further) {
        // Pages by the praise's own id and not by the user's, so last_item_id must be the likeId
        // of the last row received.
        BlogServerStore::Post *target = visiblePost(blog, request, numberParam(request, QStringLiteral("blog_id")));
        if (!target)
            return DevResponse::error(404, QStringLiteral("微博不存在"), 404);
        const qint64 after = further ? numberParam(request, QStringLiteral("last_item_id")) : 0;
        if (further && after <= 0)
            return badRequest();
        QJsonArray json;
        for (const auto &praise :
             page(target->praises, after, pageCount(request), [](const BlogServerStore::Praise &p) { return p.likeId; }))
            json.append(blog.praiseJson(praise));
        return DevResponse::json(json);
    };
    add("GET", QStringLiteral("like/list/newest"),
        [praises](const DevRequest &request, BlogServerStore &blog) { return praises(request, blog, false); });
    add("GET", QStringLiteral("like/list"),
        [praises](const DevRequest &request, BlogServerStore &blog) { return praises(request, blog, true); });
    add("POST", QStringLiteral("like/add"), [](const DevRequest &request, BlogServerStore &blog) {
        BlogServerStore::Post *target = visiblePost(blog, request, request.json.value(QStringLiteral("blog_id")).toInteger());
        if (!target)
            return DevResponse::error(404, QStringLiteral("微博不存在"), 404);
        // Keeps to one praise for each user and post; a second attempt is refused with 400 and not
        // quietly accepted. The home page's like count adds up these rows and depends on that.
        for (const auto &praise : target->praises) {
            if (praise.userId == request.userId)
                return badRequest(QStringLiteral("已经赞过了"));
        }
        blog.addPraise(*target, request.userId);
        return ok();
    });
    add("GET", QStringLiteral("like/delete"), [](const DevRequest &request, BlogServerStore &blog) {
        BlogServerStore::Post *target = visiblePost(blog, request, numberParam(request, QStringLiteral("blog_id")));
        if (!target)
            return DevResponse::error(404, QStringLiteral("微博不存在"), 404);
        // removeIf() returns how many rows went. None means the user had not praised the post,
        // which is answered with 400, so repeating the call after a success fails.
        const qsizetype removed = target->praises.removeIf(
            [&request](const BlogServerStore::Praise &praise) { return praise.userId == request.userId; });
        return removed ? ok() : badRequest(QStringLiteral("还没有赞过"));
    });

    // A user's blog home: the header data with the first posts, then further pages.
    add("GET", QStringLiteral("getBlogHomePageInfo"), [](const DevRequest &request, BlogServerStore &blog) {
        // An unknown user and one of another tenant are both answered with 404. The null test
        // matters further down, where the name and signature are read through the pointer.
        const qint64 userId = numberParam(request, QStringLiteral("user_id"));
        const BlogServerStore::Author *person = blog.author(userId);
        if (!person || !BlogServerStore::visibleTo(request.userId, userId))
            return DevResponse::error(404, QStringLiteral("用户不存在"), 404);
        QJsonArray posts;
        qint64 count = 0, likes = 0;
        // The loop runs through all posts although just the first 20 of this user are sent,
        // because both totals cover the whole of them: with 45 posts the answer says 45 and
        // carries 20. The client continues with listMoreBlogsByAuthor after the last id it got.
        for (const auto &post : blog.posts) {
            if (post.authorId != userId)
                continue;
            ++count;
            likes += post.praises.size();
            if (posts.size() < 20)
                posts.append(blog.postJson(post, request.userId));
        }
        // The level name comes from the server's profile when levelNameOf is set, as installBlog()
        // does, and otherwise from the author's own record.
        return DevResponse::json(QJsonObject{{QStringLiteral("user_id"), userId},
                                             {QStringLiteral("person_name"), person->name},
                                             {QStringLiteral("header_url"), blog.avatarAddress(userId)},
                                             {QStringLiteral("level_name"), blog.levelNameOf ? blog.levelNameOf(userId) : person->levelName},
                                             {QStringLiteral("personal_signature"), person->signature},
                                             {QStringLiteral("blog_count"), count},
                                             {QStringLiteral("like_count"), likes},
                                             {QStringLiteral("blogs"), blog.withInvalidRows(posts, QStringLiteral("blog_id"))}});
    });
    add("GET", QStringLiteral("listMoreBlogsByAuthor"), [](const DevRequest &request, BlogServerStore &blog) {
        const qint64 userId = numberParam(request, QStringLiteral("user_id"));
        // There is no first page here, since getBlogHomePageInfo already delivers it; a request
        // without a positive cursor is refused.
        const qint64 after = numberParam(request, QStringLiteral("last_item_id"));
        if (after <= 0)
            return badRequest();
        if (!BlogServerStore::visibleTo(request.userId, userId))
            return DevResponse::error(404, QStringLiteral("用户不存在"), 404);
        // The author's posts are gathered before paging, so the count applies to them alone.
        // Paging the full timeline first would give short or empty pages whenever others had
        // posted in between.
        QList<BlogServerStore::Post> own;
        for (const auto &post : blog.posts) {
            if (post.authorId == userId)
                own.append(post);
        }
        QJsonArray json;
        for (const auto &post :
             page(own, after, pageCount(request), [](const BlogServerStore::Post &p) { return p.blogId; }))
            json.append(blog.postJson(post, request.userId));
        return DevResponse::json(blog.withInvalidRows(json, QStringLiteral("blog_id")));
    });
}

} // namespace Endpoints
