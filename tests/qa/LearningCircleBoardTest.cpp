#include "qa/QAFixture.h"

#include "DevServer.h"
#include "endpoints/QAServerStore.h"

#include "core/net/AnswerCache.h"
#include "coursescreens/screens/CellLabelClickDelegate.h"
#include "platform/AppScoped.h"
#include "platform/controllers/ControllerTestSupport.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/TabBarItem.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/LinkLabel.h"
#include "platform/ui/OnWindow.h"
#include "platform/ui/TextView.h"
#include "platform/ui/UiTestSupport.h"
#include "platform/ui/table/KWMutableTableViewModel.h"
#include "platform/ui/table/ScrollViewRefresh.h"
#include "platform/net/NetworkEngine.h"
#include "platform/ui/table/TableView.h"
#include "qa/data/QuestionManager.h"
#include "qa/screens/LearningCircleController.h"
#include "qa/screens/NewQAController.h"
#include "qa/screens/NewQATextController.h"
#include "qa/screens/QACellObject.h"
#include "qa/screens/QATableViewCell.h"
#include "toolkit/image/ImageLoader.h"
#include "toolkit/list/KvTableViewActions.h"
#include "toolkit/picker/NewBlogPictureController.h"

#include <QJsonArray>

#include <algorithm>
#include <QLineF>
#include <QPlainTextEdit>
#include <QWidget>

using ControllerTest::Stage;

namespace {

class Board : public QATest
{
protected:
    void SetUp() override
    {
        QATest::SetUp();
        resetAppScoped<ImageLoader>();
    }
    void TearDown() override
    {
        if (View *responder = Application::shared()->firstResponder())
            responder->resignFirstResponder();
        resetAppScoped<ImageLoader>();
        QATest::TearDown();
    }

    LearningCircleController *open(int expectedRows)
    {
        board = LearningCircleController::loadFromSB();
        navigation = new NavigationController(board);
        stage.setRoot(navigation);
        stage.settle();
        EXPECT_TRUE(waitUntil([&] { return board->qaTableView()->numberOfRows(0) == expectedRows; }));
        stage.settle();
        return board;
    }

    // The compose screen the ask control opens, filled in.
    NewQAController *compose(const QString &typed, int pictures)
    {
        board->adNewQAAction();
        stage.settle();
        auto *screen = qobject_cast<NewQAController *>(navigation->topViewController());
        EXPECT_TRUE(screen);
        if (!screen)
            return nullptr;
        auto *editor = qobject_cast<QPlainTextEdit *>(screen->qaTextController()->txBlogText()->editorWidget());
        editor->selectAll();
        editor->insertPlainText(typed);
        for (int i = 0; i < pictures; ++i) {
            bool done = false;
            screen->blogPictureController()->addImage(Image(picture(i)), [&] { done = true; });
            EXPECT_TRUE(waitUntil([&] { return done; }));
        }
        return screen;
    }

    QATableViewCell *cellAt(int row)
    {
        TableView *table = board->qaTableView();
        table->scrollToRow(IndexPath::forRow(row, 0), TableView::ScrollPosition::Top, false);
        table->layoutIfNeeded();
        return qobject_cast<QATableViewCell *>(table->cellForRow(IndexPath::forRow(row, 0)));
    }

    Stage stage;
    LearningCircleController *board = nullptr;
    NavigationController *navigation = nullptr;
};

bool showsHint(TableView *table, const QString &text)
{
    if (!table->backgroundView())
        return false;
    for (Label *label : table->backgroundView()->findChildren<Label *>()) {
        if (label->text() == text)
            return true;
    }
    return false;
}

struct TopicSeen : QObject, CellLabelClickDelegate
{
    QString topic;
    qint64 index = -1;
    void didCellLabelClick(const QString &text, qint64 at) override
    {
        topic = text;
        index = at;
    }
};

} // namespace

TEST_F(Board, PagesTheNewestQuestionsAndShowsAnEmptyHint)
{
    keepFirstTenantQuestions(25);
    open(20);
    TableView *table = board->qaTableView();
    EXPECT_FALSE(ScrollViewRefresh::isFooterHidden(table));
    EXPECT_EQ(lastQuery(QStringLiteral("question/list")).queryItemValue(QStringLiteral("last_item_id")), QStringLiteral("0"));
    EXPECT_TRUE(board->noticeButton()->isHidden());
    EXPECT_EQ(board->tabBarItem()->title(), QStringLiteral("问答"));
    EXPECT_TRUE(Application::shared()->mainWidget()->grab().toImage().save(UiTest::screenFile(QStringLiteral("qa_board.png"))));

    // A failing next page keeps the rows and asks the same page again.
    qa().failingPaths.insert(QStringLiteral("question/list"), 500);
    board->loadMoreData();
    ASSERT_TRUE(waitUntil([] { return !VXProgressHUD::lastErrorStatus().isEmpty(); }));
    EXPECT_EQ(table->numberOfRows(0), 20);
    qa().failingPaths.clear();
    board->loadMoreData();
    ASSERT_TRUE(waitUntil([table] { return table->numberOfRows(0) == 25; }));
    EXPECT_TRUE(ScrollViewRefresh::isFooterHidden(table));

    // A failed refresh leaves the rows.
    qa().failingPaths.insert(QStringLiteral("question/list"), 500);
    VXProgressHUD::resetThrottle();
    const int errors = VXProgressHUD::errorBoxCount();
    board->loadData();
    ASSERT_TRUE(waitUntil([errors] { return VXProgressHUD::errorBoxCount() > errors; }));
    EXPECT_EQ(table->numberOfRows(0), 25);

    qa().failingPaths.clear();
    qa().questions.clear();
    board->loadData();
    ASSERT_TRUE(waitUntil([table] { return table->numberOfRows(0) == 0; }));
    EXPECT_TRUE(showsHint(table, QStringLiteral("暂时没有内容")));
    EXPECT_TRUE(ScrollViewRefresh::isFooterHidden(table));
}

// The board's actions, noting each row measured for its height.
class MeasureCountingActions final : public KvTableViewActions
{
public:
    using KvTableViewActions::KvTableViewActions;
    QList<int> measured;

    std::optional<double> heightForRow(TableView *tableView, const IndexPath &indexPath) override
    {
        measured.append(indexPath.row);
        return KvTableViewActions::heightForRow(tableView, indexPath);
    }
};

// A page brought in at the end of the board leaves the rows held as they were measured: laying
// them all out again for every page made paging to the end of a long board cost the square of
// its rows. The rows of the new page are measured, and show.
TEST_F(Board, APageBroughtInMeasuresOnlyItsOwnRows)
{
    const int boardRows = firstTenantBoardSize();
    ASSERT_GT(boardRows, 20) << "the board needs a second page";
    open(20);
    TableView *table = board->qaTableView();
    auto *actions = new MeasureCountingActions(board);
    board->setActions(actions);
    cellAt(19);
    stage.settle();
    actions->measured.clear();
    board->loadMoreData();
    ASSERT_TRUE(waitUntil([table, boardRows] { return table->numberOfRows(0) == boardRows; }));
    stage.settle();
    const bool heldRowMeasured = std::any_of(actions->measured.begin(), actions->measured.end(), [](int row) { return row < 20; });
    EXPECT_FALSE(heldRowMeasured) << "rows measured again: " << actions->measured.size();
    QATableViewCell *last = cellAt(boardRows - 1);
    ASSERT_TRUE(last);
    EXPECT_GT(last->frame().height(), 0);
}

// The footer asks for the next page as the list reaches its end, and a pull may ask again before
// the answer came: the page is added once.
TEST_F(Board, ANextPageAskedTwiceIsAddedOnce)
{
    const int boardRows = firstTenantBoardSize();
    ASSERT_GT(boardRows, 20) << "the board needs a second page";
    open(20);
    TableView *table = board->qaTableView();
    board->loadMoreData();
    board->loadMoreData();
    ASSERT_TRUE(waitUntil([table, boardRows] { return table->numberOfRows(0) >= boardRows; }));
    stage.settle();
    EXPECT_EQ(table->numberOfRows(0), boardRows);
}

// Asks the engine for every request and remembers the addresses it was sent.
class AddressWatchingNetwork final : public NetworkAccess
{
public:
    QList<QUrl> sent;

    NetworkReply *send(const NetworkRequest &request) override
    {
        sent.append(request.url);
        return m_network->send(request);
    }

private:
    NetworkAccess *m_network = NetworkEngine::shared()->makeAccess(this);
};

// A row measured for its height is never drawn: the board measures every row of a page, and
// each measurement used to start its avatar's download (cancelled by the next row's), a burst
// of requests for pictures no one would see. A row shown still loads its avatar.
TEST_F(Board, ARowMeasuredForItsHeightFetchesNoAvatar)
{
    open(20);
    QATableViewCell *cell = cellAt(0);
    ASSERT_TRUE(cell);
    AddressWatchingNetwork network;
    ImageLoader::shared()->setNetworkAccess(&network);
    auto question = std::make_shared<QuestionModel>();
    question->content = QStringLiteral("新问题");
    question->author_header_url = testServer().baseUrl(QStringLiteral("training")).toString() + QStringLiteral("measured.png");
    auto row = QACellObject::objectWithQuestion(question);

    EXPECT_GT(cell->rowHeightWithObj(row.get()), 0);
    EXPECT_EQ(network.sent.size(), 0);

    cell->updateCellWithObject(row.get());
    ASSERT_EQ(network.sent.size(), 1);
    EXPECT_EQ(network.sent.first(), QUrl(question->author_header_url));
    ImageLoader::shared()->setNetworkAccess(nullptr);
}

TEST_F(Board, RowShowsTheQuestionAndItsBestAnswer)
{
    // The newest question has no answer; the fourth newest (1022) has two.
    open(20);
    QATableViewCell *bare = cellAt(0);
    ASSERT_TRUE(bare);
    EXPECT_TRUE(bare->answerContentView()->isHidden());
    EXPECT_DOUBLE_EQ(bare->lblAnswerCount()->frame().top(), bare->lblContent()->frame().bottom() + 12);
    EXPECT_LE(bare->lblContent()->frame().height(), QATableViewCell::contentMaxHeight);

    QATableViewCell *answered = cellAt(3);
    ASSERT_TRUE(answered);
    EXPECT_FALSE(answered->answerContentView()->isHidden());
    EXPECT_DOUBLE_EQ(answered->answerContentView()->frame().height(), QATableViewCell::answerBoxHeight);
    EXPECT_FALSE(answered->lblAnswerContent()->text().isEmpty());

    // Counts of a thousand and more are written in thousands.
    auto question = std::make_shared<QuestionModel>();
    question->content = QStringLiteral("#考试# 成绩/排名 #产品知识#");
    question->view_cnt = 1234;
    question->answer_cnt = 999;
    auto row = QACellObject::objectWithQuestion(question);
    answered->updateCellWithObject(row.get());
    EXPECT_EQ(answered->lblBrowserCount()->text(), QStringLiteral("浏览数 1.2K"));
    EXPECT_EQ(answered->lblAnswerCount()->text(), QStringLiteral("999个回答"));
    EXPECT_TRUE(answered->answerContentView()->isHidden());

    // A topic hands back its text whatever it holds, and its place.
    TopicSeen seen;
    answered->setTopicClickDelegate(&seen);
    const QList<LinkLabel::Link> links = answered->lblContent()->links();
    ASSERT_EQ(links.size(), 2);
    answered->didSelectLink(links.at(1).url);
    EXPECT_EQ(seen.topic, QStringLiteral("产品知识"));
    EXPECT_EQ(seen.index, 1);
    answered->didSelectLink(QStringLiteral("%E6%88%90%E7%BB%A9/%E6%8E%92/0"));
    EXPECT_EQ(seen.topic, QStringLiteral("成绩/排"));

    // Rows are the same row when their questions' ids are.
    auto other = std::make_shared<QuestionModel>(*question);
    other->view_cnt = 1;
    question->id = other->id = 5000000000LL;
    EXPECT_TRUE(QACellObject(question).isEqual(QACellObject(other)));
    other->id = 5000000000LL + (1LL << 32);
    EXPECT_FALSE(QACellObject(question).isEqual(QACellObject(other)));
}

// A question too long for one line wraps at the row's right margin, where the line above it
// and the answer box under it end: no empty band on the right of every card.
TEST_F(Board, ALongQuestionWrapsAtTheRowsMargin)
{
    open(20);
    QATableViewCell *cell = cellAt(0);
    ASSERT_TRUE(cell);
    auto question = std::make_shared<QuestionModel>();
    question->content = QString(60, QChar(0x95EE));
    cell->updateCellWithObject(QACellObject::objectWithQuestion(question).get());
    const QRectF text = cell->lblContent()->frame();
    const double margin = cell->vLine()->frame().right();
    EXPECT_LE(text.right(), margin);
    // A full line falls short of the margin by less than one character.
    EXPECT_GT(text.right(), margin - 15) << "the text wraps at " << text.right() << ", the row's margin is at " << margin;
}

// The asker's photo (here the server's 200 x 150 sample, green with a white mark in its middle)
// shows scaled into its round 36-point avatar: mostly the photo's green, not its middle's white.
TEST_F(Board, TheAskersPhotoShowsWholeInItsAvatar)
{
    qa().photoOf = [base = qa().base](qint64) { return base + QStringLiteral("pictures/small.png"); };
    open(20);
    QATableViewCell *row = cellAt(0);
    ASSERT_TRUE(row);
    Button *avatar = row->btnQuestionHead();
    ASSERT_TRUE(waitUntil([&] { return avatar->image().size() == QSizeF(200, 150); }));
    stage.settle();
    ASSERT_TRUE(OnWindow::shown(avatar));
    const QImage drawn = OnWindow::windowPicture(avatar);
    const QRect area = OnWindow::areaOf(avatar);
    int inside = 0;
    int green = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (QLineF(QPointF(x + 0.5, y + 0.5), QRectF(area).center()).length() > area.width() / 2.0 - 3)
                continue;
            ++inside;
            const QColor pixel = drawn.pixelColor(x, y);
            green += pixel.green() > pixel.red() + 20 && pixel.green() > pixel.blue();
        }
    }
    EXPECT_GT(green, inside / 2) << green << " of " << inside << " pixels show the photo";
}

TEST_F(Board, AskingPostsPicturesInOrderAndReturnsToAReloadedBoard)
{
    open(20);
    qa().uploadDelays = {{1, 300}};
    NewQAController *screen = compose(QStringLiteral("  新员工的培训积分怎么计算？  "), 2);
    ASSERT_TRUE(screen);
    auto staff = StaffModel::create();
    staff->account_id = 30003;
    staff->staff_name = QStringLiteral("陈静");
    auto other = StaffModel::create();
    other->account_id = 20001;
    other->staff_name = QStringLiteral("王芳");
    screen->editSelectUserController(nullptr, {staff, other});
    stage.settle();
    const int listsBefore = received(QStringLiteral("question/list"));
    screen->actionSend();
    // A second tap while the first is on its way sends nothing more.
    screen->actionSend();
    EXPECT_TRUE(m_hud->calls.contains(QStringLiteral("busy 提交中")));
    ASSERT_TRUE(waitUntil([this] { return m_hud->calls.contains(QStringLiteral("success 发送成功")); }));
    stage.settle();
    EXPECT_EQ(received(QStringLiteral("question/add")), 1);
    const QJsonObject body = lastBody(QStringLiteral("question/add"));
    EXPECT_EQ(body.value(QStringLiteral("content")).toString(), QStringLiteral("  新员工的培训积分怎么计算？  "));
    EXPECT_EQ(body.value(QStringLiteral("is_share_blog")).toInteger(), 0);
    EXPECT_EQ(body.value(QStringLiteral("receivers")).toArray(), (QJsonArray{30003, 20001}));
    const QJsonArray attachments = body.value(QStringLiteral("attachments")).toArray();
    ASSERT_EQ(attachments.size(), 2);
    for (int i = 0; i < 2; ++i) {
        const qint64 id = attachments.at(i).toObject().value(QStringLiteral("file_store_id")).toInteger();
        const QImage stored = QImage::fromData(qa().pictures.value(id).data);
        // The grid recompresses pictures; the colour stays near the one chosen.
        const QColor got = stored.pixelColor(stored.width() / 2, stored.height() / 2);
        const QColor want = picture(i).pixelColor(0, 0);
        EXPECT_NEAR(got.red(), want.red(), 24) << i;
        EXPECT_NEAR(got.green(), want.green(), 24) << i;
        EXPECT_NEAR(got.blue(), want.blue(), 24) << i;
    }
    EXPECT_EQ(navigation->topViewController(), board);
    ASSERT_TRUE(waitUntil([this, listsBefore] { return received(QStringLiteral("question/list")) > listsBefore; }));
    ASSERT_TRUE(waitUntil([this] {
        auto *row = qobject_cast<QACellObject *>(board->model()->objectAtIndexPath(IndexPath::forRow(0, 0)));
        return row && row->question->content.contains(QStringLiteral("培训积分"));
    }));
}

TEST_F(Board, AFailedUploadOrRefusedWordsKeepTheComposeScreenOpen)
{
    open(20);
    // A picture kept without a storage id: the other uploads stop, nothing is posted.
    qa().uploadsWithoutStoreId = {1};
    qa().uploadDelays = {{2, 600}, {3, 600}};
    NewQAController *screen = compose(QStringLiteral("三张图片的问题能发吗"), 3);
    ASSERT_TRUE(screen);
    screen->actionSend();
    ASSERT_TRUE(waitUntil([] { return VXProgressHUD::lastErrorStatus() == QStringLiteral("图片上传失败"); }));
    const int boxes = VXProgressHUD::errorBoxCount();
    EXPECT_FALSE(waitUntil([boxes] { return VXProgressHUD::errorBoxCount() > boxes; }, 900));
    EXPECT_EQ(received(QStringLiteral("question/add")), 0);
    EXPECT_EQ(navigation->topViewController(), screen);

    // Refused words come back masked and the service's message shows.
    qa().uploadsWithoutStoreId.clear();
    qa().uploadDelays.clear();
    TextView *text = screen->qaTextController()->txBlogText();
    text->setText(QStringLiteral("想问问赌博和SPAM的规定"));
    screen->actionSend();
    ASSERT_TRUE(waitUntil([] { return VXProgressHUD::lastErrorStatus() == QStringLiteral("内容包含敏感词，请修改后再发送"); }));
    EXPECT_EQ(text->text(), QStringLiteral("想问问**和****的规定"));
    EXPECT_EQ(navigation->topViewController(), screen);
    EXPECT_EQ(screen->blogPictureController()->arrayOfPictures().size(), 3);
}

TEST_F(Board, DetailResultsAndDeletionUpdateTheRows)
{
    open(20);
    auto *row = qobject_cast<QACellObject *>(board->model()->objectAtIndexPath(IndexPath::forRow(3, 0)));
    ASSERT_TRUE(row);
    const auto shared = std::static_pointer_cast<QACellObject>(board->model()->objectPtrAtIndexPath(IndexPath::forRow(3, 0)));
    board->applyQuestionDetailResult(shared, {{QStringLiteral("view_cnt"), 77},
                                              {QStringLiteral("answer_cnt"), 3},
                                              {QStringLiteral("best_answer"), QStringLiteral("none")}});
    EXPECT_EQ(row->question->view_cnt, 77);
    EXPECT_FALSE(row->question->best_answer);

    auto deleted = std::make_shared<QuestionModel>();
    deleted->id = row->question->id;
    board->questionDeleted(deleted);
    EXPECT_EQ(board->qaTableView()->numberOfRows(0), 19);
}

// A board whose first page failed is not left empty for the life of its tab: shown again it
// asks again, and a pull down on its empty list refreshes it as on a full one.
TEST_F(Board, AFailedFirstPageIsAskedAgainWhenShownAgainAndByAPull)
{
    keepFirstTenantQuestions(5);
    qa().failingPaths.insert(QStringLiteral("question/list"), 500);
    VXProgressHUD::resetThrottle();
    open(0);
    ASSERT_TRUE(waitUntil([] { return !VXProgressHUD::lastErrorStatus().isEmpty(); }));
    TableView *table = board->qaTableView();
    EXPECT_EQ(table->numberOfRows(0), 0);

    // Another screen over it and back: asked again, still failing.
    const int asked = received(QStringLiteral("question/list"));
    navigation->pushViewController(new ViewController, false);
    navigation->popViewControllerAnimated(false);
    stage.settle();
    ASSERT_TRUE(waitUntil([&] { return received(QStringLiteral("question/list")) == asked + 1; }));

    // A pull down on the empty list once the message box has gone, the service back: the
    // rows come.
    qa().failingPaths.clear();
    stage.settle(10);
    // Pulled well past the header's threshold, held, and let go, as a finger does.
    const QPointF from = QPointF(187, 300) + table->contentOffset();
    UiTest::press(table, from);
    for (int i = 1; i <= 8; ++i) {
        stage.clock().advance(0.05);
        UiTest::move(table, from + QPointF(0, 250.0 * i / 8));
    }
    stage.clock().advance(0.5);
    UiTest::release(table, from + QPointF(0, 250));
    stage.settle();
    ASSERT_TRUE(waitUntil([table] { return table->numberOfRows(0) == 5; }));

    // Shown again with its rows: nothing more is asked.
    const int shown = received(QStringLiteral("question/list"));
    navigation->pushViewController(new ViewController, false);
    navigation->popViewControllerAnimated(false);
    stage.settle();
    EXPECT_EQ(received(QStringLiteral("question/list")), shown);
}
