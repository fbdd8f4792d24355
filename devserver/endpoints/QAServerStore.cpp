/*
 * Keeps the questions, answers, comments, follows, messages and pictures of a question board in
 * memory and turns them into JSON objects. The constructor fills the lists with samples; after
 * that, lookups such as question() hand out pointers into the lists, and edits go through those
 * pointers. Rows refer to one another by id, so the JSON builders gather names, counts and the
 * best answer by scanning the lists at each call. The sample methods share the running id
 * counters, which is why addSamples sets them before it calls the others.
 */
#include "endpoints/QAServerStore.h"

#include "world/SampleCalendar.h"
#include "world/SamplePeople.h"

#include <algorithm>

namespace {

const QString kQADateFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

// The create_time fields built below go through here and so share one format; messageJson alone
// can put a ready text in its place.
QJsonValue qaDateJson(const QDateTime &date)
{
    return SampleCalendar::text(date, kQADateFormat);
}

} // namespace

// The member is set before the body runs, which matters because addSamples puts base in front of
// picture paths. The two are joined without a separator, so base has to end in a slash.
QAServerStore::QAServerStore(const QString &base)
    : base(base)
{
    addSamples();
}

// Looks among the sample people first, then asks colleagueOf if one is set, and otherwise returns
// the bare id with an empty name and org. Callers get a Person in each case and need no null
// check.
QAServerStore::Person QAServerStore::person(qint64 id) const
{
    if (const SamplePerson *known = SamplePeople::byId(id))
        return Person{id, known->name, known->department};
    if (colleagueOf) {
        if (std::optional<Person> colleague = colleagueOf(id))
            return *colleague;
    }
    return Person{id, QString(), QString()};
}

// The lists hold the questions of both tenants side by side and allQuestions doesn't filter them,
// so whoever shows them to a viewer has to apply this test.
bool QAServerStore::visibleTo(qint64 viewer, qint64 personId)
{
    return SamplePeople::sameTenant(viewer, personId);
}

qint64 QAServerStore::unreadMessagesOf(qint64 accountId) const
{
    return std::count_if(messages.cbegin(), messages.cend(),
                         [accountId](const Message &message) { return message.accountId == accountId && message.unread; });
}

// Once set, photoOf replaces the sample address for everybody, sample people included; an empty
// result from it is passed on as it is.
QString QAServerStore::photoAddress(qint64 id) const
{
    return photoOf ? photoOf(id) : SamplePeople::photoAddress(id);
}

// True once the account has asked, followed or been invited to a question, written or liked an
// answer, or commented. Follows are read from the questions' own follower sets here, not from the
// follows list.
bool QAServerStore::takesPart(qint64 accountId) const
{
    for (const Question *item : allQuestions()) {
        if (item->authorId == accountId || item->followers.contains(accountId))
            return true;
        for (const Invitee &invitee : item->invitees) {
            if (invitee.accountId == accountId)
                return true;
        }
    }
    for (const Answer &answer : answers) {
        if (answer.authorId == accountId || answer.likers.contains(accountId))
            return true;
    }
    for (const Comment &comment : comments) {
        if (comment.authorId == accountId)
            return true;
    }
    return false;
}

// The likes are those received on the account's own answers, not those it gave. The number of
// answers goes out under two keys. my_focus_count comes from the follows list and not from the
// follower sets, so both have to be kept in step.
QJsonObject QAServerStore::homePageCounts(qint64 accountId) const
{
    qint64 written = 0;
    qint64 liked = 0;
    for (const Answer &answer : answers) {
        if (answer.authorId == accountId) {
            ++written;
            liked += answer.likes();
        }
    }
    qint64 asked = 0;
    for (const Question *item : allQuestions()) {
        if (item->authorId == accountId)
            ++asked;
    }
    qint64 followed = 0;
    for (const Follow &follow : follows) {
        if (follow.accountId == accountId)
            ++followed;
    }
    return QJsonObject{{QStringLiteral("answer_count"), written},
                       {QStringLiteral("liked_count"), liked},
                       {QStringLiteral("my_question_count"), asked},
                       {QStringLiteral("my_answer_count"), written},
                       {QStringLiteral("my_focus_count"), followed}};
}

// Searches the board first, then the archive, and gives null for an unknown id. The pointer leads
// into the list itself: changes made through it stick, but adding or removing questions can leave
// it dangling, so fetch it again after that.
QAServerStore::Question *QAServerStore::question(qint64 id)
{
    for (QList<Question> *list : {&questions, &archive}) {
        for (Question &item : *list) {
            if (item.id == id)
                return &item;
        }
    }
    return nullptr;
}

// Board questions come before archived ones. The pointers spare copying whole questions and hold
// only until either list changes.
QList<const QAServerStore::Question *> QAServerStore::allQuestions() const
{
    QList<const Question *> all;
    for (const QList<Question> *list : {&questions, &archive}) {
        for (const Question &item : *list)
            all.append(&item);
    }
    return all;
}

// The id may sit in either list, so both are searched. Answers go with their question, while
// messages keep the old ids; messageJson then finds no match and sends empty texts for the
// question and the answer.
void QAServerStore::removeQuestion(qint64 id)
{
    const auto same = [id](const Question &q) { return q.id == id; };
    questions.removeIf(same);
    archive.removeIf(same);
    answers.removeIf([id](const Answer &a) { return a.questionId == id; });
}

// The pointer holds until answers grows or shrinks, which removeQuestion can also cause.
QAServerStore::Answer *QAServerStore::answer(qint64 id)
{
    for (Answer &item : answers) {
        if (item.id == id)
            return &item;
    }
    return nullptr;
}

// Returns copies in list order, so the result stays valid when answers changes later. questionJson
// uses it just for the size.
QList<QAServerStore::Answer> QAServerStore::answersOf(qint64 questionId) const
{
    QList<Answer> found;
    for (const Answer &item : answers) {
        if (item.questionId == questionId)
            found.append(item);
    }
    return found;
}

// Reports words as spelled in refusedWords, in that order and once per entry, however often the
// text has them. Case is ignored and words are found inside longer ones: the entry abc is found in
// xABCy.
QStringList QAServerStore::refusedIn(const QString &text) const
{
    QStringList found;
    for (const QString &word : refusedWords) {
        if (text.contains(word, Qt::CaseInsensitive))
            found.append(word);
    }
    return found;
}

// The address ends in .png whatever content type was stored. Picture 7 becomes base followed by
// question/image/7.png.
QString QAServerStore::pictureAddress(qint64 id) const
{
    return base + QStringLiteral("question/image/%1.png").arg(id);
}

// The returned id is the key into pictures and the one to give to pictureAddress. The content type
// is kept beside the bytes because the address doesn't tell it.
qint64 QAServerStore::storePicture(const QByteArray &contentType, const QByteArray &data)
{
    const qint64 id = nextPictureId++;
    pictures.insert(id, Picture{contentType, data});
    return id;
}

// A follow is recorded twice: in the question's follower set, which gives follow_cnt and
// follow_flag, and as a row in follows, which gives my_focus_count. An unknown question or a
// repeated follow changes nothing, so neither count rises twice.
void QAServerStore::follow(qint64 accountId, qint64 questionId)
{
    Question *item = question(questionId);
    if (!item || item->followers.contains(accountId))
        return;
    item->followers.insert(accountId);
    follows.append(Follow{nextFollowId++, accountId, questionId});
}

// The row in follows is dropped even if the question no longer exists. Unfollowing what was not
// followed has no effect.
void QAServerStore::unfollow(qint64 accountId, qint64 questionId)
{
    if (Question *item = question(questionId))
        item->followers.remove(accountId);
    follows.removeIf([accountId, questionId](const Follow &f) { return f.accountId == accountId && f.questionId == questionId; });
}

const QAServerStore::Message *QAServerStore::message(qint64 id) const
{
    for (const Message &item : messages) {
        if (item.id == id)
            return &item;
    }
    return nullptr;
}

// The most likes win and a tie goes to the lower id, so list order doesn't matter: with 3 likes
// each, 5002 beats 5004. The result is a copy, and empty when the question has no answers.
std::optional<QAServerStore::Answer> QAServerStore::bestAnswer(qint64 questionId) const
{
    std::optional<Answer> best;
    for (const Answer &item : answers) {
        if (item.questionId != questionId)
            continue;
        if (!best || item.likes() > best->likes() || (item.likes() == best->likes() && item.id < best->id))
            best = item;
    }
    return best;
}

// The viewer affects only follow_flag here and like_flag in the nested best answer; the other
// fields are the same for everyone. Ids of appends go out as strings, the question's own id as a
// number.
QJsonObject QAServerStore::questionJson(const Question &item, qint64 viewer) const
{
    const Person author = person(item.authorId);
    QJsonArray appends;
    for (const Append &append : item.appends)
        appends.append(QJsonObject{{QStringLiteral("id"), QString::number(append.id)},
                                   {QStringLiteral("content"), append.content},
                                   {QStringLiteral("create_time"), qaDateJson(append.created)}});
    QJsonArray invitees;
    for (const Invitee &invitee : item.invitees)
        invitees.append(inviteeJson(invitee));
    QJsonObject json{
        {QStringLiteral("id"), item.id},
        {QStringLiteral("content"), item.content},
        {QStringLiteral("author_id"), item.authorId},
        {QStringLiteral("author_name"), author.name},
        {QStringLiteral("author_org"), author.org},
        {QStringLiteral("author_header_url"), photoAddress(item.authorId)},
        {QStringLiteral("view_cnt"), item.views},
        {QStringLiteral("answer_cnt"), answersOf(item.id).size()},
        {QStringLiteral("follow_cnt"), item.followers.size()},
        {QStringLiteral("hot_cnt"), item.hot},
        {QStringLiteral("create_time"), qaDateJson(item.created)},
        {QStringLiteral("follow_flag"), item.followers.contains(viewer)},
        {QStringLiteral("attachments"), item.attachments},
        {QStringLiteral("question_appends"), appends},
        {QStringLiteral("question_invitee_cnt"), item.invitees.size()},
        {QStringLiteral("question_invitees"), invitees},
        {QStringLiteral("receivers"), item.receivers},
    };
    // Without answers the key is left out, not sent as null.
    if (const auto best = bestAnswer(item.id))
        json.insert(QStringLiteral("best_answer"), answerJson(*best, viewer));
    return json;
}

// like_flag is the number 1 or 0, whereas follow_flag in questionJson is a boolean, so a reader of
// both has to accept both forms. The comment count comes from a scan of the comments, so there is
// no stored total to keep up to date.
QJsonObject QAServerStore::answerJson(const Answer &item, qint64 viewer) const
{
    const Person author = person(item.authorId);
    qint64 commentCount = 0;
    for (const Comment &comment : comments)
        commentCount += comment.answerId == item.id ? 1 : 0;
    return QJsonObject{
        {QStringLiteral("answer_id"), item.id},
        {QStringLiteral("question_id"), item.questionId},
        {QStringLiteral("answer_content"), item.content},
        {QStringLiteral("answer_author_id"), item.authorId},
        {QStringLiteral("answer_author_name"), author.name},
        {QStringLiteral("answer_author_org"), author.org},
        {QStringLiteral("answer_author_head_url"), photoAddress(item.authorId)},
        {QStringLiteral("create_time"), qaDateJson(item.created)},
        {QStringLiteral("like_cnt"), item.likes()},
        {QStringLiteral("like_flag"), item.likers.contains(viewer) ? 1 : 0},
        {QStringLiteral("comment_cnt"), commentCount},
        {QStringLiteral("attachments"), item.attachments},
    };
}

QJsonObject QAServerStore::commentJson(const Comment &item) const
{
    const Person author = person(item.authorId);
    QJsonObject json{
        {QStringLiteral("comment_id"), item.id},
        {QStringLiteral("answer_id"), item.answerId},
        {QStringLiteral("content"), item.content},
        {QStringLiteral("comment_author_id"), item.authorId},
        {QStringLiteral("comment_author_name"), author.name},
        {QStringLiteral("comment_author_head_url"), photoAddress(item.authorId)},
        {QStringLiteral("create_time"), qaDateJson(item.created)},
    };
    // The two reply fields are tested separately. For a plain comment their keys are absent rather
    // than null.
    if (item.replyUserId) {
        const Person replied = person(*item.replyUserId);
        json.insert(QStringLiteral("reply_user_id"), *item.replyUserId);
        json.insert(QStringLiteral("reply_user_name"), replied.name);
        json.insert(QStringLiteral("reply_user_head_url"), photoAddress(*item.replyUserId));
    }
    if (item.replyCommentId)
        json.insert(QStringLiteral("reply_comment_id"), *item.replyCommentId);
    return json;
}

// Two ids go out: id names the invitation, invitee_id the account invited.
QJsonObject QAServerStore::inviteeJson(const Invitee &invitee) const
{
    const Person colleague = person(invitee.accountId);
    return QJsonObject{{QStringLiteral("id"), invitee.id},
                       {QStringLiteral("invitee_id"), invitee.accountId},
                       {QStringLiteral("invitee_name"), colleague.name},
                       {QStringLiteral("department_name"), colleague.org},
                       {QStringLiteral("header_url"), photoAddress(invitee.accountId)}};
}

// Builds the board in a fixed order: questions, then their answers with comments, then the extra
// samples that build on both. Authors, counts and pictures follow from the loop index through
// remainders, so they come out the same at each start; moving a text or an author in its list
// shifts what the others get.
void QAServerStore::addSamples()
{
    const QStringList texts{
        QStringLiteral("#新人入职# 第一周应该先学习哪些课程？有没有推荐的学习路线"),
        QStringLiteral("离线下载的课程在哪里可以找到？换了手机以后还在吗"),
        QStringLiteral("#考试# 补考的机会有几次？成绩以哪一次为准"),
        QStringLiteral("#产品知识# 新款理财产品和上一期相比有哪些变化？客户最常问的是什么"),
        QStringLiteral("学习积分可以兑换什么？金币商城多久更新一次"),
        QStringLiteral("#销售技巧# 第一次拜访客户时，怎样在三分钟内说清楚我们的优势"),
        QStringLiteral("视频课程播放到一半卡住了，清除缓存有用吗"),
        QStringLiteral("#新人入职# 导师制度是怎么安排的？可以自己选导师吗"),
        QStringLiteral("#考试##产品知识# 产品知识考试的题库会定期更新吗"),
        QStringLiteral("培训班报名截止以后还能补报吗？需要找谁审批"),
        QStringLiteral("#销售技巧# 客户说再考虑一下，下一步应该怎么跟进比较好"),
        QStringLiteral("年度学习时长的要求是多少小时？直播课程算不算"),
        QStringLiteral("#职业发展# 从柜员转到理财经理需要哪些认证"),
        QStringLiteral("课件里的PDF能不能下载到电脑上看"),
        QStringLiteral("#团队管理# 新任主管如何给团队做第一次周会"),
        QStringLiteral("同事圈发的内容别人都能看到吗？可以只给部门看吗"),
        QStringLiteral("#产品知识# 保险产品的犹豫期是多少天，退保怎么算"),
        QStringLiteral("#职业发展# 内部竞聘一般在什么时候公布"),
        QStringLiteral("问答里的图片最多能传几张？为什么有时候上传失败"),
        QStringLiteral("#新人入职# 工牌和系统账号一般几天能开通"),
        QStringLiteral("#销售技巧##团队管理# 团队业绩排名靠后时如何鼓舞士气"),
        QStringLiteral("学习报告里的排名是按什么计算的"),
        QStringLiteral("#考试# 考试中途断网了，答过的题还在吗"),
        QStringLiteral("#产品知识# 外汇业务的额度是按自然年计算吗"),
        QStringLiteral("有没有关于时间管理的好课推荐？最近总觉得事情做不完"),
        QStringLiteral("#职业发展# 参加外部培训的费用可以报销吗？流程是什么"),
    };
    // The first tenant's board: its users and the community's regulars.
    const QList<qint64> authors{10001, 10002, SamplePeople::kZhang, 30001, 30002, 30003, 30004, 30005};
    const QStringList sample{QStringLiteral("pictures/small.png"), QStringLiteral("pictures/tall.png"),
                             QStringLiteral("pictures/large.jpg")};
    // An hour and a half apart, the newest three hours ago.
    const QDateTime start = SampleCalendar::ago(qint64(texts.size() + 1) * 5400);
    qint64 inviteeId = 0;
    for (int i = 0; i < texts.size(); ++i) {
        Question item;
        item.id = 1000 + i;
        item.authorId = authors.at(i % authors.size());
        item.content = texts.at(i);
        item.created = start.addSecs(qint64(i) * 5400);
        // Question 1003 gets 3 * 137 + 1234 = 1645 views. For the others the remainder keeps the
        // number below 1500: 1011 gets 1507 % 1500 = 7.
        item.views = qint64(i) * 137 % 1500 + (i == 3 ? 1234 : 0);
        item.hot = 40 - i;
        // Zero to nine pictures, cycling through three files. Ten file ids are set aside per
        // question, so 1019 uses 9190 to 9198 and can't run into those of 1020.
        const int pictureCount = i % 10;
        for (int p = 0; p < pictureCount; ++p) {
            const QString path = sample.at(p % sample.size());
            item.attachments.append(QJsonObject{{QStringLiteral("filename"), path.section(QLatin1Char('/'), -1)},
                                                {QStringLiteral("filepath"), base + path},
                                                {QStringLiteral("file_store_id"), 9000 + i * 10 + p}});
        }
        if (i % 4 == 1)
            item.appends.append(Append{qint64(i) * 10 + 1, QStringLiteral("补充一下：我用的是公司配发的手机。"),
                                       item.created.addSecs(600)});
        // Offsets 1 to 3 in a list of eight never land on the asker.
        for (int k = 0; k < i % 4; ++k)
            item.invitees.append(Invitee{++inviteeId, authors.at((i + k + 1) % authors.size())});
        if (i % 3 == 0)
            item.followers.insert(10001);
        // Prepending keeps the newest question at the front.
        questions.prepend(item);
    }
    // nextQuestionId is the next free id, here 1026, and is used before it is counted up. The
    // invitee, answer and comment counters hold the last id used and are counted up first. Mixing
    // the two habits would skip an id or hand one out twice.
    nextQuestionId = 1000 + texts.size();
    nextInviteeId = inviteeId;

    // Answers: the newest question has none, question 1003 more than a page.
    qint64 answerId = 5000;
    qint64 commentId = 7000;
    // The newest question comes first, so newer questions get the lower answer ids. std::as_const
    // keeps the loop from detaching the list.
    for (const Question &item : std::as_const(questions)) {
        const qint64 index = item.id - 1000;
        if (item.id == nextQuestionId - 1)
            continue;
        // Question 1006 gets 6 % 4 = 2 answers and 1004 none, which addDetailSamples relies on to
        // bring 1004 to exactly twenty.
        const int count = item.id == 1003 ? 25 : int(index % 4);
        for (int a = 0; a < count; ++a) {
            Answer reply;
            reply.id = ++answerId;
            reply.questionId = item.id;
            reply.authorId = authors.at((index + a + 2) % authors.size());
            reply.content = a % 2 == 0 ? QStringLiteral("我的经验是先看#新人入职#专题里的必修课，再按岗位选修。第%1条回答").arg(a + 1)
                                       : QStringLiteral("可以问问部门的培训专员，他们有完整的安排。第%1条回答").arg(a + 1);
            reply.created = item.created.addSecs(3600 + a * 60);
            // Nobody praises their own answer.
            for (int l = 0; l < (a * 3 + int(index)) % 4; ++l) {
                // The fifth answer to 1003 (a = 4) draws (4 * 3 + 3) % 4 = 3 likers, but 10002
                // among them wrote it, so two remain.
                if (authors.at(l) != reply.authorId)
                    reply.likers.insert(authors.at(l));
            }
            if (a == 0 && index % 5 == 0)
                reply.attachments.append(QJsonObject{{QStringLiteral("filename"), QStringLiteral("small.png")},
                                                     {QStringLiteral("filepath"), base + QStringLiteral("pictures/small.png")},
                                                     {QStringLiteral("file_store_id"), 9900 + index}});
            answers.append(reply);
            if (a == 0) {
                // Comment is filled by position, its last two places being the comment and the
                // user replied to. The commenters sit at offsets 5 and 6 and the answer's author
                // at 2, so three different people take part.
                Comment first{++commentId, reply.id, authors.at((index + 5) % authors.size()),
                              QStringLiteral("说得很清楚，谢谢！"), reply.created.addSecs(300), std::nullopt, std::nullopt};
                comments.append(first);
                // A third colleague answers the first comment: the answer's author comments
                // on no answer of their own.
                comments.append(Comment{++commentId, reply.id, authors.at((index + 6) % authors.size()),
                                        QStringLiteral("同感，一起进步"), reply.created.addSecs(900), first.id,
                                        first.authorId});
            }
        }
    }
    nextAnswerId = answerId;
    nextCommentId = commentId;
    // The next three calls build on the state reached here: the first looks up questions by id,
    // and each takes new ids from the counters just set. Run earlier, they would repeat ids.
    addDetailSamples();
    addSearchSamples();
    addSecondTenantSamples();
    addPersonalSamples();
}

void QAServerStore::addSecondTenantSamples()
{
    // The second tenant's board: a few questions of its own people, with their answers.
    const QString tenant = SamplePeople::tenantOf(SamplePeople::kWang);
    // The tenant needs at least one person, since the size of this list is the divisor below.
    QList<qint64> people;
    for (const SamplePerson *person : SamplePeople::ofTenant(tenant))
        people.append(person->id);
    const QStringList texts{
        QStringLiteral("#新人入职# 培训中心的新课程表在哪里可以看到"),
        QStringLiteral("客服部的话术手册有最新版吗？"),
        QStringLiteral("#考试# 讲师认证考试需要提前准备哪些材料"),
        QStringLiteral("运营周报的模板能不能统一一下"),
        QStringLiteral("#职业发展# 讲师的课时费怎么计算"),
        QStringLiteral("下个月的内训安排什么时候公布"),
    };
    // Six texts put the first 8 * 2 = 16 hours back and the last 6 hours back.
    const QDateTime start = SampleCalendar::ago(qint64(texts.size() + 2) * 7200);
    for (int i = 0; i < texts.size(); ++i) {
        Question item;
        // One id sequence serves both tenants, so question() needs no tenant to find a row. These
        // six become 1026 to 1031.
        item.id = nextQuestionId++;
        item.authorId = people.at(i % people.size());
        item.content = texts.at(i);
        item.created = start.addSecs(qint64(i) * 7200);
        item.views = 20 + i * 13;
        item.hot = 10 - i;
        item.invitees.append(Invitee{++nextInviteeId, people.at((i + 3) % people.size())});
        questions.prepend(item);
        for (int a = 0; a < i % 3; ++a) {
            Answer reply;
            reply.id = ++nextAnswerId;
            reply.questionId = item.id;
            reply.authorId = people.at((i + a + 1) % people.size());
            reply.content = QStringLiteral("我们部门的做法供参考：先和培训中心确认安排，第%1条回答").arg(a + 1);
            reply.created = item.created.addSecs(1800 + a * 300);
            // The liker stands one place after the author, so the two coincide only if the tenant
            // has a single person.
            const qint64 liker = people.at((i + a + 2) % people.size());
            if (liker != reply.authorId)
                reply.likers.insert(liker);
            answers.append(reply);
        }
    }
}

// Shapes a few board questions into particular cases: several appends, high hot values, a full
// page of answers, a long run of comments. It needs the questions from addSamples and passes over
// those it can't find.
void QAServerStore::addDetailSamples()
{
    const qint64 me = 10001;
    if (Question *own = question(1008)) {
        own->appends.append(Append{10081, QStringLiteral("补充：希望是线上可以完成的认证。"), own->created.addSecs(900)});
        own->appends.append(Append{10082, QStringLiteral("再补充：最好半年内能考完。"), own->created.addSecs(1800)});
    }
    if (Question *own = question(1016)) {
        // 1016 has no append from addSamples, as 16 % 4 is 0, so it ends up with exactly these
        // three, ten minutes apart.
        for (int k = 1; k <= 3; ++k)
            own->appends.append(Append{10160 + k, QStringLiteral("第%1次补充：退保时手续费怎么计算？").arg(k),
                                       own->created.addSecs(600 * k)});
    }
    if (Question *hot = question(1004))
        hot->hot = 1520;
    if (Question *hot = question(1003))
        hot->hot = 2048;

    // Question 1004: exactly one page of answers.
    Question *full = question(1004);
    // full points into questions and is used all through the loop below. That holds because the
    // loop adds to answers and comments only.
    if (!full)
        return;
    const QList<qint64> people{30001, 30002, 30003, 30004, 30005, 10002, SamplePeople::kZhang};
    const QString longText = QStringLiteral("这个问题我来详细说一说。\n第一，先看产品说明书里的收益结构。\n"
                                            "第二，对比上一期的期限和起购金额。\n第三，注意风险等级有没有变化。\n"
                                            "第四，客户最关心的是赎回规则。\n第五，手续费也有调整。\n"
                                            "第六，记得提醒客户看清楚犹豫期。\n最后，有问题随时找产品经理。");
    for (int a = 0; a < 20; ++a) {
        Answer reply;
        reply.id = ++nextAnswerId;
        reply.questionId = full->id;
        // people leaves out 10001, so just the fourth and eighth answers belong to that account.
        reply.authorId = (a == 3 || a == 7) ? me : people.at(a % people.size());
        reply.content = a % 5 == 1 ? longText
                                   : QStringLiteral("#产品知识# 主要变化在期限和起购金额，第%1条回答。").arg(a + 1);
        reply.created = full->created.addSecs(7200 + a * 120);
        // The ninth answer (a = 8) draws 8 % 3 = 2 likers, but the second of them, 30002, wrote it
        // (8 % 7 = 1), so one remains.
        for (int l = 0; l < a % 3; ++l) {
            if (people.at(l) != reply.authorId)
                reply.likers.insert(people.at(l));
        }
        // This answer draws no likers, as 0 % 3 is 0; extraLikes holds its number apart from the
        // set, with no accounts behind it.
        if (a == 0)
            reply.extraLikes = 1234;
        if (a % 4 == 2) {
            // The middle picture lost its address on the way; it is not shown.
            const QStringList paths{base + QStringLiteral("pictures/small.png"), QString(),
                                    base + QStringLiteral("pictures/tall.png")};
            for (int p = 0; p < paths.size(); ++p)
                reply.attachments.append(QJsonObject{{QStringLiteral("filename"), QStringLiteral("p%1.png").arg(p)},
                                                     {QStringLiteral("filepath"), paths.at(p)},
                                                     {QStringLiteral("file_store_id"), 9950 + a * 10 + p}});
        }
        answers.append(reply);
        if (a != 0)
            continue;
        // More than a page of comments, replies among them, some by the signed-in user.
        for (int c = 0; c < 24; ++c) {
            // The answer's author is not among its commenters.
            qint64 commenter = c % 6 == 2 ? me : people.at((c + 1) % people.size());
            // The author is the first in people, 30001. For c = 6 and c = 13 the index (c + 1) % 7
            // comes to 0, and the next person, 30002, steps in.
            if (commenter == reply.authorId)
                commenter = people.at((c + 2) % people.size());
            Comment comment{++nextCommentId, reply.id, commenter,
                            QStringLiteral("第%1条评论：讲得很实用。").arg(c + 1), reply.created.addSecs(300 + c * 60),
                            std::nullopt, std::nullopt};
            if (c % 5 == 4 && !comments.isEmpty()) {
                // c is at least 4 here, so the last comment is the previous one on this same
                // answer. Its values are copied before the append below, which may move the list
                // and end the reference.
                const Comment &earlier = comments.last();
                comment.replyCommentId = earlier.id;
                comment.replyUserId = earlier.authorId;
            }
            comments.append(comment);
        }
    }
}

// Looks up the question, answer and comment by id at each call, so a message shows their present
// text. It can also outlive them: without its question, question_id and question_content go out as
// empty strings, whereas answer_id and answer_comment_id are sent as stored even when their texts
// come out empty.
QJsonObject QAServerStore::messageJson(const Message &item) const
{
    const Person notifier = person(item.notifierId);
    const Question *asked = nullptr;
    for (const Question *candidate : allQuestions()) {
        if (candidate->id == item.questionId)
            asked = candidate;
    }
    const Answer *replied = nullptr;
    for (const Answer &candidate : answers) {
        if (candidate.id == item.answerId)
            replied = &candidate;
    }
    QString commentText;
    for (const Comment &comment : comments) {
        if (comment.id == item.commentId)
            commentText = comment.content;
    }
    // A non-empty createdText goes out unchanged in place of the formatted date. staff_id is 0 for
    // a notifier who is not among the sample people.
    QJsonObject json{
        {QStringLiteral("id"), QString::number(item.id)},
        {QStringLiteral("staff_name"), notifier.name},
        {QStringLiteral("staff_org"), notifier.org},
        {QStringLiteral("staff_header_url"), photoAddress(item.notifierId)},
        {QStringLiteral("staff_id"), SamplePeople::byId(item.notifierId) ? SamplePeople::byId(item.notifierId)->staffId : 0},
        {QStringLiteral("notifier_account_id"), item.notifierId},
        {QStringLiteral("account_id"), item.accountId},
        {QStringLiteral("question_id"), asked ? QJsonValue(asked->id) : QJsonValue(QString())},
        {QStringLiteral("question_content"), asked ? asked->content : QString()},
        {QStringLiteral("answer_id"), item.answerId},
        {QStringLiteral("answer_content"), replied ? replied->content : QString()},
        {QStringLiteral("answer_comment_id"), item.commentId},
        {QStringLiteral("answer_comment_content"), commentText},
        {QStringLiteral("create_time"), item.createdText.isEmpty() ? qaDateJson(item.created) : QJsonValue(item.createdText)},
    };
    // An undefined type leaves the key out; a JSON null would still be sent.
    if (!item.type.isUndefined())
        json.insert(QStringLiteral("type"), item.type);
    if (item.accountNum)
        json.insert(QStringLiteral("account_num"), *item.accountNum);
    return json;
}
