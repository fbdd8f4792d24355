/*
 * Drives the people side of the Q&A space through its controllers against the test server: home
 * pages, lists of praisers, invitees and commenters, footprints, and the ways into them from the
 * board, a question and the messages. A test typically pushes a screen, waits until the server's
 * answer shows, and compares the screen with the store behind qa(). Failures are switched on by
 * path and must be switched off before a later request is meant to succeed. The screens share one
 * navigation stack, so each step relies on the back calls before it having returned to the right
 * page.
 */
#include "qa/QAScreensFixture.h"

#include "DevServer.h"
#include "endpoints/CourseDevData.h"
#include "endpoints/QAServerStore.h"

#include "blog/data/HomeNotifications.h"
#include "core/net/AnswerCache.h"
#include "home/screens/HomeScreensStartup.h"
#include "home/screens/PersonalSignEditController.h"
#include "home/screens/UserViewController.h"
#include "platform/NotificationCenter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/table/KWMutableTableViewModel.h"
#include "platform/ui/table/RefreshView.h"
#include "qa/data/CommentUserManager.h"
#include "qa/data/MessageLikeManager.h"
#include "qa/data/PersonalMessageModel.h"
#include "qa/data/PersonalTrackManager.h"
#include "qa/data/QuestionInviteManager.h"
#include "qa/screens/AllTimeLineTableViewController.h"
#include "qa/screens/AnswerDetailController.h"
#include "qa/screens/CommentUsersTableViewCell.h"
#include "qa/screens/CommentUsersTableViewController.h"
#include "qa/screens/IndividualCenterController.h"
#include "qa/screens/LearningCircleController.h"
#include "qa/screens/MessageCellObject.h"
#include "qa/screens/MessageCommonCell.h"
#include "qa/screens/MessageController.h"
#include "qa/screens/MyAnswersTableViewController.h"
#include "qa/screens/MyFollowQuestionsTableViewController.h"
#include "qa/screens/MyQuestionTableViewController.h"
#include "qa/screens/PersonalHomePageViewController.h"
#include "qa/screens/PraiseUserTableViewCell.h"
#include "qa/screens/PraiseUsersTableViewController.h"
#include "qa/screens/QACellObject.h"
#include "qa/screens/QAMessageCell.h"
#include "qa/screens/QATableViewCell.h"
#include "qa/screens/QuestionDetailController.h"
#include "qa/screens/QuestionHeaderViewController.h"
#include "qa/screens/TrackCellObject.h"
#include "toolkit/view/ViewMetrics.h"

#include <QImage>

#include <algorithm>
#include <functional>

namespace {

// The text the lists show when their path stands in failingPaths with 500.
const QString kPeopleBusy = QStringLiteral("服务器繁忙，请稍后再试");

} // namespace

class QAPeopleScreens : public QAPersonalScreens
{
protected:
    // Sets the account before the push, then waits for the name, which is empty until the server's
    // answer arrives. The expectation does not stop the test, so after a timeout the page is still
    // returned. It suits accounts the server can answer for; the failure test below opens its
    // pages by hand.
    PersonalHomePageViewController *openHome(const QString &accountId)
    {
        auto *home = PersonalHomePageViewController::loadFromSB();
        home->accountId = accountId;
        push(home);
        EXPECT_TRUE(waitUntil([home] { return !home->lblName()->text().isEmpty(); }));
        return home;
    }
    // The answer with the most praisers, comments or none at all.
    qint64 answerWhere(const std::function<qint64(const QAServerStore::Answer &)> &score)
    {
        // The highest score wins, and the first answer among equals. A negated score finds the
        // lowest: likes of 0 and 7 give 0 and -7, so the answer without likes is picked. The store
        // must hold at least one answer, since the result is dereferenced.
        const auto best = std::max_element(qa().answers.cbegin(), qa().answers.cend(),
                                           [&score](const auto &a, const auto &b) { return score(a) < score(b); });
        return best->id;
    }
    // Counts comments, not different authors; the commenters' title is compared with this number.
    qint64 commentsOf(qint64 answerId)
    {
        return std::count_if(qa().comments.cbegin(), qa().comments.cend(), [answerId](const auto &c) { return c.answerId == answerId; });
    }
};

TEST_F(QAPeopleScreens, HomePagesOwnAndOthersAndTheNoticesOnlyTheOwnHears)
{
    // Stays on the stack beneath the pages opened later, so it is still alive to hear the notices
    // posted at the end.
    PersonalHomePageViewController *own = openHome(QStringLiteral("10001"));
    EXPECT_TRUE(navigation->isNavigationBarHidden());
    // The expected numbers are worked out from the store instead of written down, so they follow
    // its data.
    const QJsonObject counts = qa().homePageCounts(10001);
    EXPECT_EQ(own->lblName()->text(), QStringLiteral("李雷"));
    EXPECT_EQ(own->lblSign()->text(), QStringLiteral("每天进步一点点"));
    EXPECT_EQ(own->lblLikeCount()->text(), QString::number(counts.value(QStringLiteral("liked_count")).toInteger()));
    EXPECT_EQ(own->lblMyFocusCount()->text(), QString::number(counts.value(QStringLiteral("my_focus_count")).toInteger()));
    EXPECT_EQ(own->lblQuestionTab()->text(), QStringLiteral("我的提问"));
    EXPECT_TRUE(own->btnSign()->isEnabled());
    EXPECT_FALSE(own->ivPhoto()->image().isNull()) << "no photo: the placeholder";
    spacePicture(QStringLiteral("qa_home_own.png"));

    // The own account id written beyond 32 bits (2^32 + 10001) is someone else: a page is the
    // own only for the whole 64-bit id.
    for (const auto &[account, own] : {std::pair{"10001", true}, std::pair{"4294977297", false}}) {
        // The page is not pushed, as isOwnPage needs nothing but the id. 4294967296 + 10001 =
        // 4294977297, whose low 32 bits are 10001 again, so a comparison in 32 bits would take it
        // for the own page. In this loop own is the expected result and hides the page of that
        // name.
        PersonalHomePageViewController unshown;
        unshown.accountId = QString::fromLatin1(account);
        EXPECT_EQ(unshown.isOwnPage(), own) << account;
    }

    // Others' pages, one without a signature.
    const struct
    {
        const char *account;
        const char *picture;
    } others[] = {{"30002", "qa_home_other.png"}, {"30003", nullptr}};
    PersonalHomePageViewController *other = nullptr;
    for (const auto &c : others) {
        SCOPED_TRACE(c.account);
        // Goes into the store before the page is opened, so the server already counts this like
        // when it is asked.
        qa().answers.first().likers.insert(QString::fromLatin1(c.account).toLongLong());
        other = openHome(QString::fromLatin1(c.account));
        EXPECT_FALSE(other->isOwnPage());
        EXPECT_EQ(other->lblQuestionTab()->text(), QStringLiteral("TA的提问"));
        EXPECT_EQ(other->lblAnswerTab()->text(), QStringLiteral("TA的回答"));
        EXPECT_EQ(other->lblFocusTab()->text(), QStringLiteral("TA的关注"));
        EXPECT_FALSE(other->btnSign()->isEnabled());
        // The case with a picture is also the one without a signature, so the placeholder text is
        // checked there alone.
        if (c.picture) {
            EXPECT_EQ(other->lblSign()->text(), QStringLiteral("这家伙很懒什么也没留下..."));
            spacePicture(QString::fromLatin1(c.picture));
        }
    }
    // After the loop, other is the page of 30003, opened last. Its signature and photo are kept as
    // the state the notices must leave alone.
    const QString otherSign = other->lblSign()->text();
    const Image otherPhoto = other->ivPhoto()->image();

    NotificationCenter *center = NotificationCenter::defaultCenter();
    const struct
    {
        // An empty signature and a missing one must look the same: value() on a missing key gives
        // an invalid QVariant, and its toString() is empty.
        QVariantMap info;
        const char *shown;
    } signs[] = {{{{QStringLiteral("sign"), QStringLiteral("新的签名")}}, "新的签名"},
                 {{{QStringLiteral("sign"), QString()}}, "点击编辑签名"},
                 {{}, "点击编辑签名"}};
    for (const auto &c : signs) {
        center->post(PersonalSignChangedNotification, nullptr, c.info);
        // Read straight after the post without waiting, so the page has to take the notice while
        // post is still running.
        EXPECT_EQ(own->lblSign()->text(), QString::fromUtf8(c.shown));
        // The page keeps the plain signature; the prompt 点击编辑签名 is display text and must not end
        // up in the field.
        EXPECT_EQ(own->sign, c.info.value(QStringLiteral("sign")).toString());
        EXPECT_EQ(other->lblSign()->text(), otherSign);
    }
    // One solid colour, so a pixel read back from the page identifies the picture even if it was
    // scaled.
    QImage photo(20, 20, QImage::Format_RGB32);
    photo.fill(Qt::red);
    center->post(QZNotiUserPhotoChanged, nullptr, {{QStringLiteral("photo"), QVariant::fromValue(photo)}});
    EXPECT_EQ(own->ivPhoto()->image().toImage().pixelColor(5, 5), QColor(Qt::red));
    EXPECT_TRUE(other->ivPhoto()->image() == otherPhoto);
}

TEST_F(QAPeopleScreens, HomePageNameIsCentredUnderThePhoto)
{
    // The painted name: the white columns of the name's line left of the level, on the
    // green header. Their middle is the photo's middle.
    for (const char *account : {"10001", "30002"}) {
        PersonalHomePageViewController *home = openHome(QString::fromLatin1(account));
        QWidget *window = Application::shared()->mainWidget();
        const QImage shot = window->grab().toImage();
        // The shot is in device pixels while widget positions are logical, so positions are
        // multiplied by this ratio: at 2, column 100 is read at pixel 200.
        const double scale = shot.devicePixelRatio();
        const QRect name(home->lblName()->mapTo(window, QPoint()), home->lblName()->size());
        // Bounds the scan on the right, so that white in the level's label is not taken for part
        // of the name.
        const int levelLeft = home->lblLevel()->mapTo(window, QPoint()).x();
        int first = -1;
        int last = -1;
        for (int x = 0; x < levelLeft; ++x) {
            for (int y = name.top(); y <= name.bottom(); ++y) {
                const QColor pixel = shot.pixelColor(int(x * scale), int(y * scale));
                // All three channels must be bright: this accepts the nearly white edges of
                // smoothed letters and rejects the green behind them, whose red is low.
                if (pixel.red() > 200 && pixel.green() > 200 && pixel.blue() > 200) {
                    // The first white column sets the left end and each later one moves the right
                    // end. One white pixel settles a column, hence the break. Columns 120 to 180
                    // would give a middle of 150.
                    if (first < 0)
                        first = x;
                    last = x;
                    break;
                }
            }
        }
        // With no white column both ends are still -1 and the middle would mean nothing, so the
        // test stops.
        ASSERT_GE(first, 0) << account;
        const QRect photo(home->ivPhoto()->mapTo(window, QPoint()), home->ivPhoto()->size());
        // The 3 leaves room for the blank margins of the first and last characters and for
        // rounding to whole columns.
        EXPECT_NEAR((first + last) / 2.0, photo.left() + photo.width() / 2.0, 3) << account;
        EXPECT_GT(levelLeft, last) << account;
        // Popped without animation and settled, so that the next shot does not catch two pages in
        // transition.
        navigation->popViewControllerAnimated(false);
        stage.settle();
    }
}

TEST_F(QAPeopleScreens, HomePageOpensTheListsTheDetailsAndTheEditorAndKeepsItsFaceOnFailure)
{
    PersonalHomePageViewController *home = openHome(QStringLiteral("10001"));
    TableView *table = home->tableView();
    // Goes through the delegate, as a tap on the row would. Rows 0, 1 and 2 lead to the questions,
    // the answers and the followed questions, each of which must be handed this page's account.
    table->delegate()->didSelectRow(table, IndexPath::forRow(0, 0));
    // Gives the push time to finish before the top screen is read.
    stage.settle(0.5);
    ASSERT_TRUE(top<MyQuestionTableViewController>());
    EXPECT_EQ(top<MyQuestionTableViewController>()->accountID, QStringLiteral("10001"));
    // The home page hides the navigation bar, so the list has to bring it back and the return has
    // to hide it again; otherwise one screen would leave its setting to the other.
    EXPECT_FALSE(navigation->isNavigationBarHidden());
    back();
    EXPECT_TRUE(navigation->isNavigationBarHidden());
    table->delegate()->didSelectRow(table, IndexPath::forRow(1, 0));
    stage.settle(0.5);
    ASSERT_TRUE(top<MyAnswersTableViewController>());
    EXPECT_EQ(top<MyAnswersTableViewController>()->accountID, QStringLiteral("10001"));
    back();
    table->delegate()->didSelectRow(table, IndexPath::forRow(2, 0));
    stage.settle(0.5);
    ASSERT_TRUE(top<MyFollowQuestionsTableViewController>());
    EXPECT_EQ(top<MyFollowQuestionsTableViewController>()->accoundID, QStringLiteral("10001"));
    back();
    // Row 3 leads nowhere, so the home page must still be on top.
    table->delegate()->didSelectRow(table, IndexPath::forRow(3, 0));
    EXPECT_EQ(top<PersonalHomePageViewController>(), home);

    // The profile and the signature editor are the home tab's, handed over at start-up.
    installHomeScreenHooks();
    home->actionUserDetail();
    stage.settle(0.5);
    ASSERT_TRUE(top<UserViewController>());
    EXPECT_EQ(top<UserViewController>()->accountId(), QStringLiteral("10001"));
    back();
    home->actionSign();
    stage.settle(0.5);
    ASSERT_TRUE(top<PersonalSignEditController>());
    // The editor starts from the signature the page shows, not from an empty field.
    EXPECT_EQ(top<PersonalSignEditController>()->sign(), QStringLiteral("每天进步一点点"));
    back();

    // A failed refresh says nothing, ends the spinner and keeps the page.
    CourseDevData::of(server()).setFault(QStringLiteral("account/getHomePageInfo"), CourseDevData::FaultKind::ServerError);
    // The fault was set after the page had loaded, so the first load succeeded and just this
    // refresh fails.
    RefreshHeaderView *refresh = ScrollViewRefresh::header(table);
    ASSERT_TRUE(refresh);
    // Drops earlier messages, so that the emptiness checked below speaks for the refresh alone.
    m_hud->calls.clear();
    refresh->beginRefreshing();
    // Since the failure shows no message, the end of the spinner is the sign that the request is
    // over.
    ASSERT_TRUE(waitUntil([refresh] { return !refresh->isRefreshing(); }));
    EXPECT_TRUE(m_hud->calls.isEmpty()) << m_hud->calls.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(home->lblName()->text(), QStringLiteral("李雷"));
    home->actionBack();
    stage.settle(0.5);
    // The page may have been destroyed by the pop, so from here on its pointer is compared but not
    // followed.
    EXPECT_NE(top<PersonalHomePageViewController>(), home);
}

// Someone the server does not know (a notice naming a colleague who left), or a home page it
// cannot give: the page has nothing to show, so the server's message says why.
TEST_F(QAPeopleScreens, AHomePageThatCannotBeHadSaysTheServersMessage)
{
    const struct
    {
        const char *name;
        QString accountId;
        // Runs before the page is opened. The unknown account needs no preparation, as the server
        // itself refuses it; the second account gets a fault on the home page request.
        std::function<void()> arrange;
        QString said;
    } cases[] = {
        {"unknown", QStringLiteral("99999"), [] {}, QStringLiteral("用户不存在")},
        {"service error", QStringLiteral("10002"),
         [this] {
             CourseDevData::of(server()).setFault(QStringLiteral("account/getHomePageInfo"), CourseDevData::FaultKind::ServerError);
         },
         QStringLiteral("服务器内部错误")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        // Empties the cache of answers, so the page depends on what the server says now.
        AnswerCache::clear();
        m_hud->calls.clear();
        // Opened by hand because openHome waits for a name, and here none arrives.
        auto *home = PersonalHomePageViewController::loadFromSB();
        home->accountId = c.accountId;
        push(home);
        // The same fault is silent on the refresh of a loaded page; here the name is still empty,
        // so the message has to appear.
        ASSERT_TRUE(waitUntil([&] { return m_hud->calls.contains(QStringLiteral("image ") + c.said); }))
            << m_hud->calls.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(home->lblName()->text().isEmpty());
        // Lifts the fault before the next page is opened.
        CourseDevData::of(server()).clearFaults();
        back();
    }
}

TEST_F(QAPeopleScreens, PraisersAndInviteesTitleTheirTotalsAndPage)
{
    const qint64 praised = answerWhere([](const auto &a) { return qint64(a.likers.size()); });
    // One controller serves both lists: with an answer id it shows that answer's praisers, without
    // one the people invited to the question. Exactly one of its two managers exists in each case.
    const struct
    {
        QString answer;
        QString question;
        const char *picture;
    } cases[] = {{QString::number(praised), QStringLiteral("800"), "qa_praisers.png"}, {QString(), QStringLiteral("800"), "qa_invitees.png"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.picture);
        auto *list = PraiseUsersTableViewController::loadFromSB();
        list->answerID = c.answer;
        list->questionID = c.question;
        // The opener's title holds until the first page brings the server's total, which replaces
        // it below.
        list->setTitle(QStringLiteral("共3人"));
        push(list);
        const bool praise = !c.answer.isEmpty();
        EXPECT_EQ(list->likeUserManager() != nullptr, praise);
        EXPECT_EQ(list->inviteManager() != nullptr, !praise);
        ASSERT_TRUE(waitUntil([list] { return rows(list) == 20; }));
        // The total comes from the store, not from the 20 rows loaded so far.
        const QString total = praise ? QStringLiteral("共%1人").arg(qa().answer(praised)->likes())
                                     : QStringLiteral("已邀请%1人").arg(qa().question(800)->invitees.size());
        EXPECT_EQ(list->title(), total);
        EXPECT_TRUE(footerShown(list));
        auto *row = qobject_cast<PraiseUserTableViewCell *>(cellAt(list->tableView(), 0));
        ASSERT_TRUE(row);
        EXPECT_EQ(row->lblTime()->isHidden(), !praise);
        EXPECT_DOUBLE_EQ(ViewMetrics::left(row->lblName()), PraiseUserTableViewCell::kPeopleTextLeft);
        // Invitees have no time to show, so the name stretches to the right edge of the hidden
        // time label.
        if (!praise) {
            EXPECT_DOUBLE_EQ(ViewMetrics::right(row->lblName()), ViewMetrics::right(row->lblTime()));
        }
        spacePicture(QString::fromLatin1(c.picture));

        // A failed page keeps rows, title and paging; the next page then adds its rows.
        qa().failingPaths.insert(praise ? QStringLiteral("qa/answer/like/listQaAnswerLikeVoByAnswerId")
                                        : QStringLiteral("question/listInvitees"),
                                 500);
        list->loadMoreData();
        // List errors are shown through a throttled box, so the check looks there and not at an
        // immediate message.
        ASSERT_TRUE(waitUntil([this] { return shownThrottled(kPeopleBusy); }));
        EXPECT_EQ(rows(list), 20);
        EXPECT_EQ(list->title(), total);
        qa().failingPaths.clear();
        // The throttle remembers the message just shown; without the reset the same text in the
        // next case could be held back and the wait would time out.
        VXProgressHUD::resetThrottle();
        m_hud->calls.clear();
        list->loadMoreData();
        // The failed attempt must not have moved the page number on, or the rows of the second
        // page would be skipped.
        ASSERT_TRUE(waitUntil([list] { return rows(list) > 20; }));
        EXPECT_EQ(list->title(), total);
        // The second page is the last one, so the footer for loading more goes with it.
        EXPECT_FALSE(footerShown(list));

        // A row opens the colleague's home page.
        TableView *table = list->tableView();
        table->delegate()->didSelectRow(table, IndexPath::forRow(0, 0));
        stage.settle(0.5);
        auto *home = top<PersonalHomePageViewController>();
        ASSERT_TRUE(home);
        EXPECT_FALSE(home->accountId.isEmpty());
        // Two steps back: the first leaves the colleague's home page, the second the list.
        back();
        back();
    }

    // Nobody praised: no rows, no footer, no hint, a total of 0.
    const qint64 unpraised = answerWhere([](const auto &a) { return -a.likes(); });
    auto *empty = PraiseUsersTableViewController::loadFromSB();
    empty->answerID = QString::number(unpraised);
    push(empty);
    // Waits for the title because the row count is 0 both before and after the answer and could
    // not tell that it came.
    ASSERT_TRUE(waitUntil([empty] { return empty->title() == QStringLiteral("共0人"); }));
    EXPECT_EQ(rows(empty), 0);
    EXPECT_FALSE(footerShown(empty));
    EXPECT_EQ(empty->tableView()->backgroundView(), nullptr);
    back();

    // Opened without an id: nothing is asked.
    const int asked = received(QStringLiteral("question/listInvitees"));
    // Neither id is set. The requests are compared with the number noted before the push, as the
    // invitees' case above has already asked this path.
    auto *none = push(PraiseUsersTableViewController::loadFromSB());
    stage.settle(0.5);
    EXPECT_FALSE(none->likeUserManager());
    EXPECT_FALSE(none->inviteManager());
    EXPECT_EQ(received(QStringLiteral("question/listInvitees")), asked);
}

TEST_F(QAPeopleScreens, CommentersTitleAndHeaderFollowTheFirstPageAndAnEmptyPageDropsTheHeader)
{
    const qint64 answer = answerWhere([this](const auto &a) { return commentsOf(a.id); });
    auto *list = CommentUsersTableViewController::loadFromSB();
    list->answerID = QString::number(answer);
    // The header needs this id to open the question, so it is read from the answer's own record.
    list->questionID = QString::number(qa().answer(answer)->questionId);
    push(list);
    ASSERT_TRUE(waitUntil([list] { return rows(list) == 20; }));
    EXPECT_EQ(list->title(), QStringLiteral("共%1人").arg(commentsOf(answer)));
    ASSERT_TRUE(list->vAnswer());
    // The text has a minimum height, and the header is built on it: a text of 40 gives a header of
    // 50 with the line at 45.
    EXPECT_GE(ViewMetrics::height(list->lblAnswerContent()), CommentUsersTableViewController::kAnswerTextMinHeight);
    EXPECT_DOUBLE_EQ(ViewMetrics::height(list->vAnswer()), ViewMetrics::height(list->lblAnswerContent()) + 10);
    EXPECT_DOUBLE_EQ(ViewMetrics::top(list->vAnswerLine()), ViewMetrics::height(list->lblAnswerContent()) + 5);
    spacePicture(QStringLiteral("qa_commenters.png"));

    // A further page leaves the title and the header as they are.
    list->setTitle(QStringLiteral("共24条"));
    const double headerHeight = ViewMetrics::height(list->vAnswer());
    list->loadMoreData();
    ASSERT_TRUE(waitUntil([list] { return rows(list) == 24; }));
    // The list itself writes 共…人, so the wording with 条 set above would be lost if the second page
    // wrote the title again. The 24 rows are a full page of 20 and 4 more.
    EXPECT_EQ(list->title(), QStringLiteral("共24条"));
    EXPECT_DOUBLE_EQ(ViewMetrics::height(list->vAnswer()), headerHeight);

    // The header opens the question; an avatar its author's space.
    UiTest::click(list->btnAnswer());
    stage.settle(0.5);
    ASSERT_TRUE(top<QuestionDetailController>());
    EXPECT_EQ(top<QuestionDetailController>()->questionID, list->questionID);
    back();
    auto *row = qobject_cast<CommentUsersTableViewCell *>(cellAt(list->tableView(), 0));
    ASSERT_TRUE(row);
    row->actionShowUserInfo();
    stage.settle(0.5);
    ASSERT_TRUE(top<IndividualCenterController>());
    back();

    // The next page is empty: the header goes, and stays gone after a refresh.
    list->loadMoreData();
    // All 24 comments are loaded, so the third page brings nothing. The header view itself goes,
    // not just its visibility, so code that uses vAnswer after this point has to expect null.
    ASSERT_TRUE(waitUntil([list] { return !list->vAnswer(); }));
    EXPECT_EQ(list->tableView()->tableHeaderView(), nullptr);
    list->loadData();
    // Counts the requests so far: first page, second page, empty page and this refresh make 4. The
    // next wait then sees the rows fall from 24 back to 20.
    ASSERT_TRUE(waitUntil([this] { return received(QStringLiteral("qa/comment/listQaAnswerCommentVoByAnswerId")) >= 4; }));
    ASSERT_TRUE(waitUntil([list] { return rows(list) == 20; }));
    EXPECT_EQ(list->tableView()->tableHeaderView(), nullptr);

    // A failed page keeps everything, in the throttled box.
    qa().failingPaths.insert(QStringLiteral("qa/comment/listQaAnswerCommentVoByAnswerId"), 500);
    list->loadData();
    // A failed first page must not empty the list: the 20 rows of the last good load stay.
    ASSERT_TRUE(waitUntil([this] { return shownThrottled(kPeopleBusy); }));
    EXPECT_EQ(rows(list), 20);
}

TEST_F(QAPeopleScreens, FootprintsTitleByNumberAndOpenTheirQuestionOrAnswer)
{
    // The signed-in account is 10001, so just that one reads as one's own. An id that is not a
    // number, such as li, counts as somebody else's.
    const struct
    {
        const char *account;
        const char *title;
    } titles[] = {{"10001", "我的足迹"}, {"30001", "TA的足迹"}, {"li", "TA的足迹"}};
    for (const auto &c : titles) {
        auto *list = AllTimeLineTableViewController::loadFromSB();
        list->accountID = QString::fromLatin1(c.account);
        // Read right after the push: the title comes from the account id and needs no answer from
        // the server.
        EXPECT_EQ(push(list)->title(), QString::fromUtf8(c.title)) << c.account;
        back();
    }

    auto *list = AllTimeLineTableViewController::loadFromSB();
    list->accountID = QStringLiteral("10001");
    push(list);
    ASSERT_TRUE(waitUntil([list] { return rows(list) == 20; }));
    // Without a filter in the request the server returns footprints of each kind, which the search
    // below relies on.
    EXPECT_FALSE(lastQuery(QStringLiteral("qaNotice/trackList")).hasQueryItem(QStringLiteral("filter")));
    spacePicture(QStringLiteral("qa_footprints.png"));
    while (list->trackManager()->hasNextPage()) {
        const int before = rows(list);
        list->loadMoreData();
        // A last page may bring no rows, so the end of paging also satisfies the wait; waiting for
        // more rows alone would then time out.
        ASSERT_TRUE(waitUntil([list, before] { return rows(list) > before || !list->trackManager()->hasNextPage(); }));
    }
    // The first row of each kind, opened by its quote.
    QHash<quint64, int> firstOf;
    // Runs from the last row to the first, and insert replaces an earlier entry, so the smallest
    // row is kept: a type at rows 9 and 4 ends with 4.
    for (int r = rows(list) - 1; r >= 0; --r) {
        auto *object = qobject_cast<TrackCellObject *>(list->model()->objectAtIndexPath(IndexPath::forRow(r, 0)));
        firstOf.insert(object->track->type, r);
    }
    // value() on a missing type gives 0, which would quietly open row 0, so the types are required
    // first.
    ASSERT_TRUE(firstOf.contains(PersonalTrackModel::Followed) && firstOf.contains(PersonalTrackModel::Agreed)
                && firstOf.contains(PersonalTrackModel::Unknown));
    const auto trackAt = [list](int r) {
        return qobject_cast<TrackCellObject *>(list->model()->objectAtIndexPath(IndexPath::forRow(r, 0)))->track;
    };
    auto *followed = qobject_cast<MessageCommonCell *>(cellAt(list->tableView(), firstOf.value(PersonalTrackModel::Followed)));
    // A followed question has no answer to open, so its quote leads to the question.
    followed->actionShowAnswerDetail();
    stage.settle(0.5);
    ASSERT_TRUE(top<QuestionDetailController>());
    EXPECT_EQ(top<QuestionDetailController>()->questionID, QString::number(trackAt(firstOf.value(PersonalTrackModel::Followed))->question_id));
    back();
    auto *agreed = qobject_cast<MessageCommonCell *>(cellAt(list->tableView(), firstOf.value(PersonalTrackModel::Agreed)));
    agreed->actionShowUsersList();
    stage.settle(0.5);
    ASSERT_TRUE(top<AnswerDetailController>());
    const PersonalTrackModel::Ptr agreedTrack = trackAt(firstOf.value(PersonalTrackModel::Agreed));
    EXPECT_EQ(top<AnswerDetailController>()->answerID, QString::number(agreedTrack->answer_id));
    // The answer's screen is given both ids, its own and that of its question.
    EXPECT_EQ(top<AnswerDetailController>()->questionID, QString::number(agreedTrack->question_id));
    back();
    auto *unknown = qobject_cast<MessageCommonCell *>(cellAt(list->tableView(), firstOf.value(PersonalTrackModel::Unknown)));
    // A type the client does not know has no target, so the list must stay on top.
    unknown->actionShowAnswerDetail();
    stage.settle(0.5);
    EXPECT_EQ(top<AllTimeLineTableViewController>(), list);

    // A failure shows at once and keeps the rows; nobody's footprints say "暂无数据".
    const int all = rows(list);
    qa().failingPaths.insert(QStringLiteral("qaNotice/trackList"), 500);
    // Paging has reached its end, yet this call still sends a request, which is what makes the
    // failure appear.
    list->loadMoreData();
    ASSERT_TRUE(waitUntil([this] { return shownNow(kPeopleBusy); }));
    EXPECT_EQ(rows(list), all);
    // Cleared before the next list is opened; otherwise it would get the error instead of an empty
    // answer.
    qa().failingPaths.clear();
    auto *nobody = AllTimeLineTableViewController::loadFromSB();
    // A colleague of the organisation who never took part in the Q&A space.
    nobody->accountID = QStringLiteral("5060");
    push(nobody);
    ASSERT_TRUE(waitUntil([nobody] { return spaceHintShows(nobody->tableView(), QStringLiteral("暂无数据")); }));
    EXPECT_FALSE(footerShown(nobody));
}

// Where the community's screens lead to the home pages and the lists of people.
TEST_F(QAPeopleScreens, BoardHeaderAndMessagesOpenHomePagesAndPeople)
{
    auto *board = push(LearningCircleController::loadFromSB());
    ASSERT_TRUE(waitUntil([board] { return rows(board) > 0; }));
    auto *row = qobject_cast<QATableViewCell *>(cellAt(board->tableView(), 0));
    ASSERT_TRUE(row);
    // The expected author is taken from the row object behind the cell, so the check holds
    // whichever question the board puts first.
    auto *first = qobject_cast<QACellObject *>(board->model()->objectAtIndexPath(IndexPath::forRow(0, 0)));
    row->actionShowQuestionAuthorDetail();
    stage.settle(0.5);
    ASSERT_TRUE(top<PersonalHomePageViewController>());
    EXPECT_EQ(top<PersonalHomePageViewController>()->accountId, QString::number(first->question->author_id));
    back();
    back();

    auto *detail = QuestionDetailController::loadFromSB();
    detail->questionID = QStringLiteral("800");
    push(detail);
    // The header controller can exist before its question has arrived, and the two actions below
    // read from that question, so both are awaited.
    ASSERT_TRUE(waitUntil([detail] { return detail->headerController() && detail->headerController()->question(); }));
    detail->headerController()->actionShowInvitedUsersList();
    stage.settle(0.5);
    ASSERT_TRUE(top<PraiseUsersTableViewController>());
    EXPECT_EQ(top<PraiseUsersTableViewController>()->questionID, QStringLiteral("800"));
    back();
    detail->headerController()->actionShowUserDetail();
    stage.settle(0.5);
    ASSERT_TRUE(top<PersonalHomePageViewController>());
    // Question 800 was asked by the signed-in account, so this path leads to one's own home page.
    EXPECT_EQ(top<PersonalHomePageViewController>()->accountId, QStringLiteral("10001"));
    back();
    back();

    auto *messages = MessageController::loadFromSB();
    messages->status = 1;
    push(messages);
    ASSERT_TRUE(waitUntil([messages] { return rows(messages) == 20; }));
    QHash<quint64, int> firstOf;
    // Backwards again, so that the first row of each kind remains in the hash.
    for (int r = rows(messages) - 1; r >= 0; --r) {
        auto *object = qobject_cast<MessageCellObject *>(messages->model()->objectAtIndexPath(IndexPath::forRow(r, 0)));
        firstOf.insert(object->message->type, r);
    }
    // Praises are counted in people (人), comments in items (条), so the opener has to choose the
    // wording by kind.
    const struct
    {
        quint64 type;
        const char *title;
    } kinds[] = {{PersonalMessageModel::Praised, "共%1人"}, {PersonalMessageModel::Commented, "共%1条"}};
    for (const auto &c : kinds) {
        ASSERT_TRUE(firstOf.contains(c.type));
        const int r = firstOf.value(c.type);
        const PersonalMessageModel::Ptr message =
            qobject_cast<MessageCellObject *>(messages->model()->objectAtIndexPath(IndexPath::forRow(r, 0)))->message;
        messages->showUsersListAtCell(qobject_cast<QAMessageCell *>(cellAt(messages->tableView(), r)));
        // Taken as the base type, since the kind of message decides which list opens; the casts
        // below tell them apart.
        ViewController *people = navigation->topViewController();
        ASSERT_NE(people, messages);
        // Checked before the event loop is given time, as the first page would replace the title
        // with the server's total. With 3 people the openers write 共3人 and 共3条.
        EXPECT_EQ(people->title(), QString::fromUtf8(c.title).arg(message->account_num)) << "the opener's title until a page comes";
        if (auto *praisers = qobject_cast<PraiseUsersTableViewController *>(people))
            EXPECT_EQ(praisers->answerID, QString::number(message->answer_id));
        else if (auto *commenters = qobject_cast<CommentUsersTableViewController *>(people))
            EXPECT_EQ(commenters->questionID, QString::number(message->question_id));
        else
            ADD_FAILURE() << "no list of people";
        // Lets the push finish before going back.
        stage.settle(0.5);
        back();
        messages->showUserDetailAtCell(qobject_cast<QAMessageCell *>(cellAt(messages->tableView(), r)));
        stage.settle(0.5);
        ASSERT_TRUE(top<PersonalHomePageViewController>());
        // The home page belongs to the person who caused the message, not to the one who received
        // it.
        EXPECT_EQ(top<PersonalHomePageViewController>()->accountId, QString::number(message->notifier_account_id));
        back();
    }
}
