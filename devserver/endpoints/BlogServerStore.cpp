/*
 * Keeps a small social feed in plain in-memory containers and turns its records into JSON. The
 * constructor fills it through the same addPost, addComment and addPraise that serve later
 * additions, so sample and new records share one set of id counters. Those three put the new
 * record at the front of its list and hand the people concerned to notify, which decides who gets
 * a notice. The JSON builders look names and avatars up at call time, so records hold user ids
 * rather than copies of names. Notices likewise refer to posts, comments and praises by id and are
 * resolved in noticeJson.
 */
#include "endpoints/BlogServerStore.h"
#include "world/SampleCalendar.h"

#include "world/SamplePeople.h"
#include "world/SamplePictures.h"

#include <QBuffer>
#include <QImage>

namespace {

const QString timeFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

QString timeText(const QDateTime &time)
{
    return SampleCalendar::text(time, timeFormat);
}

// Encodes the image in memory: the buffer writes straight into `bytes`, at JPEG quality 85.
QByteArray jpeg(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 85);
    return bytes;
}

} // namespace

BlogServerStore::BlogServerStore(const QString &pictureBase)
    : m_pictureBase(pictureBase)
{
    // Everyone of the world, as every service knows them; each sees their own tenant's circle.
    for (const SamplePerson &person : SamplePeople::all())
        authors.append({person.id, person.name, person.department, person.levelName(), person.signature});
    // Seeding builds attachment addresses from m_pictureBase, so the base has to be set before
    // this call.
    seed();
}

// A linear search. The pointer leads into `authors` and holds until that list is changed; callers
// must expect null for an unknown id.
const BlogServerStore::Author *BlogServerStore::author(qint64 userId) const
{
    for (const Author &candidate : authors) {
        if (candidate.userId == userId)
            return &candidate;
    }
    return nullptr;
}

// The pointer leads into `posts`, so a later addPost, which prepends to that list, can leave it
// dangling. Look the post up again by id after adding one.
BlogServerStore::Post *BlogServerStore::post(qint64 blogId)
{
    for (Post &candidate : posts) {
        if (candidate.blogId == blogId)
            return &candidate;
    }
    return nullptr;
}

QString BlogServerStore::pictureAddress(qint64 pictureId) const
{
    return m_pictureBase + QStringLiteral("microblog/image/%1.jpg").arg(pictureId);
}

// An unknown id gives nullopt. A sample is drawn once at 480 × 360 and its bytes stay in
// `pictures`, so later requests reuse them; this is why the method isn't const.
std::optional<BlogServerStore::Picture> BlogServerStore::pictureBytes(qint64 pictureId, bool thumbnail)
{
    auto found = pictures.find(pictureId);
    if (found == pictures.end())
        return std::nullopt;
    if (found->data.isEmpty() && found->sample >= 0)
        found->data = jpeg(SamplePictures::gradient(found->sample, QSize(480, 360)));
    // Works on a copy, so that shrinking it below leaves the full-size picture in the store.
    Picture picture = *found;
    if (thumbnail) {
        const QImage image = QImage::fromData(picture.data);
        // Bytes that Qt can't decode as an image are returned as they are, under their own content
        // type, even when a thumbnail was asked for.
        if (!image.isNull()) {
            // Scales until the shorter side is 154, then cuts a square from the top left corner. A
            // 480 × 360 sample becomes 205 × 154, and the 51 columns at the right are dropped.
            picture.data = jpeg(image.scaled(154, 154, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation)
                                    .copy(0, 0, 154, 154));
            // The thumbnail has been encoded anew as JPEG, whatever format was stored.
            picture.contentType = "image/jpeg";
        }
    }
    return picture;
}

// Matches substrings without regard to case. A word that occurs several times in the text is
// listed once.
QStringList BlogServerStore::refusedIn(const QString &text) const
{
    QStringList found;
    for (const QString &word : refusedWords) {
        if (text.contains(word, Qt::CaseInsensitive))
            found.append(word);
    }
    return found;
}

// `photoOf` is asked on each call, so it can be set after construction and still applies to the
// sample people.
QString BlogServerStore::avatarAddress(qint64 userId) const
{
    return photoOf ? photoOf(userId) : SamplePeople::photoAddress(userId);
}

// The viewer affects nothing but `is_like`. Ids without an author entry keep their place, with an
// empty name.
QJsonObject BlogServerStore::postJson(const Post &post, qint64 viewer) const
{
    const Author *writer = author(post.authorId);
    QJsonArray receivers;
    for (qint64 id : post.receivers) {
        const Author *mentioned = author(id);
        receivers.append(QJsonObject{{QStringLiteral("userId"), id},
                                     {QStringLiteral("userName"), mentioned ? mentioned->name : QString()}});
    }
    bool liked = false;
    for (const Praise &praise : post.praises)
        liked = liked || praise.userId == viewer;
    QJsonObject json{
        {QStringLiteral("blog_id"), post.blogId},
        {QStringLiteral("content"), post.content},
        {QStringLiteral("comment_count"), post.comments.size()},
        {QStringLiteral("like_count"), post.praises.size()},
        {QStringLiteral("author_id"), post.authorId},
        {QStringLiteral("author_name"), writer ? writer->name : QString()},
        {QStringLiteral("author_department"), writer ? writer->department : QString()},
        {QStringLiteral("author_header_url"), avatarAddress(post.authorId)},
        {QStringLiteral("attachments"), QJsonArray::fromStringList(post.attachments)},
        {QStringLiteral("post_time"), timeText(post.time)},
        {QStringLiteral("is_like"), liked ? 1 : 0},
        {QStringLiteral("receivers"), receivers},
    };
    // Posts without a question lack these four keys altogether, rather than carrying zeros or
    // empty text.
    if (post.questionId) {
        json.insert(QStringLiteral("question_id"), *post.questionId);
        json.insert(QStringLiteral("question_content"), post.questionContent);
        json.insert(QStringLiteral("question_answer_count"), post.questionAnswerCount);
        json.insert(QStringLiteral("question_has_image"), post.questionHasImage ? 1 : 0);
    }
    return json;
}

// Replies are resolved among the comments of `post`, so it must be the post the comment belongs
// to.
QJsonObject BlogServerStore::commentJson(const Post &post, const Comment &comment) const
{
    const auto find = [&post](qint64 id) -> const Comment * {
        for (const Comment &candidate : post.comments) {
            if (candidate.commentId == id)
                return &candidate;
        }
        return nullptr;
    };
    const auto nameOf = [this](qint64 id) {
        const Author *person = author(id);
        return person ? person->name : QString();
    };
    const Author *writer = author(comment.authorId);
    QJsonArray receivers;
    for (qint64 id : comment.receivers)
        receivers.append(QJsonObject{{QStringLiteral("userId"), id}, {QStringLiteral("userName"), nameOf(id)}});
    QJsonObject json{
        {QStringLiteral("comment_id"), comment.commentId},
        {QStringLiteral("blog_id"), comment.blogId},
        {QStringLiteral("content"), comment.content},
        {QStringLiteral("receivers"), receivers},
        {QStringLiteral("comment_author_id"), comment.authorId},
        {QStringLiteral("comment_author_name"), writer ? writer->name : QString()},
        {QStringLiteral("comment_author_department"), writer ? writer->department : QString()},
        {QStringLiteral("comment_author_header_url"),
         avatarAddress(comment.authorId)},
        {QStringLiteral("comment_time"), timeText(comment.time)},
    };
    // A replyCommentId of 0 means the comment answers the post itself. Otherwise the id is sent
    // even if the answered comment can't be found; the keys describing that comment then stay out.
    if (comment.replyCommentId) {
        json.insert(QStringLiteral("reply_comment_id"), comment.replyCommentId);
        if (const Comment *answered = find(comment.replyCommentId)) {
            const Author *answeredAuthor = author(answered->authorId);
            json.insert(QStringLiteral("reply_comment_author_id"), answered->authorId);
            json.insert(QStringLiteral("reply_comment_author_name"), nameOf(answered->authorId));
            json.insert(QStringLiteral("reply_comment_author_department"),
                        answeredAuthor ? answeredAuthor->department : QString());
            json.insert(QStringLiteral("reply_comment_content"), answered->content);
            // Goes one step further up and no more. If comment 7 answers 6 and 6 answers 5, the
            // JSON of 7 carries the content and author of 6, and just the author of 5.
            if (answered->replyCommentId) {
                if (const Comment *further = find(answered->replyCommentId)) {
                    json.insert(QStringLiteral("reply_comment_reply_author_id"), further->authorId);
                    json.insert(QStringLiteral("reply_comment_reply_author_name"), nameOf(further->authorId));
                }
            }
        }
    }
    return json;
}

// The name and department come from `authors` first, then from the sample world, then from a
// made-up colleague: user 1205 would be named 同事5, since 1205 % 100 is 5.
QJsonObject BlogServerStore::praiseJson(const Praise &praise) const
{
    const Author *liker = author(praise.userId);
    // Praisers beyond the circle's members: people of the world keep their name, others are
    // colleagues of operations.
    const SamplePerson *person = SamplePeople::byId(praise.userId);
    return QJsonObject{
        {QStringLiteral("like_id"), praise.likeId},
        {QStringLiteral("blog_id"), praise.blogId},
        {QStringLiteral("like_user_id"), praise.userId},
        {QStringLiteral("like_user_name"), liker ? liker->name
                                           : person ? person->name
                                                    : QStringLiteral("同事%1").arg(praise.userId % 100)},
        {QStringLiteral("like_user_department"), liker ? liker->department
                                                 : person ? person->department
                                                          : QStringLiteral("运营部")},
        {QStringLiteral("like_user_header_url"),
         avatarAddress(praise.userId)},
        {QStringLiteral("like_time"), timeText(praise.time)},
    };
}

// The post is rendered for the notice's receiver, so `is_like` is theirs. The kind isn't written
// out; a comment or praise shows by its own key. If the post isn't found, just the id and time
// remain.
QJsonObject BlogServerStore::noticeJson(const Notice &notice) const
{
    QJsonObject json{{QStringLiteral("notice_id"), notice.noticeId},
                     {QStringLiteral("notice_time"), timeText(notice.time)}};
    // post() has no const overload. The cast is for the lookup alone, and the post is only read
    // through it.
    auto *self = const_cast<BlogServerStore *>(this);
    if (Post *target = self->post(notice.blogId)) {
        json.insert(QStringLiteral("micro_blog"), postJson(*target, notice.userId));
        for (const Comment &comment : target->comments) {
            // An id of 0 means the notice concerns no comment, as with a mention in the post's own
            // text.
            if (notice.commentId && comment.commentId == notice.commentId)
                json.insert(QStringLiteral("micro_blog_comment"), commentJson(*target, comment));
        }
        for (const Praise &praise : target->praises) {
            if (notice.likeId && praise.likeId == notice.likeId)
                json.insert(QStringLiteral("micro_blog_like"), praiseJson(praise));
        }
    }
    return json;
}

// `rows` is a copy, so the caller's array stays intact. The rows are expected to be JSON objects.
QJsonArray BlogServerStore::withInvalidRows(QJsonArray rows, const QString &idKey) const
{
    if (!invalidRows)
        return rows;
    // Each position is checked by itself: with two or three rows only the second is spoiled, with
    // four or more the fourth as well. toObject() gives a copy, hence the replace.
    if (rows.size() > 1) {
        QJsonObject row = rows.at(1).toObject();
        row.insert(idKey, 0);
        rows.replace(1, row);
    }
    if (rows.size() > 3) {
        QJsonObject row = rows.at(3).toObject();
        row.remove(idKey);
        rows.replace(3, row);
    }
    return rows;
}

// Within the store notify alone asks this; the JSON builders render whatever post they are handed.
bool BlogServerStore::visibleTo(qint64 viewer, qint64 authorId)
{
    return SamplePeople::sameTenant(viewer, authorId);
}

// The post goes to the front whatever its date, so posts with explicit dates must be added oldest
// first to keep the list newest first. Each receiver is passed to notify, which drops the author
// if they mention themselves.
qint64 BlogServerStore::addPost(qint64 authorId, const QString &content, const QStringList &attachments,
                                const QList<qint64> &receivers, std::optional<qint64> questionId, const QDateTime &when)
{
    Post created;
    created.blogId = nextBlogId++;
    created.authorId = authorId;
    created.content = content;
    created.attachments = attachments;
    created.receivers = receivers;
    created.questionId = questionId;
    // Any question id gets this same text and count; seedCircle overwrites both for its own posts.
    if (questionId) {
        created.questionContent = QStringLiteral("新员工入职培训有哪些必修课程？");
        created.questionAnswerCount = 3;
    }
    // Resolved once here, so that the post and its notices carry the same time.
    created.time = when.isValid() ? when : SampleCalendar::now();
    posts.prepend(created);
    for (qint64 id : receivers)
        notify(id, NoticeKind::At, created.blogId, 0, 0, authorId, created.time);
    return created.blogId;
}

// `target` must be the stored post, not a copy, or the comment is lost with it. The post's author,
// the person answered and those mentioned are told, in that order, and someone both answered and
// mentioned gets two notices of different kinds.
qint64 BlogServerStore::addComment(Post &target, qint64 authorId, const QString &content,
                                   const QList<qint64> &receivers, qint64 replyCommentId, qint64 replyToUserId,
                                   const QDateTime &when)
{
    Comment comment;
    comment.commentId = nextCommentId++;
    comment.blogId = target.blogId;
    comment.authorId = authorId;
    comment.content = content;
    comment.receivers = receivers;
    comment.replyCommentId = replyCommentId;
    comment.time = when.isValid() ? when : SampleCalendar::now();
    target.comments.prepend(comment);
    notify(target.authorId, NoticeKind::Comment, target.blogId, comment.commentId, 0, authorId, comment.time);
    // Zero means nobody was answered. The post's author has been told just above, so answering
    // them adds no second Comment notice.
    if (replyToUserId && replyToUserId != target.authorId)
        notify(replyToUserId, NoticeKind::Comment, target.blogId, comment.commentId, 0, authorId, comment.time);
    for (qint64 id : receivers)
        notify(id, NoticeKind::At, target.blogId, comment.commentId, 0, authorId, comment.time);
    return comment.commentId;
}

// Doesn't look for an earlier praise by the same user: a second one gets its own id and counts in
// `like_count`.
qint64 BlogServerStore::addPraise(Post &target, qint64 userId, const QDateTime &when)
{
    Praise praise;
    praise.likeId = nextLikeId++;
    praise.blogId = target.blogId;
    praise.userId = userId;
    praise.time = when.isValid() ? when : SampleCalendar::now();
    target.praises.prepend(praise);
    notify(target.authorId, NoticeKind::Like, target.blogId, 0, praise.likeId, userId, praise.time);
    return praise.likeId;
}

void BlogServerStore::notify(qint64 userId, NoticeKind kind, qint64 blogId, qint64 commentId, qint64 likeId,
                             qint64 actor, const QDateTime &when)
{
    // Nobody is told of their own doing, nor of a colleague of another company.
    if (userId == actor || userId <= 0 || !visibleTo(userId, actor))
        return;
    // Reached only for a real receiver, so a dropped notice uses up no id.
    Notice notice;
    notice.noticeId = nextNoticeId++;
    notice.userId = userId;
    notice.kind = kind;
    notice.blogId = blogId;
    notice.commentId = commentId;
    notice.likeId = likeId;
    notice.time = when.isValid() ? when : SampleCalendar::now();
    notices.prepend(notice);
}

// `sample` stays -1, so pictureBytes never draws over an upload, even an empty one. Samples take
// ids 1 to 9, so the first upload gets 10.
qint64 BlogServerStore::storePicture(const QString &fileName, const QByteArray &contentType, const QByteArray &data)
{
    const qint64 id = nextPictureId++;
    pictures.insert(id, Picture{fileName, contentType, data});
    return id;
}

// The order of the steps fixes the ids: the first circle's posts get 1 to 45, the second's 46 to
// 57.
void BlogServerStore::seed()
{
    QList<qint64> photos;
    for (int i = 0; i < 9; ++i) {
        const qint64 id = nextPictureId++;
        // Empty data with a sample number of 0 or more is what makes pictureBytes draw the picture
        // later.
        pictures.insert(id, Picture{QStringLiteral("%1.jpg").arg(i), "image/jpeg", {}, i});
        photos.append(id);
    }
    // The first tenant's circle: its users, 张伟, 赵敏 and 陈静 of the market, who wrote most
    // of the older posts; colleagues of the address book praise the newest.
    QList<qint64> crowd;
    // The first 22 matches are enough: the newest post has 22 turns for praising, and the members
    // take the first five.
    for (const SamplePerson *colleague : SamplePeople::ofTenant(SamplePeople::tenantOf(SamplePeople::kLi))) {
        if (colleague->madeUp && colleague->place >= 40 && crowd.size() < 22)
            crowd.append(colleague->id);
    }
    seedCircle({SamplePeople::kLi, SamplePeople::kHan, 30003, SamplePeople::kZhang, SamplePeople::kZhaoMin}, 30003, crowd, 45, 0,
               photos);
    // The second tenant's: its two users and colleagues of the training centre.
    QList<qint64> members{SamplePeople::kWang, SamplePeople::kZhaoQiang};
    QList<qint64> others;
    for (const SamplePerson *colleague : SamplePeople::colleaguesOf(SamplePeople::kWang)) {
        // The first two colleagues bring the members to four; the rest become the crowd.
        if (colleague->id != SamplePeople::kZhaoQiang)
            (members.size() < 4 ? members : others).append(colleague->id);
    }
    seedCircle(members, SamplePeople::kWang, others, 12, 20 * 60, photos);
}

// Everything follows from the post's number `i`, so each start yields the same mix. `members` and
// `photos` must not be empty, as their sizes are used as divisors. Counting up adds the oldest
// post first, as addPost needs.
void BlogServerStore::seedCircle(const QList<qint64> &members, qint64 trainer, const QList<qint64> &crowd, int count,
                                 qint64 newestAgo, const QList<qint64> &photos)
{
    static const QStringList sentences{
        QStringLiteral("今天的团队分享会很精彩，学到了很多沟通技巧。"),
        QStringLiteral("新产品培训资料已上传，大家记得按时学习。"),
        QStringLiteral("周末的户外拓展活动报名开始啦，欢迎参加！"),
        QStringLiteral("分享一个提高工作效率的小方法：每天早上列出三件最重要的事。"),
        QStringLiteral("本月的学习积分排行榜出来了，恭喜各位同事。"),
        QStringLiteral("客户拜访回来，总结了几点经验，和大家交流一下。"),
        QStringLiteral("新的考勤制度下周一开始执行，请大家留意邮件通知。"),
    };
    const auto nameOf = [](qint64 id) { return SamplePeople::nameOf(id); };
    const QDateTime newest = SampleCalendar::ago(newestAgo);
    for (int i = 1; i <= count; ++i) {
        // The trainer writes three of every five older posts; the last six go round the members.
        // With 45 posts that is 24 for the trainer, and posts 40 to 45 bring every one of five
        // members a turn.
        const bool byTrainer = i < count - 5 && i % 5 >= 1 && i % 5 <= 3;
        const qint64 writer = byTrainer ? trainer : members.at(i % members.size());
        QString content = sentences.at(i % sentences.size());
        QList<qint64> receivers;
        // Names the two members after position `i`. The trainer can come up in their own post:
        // post 6 of the first circle is the trainer's and names index 7 % 5 = 2, the trainer
        // again, whom notify then skips.
        if (i % 3 == 0) {
            const qint64 first = members.at((i + 1) % members.size());
            const qint64 second = members.at((i + 2) % members.size());
            content += QStringLiteral(" @%1 @%2 一起来看看吧").arg(nameOf(first), nameOf(second));
            receivers = {first, second};
        }
        // Every eleventh post gets all the sentences on a new line, as a sample of long text.
        if (i % 11 == 0)
            content += QStringLiteral("\n") + sentences.join(QString());
        QStringList attachments;
        // Gives 0 to 9 pictures, starting further along each time. Post 12 gets two, at indexes 12
        // % 9 = 3 and 4. With nine photos none repeats within a post.
        for (int p = 0; p < i % 10; ++p)
            attachments.append(pictureAddress(photos.at((i + p) % photos.size())));
        std::optional<qint64> question;
        if (i % 7 == 0)
            question = 500 + i;
        // The last post lies 37 minutes before `newest`, the first of 45 lies 45 × 37 = 1665
        // minutes before. The gap leaves room for what follows: the last post's 25th comment comes
        // 25 minutes after it and its praises end within 33, so none is dated past `newest`.
        const QDateTime posted = newest.addSecs(-qint64(count - i + 1) * 37 * 60);
        const qint64 blogId = addPost(writer, content, attachments, receivers, question, posted);
        // Stays valid for the rest of this round, because adding comments and praises doesn't
        // change the `posts` list itself.
        Post *created = post(blogId);
        if (question) {
            created->questionContent = QStringLiteral("如何在三个月内快速熟悉公司的业务流程？");
            created->questionAnswerCount = i % 5;
            created->questionHasImage = i % 2;
        }
        // Comments, a reply and a reply to the reply on some posts.
        const int commentCount = i == count ? 25 : i % 4;
        for (int c = 0; c < commentCount; ++c) {
            const qint64 commenter = members.at((i + c + 1) % members.size());
            qint64 replyTo = 0;
            qint64 replyUser = 0;
            // Comments come in threads of three: c = 0 answers the post, 1 answers 0, 2 answers 1,
            // and 3 starts anew. New comments are prepended, so first() is the one just added.
            if (c > 0 && c % 3 != 0) {
                replyTo = created->comments.first().commentId;
                replyUser = created->comments.first().authorId;
            }
            // The second comment of a post mentions a colleague, so every user has mentions
            // in comments as well as in posts.
            QString said = QStringLiteral("说得好，第%1条评论。").arg(c + 1);
            QList<qint64> mentioned;
            if (c == 1) {
                // The commenter here is at position i + 2, so naming i + 3 picks somebody else.
                const qint64 named = members.at((i + 3) % members.size());
                said += QStringLiteral("@%1 你怎么看？").arg(nameOf(named));
                mentioned = {named};
            }
            addComment(*created, commenter, said, mentioned, replyTo, replyUser, posted.addSecs(60 * (c + 1)));
        }
        // Praises: many on the newest post, a few elsewhere.
        const int praiseCount = i == count ? 22 : i % 3;
        for (int l = 0; l < praiseCount; ++l) {
            // Members come first, then the crowd from index 0. On post 45 the fifth turn comes
            // round to members[0], the writer, and is skipped, which leaves at most 21 praises.
            const qint64 liker = l < members.size() ? members.at((i + l + 1) % members.size()) : crowd.value(l - members.size());
            // value() gives 0 past the end of a short crowd, so missing people are passed over.
            if (liker == writer || liker == 0)
                continue;
            addPraise(*created, liker, posted.addSecs(90 * (l + 1)));
        }
    }
}
