#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The colleague circle's microblog as the development back end keeps it for the life of the
// process: posts, comments, praises, notices and uploaded pictures, with sample data, a list
// of refused words and a few switches tests turn on.
class BlogServerStore final
{
public:
    struct Author
    {
        qint64 userId = 0;
        QString name;
        QString department;
        QString levelName;
        QString signature;
    };
    struct Comment
    {
        qint64 commentId = 0;
        qint64 blogId = 0;
        qint64 authorId = 0;
        QString content;
        QList<qint64> receivers;
        qint64 replyCommentId = 0;
        QDateTime time;
    };
    struct Praise
    {
        qint64 likeId = 0;
        qint64 blogId = 0;
        qint64 userId = 0;
        QDateTime time;
    };
    struct Post
    {
        qint64 blogId = 0;
        qint64 authorId = 0;
        QString content;
        QStringList attachments;
        QList<qint64> receivers;
        std::optional<qint64> questionId;
        QString questionContent;
        qint64 questionAnswerCount = 0;
        bool questionHasImage = false;
        QDateTime time;
        // Newest first.
        QList<Comment> comments;
        QList<Praise> praises;
    };
    enum class NoticeKind { At, Comment, Like };
    struct Notice
    {
        qint64 noticeId = 0;
        qint64 userId = 0;
        NoticeKind kind = NoticeKind::At;
        qint64 blogId = 0;
        qint64 commentId = 0;
        qint64 likeId = 0;
        QDateTime time;
        bool read = false;
    };
    struct Picture
    {
        QString fileName;
        QByteArray contentType;
        QByteArray data;
        // A sample picture drawn on first request: its pattern number; -1 for an upload.
        int sample = -1;
    };

    // Pictures served; an upload beyond them is refused.
    static constexpr qint64 maxPictures = 1000;

    // The base address under which stored pictures are served, ending in "/".
    explicit BlogServerStore(const QString &pictureBase);

    // Newest first.
    QList<Post> posts;
    QList<Notice> notices;
    QHash<qint64, Picture> pictures;
    QList<Author> authors;
    // Posts reported, in arrival order.
    QList<std::pair<qint64, qint64>> reports;
    QStringList refusedWords{QStringLiteral("赌博"), QStringLiteral("违禁词")};

    // Switches.
    // Uploads whose file name is in the set fail with status 500.
    QSet<QString> failingUploads;
    // Uploads of these file names are answered this many milliseconds later, so that the
    // pictures of one post can be answered out of order.
    QHash<QString, int> uploadDelays;
    // Uploads of these file names answer with this `filename` in place of their own.
    QHash<QString, QString> uploadAnswerNames;
    // Answers to these paths (below "microblog/") come this many milliseconds later.
    QHash<QString, int> delays;
    // List answers carry rows whose id is 0 or missing in place of their 2nd and 4th rows.
    bool invalidRows = false;

    const Author *author(qint64 userId) const;
    Post *post(qint64 blogId);
    QString pictureAddress(qint64 pictureId) const;
    // Empty for a user without an avatar.
    QString avatarAddress(qint64 userId) const;
    // The photo a person has on every service; without it, the sample world's.
    std::function<QString(qint64)> photoOf;
    // The level a person has reached now on the account service; without it, the author's.
    std::function<QString(qint64)> levelNameOf;
    // The picture's bytes, drawing a sample on first request; 154 × 154 for a thumbnail.
    std::optional<Picture> pictureBytes(qint64 pictureId, bool thumbnail);
    // The refused words the text holds, in list order.
    QStringList refusedIn(const QString &text) const;

    QJsonObject postJson(const Post &post, qint64 viewer) const;
    QJsonObject commentJson(const Post &post, const Comment &comment) const;
    QJsonObject praiseJson(const Praise &praise) const;
    QJsonObject noticeJson(const Notice &notice) const;
    // Spoils the 2nd and 4th rows when `invalidRows` is on; `idKey` is the row's id key.
    QJsonArray withInvalidRows(QJsonArray rows, const QString &idKey) const;

    // Each dated `when`, or now; the notices it sends are dated the same.
    qint64 addPost(qint64 authorId, const QString &content, const QStringList &attachments,
                   const QList<qint64> &receivers, std::optional<qint64> questionId, const QDateTime &when = {});
    qint64 addComment(Post &post, qint64 authorId, const QString &content, const QList<qint64> &receivers,
                      qint64 replyCommentId, qint64 replyToUserId, const QDateTime &when = {});
    qint64 addPraise(Post &post, qint64 userId, const QDateTime &when = {});
    void notify(qint64 userId, NoticeKind kind, qint64 blogId, qint64 commentId, qint64 likeId, qint64 actor,
                const QDateTime &when = {});
    // Whether the viewer sees what the person wrote: both work for the same tenant.
    static bool visibleTo(qint64 viewer, qint64 authorId);
    qint64 storePicture(const QString &fileName, const QByteArray &contentType, const QByteArray &data);

    qint64 nextBlogId = 1;
    qint64 nextCommentId = 1;
    qint64 nextLikeId = 1;
    qint64 nextNoticeId = 1;
    qint64 nextPictureId = 1;

private:
    void seed();
    // `count` posts of the circle's `members`, the newest `newestAgo` seconds ago, 37 minutes
    // apart; `trainer` wrote most of the older ones, so that one home page pages on; `crowd`
    // praises the newest.
    void seedCircle(const QList<qint64> &members, qint64 trainer, const QList<qint64> &crowd, int count, qint64 newestAgo,
                    const QList<qint64> &photos);

    QString m_pictureBase;
};
