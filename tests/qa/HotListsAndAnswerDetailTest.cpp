/*
 * Tests the three hot lists and the page of a single answer with its question panel, comments,
 * praise and menu. The screens send their requests to a test server whose store, reached through
 * qa(), the tests read, change or set to fail, while received(), lastBody() and lastQuery() show
 * what was asked of it. openHotLists and openAnswer build a navigation stack on the stage, whose
 * clock the tests advance by hand for animations and delays. Replies come in their own time, so
 * waits come before the checks that need them.
 */
#include "qa/QAFixture.h"

#include "DevServer.h"
#include "endpoints/QAServerStore.h"

#include "platform/AppScoped.h"
#include "platform/NotificationCenter.h"
#include "platform/controllers/ActionSheet.h"
#include "platform/ui/Window.h"
#include "platform/controllers/AlertView.h"
#include "platform/controllers/ControllerTestSupport.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/ProgressHUDView.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LinkLabel.h"
#include "platform/ui/TextView.h"
#include "platform/ui/UiTestSupport.h"
#include "platform/ui/table/KWMutableTableViewModel.h"
#include "platform/ui/table/TableView.h"
#include "qa/screens/AnswerDetailCell.h"
#include "qa/screens/AnswerDetailController.h"
#include "qa/screens/CommentAnswerCell.h"
#include "qa/screens/CommentAnswerCellObject.h"
#include "qa/screens/CommentAnswerHeaderView.h"
#include "qa/screens/QuestionDetailController.h"
#include "qa/screens/RecommendCell.h"
#include "qa/screens/RecommendController.h"
#include "qa/screens/RecommendTableViewController.h"
#include "qa/screens/RecommendTopCell.h"
#include "qa/screens/RecommendTopCellObject.h"
#include "qa/screens/TopicListController.h"
#include "toolkit/dialog/WriteCommentController.h"
#include "toolkit/image/ImageLoader.h"
#include "toolkit/list/KWMutableTableViewModelKv.h"
#include "toolkit/view/ViewMetrics.h"

using ControllerTest::Stage;

namespace {

// An immediate message box is recorded, outside the throttle.
bool errorShown(const QString &text)
{
    return VXProgressHUD::lastErrorStatus() == text;
}

// How many pixels of a capture of the whole window lie inside `view` and are near white.
int lightPixelsOver(const QImage &window, const View *view)
{
    // The capture is in device pixels and the view's rectangle in logical ones. At a scale of 2, a
    // view 60 wide at x = 100 covers the columns 200 to 319.
    const double scale = window.devicePixelRatio();
    const QRect area(view->mapTo(Application::shared()->mainWidget(), QPoint()), view->size());
    int light = 0;
    // QRect::bottom() and right() name the last pixel inside, so 1 is added before scaling;
    // otherwise the last row and column would be cut short.
    for (int y = int(area.top() * scale); y < int((area.bottom() + 1) * scale); ++y) {
        for (int x = int(area.left() * scale); x < int((area.right() + 1) * scale); ++x) {
            const QColor pixel = window.pixelColor(x, y);
            // The comparison adds 1 or 0. All three channels must be above 220, which leaves out
            // strong colours and keeps the slightly darker edges of white letters.
            light += pixel.red() > 220 && pixel.green() > 220 && pixel.blue() > 220;
        }
    }
    return light;
}

// Holds the stage and the screens opened last. Each open function builds a new navigation stack
// and points `navigation` at it, and openAnswer does the same for `answer`, so pointers kept from
// an earlier opening no longer belong to the page under test.
class HotAndAnswer : public QATest
{
protected:
    void SetUp() override
    {
        QATest::SetUp();
        resetAppScoped<ImageLoader>();
    }
    void TearDown() override
    {
        resetAppScoped<ImageLoader>();
        QATest::TearDown();
    }

    RecommendController *openHotLists()
    {
        // An empty screen lies under the hot lists, so they are pushed as in real use and are not
        // the root.
        navigation = new NavigationController(new ViewController);
        stage.setRoot(navigation);
        stage.settle();
        auto *hot = new RecommendController;
        navigation->pushViewController(hot, false);
        stage.settle(0.5);
        return hot;
    }

    // The answer's page above two other screens, as the hot lists open it.
    AnswerDetailController *openAnswer(qint64 answerId, qint64 questionId)
    {
        navigation = new NavigationController(new ViewController);
        stage.setRoot(navigation);
        navigation->pushViewController(new ViewController, false);
        stage.settle();
        // The ids are set before the push, because the page needs them to ask for its records once
        // it is up.
        answer = AnswerDetailController::loadFromSB();
        answer->answerID = QString::number(answerId);
        // A question id of 0 means none: the page's field is left as it was created.
        if (questionId)
            answer->questionID = QString::number(questionId);
        navigation->pushViewController(answer, false);
        stage.settle(0.5);
        return answer;
    }

    // The comments are section 1 of the page's model; the helpers below count and read rows in
    // that section only.
    int commentRows() const { return KWMutableTableViewModelKv::rowCountAtSectionIndex(answer->model(), 1); }
    QACommentModel::Ptr commentAt(int row) const
    {
        // Braces take the section first and then the row, the other way round from
        // IndexPath::forRow(row, section). A row that holds some other object gives null.
        auto *object = qobject_cast<CommentAnswerCellObject *>(answer->model()->objectAtIndexPath(IndexPath{1, row}));
        return object ? object->comment : nullptr;
    }
    // Finds a comment by its id, since its row changes when the list reloads. Gives -1 when it is
    // not among the loaded rows.
    int rowOfComment(qint64 id) const
    {
        for (int r = 0; r < commentRows(); ++r) {
            if (commentAt(r) && commentAt(r)->comment_id == id)
                return r;
        }
        return -1;
    }

    // The question must have at least one answer in the store, as first() on an empty list is not
    // allowed.
    qint64 firstAnswerOf(qint64 questionId) { return qa().answersOf(questionId).first().id; }

    Stage stage;
    NavigationController *navigation = nullptr;
    AnswerDetailController *answer = nullptr;
};

// Builds a record for showRows without the server. Every question gets the id 1 and the answer
// gets none, so such rows serve for checking looks and for opening a question, not for telling
// records apart by id.
HotQAModel::Ptr qaHot(qint64 hot, const QString &question, const QString &reply, quint64 likes)
{
    auto record = std::make_shared<HotQAModel>();
    record->question = std::make_shared<QuestionModel>();
    record->question->id = 1;
    record->question->hot_cnt = hot;
    record->question->content = question;
    record->answer = std::make_shared<AnswerModel>();
    record->answer->answer_content = reply;
    record->answer->like_cnt = likes;
    return record;
}

} // namespace

TEST_F(HotAndAnswer, ThreeRankedListsLoadAtOnceAndFailTogetherWithOneMessage)
{
    RecommendController *hot = openHotLists();
    EXPECT_EQ(hot->title(), QStringLiteral("热门推荐"));
    const QList<RecommendTableViewController *> lists = hot->lists();
    ASSERT_EQ(lists.size(), 3);
    EXPECT_EQ(lists.at(1)->title(), QStringLiteral("本周榜单"));
    // The different lengths, 5, 10 and 15, show that each list got its own ranking and not a copy
    // of another's.
    ASSERT_TRUE(waitUntil([lists] {
        return lists.at(0)->tableView()->numberOfRows(0) == 5 && lists.at(1)->tableView()->numberOfRows(0) == 10
               && lists.at(2)->tableView()->numberOfRows(0) == 15;
    }));
    EXPECT_EQ(received(QStringLiteral("question/top")), 3);
    stage.settle(0.5);
    EXPECT_TRUE(Application::shared()->mainWidget()->grab().toImage().save(UiTest::screenFile(QStringLiteral("qa_hot_lists.png"))));

    // Two records: the first two marks and no third; the ring above, caps of 41 and 58.
    RecommendTableViewController *day = lists.at(0);
    // Seven characters twenty times over, 140 in all, far more than the label's lines can hold.
    const QString tall = QStringLiteral("很长的问题文字").repeated(20);
    // Replaces the rows loaded from the server with two made here, so the figures and text lengths
    // are known exactly.
    day->showRows({qaHot(35, tall, tall, 999), qaHot(2048, QStringLiteral("短问题"), QStringLiteral("短回答"), 1234)});
    TableView *table = day->tableView();
    table->layoutIfNeeded();
    auto *top = qobject_cast<RecommendTopCell *>(table->cellForRow(IndexPath::forRow(0, 0)));
    auto *second = qobject_cast<RecommendTopCell *>(table->cellForRow(IndexPath::forRow(1, 0)));
    ASSERT_TRUE(top && second);
    EXPECT_EQ(top->topTagName(), QStringLiteral("recommended_one"));
    EXPECT_EQ(second->topTagName(), QStringLiteral("recommended_two"));
    EXPECT_EQ(table->numberOfRows(0), 2);
    // U+02DA looks much like the degree sign U+00B0 but is another character, and a text with the
    // degree sign would not match. The escape takes exactly four digits, so the C after it is a
    // letter of its own.
    EXPECT_EQ(top->hotNumberLabel()->text(), QStringLiteral("35\u02DAC"));
    EXPECT_DOUBLE_EQ(ViewMetrics::right(top->hotNumberImageView()), ViewMetrics::left(top->hotNumberLabel()) - 2);
    EXPECT_DOUBLE_EQ(ViewMetrics::height(top->lblQuestion()), RecommendCell::questionMaxHeight);
    EXPECT_DOUBLE_EQ(ViewMetrics::height(top->lblAnswer()), RecommendCell::answerMaxHeight);
    // A line that does not fit whole in the label's height is not drawn: the caps show two
    // and three whole lines of a long text.
    const auto drawnLines = [](Label *label) {
        // The height of one unbounded line is the unit; the text's height within the label,
        // divided by it, gives the number of lines that fit.
        const double line = Label::sizeWithFont(QStringLiteral("问"), label->font(), QSizeF()).height();
        return Label::sizeWithFont(label->text(), label->font(), ViewMetrics::size(label), Label::LineBreakMode::TruncateTail)
                   .height()
               / line;
    };
    EXPECT_DOUBLE_EQ(drawnLines(top->lblQuestion()), 2);
    EXPECT_DOUBLE_EQ(drawnLines(top->lblAnswer()), 3);
    EXPECT_EQ(top->btnPraise()->title(), QStringLiteral("999"));
    // From a thousand on the count is shortened: 1234 becomes 1.2K, while 999 above is still
    // written out.
    EXPECT_EQ(second->btnPraise()->title(), QStringLiteral("1.2K"));
    // The panel ends exactly where the answer does, so a capped text leaves no empty strip below
    // it.
    EXPECT_DOUBLE_EQ(ViewMetrics::height(top->vQA()), ViewMetrics::bottom(top->vAnswer()));

    // A failure of all three lists shows one message; the rows stay.
    qa().failingPaths.insert(QStringLiteral("question/top"), 500);
    // The throttle holds back messages that follow one another closely; without the reset an
    // earlier error could swallow the one expected here.
    VXProgressHUD::resetThrottle();
    // The count is compared with its value before the failure, so boxes shown earlier do not
    // matter.
    const int boxes = VXProgressHUD::errorBoxCount();
    for (RecommendTableViewController *list : lists)
        list->loadData();
    // Three requests from opening and three from this reload.
    ASSERT_TRUE(waitUntil([this] { return received(QStringLiteral("question/top")) == 6; }));
    ASSERT_TRUE(waitUntil([boxes] { return VXProgressHUD::errorBoxCount() > boxes; }));
    // The first box ends the wait above; this gives a second or third box time to appear before
    // the exact count is checked.
    stage.settle(0.2);
    EXPECT_EQ(VXProgressHUD::errorBoxCount(), boxes + 1);
    EXPECT_EQ(lists.at(2)->tableView()->numberOfRows(0), 15);

    // An answer opens its detail.
    qa().failingPaths.clear();
    day->loadData();
    // The failed reload left the two made rows in place, so five rows can only come from this
    // load.
    ASSERT_TRUE(waitUntil([table] { return table->numberOfRows(0) == 5; }));
    table->layoutIfNeeded();
    auto *first = qobject_cast<RecommendCell *>(table->cellForRow(IndexPath::forRow(0, 0)));
    ASSERT_TRUE(first);
    day->actionShowAnswerDetail(first);
    stage.settle(0.5);
    auto *opened = qobject_cast<AnswerDetailController *>(navigation->topViewController());
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->questionID, QStringLiteral("1003")) << "the hottest question of the day";
}

TEST_F(HotAndAnswer, ATapOnAQuestionsTextOpensTheQuestionUnlessItHitsATopic)
{
    RecommendController *hot = openHotLists();
    RecommendTableViewController *day = hot->lists().at(0);
    ASSERT_TRUE(waitUntil([day] { return day->tableView()->numberOfRows(0) == 5; }));
    stage.settle(0.5);
    const QString topical = QStringLiteral("#入职# 第一周学什么");
    day->showRows({qaHot(35, QStringLiteral("新员工培训有哪些课程"), QStringLiteral("看课程中心"), 3),
                   qaHot(20, topical, QStringLiteral("先学制度"), 1)});
    TableView *table = day->tableView();
    table->layoutIfNeeded();
    stage.settle(0.5);

    // A point on the text: the first glyph, or just past the topic.
    const auto onText = [](LinkLabel *label, bool afterLink) {
        // Near the left edge and within the first line, so the point falls on the first letter.
        if (!afterLink)
            return QPointF(4, 8);
        // Steps one unit at a time to where the topic starts and then to where it ends; 6 more
        // lands on the plain text behind it. Asking the label itself keeps the test independent of
        // the font's widths. Without a topic the scan stops at the label's right edge.
        double x = 0;
        while (x < label->bounds().width() && !label->linkAtPoint(QPointF(x, 8)))
            ++x;
        while (x < label->bounds().width() && label->linkAtPoint(QPointF(x, 8)))
            ++x;
        return QPointF(x + 6, 8);
    };
    const auto linkPoint = [](LinkLabel *label) {
        double x = 0;
        while (x < label->bounds().width() && !label->linkAtPoint(QPointF(x, 8)))
            ++x;
        // A few units past the topic's first hit, so the click is well inside it and not on its
        // border.
        return QPointF(x + 4, 8);
    };
    // One click and the page it should lead to. `opensQuestion` also tells whether the point must
    // miss the topic, so the point can be checked before it is used.
    struct Case
    {
        const char *what;
        int row;
        std::function<QPointF(LinkLabel *)> point;
        bool opensQuestion;
    };
    const Case cases[] = {
        {"a text without a topic", 0, [&](LinkLabel *label) { return onText(label, false); }, true},
        {"a text beside its topic", 1, [&](LinkLabel *label) { return onText(label, true); }, true},
        {"the topic", 1, linkPoint, false},
    };
    for (const Case &c : cases) {
        auto *cell = qobject_cast<RecommendCell *>(table->cellForRow(IndexPath::forRow(c.row, 0)));
        ASSERT_TRUE(cell) << c.what;
        LinkLabel *label = cell->lblQuestion();
        const QPointF point = c.point(label);
        // Checks the chosen point itself, so a badly placed click is reported as such and not as a
        // wrong page.
        ASSERT_EQ(bool(label->linkAtPoint(point)), !c.opensQuestion) << c.what;
        stage.settle(1);
        // A click at a place on the screen goes through whatever lies there, so it also tests that
        // the label passes on taps beside the topic; calling a handler would skip that.
        UiTest::clickOnScreen(label->convertPointTo(point, nullptr));
        stage.settle(0.5);
        ViewController *opened = navigation->topViewController();
        if (c.opensQuestion)
            EXPECT_TRUE(qobject_cast<QuestionDetailController *>(opened)) << c.what;
        else
            EXPECT_TRUE(qobject_cast<TopicListController *>(opened)) << c.what;
        // Goes back only if a page was opened. After a click that did nothing, the pop would
        // remove the hot lists themselves and spoil the cases that follow.
        if (opened != hot) {
            navigation->popViewControllerAnimated(false);
            stage.settle(0.5);
        }
    }
}

TEST_F(HotAndAnswer, TheQuestionPanelOpensAndClosesOnTheViewClock)
{
    openAnswer(firstAnswerOf(1004), 1004);
    // The list loads 20 comments at first, while the header checked below gives the full number,
    // 24.
    ASSERT_TRUE(waitUntil([this] { return !answer->contentTableView()->isHidden() && commentRows() == 20; }));
    EXPECT_TRUE(answer->questionContentView()->isHidden());
    // The button is selected while the panel is closed, not while it is open.
    EXPECT_TRUE(answer->expandQuestionButton()->isSelected());
    EXPECT_DOUBLE_EQ(ViewMetrics::height(answer->topView()), ViewMetrics::height(answer->expandQuestionButton()) + 10);
    EXPECT_FALSE(answer->moreButton()) << "a colleague's answer has no menu";
    answer->contentTableView()->layoutIfNeeded();
    ASSERT_TRUE(answer->commentHeader());
    EXPECT_EQ(answer->commentHeader()->lblCommentCount()->text(), QStringLiteral("评论: 24条"));
    const View *writeComment = answer->commentHeader()->btnAddComment();
    EXPECT_TRUE(writeComment->isVisible());
    // The button's frame is in the header's coordinates, so it must lie within the header's
    // bounds; one laid out for a wider header would stick out on the right.
    EXPECT_TRUE(answer->commentHeader()->bounds().contains(writeComment->frame()))
        << "the write button stays at the header's right end: " << writeComment->frame().x() << " of "
        << answer->commentHeader()->bounds().width();

    answer->actionShowQuestionDetail();
    // The panel is visible from the start of its slide, before the clock has moved.
    EXPECT_FALSE(answer->questionContentView()->isHidden());
    stage.clock().advance(AnswerDetailController::panelDuration);
    EXPECT_DOUBLE_EQ(ViewMetrics::top(answer->questionContentView()), 0);
    EXPECT_DOUBLE_EQ(ViewMetrics::height(answer->topView()), answer->questionViewHeight() + 45);
    // The reload made a new comment header; its button lays its title out in the event
    // loop's next turn, before the window is drawn again. The window's picture shows the title.
    ControllerTest::nextTurn();
    const QImage window = Application::shared()->mainWidget()->grab().toImage();
    EXPECT_TRUE(window.save(UiTest::screenFile(QStringLiteral("qa_answer_detail.png"))));
    // A button drawn without its title would have hardly any light pixels; 20 is a low bar that
    // does not depend on the exact shape of the letters.
    EXPECT_GT(lightPixelsOver(window, answer->commentHeader()->btnAddComment()), 20) << "\"写评论\" is drawn in white";

    // The same action closes an open panel.
    answer->actionShowQuestionDetail();
    EXPECT_FALSE(answer->questionContentView()->isHidden()) << "hidden only once the panel is away";
    stage.clock().advance(AnswerDetailController::panelDuration);
    stage.settle(0.1);
    EXPECT_TRUE(answer->questionContentView()->isHidden());
    // The closed panel rests just above the visible area: one 200 high has its top at -200, ready
    // to slide down again.
    EXPECT_DOUBLE_EQ(ViewMetrics::top(answer->questionContentView()), -ViewMetrics::height(answer->questionContentView()));

    // Opening the question from here pushes its page; a stack of two screens would not.
    answer->actionShowQuestionDetailViewController();
    stage.settle(0.5);
    auto *question = qobject_cast<QuestionDetailController *>(navigation->topViewController());
    ASSERT_TRUE(question);
    EXPECT_EQ(question->questionID, QStringLiteral("1004"));
}

TEST_F(HotAndAnswer, RepliesNameTheirCommentAndDeletesFindTheirRowAfterAReload)
{
    const qint64 answerId = firstAnswerOf(1004);
    openAnswer(answerId, 1004);
    ASSERT_TRUE(waitUntil([this] { return !answer->contentTableView()->isHidden() && commentRows() == 20; }));

    // A colleague's comment opens a reply box naming them; the reply names the comment.
    int other = 0;
    // 10001 is the signed-in user. The loop has no limit of its own, so the loaded comments must
    // include one by somebody else.
    while (commentAt(other)->comment_author_id == 10001)
        ++other;
    const QACommentModel::Ptr target = commentAt(other);
    answer->didSelectRow(answer->contentTableView(), IndexPath{1, other});
    stage.settle(0.5);
    WriteCommentController *box = answer->commentWriter();
    ASSERT_TRUE(box);
    EXPECT_TRUE(answer->isReplyComemnt());
    EXPECT_EQ(box->txtComment()->placeholder(), QStringLiteral("回复 %1").arg(target->comment_author_name));
    const qint64 before = qint64(answer->answer()->comment_cnt);
    // Calls the box's callback as if its send button had been pressed.
    answer->writeCommentController(box, QStringLiteral("同意你的看法"));
    ASSERT_TRUE(waitUntil([this] { return m_hud->calls.contains(QStringLiteral("success 评论成功")); }));
    const QJsonObject body = lastBody(QStringLiteral("qa/comment/add"));
    // The request names both the comment and its author, each taken from the tapped row.
    EXPECT_EQ(body.value(QStringLiteral("reply_comment_id")).toInteger(), target->comment_id);
    EXPECT_EQ(body.value(QStringLiteral("reply_user_id")).toInteger(), target->comment_author_id);
    // The page raises its own count after the send, without fetching the answer again.
    EXPECT_EQ(qint64(answer->answer()->comment_cnt), before + 1);
    stage.settle(0.5);

    // Refused words are masked in the open box, whose send button works again.
    answer->openCommentBox();
    stage.settle(0.5);
    // The box is fetched again, as the pointer from before belongs to the reply that was sent.
    box = answer->commentWriter();
    ASSERT_TRUE(box);
    box->txtComment()->setText(QStringLiteral("不要SPAM"));
    answer->writeCommentController(box, QStringLiteral("不要SPAM"));
    // The refused word is replaced letter by letter, SPAM by four asterisks, and the rest of the
    // text stays.
    ASSERT_TRUE(waitUntil([box] { return box->txtComment()->text() == QStringLiteral("不要****"); }));
    EXPECT_TRUE(box->btnSend()->isEnabled());
    // A refused comment leaves its box open; it has to go before the rows below can be used.
    box->closeMaskAnimate(false);
    stage.settle(0.5);

    // The user's own comment: a delete confirmed after the list reloaded with a new first row.
    ASSERT_TRUE(waitUntil([this] { return commentRows() == 20; }));
    // Here too the loop relies on the loaded rows holding a comment by the user.
    int own = 0;
    while (commentAt(own)->comment_author_id != 10001)
        ++own;
    // The id is kept because the row number goes out of date with the reload below.
    const qint64 ownId = commentAt(own)->comment_id;
    answer->didSelectRow(answer->contentTableView(), IndexPath{1, own});
    stage.settle(0.5);
    ASSERT_EQ(AlertView::visibleAlerts().size(), 1);
    AlertView *confirm = AlertView::visibleAlerts().first();
    EXPECT_EQ(confirm->message(), QStringLiteral("确定要删除评论？"));
    // Put first in the server's store while the question is still open on the screen, so the
    // reload moves the user's comment from row `own` to `own` + 1.
    qa().comments.prepend({1, answerId, 30001, QStringLiteral("新来的第一条"), QDateTime::currentDateTime(), std::nullopt, std::nullopt});
    answer->loadComments();
    // The page holds 20 rows before and after the reload, so the count alone could not show that
    // it is over; the moved comment does.
    ASSERT_TRUE(waitUntil([this, ownId, own] { return commentRows() == 20 && rowOfComment(ownId) == own + 1; }));
    // If `own` was 2, the comment is now in row 3 and its former upper neighbour in row 2. A
    // delete that remembered the row would remove that neighbour.
    const qint64 neighbour = commentAt(own)->comment_id;
    confirm->dismissWithClickedButtonIndex(confirm->firstOtherButtonIndex(), false);
    ASSERT_TRUE(waitUntil([this, ownId] { return rowOfComment(ownId) < 0; }));
    // The deleted row is taken out and nothing is loaded to fill its place.
    EXPECT_EQ(commentRows(), 19);
    EXPECT_EQ(rowOfComment(neighbour), own);
    EXPECT_EQ(lastQuery(QStringLiteral("qa/comment/delete")).queryItemValue(QStringLiteral("comment_id")), QString::number(ownId));
}

TEST_F(HotAndAnswer, ASentCommentShowsItsSuccessForItsWholeTime)
{
    // The real message box on the test clock: the comments that reload after the send must
    // not take the success away before its time.
    ProgressHUDView::install();
    ProgressHUDView *hud = ProgressHUDView::sharedView();
    // Whatever happens here, no box is left over the screens of later tests.
    struct BoxAway
    {
        // A reference to the fixture's stage, which outlives this local object: it is destroyed
        // when the test body ends, before TearDown.
        Stage &stage;
        // As a destructor this also runs when a failed ASSERT leaves the test early. The settle
        // gives the dismissed box time to fade away.
        ~BoxAway()
        {
            ProgressHUDView::sharedView()->dismiss();
            stage.settle(1);
        }
    } away{stage};
    openAnswer(firstAnswerOf(1004), 1004);
    ASSERT_TRUE(waitUntil([this] { return !answer->contentTableView()->isHidden() && commentRows() == 20; }));
    answer->openCommentBox();
    stage.settle(0.5);
    WriteCommentController *box = answer->commentWriter();
    ASSERT_TRUE(box);
    // Read before the send, since the count going up by one is the sign that the send has
    // succeeded.
    const quint64 before = answer->answer()->comment_cnt;
    answer->writeCommentController(box, QStringLiteral("说得很有道理"));
    // The send's success counts the comment and empties the comment section for the reload;
    // the section fills again when the reload is back.
    ASSERT_TRUE(waitUntil([&] { return answer->answer()->comment_cnt == before + 1; }));
    ASSERT_TRUE(waitUntil([this] { return commentRows() == 20; }));
    EXPECT_TRUE(hud->isShowingBox());
    EXPECT_EQ(hud->status(), QStringLiteral("发表评论成功"));
    EXPECT_TRUE(hud->overlayWindow() && hud->overlayWindow()->isVisible());
    // Stops 0.1 s before the box's time is up. The next step of 0.2 s passes that point by 0.1 s
    // and adds the fade, after which the box must be gone.
    stage.clock().advance(ProgressHUDView::displayDurationForString(QStringLiteral("发表评论成功")) - 0.1);
    EXPECT_TRUE(hud->isShowingBox());
    stage.clock().advance(0.2 + ProgressHUDView::fadeDuration);
    EXPECT_FALSE(hud->isShowingBox());
}

TEST_F(HotAndAnswer, BothRecordsFailingShowOneBoxAndCloseOnce)
{
    qa().failingPaths.insert(QStringLiteral("qa/answer/get"), 500);
    qa().failingPaths.insert(QStringLiteral("question/get"), 500);
    const int boxes = VXProgressHUD::errorBoxCount();
    openAnswer(firstAnswerOf(1004), 1004);
    // Both requests must have reached the server, otherwise the single box counted below might
    // only mean that the second failure was still to come.
    ASSERT_TRUE(waitUntil([this] {
        return received(QStringLiteral("qa/answer/get")) == 1 && received(QStringLiteral("question/get")) == 1
               && errorShown(QStringLiteral("服务器繁忙，请稍后再试"));
    }));
    // The comments are asked for even though both records failed.
    ASSERT_TRUE(waitUntil([this] { return answer->model() && received(QStringLiteral("qa/comment/list")) >= 1; }));
    stage.settle(0.1);
    EXPECT_EQ(VXProgressHUD::errorBoxCount(), boxes + 1);
    EXPECT_TRUE(answer->contentTableView()->isHidden());
    // openAnswer leaves three screens on the stack. Closing once gives two; if each failure closed
    // the page, one would be left.
    const int depth = int(navigation->viewControllers().size());
    stage.clock().advance(AnswerDetailController::popDelay + 0.1);
    stage.settle();
    EXPECT_EQ(int(navigation->viewControllers().size()), depth - 1);

    // Without a question id the table never shows.
    qa().failingPaths.clear();
    openAnswer(firstAnswerOf(1004), 0);
    ASSERT_TRUE(waitUntil([this] { return answer->answer() != nullptr; }));
    // The answer is there by now; this gives the table time to appear, so that finding it hidden
    // means something.
    stage.settle(0.2);
    EXPECT_TRUE(answer->contentTableView()->isHidden());
}

TEST_F(HotAndAnswer, AnOwnAnswerCannotBePraisedAndIsDeletedFromItsMenu)
{
    // 1004's fourth answer is the user's.
    const qint64 ownId = qa().answersOf(1004).at(3).id;
    openAnswer(ownId, 1004);
    // The menu button appears only once the answer has arrived and is known to be the user's own.
    ASSERT_TRUE(waitUntil([this] { return answer->moreButton() && !answer->contentTableView()->isHidden(); }));
    answer->praiseAnswer(nullptr);
    EXPECT_TRUE(errorShown(QStringLiteral("不能给自己点赞")));
    // The refusal is made on the page itself: no request for the praise goes out.
    EXPECT_EQ(received(QStringLiteral("qa/answer/like/add")), 0);

    int notices = 0;
    // Declared after the counter its callback writes to, so it is destroyed before the counter is.
    QObject receiver;
    NotificationCenter::defaultCenter()->observe(&receiver, QZNotiAnswerDetailDelete, [&notices](const Notification &) { ++notices; });
    answer->actionMore();
    stage.settle(0.5);
    ActionSheet *menu = answer->menuSheet();
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->buttonTitleAtIndex(0), QStringLiteral("删除答案"));
    menu->dismissWithClickedButtonIndex(0, false);
    // The notice that tells other screens of the deletion comes once, and the check below shows
    // that the answer has left the server's store as well.
    ASSERT_TRUE(waitUntil([&notices] { return notices == 1; }));
    EXPECT_FALSE(qa().answer(ownId));
}
