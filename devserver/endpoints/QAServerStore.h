#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>

// The Q&A community of the training service, in memory: questions with pictures, appends,
// invitees and answers, comments and replies, praises and follows, uploaded pictures, a
// list of refused words and the switches tests turn on.
class QAServerStore final
{
public:
    struct Person
    {
        qint64 id = 0;
        QString name;
        QString org;
    };
    struct Append
    {
        qint64 id = 0;
        QString content;
        QDateTime created;
    };
    struct Invitee
    {
        qint64 id = 0;
        qint64 accountId = 0;
    };
    struct Question
    {
        qint64 id = 0;
        qint64 authorId = 0;
        QString content;
        QDateTime created;
        qint64 views = 0;
        qint64 hot = 0;
        QJsonArray attachments;
        QList<Append> appends;
        QList<Invitee> invitees;
        QSet<qint64> followers;
        QJsonArray receivers;
        bool sharedToBlog = false;
    };
    struct Answer
    {
        qint64 id = 0;
        qint64 questionId = 0;
        qint64 authorId = 0;
        QString content;
        QDateTime created;
        QJsonArray attachments;
        QSet<qint64> likers;
        // Praises from people outside the sample, so that counts can pass 1000.
        qint64 extraLikes = 0;
        qint64 likes() const { return likers.size() + extraLikes; }
    };
    struct Comment
    {
        qint64 id = 0;
        qint64 answerId = 0;
        qint64 authorId = 0;
        QString content;
        QDateTime created;
        std::optional<qint64> replyCommentId;
        std::optional<qint64> replyUserId;
    };
    // One question an account follows; its id is the paging key of the follow list.
    struct Follow
    {
        qint64 id = 0;
        qint64 accountId = 0;
        qint64 questionId = 0;
    };
    // One message of an account's message centre.
    struct Message
    {
        qint64 id = 0;
        // Whose message it is.
        qint64 accountId = 0;
        // What happened: 1 answered, 2 praised, 3 commented, 4 invited, 5 or anything else.
        qint64 kind = 0;
        // The "type" as sent: the kind as a number unless a sample sends a text or nothing.
        QJsonValue type;
        // How many colleagues it gathers; none leaves "account_num" out.
        std::optional<qint64> accountNum;
        qint64 notifierId = 0;
        // A question that is gone is sent as an empty "question_id".
        qint64 questionId = 0;
        qint64 answerId = 0;
        qint64 commentId = 0;
        // Sent as written when set, else as `created`.
        QString createdText;
        QDateTime created;
        bool unread = false;
    };
    struct Picture
    {
        QByteArray contentType;
        QByteArray data;
    };

    // `base` is the training service's address, ending in "/".
    explicit QAServerStore(const QString &base);

    QString base;
    // Newest first.
    QList<Question> questions;
    // Older questions, newest first: the board's pages never reach them, search and topics do.
    QList<Question> archive;
    QList<Answer> answers;
    QList<Comment> comments;
    QHash<qint64, Picture> pictures;
    qint64 nextQuestionId = 0;
    qint64 nextAnswerId = 0;
    qint64 nextCommentId = 0;
    qint64 nextPictureId = 1;
    qint64 nextInviteeId = 0;
    // Uploaded pictures served; an upload beyond them is refused.
    static constexpr qint64 maxPictures = 300;
    QStringList refusedWords{QStringLiteral("赌博"), QStringLiteral("违禁词"), QStringLiteral("spam")};
    QList<std::pair<qint64, qint64>> reports;
    // Users whose notice count a test sets; the others' is the number of their unread messages.
    QHash<qint64, qint64> noticeCounts;
    qint64 unreadMessagesOf(qint64 accountId) const;

    // Follows, oldest first, and each account's messages, newest first.
    QList<Follow> follows;
    qint64 nextFollowId = 1;
    QList<Message> messages;
    // What the rest of the back end knows of an account, asked when an answer is made: the
    // name and department of a colleague (sample users, the address book), and the coins
    // of a user whose profile the account service keeps. Nothing when it is not known: a
    // colleague is then named by number, and a summary sends no coins.
    std::function<std::optional<Person>(qint64)> colleagueOf;
    std::function<std::optional<qint64>(qint64)> goldOf;
    // The photo a person has on every service; without it, the sample world's.
    std::function<QString(qint64)> photoOf;

    // The hot keywords of the search, in order.
    QStringList hotKeywords;

    // Switches: a path answers this status with an error, or comes this many ms later.
    QHash<QString, int> failingPaths;
    QHash<QString, int> delays;
    // Pages (by "index") of a path that answer 500.
    QHash<QString, QSet<qint64>> failingPages;
    // Uploads counted from 1 since the store was made: these fail, these answer without a
    // storage id, and these come this many ms later (answering out of order).
    QSet<int> failingUploads;
    QSet<int> uploadsWithoutStoreId;
    QHash<int, int> uploadDelays;
    // Every upload comes this many ms later.
    int uploadDelayMs = 0;
    int uploadsReceived = 0;

    Person person(qint64 id) const;
    QString photoAddress(qint64 id) const;
    // Whether the viewer sees what the person wrote: both work for the same tenant.
    static bool visibleTo(qint64 viewer, qint64 personId);
    bool visibleTo(qint64 viewer, const Question &question) const { return visibleTo(viewer, question.authorId); }
    bool visibleTo(qint64 viewer, const Answer &answer) const { return visibleTo(viewer, answer.authorId); }
    // On the board or in the archive.
    Question *question(qint64 id);
    // The board's questions, then the archive's.
    QList<const Question *> allQuestions() const;
    void removeQuestion(qint64 id);
    Answer *answer(qint64 id);
    QList<Answer> answersOf(qint64 questionId) const;
    // The refused words the text holds, ignoring case, in list order.
    QStringList refusedIn(const QString &text) const;
    QString pictureAddress(qint64 id) const;
    qint64 storePicture(const QByteArray &contentType, const QByteArray &data);

    QJsonObject questionJson(const Question &question, qint64 viewer) const;
    QJsonObject answerJson(const Answer &answer, qint64 viewer) const;
    QJsonObject commentJson(const Comment &comment) const;
    QJsonObject inviteeJson(const Invitee &invitee) const;
    // Records the follow once and keeps the question's followers in step.
    void follow(qint64 accountId, qint64 questionId);
    void unfollow(qint64 accountId, qint64 questionId);
    const Message *message(qint64 id) const;
    QJsonObject messageJson(const Message &message) const;
    // Whether the account asked, answered, praised, commented, followed or was invited.
    bool takesPart(qint64 accountId) const;
    // What a user's home page counts of the community: answers written ("answer_count" and
    // "my_answer_count"), praises they received, questions asked and followed.
    QJsonObject homePageCounts(qint64 accountId) const;
    // The answer shown with a question: the most praised, the earliest among equals.
    std::optional<Answer> bestAnswer(qint64 questionId) const;

private:
    void addSamples();
    // What the question and answer screens need to show: appends, a full page of answers,
    // long and pictured answers, a long comment thread and large counts.
    void addDetailSamples();
    // What the search needs to find: long texts with the keyword far in, characters outside
    // the Basic Multilingual Plane, a keyword with pattern characters, keywords with more
    // than a page and with exactly a page of results, a topic of 27 questions.
    void addSearchSamples();
    // A Q&A space for each sample user: more than a page of questions, answers, follows,
    // messages of every kind and footprints, with the odd cases the screens must bear.
    void addPersonalSamples();
    // The second tenant's own board, which the first tenant's users never see.
    void addSecondTenantSamples();
    // The praises and comments of an answer of the owner's hold the people the owner's
    // messages name, and each such message counts them as the lists behind it do.
    void agreeMessagesWithAnswers(qint64 owner, const QList<qint64> &colleagues);
};
