/*
 * Walks the sample answers as two users of different tenants and checks the addresses found in
 * them. For each user the test logs in, posts a picture, asks for a question id, then requests
 * every path of walkedAnswers with its placeholders filled in. collect pulls the http addresses
 * out of each JSON answer, and the loop sorts them into wrong ports, pictures and packages. After
 * both walks the pictures and packages are fetched, and failures are gathered in lists so that one
 * run reports them together.
 */
#include "DevClient.h"
#include "DevServerProgram.h"

#include <QBuffer>
#include <QJsonDocument>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

// The program as scripts/run starts it, on free ports: every address its sample answers name
// is on the port of the service it names, and every picture named answers with a picture.
namespace {

// An address found in an answer, with the user and request that produced it, so that a failure can
// be traced to its answer.
struct Named
{
    QString where;
    QUrl address;
};

// Searches a JSON value depth first and appends to found. The label is handed down unchanged, so
// it names the whole answer and not the key the address stood under.
void collect(const QJsonValue &value, const QString &where, QList<Named> &found)
{
    if (value.isString()) {
        const QUrl address(value.toString());
        // Most strings are plain text or relative paths; these have no http scheme and are passed
        // over.
        if (address.scheme() == QLatin1String("http") || address.scheme() == QLatin1String("https"))
            found.append(Named{where, address});
    } else if (value.isArray()) {
        for (const QJsonValue &item : value.toArray())
            collect(item, where, found);
    } else if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            collect(it.value(), where, found);
    }
}

bool namesPackage(const QUrl &address)
{
    // path() leaves out the query, so "/training/packages/pack103.zip?v=2" would still count as a
    // package.
    return address.path().endsWith(QLatin1String(".zip"));
}

bool namesPicture(const QUrl &address)
{
    // Lower case first, so that an address ending in ".PNG" is fetched and checked like one ending
    // in ".png".
    const QString path = address.path().toLower();
    return path.endsWith(QLatin1String(".png")) || path.endsWith(QLatin1String(".jpg"))
           || path.endsWith(QLatin1String(".jpeg")) || path.endsWith(QLatin1String(".gif"));
}

// What one user's screens ask that names pictures or files, by service; "{me}", "{colleague}",
// "{department}" and "{question}" stand for the user's own of their tenant.
const QList<std::pair<const char *, const char *>> &walkedAnswers()
{
    // Built on the first call and kept for the program's life, which is what makes returning a
    // reference valid.
    static const QList<std::pair<const char *, const char *>> answers{
        // Start-up advertisements, home banner, the personal pages, store, address book, birthdays.
        {"account", "advertisement/get?type=1"},
        {"account", "advertisement/get?type=3"},
        {"account", "account/getLoginInfo"},
        {"account", "account/getBaseData"},
        {"account", "account/getHomePageInfo?user_id={me}"},
        {"account", "account/getHomePageDetailInfo?user_id={colleague}"},
        {"account", "mall/listHotProducts"},
        {"account", "mall/listExchangeableProducts"},
        {"account", "mall/getProductDetail?product_id=3001"},
        {"account", "mall/listExchangedHistory"},
        {"account", "department/listTopDepartment"},
        {"account", "staff/listStaffAndDepartment?department_id={department}"},
        {"account", "birthday/getBirthListToday"},
        {"account", "announcement/getAnnouncements"},
        {"account", "account/getTodoList"},
        // The home tab, open courses, exams, training classes, books, magazines, scenario records.
        {"training", "learnArrange/index/list"},
        {"training", "learnArrange/studyTask/list?page=1&page_count=20"},
        {"training", "learnArrange/examTask/list"},
        {"training", "examtask/paper/get?examtask_id=3001"},
        {"training", "examtask/sheet/get?examtask_id=3001"},
        {"training", "chapter/node/getNodeResource?node_id=10101"},
        {"training", "chapter/node/getNodeResource?node_id=10103"},
        {"training", "openCourse/recommend"},
        {"training", "openCourse/index"},
        {"training", "openCourse/catalog/hotlist?course_type_code=TY&page=1"},
        {"training", "openCourse/catalog/newest?course_type_code=TY&page=1"},
        {"training", "openCourse/favor/list"},
        {"training", "openCourse/history/list"},
        {"training", "openCourse/getAllInfo?course_id=601"},
        {"training", "openCourse/getAllInfo?course_id=103"},
        {"training", "course/getInfo?course_id=101"},
        {"training", "chapter/list?course_id=101"},
        {"training", "trainingClass/list"},
        {"training", "trainingClass/more"},
        {"training", "trainingClass/detail?training_id=301"},
        {"training", "book/recomd/catalog"},
        {"training", "book/recomd/catalog/list?catalog_code=B01&page=1"},
        {"training", "book/info/get?book_id=1001"},
        {"training", "magazine/list"},
        {"training", "magazine/vol/list?magazine_id=m1"},
        {"training", "magazine/vol/detail?volume_id=104"},
        {"training", "scene/list?course_id=127"},
        // Q&A: the board, a question with its answers and invitees, the user's space and messages.
        {"training", "question/list?page_count=20"},
        {"training", "question/get?id={question}"},
        {"training", "qa/answer/list?question_id={question}&index=1"},
        {"training", "question/listInvitees?question_id={question}"},
        {"training", "qaNotice/getAccountInfo?account_id={me}"},
        {"training", "personalSpace/message/list"},
        // The colleague circle.
        {"circle", "microblog/list/newest?page_count=20"},
        {"circle", "microblog/getBlogHomePageInfo?user_id={me}"},
        {"circle", "microblog/notices/like/list/newest?page_count=20"},
    };
    return answers;
}

// Posts a microblog with one picture, as the composer does: the upload, then the post naming
// the address the upload answered.
void postPicture(const DevClient &client)
{
    // A real image is encoded here because the address it gets is later fetched and has to decode
    // as a picture.
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QByteArray png;
    {
        // QBuffer writes straight into png; the inner scope ends the buffer's use of the array
        // before the bytes are uploaded.
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
    }
    const DevClient::Answer uploaded = client.upload(QStringLiteral("circle"), QStringLiteral("microblog/uploadImage"),
                                                     QStringLiteral("posted.png"), png);
    // A failed ASSERT leaves only this helper. The test is marked as failed, but its caller goes
    // on with the walk.
    ASSERT_EQ(uploaded.status, 200) << uploaded.body.toStdString();
    const QString address = uploaded.json().object().value(QStringLiteral("filepath")).toString();
    const QJsonObject post{{QStringLiteral("content"), QStringLiteral("刚拍的照片")},
                           {QStringLiteral("attachments"), QJsonArray{address}}};
    ASSERT_EQ(client.post(QStringLiteral("circle"), QStringLiteral("microblog/post"), QJsonDocument(post).toJson()).status, 200);
}

} // namespace

TEST(DevServerProgram, EveryAddressOfTheSamplesIsOnTheServedPortAndEveryPictureAnswers)
{
    DevServerProgram program;
    ASSERT_TRUE(program.waitUntilListening()) << program.standardError().toStdString();
    const QHash<QString, QUrl> bases = program.bases();
    // A base without an explicit port gives -1, and the port comparison further down would then
    // mean nothing.
    for (const QUrl &base : bases)
        ASSERT_GT(base.port(), 0) << base.toString().toStdString();

    QStringList wrongPorts;
    QStringList failedAnswers;
    // Sets, because the same picture or package is named by several answers and needs fetching
    // only once.
    QSet<QUrl> pictures;
    QSet<QUrl> packages;
    // The last three values fill {me}, {colleague} and {department}: for the second user
    // "account/getHomePageInfo?user_id={me}" becomes "account/getHomePageInfo?user_id=20001".
    for (const auto &[tenant, user, password, me, colleague, department] :
         {std::tuple{"T01", "li", "123456", 10001, 10003, 10}, std::tuple{"T02", "wang", "654321", 20001, 20002, 920}}) {
        DevClient client(bases);
        ASSERT_TRUE(client.login(QString::fromLatin1(tenant), QString::fromLatin1(user), QString::fromLatin1(password)));
        // Posted before the walk, so that the circle is asked for its newest posts when an
        // uploaded picture is already among them.
        postPicture(client);
        const QJsonArray board = client.get(QStringLiteral("training"), QStringLiteral("question/list?page_count=1")).json().array();
        ASSERT_FALSE(board.isEmpty());
        // Question ids are read from the user's own board instead of being fixed in the table; the
        // check above keeps first() from being called on an empty array.
        const qint64 question = board.first()[QStringLiteral("id")].toInteger();
        for (const auto &[service, walked] : walkedAnswers()) {
            const QString path = QString::fromLatin1(walked)
                                     .replace(QStringLiteral("{me}"), QString::number(me))
                                     .replace(QStringLiteral("{colleague}"), QString::number(colleague))
                                     .replace(QStringLiteral("{department}"), QString::number(department))
                                     .replace(QStringLiteral("{question}"), QString::number(question));
            const QString where = QStringLiteral("%1 %2/%3").arg(QString::fromLatin1(user), QString::fromLatin1(service), path);
            const DevClient::Answer answer = client.get(QString::fromLatin1(service), path);
            // A refused request is noted and skipped, so one bad path does not hide the results of
            // the others.
            if (answer.status != 200) {
                failedAnswers.append(QStringLiteral("%1: %2").arg(where).arg(answer.status));
                continue;
            }
            const QJsonDocument json = answer.json();
            QList<Named> found;
            // A document that holds no array gives its object; if it holds neither, that object is
            // empty and nothing is collected.
            collect(json.isArray() ? QJsonValue(json.array()) : QJsonValue(json.object()), where, found);
            for (const Named &named : std::as_const(found)) {
                // The address's service is the first step of its path.
                const QString named_service = named.address.path().section(QLatin1Char('/'), 1, 1);
                // For "/training/pictures/small.png" section 0 is the empty text before the first
                // slash and section 1 is "training". A service that is not served yields an
                // invalid QUrl.
                const QUrl served = bases.value(named_service);
                if (named.address.host() == QLatin1String("127.0.0.1")
                    && (!served.isValid() || named.address.port() != served.port()))
                    wrongPorts.append(named.where + QStringLiteral(": ") + named.address.toString());
                else if (namesPicture(named.address))
                    pictures.insert(named.address);
                else if (namesPackage(named.address))
                    packages.insert(named.address);
            }
        }
    }
    EXPECT_TRUE(failedAnswers.isEmpty()) << failedAnswers.join(QLatin1Char('\n')).toStdString();
    // Lists at most 40 addresses after the full count, to keep the failure message readable; mid()
    // copes with shorter lists.
    EXPECT_TRUE(wrongPorts.isEmpty()) << wrongPorts.size() << " addresses off the served ports:\n"
                                      << wrongPorts.mid(0, 40).join(QLatin1Char('\n')).toStdString();

    // Without this, a walk that found no picture at all would pass the loop below unnoticed.
    ASSERT_FALSE(pictures.isEmpty());
    // This client does not log in, so the pictures and packages have to answer without it.
    DevClient fetcher(bases);
    QStringList broken;
    for (const QUrl &picture : std::as_const(pictures)) {
        const DevClient::Answer answer = fetcher.fetch(picture);
        // Status 200 is not enough: fromData returns a null image for bytes it cannot decode, such
        // as an error page sent under a picture's address.
        if (answer.status != 200 || QImage::fromData(answer.body).isNull())
            broken.append(QStringLiteral("%1: %2 %3").arg(picture.toString()).arg(answer.status).arg(QString::fromLatin1(answer.contentType)));
    }
    EXPECT_TRUE(broken.isEmpty()) << broken.size() << " of " << pictures.size() << " pictures do not answer a picture:\n"
                                  << broken.mid(0, 40).join(QLatin1Char('\n')).toStdString();

    // A course's package is downloaded from the address its detail names.
    ASSERT_FALSE(packages.isEmpty());
    QStringList missing;
    for (const QUrl &package : std::as_const(packages)) {
        const DevClient::Answer answer = fetcher.fetch(package);
        // Zip files begin with the letters PK, so this tells an archive from a text answer without
        // unpacking it.
        if (answer.status != 200 || !answer.body.startsWith("PK"))
            missing.append(QStringLiteral("%1: %2").arg(package.toString()).arg(answer.status));
    }
    EXPECT_TRUE(missing.isEmpty()) << missing.join(QLatin1Char('\n')).toStdString();
}
