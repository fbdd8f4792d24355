#include "endpoints/QAServerStore.h"

#include <algorithm>

namespace {

// The address book's staff have account ids from here on: the crowds of praisers and
// invitees are colleagues a user can find there.
constexpr qint64 kFirstAddressBookAccount = 5001;

} // namespace

void QAServerStore::addPersonalSamples()
{
    const QList<qint64> owners{10001, 10002, 20001};
    const QList<qint64> colleagues{30001, 30002, 30003, 30004, 30005, 10002, 20001, 10001};
    const QDateTime newest(QDate(2026, 10, 20), QTime(10, 0));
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
        for (int k = 0; k < 22; ++k) {
            Question item;
            item.id = 800 + u * 30 + k;
            item.authorId = owner;
            item.content = k % 3 == 0 ? QStringLiteral("#职场沟通# 空间示例：%1，第%2个问题，大家怎么看？").arg(themes.at(k % themes.size())).arg(k + 1)
                                      : QStringLiteral("空间示例：%1有什么好办法？第%2个问题").arg(themes.at(k % themes.size())).arg(k + 1);
            if (k == 4)
                item.content = QStringLiteral("空间示例：一个很长的问题。") + QStringLiteral("我们组每周都要开三次会，每次都超时，").repeated(6)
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
                reply.authorId = colleagues.at((u + a + 1) % 5);
                reply.content = QStringLiteral("空间示例回答：先把%1的目标说清楚，第%2条").arg(themes.at(k % themes.size())).arg(a + 1);
                reply.created = item.created.addSecs(600 + a * 60);
                answers.append(reply);
            }
        }
    }

    // Each owner answers 22 questions of the other two, follows 22 of them and one that is
    // gone, and writes an answer whose question is gone.
    for (int u = 0; u < owners.size(); ++u) {
        const qint64 owner = owners.at(u);
        qint64 firstAnswer = 0;
        for (int o = 1; o <= 2; ++o) {
            const QList<qint64> &theirs = asked.value(owners.at((u + o) % owners.size()));
            for (int k = 1; k <= 11; ++k) {
                Answer reply;
                reply.id = ++nextAnswerId;
                reply.questionId = theirs.at(k);
                reply.authorId = owner;
                reply.content = k == 5 ? QStringLiteral("空间示例回答：") + QStringLiteral("先列清单，再排优先级，最后每天复盘一次。").repeated(5)
                                       : QStringLiteral("空间示例回答：我的做法是先和同事沟通清楚，第%1条").arg(k);
                reply.created = question(reply.questionId)->created.addSecs(1800);
                for (int l = 0; l < k % 4; ++l)
                    reply.likers.insert(colleagues.at(l));
                if (k == 3)
                    reply.extraLikes = 1500;
                answers.append(reply);
                if (!firstAnswer)
                    firstAnswer = reply.id;
                follow(owner, theirs.at(k - 1));
            }
        }
        // More than a page of praises on the first answer.
        if (Answer *praised = answer(firstAnswer)) {
            for (int l = 0; l < 25; ++l)
                praised->likers.insert(kFirstAddressBookAccount + l);
        }
        Answer orphan;
        orphan.id = ++nextAnswerId;
        orphan.authorId = owner;
        orphan.content = QStringLiteral("空间示例回答：这条回答的问题已经被删除了。");
        orphan.created = newest.addSecs(-3600);
        answers.append(orphan);
        follows.append(Follow{nextFollowId++, owner, 1});
    }
    // The first question of the first owner invited more than a page of colleagues.
    if (Question *crowded = question(asked.value(owners.first()).first())) {
        for (int k = 0; k < 23; ++k)
            crowded->invitees.append(Invitee{++nextInviteeId, kFirstAddressBookAccount + 30 + k});
    }

    // Messages, newest first: a group of new answers, invitations, answers, praises and
    // comments single and grouped, and the odd ones.
    qint64 messageId = 70000;
    for (int u = 0; u < owners.size(); ++u) {
        const qint64 owner = owners.at(u);
        const QList<qint64> &own = asked.value(owner);
        QList<qint64> ownAnswers;
        for (const Answer &reply : std::as_const(answers)) {
            if (reply.authorId == owner && reply.questionId)
                ownAnswers.append(reply.id);
        }
        QDateTime when = QDateTime(QDate(2026, 11, 5), QTime(20, 0));
        int listed = 0;
        const auto add = [&](qint64 kind, std::optional<qint64> people, qint64 questionId, qint64 answerId) -> Message & {
            Message item;
            item.id = ++messageId;
            item.accountId = owner;
            item.kind = kind;
            item.type = kind;
            item.accountNum = people;
            item.notifierId = colleagues.at(int(messageId % 5));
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
            add(4, i % 5 == 4 ? 3 : 1, questions.at(i % questions.size()).id, 0);
        add(5, 1, own.at(2), 0);
        add(6, 1, own.at(3), 0);
        add(0, 1, own.at(4), 0).type = QStringLiteral("2");
        add(1, std::nullopt, own.at(5), 0);
        // A question that is gone, and a date without its time of day.
        add(4, 1, 0, 0);
        add(4, 1, questions.first().id, 0).createdText = QStringLiteral("2026-11-02");
    }
    agreeMessagesWithAnswers(colleagues.mid(0, 5));
}

void QAServerStore::agreeMessagesWithAnswers(const QList<qint64> &colleagues)
{
    const auto isCountedKind = [](const Message &item) { return (item.kind == 2 || item.kind == 3) && item.answerId; };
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
