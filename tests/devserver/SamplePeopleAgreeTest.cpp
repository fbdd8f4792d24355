/*
 * Logs in as one learner, asks the server for the answers the app would ask for, and checks that
 * they agree on who each person is. walkPeopleAnswers makes the requests and files what it reads
 * by person id in PeopleSightings; WaysShown then boils one person's sightings down to distinct
 * names and photo addresses. photosByName turns the same walk around, from name to photos, for
 * lists that carry no usable id. The remaining tests compare answers directly: authors against
 * their commenters and praisers, and an exam's detail against its ranking. The tests share the
 * server's state, so the one that changes a photo puts the old one back before it checks anything.
 */
#include "SampleWorldFixture.h"

#include <QImage>
#include <QJsonDocument>
#include <QMap>
#include <QSet>

// A person of the sample world is one name and one photo on every screen that shows them: the
// app caches pictures by address, so one photo is one address. The answers are walked as the
// app asks for them.
namespace {

// What one answer says of a person.
struct PeopleSighting
{
    // A label for failure messages; no check compares it.
    QString where;
    QString name;
    // Empty both when the answer has an empty address and when it has none at all; showsPhoto
    // tells the two apart.
    QString photo;
    // Rows that carry no photo of the person say nothing of it.
    bool showsPhoto = true;
};

// Sightings grouped by person id, kept in the order they were noted and not deduplicated;
// WaysShown does the reducing.
class PeopleSightings
{
public:
    void note(qint64 id, const QString &where, const QJsonValue &name, const QJsonValue &photo)
    {
        // A key missing from a QJsonObject reads as Undefined, which marks the sighting as silent
        // about the photo. A photo that is present but null or "" still counts as shown, with an
        // empty address, and expectOneNameAndPhoto fails on it. Evaluation rows are read under the
        // key "no photo", so where a row lacks that key it counts for the name alone. A missing
        // name gets no such allowance: it becomes the empty name and so a second name for that
        // person.
        m_seen[id].append({where, name.toString(), photo.toString(), !photo.isUndefined()});
    }
    // Each row of `rows` that names a person: by its id key, name key and photo key.
    void noteRows(const QJsonArray &rows, const QString &where, const QString &idKey, const QString &nameKey,
                  const QString &photoKey)
    {
        for (const QJsonValue &row : rows) {
            const QJsonObject object = row.toObject();
            // Rows without the id key are passed over, so one list can be noted again under
            // another set of keys. The id goes through QVariant because it may be a number or
            // text: 10001 and "10001" land on the same person, while toInteger() would read the
            // text as 0.
            if (object.contains(idKey))
                note(object.value(idKey).toVariant().toLongLong(), where, object.value(nameKey), object.value(photoKey));
        }
    }
    // Returns a reference into the map, so an id never noted gets an empty list inserted, and
    // people() names it from then on. Don't note the same id while looping over the list, as
    // appending may move its elements.
    const QList<PeopleSighting> &of(qint64 id) const { return m_seen[id]; }
    // A copy of the ids in ascending order, so calling of() while looping over it is fine.
    QList<qint64> people() const { return m_seen.keys(); }

private:
    // Mutable because of() is const, yet its operator[] may insert an entry.
    mutable QMap<qint64, QList<PeopleSighting>> m_seen;
};

// The names and the photos a person is shown with, each with the first answer that shows it.
struct WaysShown
{
    // The keys are the distinct values and the mapped text is where each was first met. With
    // sightings (A, p1), (A, no photo) and (A, p2), names holds A alone and photos holds p1 and
    // p2.
    QMap<QString, QString> names;
    QMap<QString, QString> photos;

    explicit WaysShown(const QList<PeopleSighting> &all)
    {
        for (const PeopleSighting &sighting : all) {
            // QMap::insert overwrites, so without this test the last answer would be reported
            // instead of the first.
            if (!names.contains(sighting.name))
                names.insert(sighting.name, sighting.where);
            if (sighting.showsPhoto && !photos.contains(sighting.photo))
                photos.insert(sighting.photo, sighting.where);
        }
    }
    // Gives text such as "A" in blog post; "B" in home page, sorted by the value shown. It is a
    // std::string so that it can be streamed into a gtest message.
    static std::string listed(const QMap<QString, QString> &ways)
    {
        QStringList lines;
        for (auto it = ways.cbegin(); it != ways.cend(); ++it)
            lines.append(QStringLiteral("\"%1\" in %2").arg(it.key(), it.value()));
        return lines.join(QStringLiteral("; ")).toStdString();
    }
};

// Every answer shows the person by the name the test gives and by one photo, which they have.
void expectOneNameAndPhoto(const PeopleSightings &seen, qint64 id, const QString &name)
{
    // ASSERT leaves this helper alone, not the test that called it, and needs a function returning
    // void.
    ASSERT_FALSE(seen.of(id).isEmpty()) << id;
    const WaysShown ways(seen.of(id));
    // Comparing the whole key list catches a second name as well as a single wrong one.
    EXPECT_EQ(ways.names.keys(), QStringList{name}) << id << " is named " << WaysShown::listed(ways.names);
    EXPECT_EQ(ways.photos.size(), 1) << id << " is shown with " << WaysShown::listed(ways.photos);
    // One photo could still be the empty address, which the size check above would accept.
    EXPECT_FALSE(ways.photos.contains(QString())) << id << " is shown without a photo: " << WaysShown::listed(ways.photos);
}

// The blog's timeline with the comments and praises of its posts, the home page of each
// person, the Q&A board with its answers and comments, and the personal pages.
PeopleSightings walkPeopleAnswers(const DevClient &client, const QList<qint64> &people)
{
    // An empty `people` skips the personal pages below but still walks the blog, the Q&A board,
    // the birthdays and the evaluations.
    PeopleSightings seen;
    const QString circle = QStringLiteral("circle");
    const QString training = QStringLiteral("training");
    const QString account = QStringLiteral("account");

    const QJsonObject me = objectOf(client.get(account, QStringLiteral("account/getLoginInfo")));
    seen.note(me.value(QStringLiteral("user_id")).toInteger(), QStringLiteral("getLoginInfo"),
              me.value(QStringLiteral("person_name")), me.value(QStringLiteral("header_url")));
    const QJsonObject base = objectOf(client.get(account, QStringLiteral("account/getBaseData")));
    // Filed under the id from getLoginInfo, since both answers describe the logged-in user.
    seen.note(me.value(QStringLiteral("user_id")).toInteger(), QStringLiteral("getBaseData"),
              base.value(QStringLiteral("person_name")), base.value(QStringLiteral("header_url")));

    const QJsonArray posts = arrayOf(client.get(circle, QStringLiteral("microblog/list/newest?page_count=45")));
    seen.noteRows(posts, QStringLiteral("blog post"), QStringLiteral("author_id"), QStringLiteral("author_name"),
                  QStringLiteral("author_header_url"));
    for (const QJsonValue &post : posts) {
        const qint64 blog = post[QStringLiteral("blog_id")].toInteger();
        seen.noteRows(arrayOf(client.get(circle, QStringLiteral("microblog/comment/list/newest?blog_id=%1&page_count=50").arg(blog))),
                      QStringLiteral("blog comment on %1").arg(blog), QStringLiteral("comment_author_id"),
                      QStringLiteral("comment_author_name"), QStringLiteral("comment_author_header_url"));
        seen.noteRows(arrayOf(client.get(circle, QStringLiteral("microblog/like/list/newest?blog_id=%1&page_count=50").arg(blog))),
                      QStringLiteral("blog praise on %1").arg(blog), QStringLiteral("like_user_id"),
                      QStringLiteral("like_user_name"), QStringLiteral("like_user_header_url"));
    }

    // These answers are noted under the id that was asked for, not one read from the reply, so a
    // reply without a name shows up as an empty name for that person.
    for (const qint64 id : people) {
        const QJsonObject blogHome = objectOf(client.get(circle, QStringLiteral("microblog/getBlogHomePageInfo?user_id=%1").arg(id)));
        seen.note(id, QStringLiteral("blog header"), blogHome.value(QStringLiteral("person_name")),
                  blogHome.value(QStringLiteral("header_url")));
        const QJsonObject home = objectOf(client.get(account, QStringLiteral("account/getHomePageInfo?user_id=%1").arg(id)));
        seen.note(id, QStringLiteral("home page"), home.value(QStringLiteral("person_name")), home.value(QStringLiteral("header_url")));
        const QJsonObject detail = objectOf(client.get(account, QStringLiteral("account/getHomePageDetailInfo?user_id=%1").arg(id)));
        seen.note(id, QStringLiteral("home page detail"), detail.value(QStringLiteral("person_name")),
                  detail.value(QStringLiteral("header_url")));
        const QJsonObject space = objectOf(client.get(training, QStringLiteral("qaNotice/getAccountInfo?account_id=%1").arg(id)));
        seen.note(id, QStringLiteral("Q&A space"), space.value(QStringLiteral("staff_name")), space.value(QStringLiteral("header_url")));
    }

    const QJsonArray questions = arrayOf(client.get(training, QStringLiteral("question/list?page_count=100")));
    seen.noteRows(questions, QStringLiteral("question"), QStringLiteral("author_id"), QStringLiteral("author_name"),
                  QStringLiteral("author_header_url"));
    // Each level supplies the ids for the next request: question id to its answers, answer id to
    // its comments.
    for (const QJsonValue &question : questions) {
        const qint64 id = question[QStringLiteral("id")].toInteger();
        const QJsonArray answers = arrayOf(client.get(training, QStringLiteral("qa/answer/list?question_id=%1&cnt=100").arg(id)));
        seen.noteRows(answers, QStringLiteral("answer to %1").arg(id), QStringLiteral("answer_author_id"),
                      QStringLiteral("answer_author_name"), QStringLiteral("answer_author_head_url"));
        for (const QJsonValue &answer : answers) {
            const qint64 answerId = answer[QStringLiteral("answer_id")].toInteger();
            const QJsonArray comments =
                arrayOf(client.get(training, QStringLiteral("qa/comment/list?answer_id=%1&page_count=100").arg(answerId)));
            seen.noteRows(comments, QStringLiteral("comment on %1").arg(answerId), QStringLiteral("comment_author_id"),
                          QStringLiteral("comment_author_name"), QStringLiteral("comment_author_head_url"));
            // The same rows a second time, now for the person replied to; a comment without
            // reply_user_id adds nothing.
            seen.noteRows(comments, QStringLiteral("reply on %1").arg(answerId), QStringLiteral("reply_user_id"),
                          QStringLiteral("reply_user_name"), QStringLiteral("reply_user_head_url"));
        }
    }
    // Today's birthdays, and the colleagues who wished the user on earlier ones.
    seen.noteRows(arrayOf(client.get(account, QStringLiteral("birthday/getBirthListToday?page_count=100"))), QStringLiteral("birthdays"),
                  QStringLiteral("staff_id"), QStringLiteral("staff_name"), QStringLiteral("header_url"));
    // The days come from the server's own list and are passed back unchanged to ask who sent
    // wishes on each.
    for (const QJsonValue &birthday : arrayOf(client.get(account, QStringLiteral("birthday/getBlessCountBefore")))) {
        const QString day = birthday[QStringLiteral("new_date")].toString();
        seen.noteRows(arrayOf(client.get(account, QStringLiteral("birthday/getBlessmePersons?birthday=%1&page_count=500").arg(day))),
                      QStringLiteral("wishes of %1").arg(day), QStringLiteral("staff_id"), QStringLiteral("staff_name"),
                      QStringLiteral("header_url"));
    }
    // Courses' evaluations name who wrote them.
    for (const int course : {110, 126})
        seen.noteRows(arrayOf(client.get(training, QStringLiteral("evaluation/content/list?course_id=%1&page_count=100").arg(course))),
                      QStringLiteral("evaluation of course %1").arg(course), QStringLiteral("user_id"), QStringLiteral("user_name"),
                      QStringLiteral("no photo"));
    return seen;
}

// Name → the photos shown with it.
QHash<QString, QSet<QString>> photosByName(const PeopleSightings &seen)
{
    // Two people with the same name merge into one entry holding both photos, which
    // expectPhotosOfNamedPeople then treats as ambiguous. A name seen only in rows without a photo
    // gets no entry.
    QHash<QString, QSet<QString>> photos;
    for (const qint64 id : seen.people()) {
        for (const PeopleSighting &sighting : seen.of(id)) {
            if (sighting.showsPhoto)
                photos[sighting.name].insert(sighting.photo);
        }
    }
    return photos;
}

// Rows whose name is one person's elsewhere show that person's photo; how many rows were.
int expectPhotosOfNamedPeople(const QHash<QString, QSet<QString>> &photos, const QJsonArray &rows, const QString &nameKey,
                              const QString &photoKey)
{
    int known = 0;
    for (const QJsonValue &row : rows) {
        // Size 0 means the walk never showed a photo for this name, and 2 or more means the name
        // doesn't settle which photo is right. Both are skipped, not failed.
        const QSet<QString> shown = photos.value(row[nameKey].toString());
        if (shown.size() != 1)
            continue;
        ++known;
        EXPECT_EQ(row[photoKey].toString().toStdString(), shown.begin()->toStdString()) << row[nameKey].toString().toStdString();
    }
    // Callers need this count, because a list in which no name was recognised would otherwise pass
    // without one comparison. In the exam ranking the learner's own row can be one match, so they
    // ask for more than one.
    return known;
}

} // namespace

TEST_F(SampleWorld, APersonHasOneNameAndOnePhotoInEveryAnswer)
{
    const DevClient client = li();
    const PeopleSightings seen = walkPeopleAnswers(client, {10001, 10002});
    expectOneNameAndPhoto(seen, 10001, QStringLiteral("李雷"));
    expectOneNameAndPhoto(seen, 10002, QStringLiteral("韩梅梅"));
    // The others listed agree among themselves too, whatever their photo.
    for (const qint64 id : seen.people()) {
        // At most one photo, not exactly one, because someone met only in rows without a photo has
        // none. A name is noted with each sighting, so there must be exactly one.
        const WaysShown ways(seen.of(id));
        EXPECT_EQ(ways.names.size(), 1) << id << " is named " << WaysShown::listed(ways.names);
        EXPECT_LE(ways.photos.size(), 1) << id << " is shown with " << WaysShown::listed(ways.photos);
    }

    // The photo is a picture the server serves.
    const DevClient::Answer photo = client.fetch(QUrl(seen.of(10002).first().photo));
    // Stops here on a failed request, so that an error body isn't decoded. QImage::fromData gives
    // a null image for bytes it can't read as a picture.
    ASSERT_EQ(photo.status, 200);
    EXPECT_FALSE(QImage::fromData(photo.body).isNull());
}

// A photo the user chooses replaces the old one in every answer at once.
TEST_F(SampleWorld, AChosenPhotoIsThePersonsPhotoEverywhere)
{
    const DevClient client = li();
    const QString before =
        objectOf(client.get(QStringLiteral("account"), QStringLiteral("account/getLoginInfo"))).value(QStringLiteral("header_url")).toString();
    // Used twice, to set the new photo and to put the old one back.
    const auto choose = [&client](const QString &photo) {
        return client.post(QStringLiteral("account"), QStringLiteral("account/updatePhoto"),
                           QJsonDocument(QJsonObject{{QStringLiteral("photo"), photo}}).toJson());
    };
    // Built as a full address because the answers' photos are compared with it as text.
    const QString chosen = client.bases().value(QStringLiteral("training")).resolved(QUrl(QStringLiteral("pictures/tall.png"))).toString();
    ASSERT_EQ(choose(chosen).status, 200);
    const PeopleSightings seen = walkPeopleAnswers(client, {10001});
    // Put back before the check below: the walk's results are already held in `seen`, so a failed
    // expectation can't leave the new photo behind for other tests.
    ASSERT_EQ(choose(before).status, 200);
    const WaysShown ways(seen.of(10001));
    // An answer still giving the old address would appear as a second key, and the message names
    // the first answer that showed it.
    EXPECT_EQ(ways.photos.keys(), QStringList{chosen}) << WaysShown::listed(ways.photos);
}

// Gathers pairs of answer and author from two sources, then asks for each answer's comments,
// commenters and praisers and expects none of them to be the author.
TEST_F(SampleWorld, NobodyCommentsOnOrPraisesTheirOwnAnswer)
{
    const DevClient client = li();
    const QString training = QStringLiteral("training");
    // The user's own answers, as the personal space lists them, and every answer on the board.
    QList<std::pair<qint64, qint64>> answers;
    // This list is asked for by account, so the author is fixed at 10001 instead of being read
    // from the row. An answer that is also on the board is simply checked twice.
    for (const QJsonValue &row :
         arrayOf(client.get(training, QStringLiteral("qa/answer/listByAccountId?account_id=10001&page_count=500"))))
        answers.append({row[QStringLiteral("answer_id")].toInteger(), 10001});
    for (const QJsonValue &question : arrayOf(client.get(training, QStringLiteral("question/list?page_count=100")))) {
        const qint64 id = question[QStringLiteral("id")].toInteger();
        for (const QJsonValue &answer : arrayOf(client.get(training, QStringLiteral("qa/answer/list?question_id=%1&cnt=100").arg(id))))
            answers.append({answer[QStringLiteral("answer_id")].toInteger(), answer[QStringLiteral("answer_author_id")].toInteger()});
    }
    // Guards against passing on empty lists. It counts pairs, so an answer found by both loops
    // counts twice.
    ASSERT_GT(answers.size(), 40);

    int commented = 0;
    for (const auto &[answer, author] : std::as_const(answers)) {
        const QString where = QStringLiteral("answer %1 by %2").arg(answer).arg(author);
        for (const QJsonValue &row : arrayOf(client.get(training, QStringLiteral("qa/comment/list?answer_id=%1&page_count=500").arg(answer)))) {
            EXPECT_NE(row[QStringLiteral("comment_author_id")].toInteger(), author) << where.toStdString();
            ++commented;
        }
        // A separate answer from the comment list above, naming people by account_id, so it is
        // checked on its own.
        const QJsonObject commenters = objectOf(client.get(
            training, QStringLiteral("qa/comment/listQaAnswerCommentVoByAnswerId?answer_id=%1&page_count=500").arg(answer)));
        for (const QJsonValue &row : commenters.value(QStringLiteral("answer_comment_vo_list")).toArray())
            EXPECT_NE(row[QStringLiteral("account_id")].toInteger(), author) << "commenters of " << where.toStdString();
        const QJsonObject praisers = objectOf(client.get(
            training, QStringLiteral("qa/answer/like/listQaAnswerLikeVoByAnswerId?answer_id=%1&page_count=500").arg(answer)));
        for (const QJsonValue &row : praisers.value(QStringLiteral("answer_like_vo_list")).toArray())
            EXPECT_NE(row[QStringLiteral("account_id")].toInteger(), author) << "praisers of " << where.toStdString();
    }
    // Without any comments the loop above would prove nothing; praises are not counted here.
    EXPECT_GT(commented, 10);
}

// The exam's detail and its ranking tell the learner the same best score, and the ranking
// lists him under his own name and photo.
TEST_F(SampleWorld, AnExamsDetailAndRankingAgreeOnTheLearnersBestScore)
{
    const DevClient client = li();
    const QJsonObject me = objectOf(client.get(QStringLiteral("account"), QStringLiteral("account/getLoginInfo")));
    const QJsonObject detail = objectOf(client.get(QStringLiteral("training"), QStringLiteral("examtask/info/get?exam_id=3001")));
    const QJsonObject ranking = objectOf(client.get(QStringLiteral("training"), QStringLiteral("examtask/rank?exam_id=3001")));
    // A missing score would read as 0, so its presence is checked first. Requiring more than 0
    // below also keeps the ranking from agreeing merely by leaving its own score out.
    ASSERT_TRUE(detail.contains(QStringLiteral("best_score")));
    const double best = detail.value(QStringLiteral("best_score")).toDouble();
    EXPECT_GT(best, 0);
    EXPECT_EQ(ranking.value(QStringLiteral("best_score")).toDouble(), best);

    const QJsonArray rows = ranking.value(QStringLiteral("rank_data")).toArray();
    // The learner's row is found by staff_id, which the login answer gives beside user_id.
    const auto mine = std::find_if(rows.begin(), rows.end(), [&me](const QJsonValue &row) {
        return row[QStringLiteral("staff_id")].toInteger() == me.value(QStringLiteral("staff_id")).toInteger();
    });
    // Must come before the iterator is dereferenced, as end() points to no row.
    ASSERT_NE(mine, rows.end()) << "the learner is not ranked";
    const QJsonObject row = mine->toObject();
    EXPECT_EQ(row.value(QStringLiteral("score")).toDouble(), best);
    // The rank in the learner's own row must match the one the ranking states separately for him.
    EXPECT_EQ(row.value(QStringLiteral("rank")).toInteger(), ranking.value(QStringLiteral("my_rank")).toInteger());
    EXPECT_EQ(row.value(QStringLiteral("staff_name")).toString().toStdString(), "李雷");
    EXPECT_EQ(row.value(QStringLiteral("img")).toString().toStdString(), me.value(QStringLiteral("header_url")).toString().toStdString());
    for (const QJsonValue &other : rows) {
        if (other[QStringLiteral("staff_id")] != row.value(QStringLiteral("staff_id"))) {
            EXPECT_NE(other[QStringLiteral("staff_name")].toString(), QStringLiteral("李雷")) << "a second 李雷";
        }
    }

    // The colleagues it ranks whose name is one person's elsewhere show that person's photo.
    EXPECT_GT(expectPhotosOfNamedPeople(photosByName(walkPeopleAnswers(client, {})), rows, QStringLiteral("staff_name"),
                                        QStringLiteral("img")),
              1);
}

// Rows that name people without their ids, a class's ranking and its participants, show the
// photo of the person the name is elsewhere.
TEST_F(SampleWorld, PeopleListedByNameShowTheirOwnPhoto)
{
    const DevClient client = li();
    // One walk serves both lists below; no personal pages are needed, since the shared lists
    // supply names with photos.
    const QHash<QString, QSet<QString>> photos = photosByName(walkPeopleAnswers(client, {}));
    const QJsonArray ranking =
        objectOf(client.get(QStringLiteral("training"), QStringLiteral("trainingClass/grade/rank?training_id=309"))).value(QStringLiteral("rank_data")).toArray();
    // The two lists use different keys for name and photo, and each must yield at least two
    // recognised people.
    EXPECT_GT(expectPhotosOfNamedPeople(photos, ranking, QStringLiteral("staff_name"), QStringLiteral("img")), 1);
    const QJsonArray participants =
        arrayOf(client.get(QStringLiteral("training"), QStringLiteral("trainingClass/listStudent?training_id=307&page_count=50")));
    EXPECT_GT(expectPhotosOfNamedPeople(photos, participants, QStringLiteral("student_name"), QStringLiteral("student_img")), 1);
}
