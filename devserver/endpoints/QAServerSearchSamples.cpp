/*
 * Fills the store with material for searching: a list of hot keywords, an archive of older
 * questions and a few answers to them. Two local lambdas do the writing: one appends questions
 * with ids counting down from 999, the other appends answers under the shared answer counter. A
 * question must be archived before it is answered, because the answer takes its time from the
 * stored question.
 */
#include "endpoints/QAServerStore.h"

#include "world/SampleCalendar.h"
#include "world/SamplePeople.h"

void QAServerStore::addSearchSamples()
{
    hotKeywords = QStringList{QStringLiteral("学习"),     QStringLiteral("番茄钟"), QStringLiteral("知识管理"),
                              QStringLiteral("销售技巧"), QStringLiteral("数据看板"), QStringLiteral("考试"),
                              QStringLiteral("(1+1)*2?")};

    const QList<qint64> authors{30001, 10001, 30002, SamplePeople::kZhang, 30003, 10002, 30004, 30005};
    // Older than the board's questions: three weeks ago and before, two hours apart.
    const QDateTime newest = SampleCalendar::ago(21 * 86400);
    // Ids run down from here while the board's run up from 1000, so the two ranges can't meet. The
    // distance 999 - id also sets author, age and views: id 982 is 17 steps back, so 34 hours
    // before newest, with 17 * 53 % 900 = 1 view.
    qint64 id = 999;
    // Each returns the new question's id: the list may move as it grows.
    const auto archived = [&](const QString &content, int pictures) {
        Question item;
        item.id = id;
        item.authorId = authors.at(int(999 - id) % authors.size());
        item.content = content;
        item.created = newest.addSecs(-(999 - id) * 7200);
        item.views = (999 - id) * 53 % 900;
        // No call asks for more than two pictures, so three file ids per question never overlap.
        for (int p = 0; p < pictures; ++p)
            item.attachments.append(QJsonObject{{QStringLiteral("filename"), QStringLiteral("small.png")},
                                                {QStringLiteral("filepath"), base + QStringLiteral("pictures/small.png")},
                                                {QStringLiteral("file_store_id"), 9700 + id * 3 + p}});
        archive.append(item);
        return id--;
    };
    const auto answered = [&](qint64 questionId, qint64 author, const QString &content) {
        Answer reply;
        reply.id = ++nextAnswerId;
        reply.questionId = questionId;
        reply.authorId = author;
        reply.content = content;
        // The id must already be in the store: question() gives null for an unknown one.
        reply.created = question(questionId)->created.addSecs(1800);
        answers.append(reply);
    };

    // The topic 学习: 27 questions, the first 20 of them naming the 番茄钟 (exactly a page).
    const QStringList ways{QStringLiteral("怎样坚持每天复盘"), QStringLiteral("读书笔记怎么写才有用"),
                           QStringLiteral("下班后只有一小时能学什么"), QStringLiteral("怎样给自己定季度目标")};
    for (int i = 0; i < 27; ++i) {
        const QString tool = i < 20 ? QStringLiteral("，用番茄钟管用吗？") : QStringLiteral("？");
        const qint64 item = archived(QStringLiteral("#学习# 第%1期读书会：%2%3").arg(i + 1).arg(ways.at(i % ways.size()), tool),
                                  i % 5 == 0 ? 1 : 0);
        // An offset of 3 in a list of eight never lands on the asker.
        if (i % 6 == 0)
            answered(item, authors.at((i + 3) % authors.size()),
                     QStringLiteral("我每天用两个番茄钟做复盘，坚持了三个月，效果不错。"));
    }

    // Long texts with the keyword far in, characters outside the BMP around it.
    const QString lead = QStringLiteral("我们部门最近在整理过去三年的项目文档，发现很多经验散落在个人电脑和聊天记录里，"
                                        "新同事入职以后很难找到，老同事离职时也常常带走了关键的做法。");
    // lead holds no surrogate pairs, so cutting it at 40 code units can't split a character.
    const qint64 longText = archived(lead + lead.left(40) + QStringLiteral("想请教大家：知识管理有没有一套轻量的做法，"
                                                                        "不需要额外的系统也能坚持下去？"),
                                  2);
    const QString wide = QStringLiteral("📚🗂️𠮷野家的店长培训手册很有意思，里面把排班、备料和服务分成了十几张卡片。");
    const qint64 outsideBmp = archived(wide + wide + QStringLiteral("📌这种卡片式的知识管理值得借鉴吗？𠀋𠂉"), 0);
    answered(longText, 30002,
             lead + QStringLiteral("我们的做法是每个项目结束后留一页复盘，再按主题归档，知识管理的关键是有人维护。"));
    answered(outsideBmp, 30003, QStringLiteral("😀 可以！我们用数据看板跟踪每张卡片的更新时间，过期的就提醒负责人。"));

    // A keyword made of pattern characters, found only as written.
    archived(QStringLiteral("#考试# 练习题里有一道 (1+1)*2? 的题目，标准答案是4还是6？"), 0);
    // Read as a regular expression, the keyword would match the 11 here; as plain text it is not
    // found.
    archived(QStringLiteral("#考试# 11 加 2 的题目哪里能找到解析"), 0);
}
