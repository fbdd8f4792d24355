#include "endpoints/QAServerStore.h"

#include "world/SampleCalendar.h"
#include "world/SamplePeople.h"

#include <algorithm>

namespace {

// The people of the owner's tenant who act in their space, the owner left out: the
// community's regulars first for the first tenant.
QList<qint64> actorsFor(qint64 owner)
{
    QList<qint64> actors;
    if (SamplePeople::tenantOf(owner) == SamplePeople::tenantOf(SamplePeople::kLi)) {
        actors = {30001, 30002, 30003, 30004, 30005};
    } else {
        for (const SamplePerson *colleague : SamplePeople::colleaguesOf(owner)) {
            if (actors.size() < 5)
                actors.append(colleague->id);
        }
    }
    actors.removeAll(owner);
    return actors;
}

// A crowd of the owner's colleagues beyond the actors, from the `from`th on: praisers and
// invitees a user can find in the address book, who are otherwise quiet. At most `count`.
QList<qint64> crowdFor(qint64 owner, int from, int count)
{
    QList<qint64> crowd;
    const QList<qint64> actors = actorsFor(owner);
    int skipped = 0;
    for (const SamplePerson *colleague : SamplePeople::colleaguesOf(owner)) {
        if (!colleague->madeUp || actors.contains(colleague->id) || crowd.size() == count)
            continue;
        if (skipped++ >= from)
            crowd.append(colleague->id);
    }
    return crowd;
}

} // namespace

void QAServerStore::addPersonalSamples()
{
    // Two users of each tenant, who answer each other's questions.
    const QList<qint64> owners{SamplePeople::kLi, SamplePeople::kHan, SamplePeople::kWang, SamplePeople::kZhaoQiang};
    const auto partnerOf = [&owners](int u) { return owners.at(u % 2 == 0 ? u + 1 : u - 1); };
    // Two days ago, and older by three hours each.
    const QDateTime newest = SampleCalendar::ago(2 * 86400);
    const QStringList themes{QStringLiteral("跨部门协作"), QStringLiteral("周报怎么写"), QStringLiteral("会议效率"),
                             QStringLiteral("客户回访"), QStringLiteral("工作交接")};

    // The follows the board's samples hold already.
    for (const Question *item : allQuestions()) {
        for (qint64 follower : item->followers)
            follows.append(Follow{nextFollowId++, follower, item->id});
    }

    // Each owner asks 22 questions; the first gathers 23 new answers, the others a few.
    QHash<qint64, QList<qint64>> asked;
    for (int u = 0; u < owners.size(); ++u) {
        const qint64 owner = owners.at(u);
        const QList<qint64> answerers = actorsFor(owner);
        for (int k = 0; k < 22; ++k) {
            Question item;
            item.id = 800 + u * 30 + k;
            item.authorId = owner;
            item.content = k % 3 == 0 ? QStringLiteral("#职场沟通# %1有什么好做法？大家怎么看").arg(themes.at(k % themes.size()))
                                      : QStringLiteral("%1有什么好办法？想听听大家的经验").arg(themes.at(k % themes.size()));
            if (k == 4)
                item.content = QStringLiteral("一个很长的问题：") + QStringLiteral("我们组每周都要开三次会，每次都超时，").repeated(6)
                               + QStringLiteral("怎么办？");
            item.created = newest.addSecs(-(u * 30 + k) * 10800);
            item.views = k == 2 ? 999 : k == 3 ? 1500 : k * 37;
            archive.append(item);
            asked[owner].append(item.id);
            const int replies = k == 0 ? 23 : k % 3;
            for (int a = 0; a < replies; ++a) {
                Answer reply;
                reply.id = ++nextAnswerId;
                reply.questionId = item.id;
                reply.authorId = answerers.at((u + a + 1) % answerers.size());
                reply.content = QStringLiteral("先把%1的目标说清楚，再约定好时间，第%2条").arg(themes.at(k % themes.size())).arg(a + 1);
                reply.created = item.created.addSecs(600 + a * 60);
                answers.append(reply);
            }
        }
    }

    // Each owner answers 22 questions of the other user of their tenant, follows 22 of them
    // and one that is gone, and writes an answer whose question is gone.
    for (int u = 0; u < owners.size(); ++u) {
        const qint64 owner = owners.at(u);
        const QList<qint64> likers = actorsFor(owner);
        qint64 firstAnswer = 0;
        const QList<qint64> &theirs = asked.value(partnerOf(u));
        for (int k = 0; k < 22; ++k) {
            Answer reply;
            reply.id = ++nextAnswerId;
            reply.questionId = theirs.at(k);
            reply.authorId = owner;
            reply.content = k == 5 ? QStringLiteral("先列清单，再排优先级，最后每天复盘一次。").repeated(5)
                                   : QStringLiteral("我的做法是先和同事沟通清楚，第%1条").arg(k + 1);
            reply.created = question(reply.questionId)->created.addSecs(1800);
            for (int l = 0; l < (k + 1) % 4 && l < likers.size(); ++l)
                reply.likers.insert(likers.at(l));
            if (k == 3)
                reply.extraLikes = 1500;
            answers.append(reply);
            if (!firstAnswer)
                firstAnswer = reply.id;
            follow(owner, theirs.at(k));
        }
        // More than a page of praises on the first answer where the tenant has the people.
        if (Answer *praised = answer(firstAnswer)) {
            for (const qint64 colleague : crowdFor(owner, 0, 25))
                praised->likers.insert(colleague);
        }
        Answer orphan;
        orphan.id = ++nextAnswerId;
        orphan.authorId = owner;
        orphan.content = QStringLiteral("这条回答的问题已经被提问者删除了。");
        orphan.created = newest.addSecs(-3600);
        answers.append(orphan);
        follows.append(Follow{nextFollowId++, owner, 1});
    }
    // The first question of the first owner invited more than a page of colleagues.
    if (Question *crowded = question(asked.value(owners.first()).first())) {
        for (const qint64 colleague : crowdFor(owners.first(), 30, 23))
            crowded->invitees.append(Invitee{++nextInviteeId, colleague});
    }

    // Messages, newest first: a group of new answers, invitations, answers, praises and
    // comments single and grouped, and the odd ones. The newest an hour ago, then one every
    // forty minutes: all after the answers they tell of.
    qint64 messageId = 70000;
    for (int u = 0; u < owners.size(); ++u) {
        const qint64 owner = owners.at(u);
        const QList<qint64> notifiers = actorsFor(owner);
        const QString tenant = SamplePeople::tenantOf(owner);
        QList<qint64> board;
        for (const Question &item : std::as_const(questions)) {
            if (SamplePeople::tenantOf(item.authorId) == tenant && item.authorId != owner)
                board.append(item.id);
        }
        const QList<qint64> &own = asked.value(owner);
        QList<qint64> ownAnswers;
        for (const Answer &reply : std::as_const(answers)) {
            if (reply.authorId == owner && reply.questionId)
                ownAnswers.append(reply.id);
        }
        QDateTime when = SampleCalendar::ago(3600);
        int listed = 0;
        const auto add = [&](qint64 kind, std::optional<qint64> people, qint64 questionId, qint64 answerId) -> Message & {
            Message item;
            item.id = ++messageId;
            item.accountId = owner;
            item.kind = kind;
            item.type = kind;
            item.accountNum = people;
            item.notifierId = notifiers.at(int(messageId % notifiers.size()));
            item.questionId = questionId;
            item.answerId = answerId;
            item.created = when;
            // The newest few are new to the user.
            item.unread = listed++ < 6;
            when = when.addSecs(-2400);
            messages.append(item);
            return messages.last();
        };
        add(1, 23, own.first(), 0);
        for (int i = 0; i < 24; ++i) {
            const qint64 kind = 1 + i % 3;
            const std::optional<qint64> people = i % 4 == 3 ? std::optional<qint64>(2 + i % 5) : std::optional<qint64>(1);
            const qint64 answerId = kind == 1 ? 0 : ownAnswers.at(i % ownAnswers.size());
            const qint64 questionId = kind == 1 ? own.at(1 + i % 20) : this->answer(answerId)->questionId;
            Message &item = add(kind, people, questionId, answerId);
            if (kind == 3) {
                for (const Comment &comment : std::as_const(comments)) {
                    if (comment.answerId == answerId)
                        item.commentId = comment.id;
                }
            }
        }
        for (int i = 0; i < 25; ++i)
            add(4, i % 5 == 4 ? 3 : 1, board.at(i % board.size()), 0);
        add(5, 1, own.at(2), 0);
        add(6, 1, own.at(3), 0);
        add(0, 1, own.at(4), 0).type = QStringLiteral("2");
        add(1, std::nullopt, own.at(5), 0);
        // A question that is gone, and a date without its time of day.
        add(4, 1, 0, 0);
        Message &dateOnly = add(4, 1, board.first(), 0);
        dateOnly.createdText = SampleCalendar::text(dateOnly.created, QStringLiteral("yyyy-MM-dd"));
        agreeMessagesWithAnswers(owner, notifiers);
    }
}

void QAServerStore::agreeMessagesWithAnswers(qint64 owner, const QList<qint64> &colleagues)
{
    const auto isCountedKind = [owner](const Message &item) {
        return item.accountId == owner && (item.kind == 2 || item.kind == 3) && item.answerId;
    };
    const auto commentsOn = [this](qint64 answerId) {
        QList<const Comment *> found;
        for (const Comment &comment : std::as_const(comments)) {
            if (comment.answerId == answerId)
                found.append(&comment);
        }
        return found;
    };
    for (const Message &item : std::as_const(messages)) {
        Answer *target = isCountedKind(item) ? answer(item.answerId) : nullptr;
        if (!target)
            continue;
        // The notifier, then as many other colleagues as the message counts.
        QList<qint64> named{item.notifierId};
        for (const qint64 colleague : colleagues) {
            if (named.size() < std::max<qint64>(1, item.accountNum.value_or(1)) && colleague != target->authorId
                && !named.contains(colleague))
                named.append(colleague);
        }
        for (const qint64 who : std::as_const(named)) {
            if (item.kind == 2) {
                target->likers.insert(who);
                continue;
            }
            const QList<const Comment *> present = commentsOn(target->id);
            if (std::any_of(present.cbegin(), present.cend(), [who](const Comment *comment) { return comment->authorId == who; }))
                continue;
            Comment comment;
            comment.id = ++nextCommentId;
            comment.answerId = target->id;
            comment.authorId = who;
            comment.content = QStringLiteral("说得很有道理，我们组也准备这么试试。");
            comment.created = target->created.addSecs(3600 + present.size() * 60);
            comments.append(comment);
        }
    }
    for (Message &item : messages) {
        const Answer *target = isCountedKind(item) ? answer(item.answerId) : nullptr;
        if (!target)
            continue;
        if (item.kind == 2) {
            item.accountNum = target->likes();
            continue;
        }
        const QList<const Comment *> present = commentsOn(target->id);
        item.accountNum = present.size();
        for (const Comment *comment : present) {
            if (comment->authorId == item.notifierId)
                item.commentId = comment->id;
        }
    }
}
