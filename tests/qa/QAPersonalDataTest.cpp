/*
 * Runs the managers behind a user's personal lists against the test server and checks what they
 * deliver and what they ask for. Each request writes into a shared SpacePages through its
 * callbacks; a test waits until enough deliveries are counted, then compares the manager's paging
 * state with the rows received and with the query the server recorded. A next page can only be
 * asked after the one before it has arrived, because the key comes from that page's last row.
 * Failures, delays and missing data are set up by editing the server's store through qa() before
 * the request they should affect. The last tests map single JSON records and read account
 * summaries.
 */
#include "qa/QAFixture.h"

#include "DevServer.h"
#include "DevState.h"
#include "endpoints/QAServerStore.h"
#include "world/SamplePeople.h"

#include "core/model/JRNJSONAdapter.h"
#include "core/net/CommonErrorResInfo.h"
#include "qa/data/CommentUserManager.h"
#include "qa/data/FollowQuestionManager.h"
#include "qa/data/MessageLikeManager.h"
#include "qa/data/PersonalAnswerManager.h"
#include "qa/data/PersonalMessageManager.h"
#include "qa/data/PersonalModel.h"
#include "qa/data/PersonalQuestionManager.h"
#include "qa/data/PersonalTrackManager.h"
#include "qa/data/requests/PersonalMessageReqInfo.h"

#include <QJsonDocument>

namespace {

// What the pages of one list delivered, in order.
struct SpacePages
{
    // One row count for each successful page. An empty page appends 0 instead of nothing, so it
    // still counts as a delivery.
    QList<int> rows;
    // Runs parallel to rows: entry n is the key of the last row of page n, or a null string when
    // that page was empty.
    QStringList lastKeys;
    // Failures are only counted, so their position among the pages is not kept.
    int errors = 0;
    // Successes and failures together: a stored page of 20 rows followed by a failed request gives
    // rows {20}, errors 1 and so 2 deliveries.
    int deliveries() const { return int(rows.size()) + errors; }
};

// One of the space's lists, driven the same way whatever its manager: a first or next page,
// what the manager reports after it, and the key its last row gives.
struct SpaceList
{
    const char *name;
    // Has to be the path the manager really requests, since the tests look up the recorded query
    // by it.
    QString path;
    // True asks the first page and false the next one; both append to the pages passed in, so one
    // object can follow a whole sequence.
    std::function<void(bool first, const std::shared_ptr<SpacePages> &pages)> fetch;
    // This and lastID read the manager when they are called, so their answer is only meaningful
    // once the awaited page has been delivered.
    std::function<bool()> hasMore;
    std::function<QString()> lastID;
};

// Row has to be named by the caller, because it cannot be deduced from a lambda passed as the key.
// The returned handler holds the pages by shared pointer, so an answer that comes late still has a
// valid place to write to.
template<class Row>
auto spaceRows(const std::shared_ptr<SpacePages> &pages, std::function<QString(const Row &)> key)
{
    return [pages, key](RequestOperation *, const QList<std::shared_ptr<Row>> &rows) {
        pages->rows.append(int(rows.size()));
        // last() must not be called on an empty list, so an empty page records a null key and the
        // two lists stay the same length.
        pages->lastKeys.append(rows.isEmpty() ? QString() : key(*rows.last()));
    };
}

// The error itself is dropped; a test that cares which kind of delivery came has to look at errors
// and not only at the count.
BaseRequestInfo::ErrorBlock spaceFailed(const std::shared_ptr<SpacePages> &pages)
{
    return [pages](RequestOperation *, const ErrorInfoPtr &) { ++pages->errors; };
}

// Turns a manager whose first and next page methods share one signature into a SpaceList. A
// manager that delivers something other than a list of rows does not fit the two member pointers
// and needs its SpaceList written out by hand.
template<class Manager, class Row>
SpaceList spaceList(const char *name, const QString &path, std::shared_ptr<Manager> manager,
                    void (Manager::*first)(std::function<void(RequestOperation *, const QList<std::shared_ptr<Row>> &)>,
                                           BaseRequestInfo::ErrorBlock),
                    void (Manager::*more)(std::function<void(RequestOperation *, const QList<std::shared_ptr<Row>> &)>,
                                          BaseRequestInfo::ErrorBlock),
                    std::function<QString(const Row &)> key, std::function<bool(const Manager &)> hasMore,
                    std::function<QString(const Manager &)> lastID)
{
    // All three closures hold the same manager, which keeps it alive as long as the SpaceList and
    // lets hasMore and lastID see the state that fetch left behind.
    return SpaceList{name, path,
                     [manager, first, more, key](bool firstPage, const std::shared_ptr<SpacePages> &pages) {
                         ((*manager).*(firstPage ? first : more))(spaceRows<Row>(pages, key), spaceFailed(pages));
                     },
                     [manager, hasMore] { return hasMore(*manager); }, [manager, lastID] { return lastID(*manager); }};
}

// Waits for at least count deliveries in total, counted from the creation of pages: 1 after the
// first request, 2 after the second. A failure satisfies it too, so callers check the rows
// afterwards.
bool spaceDelivered(const std::shared_ptr<SpacePages> &pages, int count)
{
    return waitUntil([pages, count] { return pages->deliveries() >= count; });
}

// Text that does not parse as a JSON object becomes an empty object here, so a typing mistake in a
// sample would read as a record with no fields.
template<class T>
std::shared_ptr<T> spaceMapped(const char *text)
{
    return JRNJSONAdapter::modelOfClass<T>(QJsonDocument::fromJson(QByteArray(text)).object());
}

} // namespace

// Supplies the ids and managers the tests work with. Ids are found by the property a test needs,
// such as having more than one page, so they follow the sample data when it changes.
class QAPersonalData : public QATest
{
protected:
    // Takes the first matching message of user 10001. More than 20 is required so that the first
    // page of its answers is full and a second one exists; a message without a number counts as 0
    // and is passed over.
    qint64 groupOfNewAnswers()
    {
        for (const QAServerStore::Message &message : qa().messages) {
            if (message.accountId == 10001 && message.kind == 1 && message.accountNum.value_or(0) > 20)
                return message.id;
        }
        // 0 means that no such message exists; lists() would then ask for the answers of id "0".
        return 0;
    }
    // Looks for more than 20 likers for the same reason: the list of praisers needs a full first
    // page and something after it.
    qint64 muchPraisedAnswer()
    {
        for (const QAServerStore::Answer &answer : qa().answers) {
            if (answer.authorId == 10001 && answer.likers.size() > 20)
                return answer.id;
        }
        return 0;
    }

    // Builds new managers at each call, so every list starts without a key. The searches above run
    // here too, which means the store must already hold the wanted data.
    QList<SpaceList> lists()
    {
        const QString li = QStringLiteral("10001");
        auto questions = std::make_shared<PersonalQuestionManager>(li);
        // The two answer managers are of one class but start differently: this one lists by
        // account, the next by message, and each is read with its own pair of methods.
        auto answers = std::shared_ptr<PersonalAnswerManager>(PersonalAnswerManager::initWithAccountID(li));
        auto gathered = std::shared_ptr<PersonalAnswerManager>(
            PersonalAnswerManager::initWithSummaryID(QString::number(groupOfNewAnswers())));
        auto follows = std::make_shared<FollowQuestionManager>(li);
        auto messages = std::make_shared<PersonalMessageManager>(1, QString());
        auto tracks = std::make_shared<PersonalTrackManager>(QString(), li);
        auto praisers = std::make_shared<MessageLikeManager>(QString::number(muchPraisedAnswer()));
        // Needs question 1004 to have an answer, since first() must not be called on an empty
        // list.
        auto commenters = std::make_shared<CommentUserManager>(QString::number(qa().answersOf(1004).first().id));
        // The managers name their state in two ways, hasNextPage with lastID and hasMoreData with
        // last_item_id; the small lambdas bring both to one form. Numeric ids are turned into text
        // so that every key can be compared with the query.
        return {
            spaceList<PersonalQuestionManager, PersonalQuestionModel>(
                "questions by question_id", QStringLiteral("question/listByAccountId"), questions,
                &PersonalQuestionManager::getQuestionListOnSuccessBlock,
                &PersonalQuestionManager::getMoreQuestionListOnSuccessBlock,
                [](const PersonalQuestionModel &row) { return row.question_id; },
                [](const auto &m) { return m.hasNextPage(); }, [](const auto &m) { return m.lastID(); }),
            spaceList<PersonalAnswerManager, PersonalAnswerModel>(
                "answers by answer_id", QStringLiteral("qa/answer/listByAccountId"), answers,
                &PersonalAnswerManager::getAnswerListOnSuccessBlock, &PersonalAnswerManager::getMoreAnswerListOnSuccessBlock,
                [](const PersonalAnswerModel &row) { return row.answer_id; },
                [](const auto &m) { return m.hasNextPage(); }, [](const auto &m) { return m.lastID(); }),
            SpaceList{"a message's answers by the entry's id", QStringLiteral("qa/answer/listBySummaryId"),
                      [gathered](bool first, const std::shared_ptr<SpacePages> &pages) {
                          // The page comes as one model with the rows inside it, so this handler
                          // does by hand what spaceRows does for plain lists, with itemID as the
                          // key.
                          const auto done = [pages](RequestOperation *, const MessageAnswersModel::Ptr &page) {
                              pages->rows.append(int(page->answer_vo_list.size()));
                              pages->lastKeys.append(page->answer_vo_list.isEmpty() ? QString()
                                                                                    : page->answer_vo_list.last()->itemID);
                          };
                          if (first)
                              gathered->getMessageListOnSuccessBlock(done, spaceFailed(pages));
                          else
                              gathered->getMoreMessageListOnSuccessBlock(done, spaceFailed(pages));
                      },
                      [gathered] { return gathered->hasNextPage(); }, [gathered] { return gathered->lastID(); }},
            spaceList<FollowQuestionManager, FollowQuestionModel>(
                "follows by the entry's id as text", QStringLiteral("question/listFollow"), follows,
                &FollowQuestionManager::getFollowQuestionListOnSuccess,
                &FollowQuestionManager::getMoreFollowQuestionListOnSuccess,
                [](const FollowQuestionModel &row) { return QString::number(row.id); },
                [](const auto &m) { return m.hasMoreData(); }, [](const auto &m) { return m.last_item_id(); }),
            spaceList<PersonalMessageManager, PersonalMessageModel>(
                "messages by id", QStringLiteral("personalSpace/message/list"), messages,
                &PersonalMessageManager::getMessageListOnSuccessBlock,
                &PersonalMessageManager::getMoreMessageListOnSuccessBlock,
                [](const PersonalMessageModel &row) { return row.id; }, [](const auto &m) { return m.hasNextPage(); },
                [](const auto &m) { return m.lastID(); }),
            spaceList<PersonalTrackManager, PersonalTrackModel>(
                "footprints by the string id", QStringLiteral("qaNotice/trackList"), tracks,
                &PersonalTrackManager::getTrackListOnSuccessBlock, &PersonalTrackManager::getMoreTrackListOnSuccessBlock,
                [](const PersonalTrackModel &row) { return row.id; }, [](const auto &m) { return m.hasNextPage(); },
                [](const auto &m) { return m.lastID(); }),
            spaceList<MessageLikeManager, MessageLikeModel>(
                "praisers by id", QStringLiteral("qa/answer/like/listQaAnswerLikeVoByAnswerId"), praisers,
                &MessageLikeManager::getMessageLikeListOnSuccess, &MessageLikeManager::getMoreMessageLikeListOnSuccess,
                [](const MessageLikeModel &row) { return QString::number(row.id); },
                [](const auto &m) { return m.hasMoreData(); }, [](const auto &m) { return m.last_item_id(); }),
            spaceList<CommentUserManager, CommentUserModel>(
                "commenters by id", QStringLiteral("qa/comment/listQaAnswerCommentVoByAnswerId"), commenters,
                &CommentUserManager::getUserListOnSuccess, &CommentUserManager::getMoreUserListOnSuccess,
                [](const CommentUserModel &row) { return QString::number(row.id); },
                [](const auto &m) { return m.hasMoreData(); }, [](const auto &m) { return m.last_item_id(); }),
        };
    }
};

// Each list asks its first page without a key and the next one with its own key of the last
// row; the service pages by that key, so a wrong key would bring back an empty page.
TEST_F(QAPersonalData, EachListPagesByItsOwnKey)
{
    for (const SpaceList &list : lists()) {
        SCOPED_TRACE(list.name);
        auto pages = std::make_shared<SpacePages>();
        list.fetch(true, pages);
        // A failed ASSERT leaves the whole test, so the lists after the failing one are not tried;
        // the trace names the list it stopped at.
        ASSERT_TRUE(spaceDelivered(pages, 1));
        // value(0) gives 0 when nothing was appended, so a failed request, which also counts as a
        // delivery, ends here as a mismatch and not as an access out of range.
        ASSERT_EQ(pages->rows.value(0), 20);
        EXPECT_FALSE(lastQuery(list.path).hasQueryItem(QStringLiteral("last_item_id")));
        EXPECT_EQ(lastQuery(list.path).queryItemValue(QStringLiteral("page_count")), QStringLiteral("20"));
        EXPECT_TRUE(list.hasMore());
        EXPECT_EQ(list.lastID(), pages->lastKeys.value(0));

        // The same pages object goes on, so the second page is found at index 1 while the first
        // page's key stays at index 0.
        list.fetch(false, pages);
        ASSERT_TRUE(spaceDelivered(pages, 2));
        EXPECT_EQ(lastQuery(list.path).queryItemValue(QStringLiteral("last_item_id")), pages->lastKeys.value(0));
        EXPECT_GT(pages->rows.value(1), 0);
        // A page of 20 may have another behind it and a shorter one is the last: 20 rows expect
        // true, 7 rows expect false.
        EXPECT_EQ(list.hasMore(), pages->rows.value(1) >= 20);
    }
    // A message's answers are asked by the message alone.
    const QUrlQuery gathered = lastQuery(QStringLiteral("qa/answer/listBySummaryId"));
    // The search is repeated and gives the id that lists() used, since this test does not edit the
    // messages.
    EXPECT_EQ(gathered.queryItemValue(QStringLiteral("summary_id")), QString::number(groupOfNewAnswers()));
    EXPECT_FALSE(gathered.hasQueryItem(QStringLiteral("account_id")));
}

TEST_F(QAPersonalData, AnEmptyPageEndsThePagingAndClearsTheKey)
{
    // Exactly a page of general messages, then nothing.
    QList<QAServerStore::Message> kept;
    for (const QAServerStore::Message &message : qa().messages) {
        // The size test stands in the condition, so the loop runs on but adds nothing after the
        // twentieth message.
        if (message.accountId == 10001 && message.kind != 4 && kept.size() < 20)
            kept.append(message);
    }
    // Replaced before the manager's first request, so both pages are cut from the shortened list.
    qa().messages = kept;
    PersonalMessageManager messages(1, QString());
    auto pages = std::make_shared<SpacePages>();
    const auto rows = spaceRows<PersonalMessageModel>(pages, [](const PersonalMessageModel &row) { return row.id; });
    messages.getMessageListOnSuccessBlock(rows, spaceFailed(pages));
    ASSERT_TRUE(spaceDelivered(pages, 1));
    EXPECT_EQ(pages->rows.value(0), 20);
    // A full page cannot tell whether anything follows, so the manager still expects more here
    // although the server has nothing left.
    EXPECT_TRUE(messages.hasNextPage());
    messages.getMoreMessageListOnSuccessBlock(rows, spaceFailed(pages));
    ASSERT_TRUE(spaceDelivered(pages, 2));
    EXPECT_EQ(pages->rows.value(1), 0);
    EXPECT_FALSE(messages.hasNextPage());
    EXPECT_TRUE(messages.lastID().isEmpty());

    // Someone without questions: an empty first page.
    PersonalQuestionManager nobody(QStringLiteral("99999"));
    // A separate object, because pages already counts two deliveries and a wait for one would
    // return at once.
    auto none = std::make_shared<SpacePages>();
    nobody.getQuestionListOnSuccessBlock(
        spaceRows<PersonalQuestionModel>(none, [](const PersonalQuestionModel &row) { return row.question_id; }),
        spaceFailed(none));
    ASSERT_TRUE(spaceDelivered(none, 1));
    EXPECT_EQ(none->rows.value(0), 0);
    EXPECT_FALSE(nobody.hasNextPage());
    EXPECT_TRUE(nobody.lastID().isEmpty());
}

// A stored first page may come before the network's; the follows never come from the store,
// and no further page does, so a failing service adds no page twice.
TEST_F(QAPersonalData, OnlyFirstPagesOtherThanFollowsAnswerFromTheCache)
{
    const QString li = QStringLiteral("10001");
    PersonalQuestionManager questions(li);
    FollowQuestionManager follows(li);
    auto asked = std::make_shared<SpacePages>();
    auto followed = std::make_shared<SpacePages>();
    const auto questionRows = spaceRows<PersonalQuestionModel>(asked, [](const PersonalQuestionModel &row) { return row.question_id; });
    const auto followRows = spaceRows<FollowQuestionModel>(followed, [](const FollowQuestionModel &row) { return QString::number(row.id); });
    questions.getQuestionListOnSuccessBlock(questionRows, spaceFailed(asked));
    follows.getFollowQuestionListOnSuccess(followRows, spaceFailed(followed));
    // Both first pages must be in before going on: the next page needs the key, and a page can
    // only be stored after it has arrived.
    ASSERT_TRUE(spaceDelivered(asked, 1) && spaceDelivered(followed, 1));
    // The second page is fetched successfully once, so if next pages were stored, the failing
    // request further down would bring this one back.
    questions.getMoreQuestionListOnSuccessBlock(questionRows, spaceFailed(asked));
    ASSERT_TRUE(spaceDelivered(asked, 2));

    // From here on the server answers both paths with 500, so rows that still arrive can only have
    // come from the store.
    qa().failingPaths.insert(QStringLiteral("question/listByAccountId"), 500);
    qa().failingPaths.insert(QStringLiteral("question/listFollow"), 500);
    // The handlers made earlier keep the old objects. Starting with new ones sets the counts back
    // to zero, and it is why the handlers are built again for the calls below.
    asked = std::make_shared<SpacePages>();
    followed = std::make_shared<SpacePages>();
    questions.getQuestionListOnSuccessBlock(
        spaceRows<PersonalQuestionModel>(asked, [](const PersonalQuestionModel &row) { return row.question_id; }),
        spaceFailed(asked));
    follows.getFollowQuestionListOnSuccess(
        spaceRows<FollowQuestionModel>(followed, [](const FollowQuestionModel &row) { return QString::number(row.id); }),
        spaceFailed(followed));
    // Waits for the errors and not for a number of deliveries, because the stored page is a
    // delivery as well and would end the wait before the failure came.
    ASSERT_TRUE(waitUntil([&] { return asked->errors == 1 && followed->errors == 1; }));
    EXPECT_EQ(asked->rows, QList<int>{20}) << "the stored first page, then the failure";
    EXPECT_TRUE(followed->rows.isEmpty());

    // The stored first page put the key back on its last row; the next page is not stored.
    questions.getMoreQuestionListOnSuccessBlock(
        spaceRows<PersonalQuestionModel>(asked, [](const PersonalQuestionModel &row) { return row.question_id; }),
        spaceFailed(asked));
    // The second error belongs to the next page; the rows staying at {20} show that nothing was
    // delivered along with it.
    ASSERT_TRUE(waitUntil([&] { return asked->errors == 2; }));
    EXPECT_EQ(asked->rows, QList<int>{20});
    // A failed next page leaves the key where it was, so the same page can be asked again.
    EXPECT_EQ(questions.lastID(), asked->lastKeys.value(0));
}

TEST_F(QAPersonalData, AFurtherPageAskedTwiceIsSentOnceAndItsAnswerOutlivesTheManager)
{
    // The delay keeps the next page's request open while it is asked a second time and while the
    // manager is destroyed.
    qa().delays.insert(QStringLiteral("personalSpace/message/list"), 300);
    auto manager = std::make_unique<PersonalMessageManager>(1, QString());
    auto pages = std::make_shared<SpacePages>();
    const auto rows = spaceRows<PersonalMessageModel>(pages, [](const PersonalMessageModel &row) { return row.id; });
    manager->getMessageListOnSuccessBlock(rows, spaceFailed(pages));
    ASSERT_TRUE(spaceDelivered(pages, 1));
    manager->getMoreMessageListOnSuccessBlock(rows, spaceFailed(pages));
    manager->getMoreMessageListOnSuccessBlock(rows, spaceFailed(pages));
    // Destroyed with one request still open. The handlers own the pages, so the delivery awaited
    // next does not depend on the manager.
    manager.reset();
    ASSERT_TRUE(spaceDelivered(pages, 2));
    // The wait of 700 is longer than the delay of 300, so the answer to a second request would
    // have shown up within it.
    EXPECT_FALSE(waitUntil([pages] { return pages->deliveries() > 2; }, 700)) << "the second ask was ignored";
    // One request for the first page and one for the next, although three calls were made.
    EXPECT_EQ(received(QStringLiteral("personalSpace/message/list")), 2);
    int general = 0;
    for (const QAServerStore::Message &message : qa().messages)
        general += message.accountId == 10001 && message.kind != 4 ? 1 : 0;
    // The second page holds what the first left over: 33 general messages would give 13. This
    // needs more than 20 of them and at most 40, as a page ends at 20.
    EXPECT_EQ(pages->rows.value(1), general - 20);
}

TEST_F(QAPersonalData, MessageTypeFilterSetsTheTypeParameter)
{
    const struct
    {
        // A filter set earlier on the same request, or nothing for a request that is new.
        std::optional<qint64> before;
        qint64 filter;
        // A null string means that no type parameter is sent at all, which differs from sending an
        // empty one.
        QString type;
    } cases[] = {{std::nullopt, 0, QStringLiteral("0")}, {std::nullopt, 1, QStringLiteral("1")},
                 {1, 2, QString()},                      {std::nullopt, 3, QString()},
                 {1, 3, QStringLiteral("1")},            {0, 7, QStringLiteral("0")}};
    // 0 and 1 set the type, 2 clears it, and other values leave it as it was. So 1 then 2 ends
    // with none, 1 then 3 keeps "1", 0 then 7 keeps "0", and 3 on a new request leaves it unset.
    for (const auto &c : cases) {
        PersonalMessageReqInfo request;
        if (c.before)
            request.configMessageType(*c.before);
        request.configMessageType(c.filter);
        // QString compares null and empty as equal, so this line alone could not tell them apart;
        // the next one checks whether the parameter is present.
        EXPECT_EQ(request.type, c.type) << c.filter;
        EXPECT_EQ(request.params().contains(QStringLiteral("type")), !c.type.isNull()) << c.filter;
    }
}

TEST_F(QAPersonalData, RecordsReadWhatTheServiceSends)
{
    const struct
    {
        const char *json;
        quint64 kind;
    } kinds[] = {{R"({"type": 1})", 1}, {R"({"type": 5})", 5}, {R"({"type": 6})", 0},
                 {R"({"type": "2"})", 0}, {R"({})", 0},       {R"({"type": null})", 0}};
    // Known numbers are kept. An unknown 6, the text "2", a missing field and null all read as 0,
    // so text is not converted to a number.
    for (const auto &k : kinds)
        EXPECT_EQ(spaceMapped<PersonalMessageModel>(k.json)->type, k.kind) << k.json;
    const auto single = spaceMapped<PersonalMessageModel>(R"({"type": 2, "create_time": "2026-11-02 08:30:05"})");
    EXPECT_FALSE(single->isGrouped()) << "no account_num reads as one colleague";
    EXPECT_EQ(single->create_time, QDateTime(QDate(2026, 11, 2), QTime(8, 30, 5)));
    // A date without a time gives an invalid value and is not taken as midnight.
    EXPECT_FALSE(spaceMapped<PersonalMessageModel>(R"({"create_time": "2026-11-02"})")->create_time.isValid());
    EXPECT_TRUE(spaceMapped<PersonalMessageModel>(R"({"account_num": 2})")->isGrouped());

    // Footprints accept a different set of types: 6 is kept here although a message turns it into
    // 0, and 3 becomes 0.
    const std::pair<const char *, quint64> tracks[] = {{R"({"type": 6})", 6}, {R"({"type": 2})", 2}, {R"({"type": 3})", 0}};
    for (const auto &[json, type] : tracks)
        EXPECT_EQ(spaceMapped<PersonalTrackModel>(json)->type, type) << json;
    // The entry's own id and the answer's id are separate fields. Both arrive as numbers and are
    // read as text.
    const auto answer = spaceMapped<PersonalAnswerModel>(R"({"id": 900123, "answer_id": 5012, "question_id": ""})");
    EXPECT_EQ(answer->itemID, QStringLiteral("900123"));
    EXPECT_EQ(answer->answer_id, QStringLiteral("5012"));
    EXPECT_TRUE(answer->question_id.isEmpty());
    // In this record the question's id is a number, so empty text reads as 0, where the answer
    // above keeps an empty string.
    EXPECT_EQ(spaceMapped<FollowQuestionModel>(R"({"id": 7, "question_id": ""})")->question_id, 0);
}

TEST_F(QAPersonalData, SummaryOfAnAccountWithAndWithoutCoins)
{
    const auto fetch = [](const QString &account) {
        // A shared pointer around the result pointer, so that a callback arriving after the wait
        // has run out still writes to memory that exists.
        auto summary = std::make_shared<PersonalModel::Ptr>();
        PersonalModel::getPersoanlDataWithAccountID(account, [summary](const PersonalModel::Ptr &got) { *summary = got; },
                                                    nullptr);
        // EXPECT is used because ASSERT returns without a value and cannot stand in a lambda that
        // returns one. No error block is passed either, so a failure shows as an expired wait, and
        // the caller asserts on the empty result.
        EXPECT_TRUE(waitUntil([summary] { return bool(*summary); }));
        return *summary;
    };
    const PersonalModel::Ptr li = fetch(QStringLiteral("10001"));
    ASSERT_TRUE(li);
    EXPECT_EQ(li->staff_name, QStringLiteral("李雷"));
    // The coins the account service keeps for the user.
    EXPECT_EQ(li->gold, testServer().state().userById(10001)->profile.value(QStringLiteral("gold")).toInteger());
    EXPECT_GT(li->answer_cnt_all, 20);
    EXPECT_TRUE(li->header_url.isValid());
    // A colleague's coins are theirs, as the world has them.
    const PersonalModel::Ptr colleague = fetch(QStringLiteral("30001"));
    ASSERT_TRUE(colleague);
    EXPECT_EQ(colleague->gold, SamplePeople::byId(30001)->gold);
    EXPECT_EQ(lastQuery(QStringLiteral("qaNotice/getAccountInfo")).queryItemValue(QStringLiteral("account_id")),
              QStringLiteral("30001"));
}
