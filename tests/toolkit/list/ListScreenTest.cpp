/*
 * Runs a whole list screen against a local server: first load, further pages, a failing page,
 * taps, star ratings, overtaken searches and empty results. A request goes to the test route, its
 * answer becomes notes in the model, and the table measures and shows them in course cells. The
 * route's behaviour lives in one shared state that the tests change between requests. Answers
 * arrive later, so each test waits for a visible result before checking, and the screen compares
 * load generations to drop answers that come too late.
 */
#include "common/TestSupport.h"
#include "platform/controllers/ControllerTestSupport.h"
#include "platform/table/TablePrinters.h"
#include "platform/ui/UiTestSupport.h"
#include "toolkit/list/ListTestSupport.h"

#include "DevServer.h"
#include "core/config/AppEnvironment.h"
#include "core/net/AnswerCache.h"
#include "core/net/CommonErrorResInfo.h"
#include "core/net/HttpGetRequest.h"
#include "core/net/QZHttpManager.h"
#include "platform/VXProgressHUD.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/table/KWMutableTableViewModel.h"
#include "platform/ui/table/ScrollViewRefresh.h"
#include "toolkit/list/EasyTableViewController.h"
#include "toolkit/list/KWMutableTableViewModelKv.h"
#include "toolkit/list/KvCellFactory.h"
#include "toolkit/list/KvTableViewActions.h"
#include "toolkit/list/TableViewHelper.h"
#include "toolkit/widget/LPLabel.h"
#include "toolkit/widget/StarRatingViewDelegate.h"
#include "toolkit/widget/VRStarRatingView.h"
#include "toolkit/widget/ViewBadge.h"

#include <QBuffer>
#include <QJsonArray>
#include <QPainter>
#include <QPainterPath>
#include <QUrlQuery>

#include <gtest/gtest.h>

using namespace ListTest;

namespace {

// What the test route answers: pages of notes for a keyword, some pages failing, one keyword
// answering slowly and one answering nothing.
struct NotesBackEnd
{
    int total = 25;
    QSet<int> failing;
};

// One state for the route handler and the tests, so a test can make a page fail or recover between
// requests. The fixture resets it before each test.
NotesBackEnd &backEnd()
{
    static NotesBackEnd state;
    return state;
}

// Pages count from 1. With 25 notes and a size of 10, page 3 covers indexes 20 to 24 and reports
// no more, since 3 * 10 is not below 25. A failing page answers with an error before any notes are
// built.
DevResponse notesAnswer(const DevRequest &request)
{
    const int page = request.param(QStringLiteral("page")).toInt();
    const int size = request.param(QStringLiteral("page_count")).toInt();
    const QString keyword = request.param(QStringLiteral("keyword"));
    if (backEnd().failing.contains(page))
        return DevResponse::error(500, QStringLiteral("服务器忙，请稍后再试"), 1);
    QJsonArray items;
    const int total = keyword == QStringLiteral("none") ? 0 : backEnd().total;
    // The values follow from the index alone, so a test can work them out: index 1 grows by 17, is
    // rated 0.4 and is not new. A page past the end gives an empty list, as the loop never starts.
    for (int i = (page - 1) * size; i < std::min(total, page * size); ++i) {
        items.append(QJsonObject{{QStringLiteral("title"), QStringLiteral("%1 第%2课").arg(keyword).arg(i + 1)},
                                 {QStringLiteral("grow"), (i * 17) % 60},
                                 {QStringLiteral("rating"), (i % 5 + 1) / 5.0},
                                 {QStringLiteral("is_new"), i % 4 == 0}});
    }
    DevResponse response = DevResponse::json(QJsonObject{{QStringLiteral("items"), items},
                                                         {QStringLiteral("has_more"), page * size < total}});
    // Long enough for a request sent right after this one to be answered first.
    if (keyword == QStringLiteral("slow"))
        response.delayMs = 400;
    return response;
}

// The notes list of a keyword, a page at a time.
class NoteListReqInfo : public ListReqInfo
{
    Q_GADGET
    LUMORA_REQUEST(NoteListReqInfo)

public:
    qint64 page = 1;
    QString keyword;

    QString requestPath() const override { return QStringLiteral("test/notes"); }
    // No model class is named; the screen reads the answer as plain JSON.
    const ModelClass *responseInfoClass() const override { return nullptr; }
    // Has to be the manager whose requests reach the "circle" routes, where the fixture registers
    // this path.
    HttpManager *httpManager() const override { return AppEnvironment::httpMgrColleaguecircle(); }

protected:
    QVariantMap makeParams() override
    {
        // Starts from the base class's parameters and adds to them, so those of every list request
        // are kept.
        QVariantMap params = ListReqInfo::makeParams();
        params.insert(QStringLiteral("page"), page);
        params.insert(QStringLiteral("keyword"), keyword);
        return params;
    }
};

class CourseNote;

// A note row with the course's stars, its old package size struck through and a dot for news.
class CourseCell : public NoteCell
{
    Q_OBJECT

public:
    CourseCell(CellStyle style = CellStyle::Default, const QString &identifier = QString())
        : NoteCell(style, identifier)
    {
        // Made narrower than the layout's 290 to leave room for the stars and the size at 225.
        title->setFrame(QRectF(15, 5, 200, 20));
        title->setFont(QFont(title->font().family(), 15, QFont::Bold));
        body->setTextColor(QColor(102, 102, 102));
        // Stars and size end at 38 and 21, above the body's top at 40, so they do not add to the
        // height of a row whose body shows.
        stars = new VRStarRatingView(QRectF(225, 24, 80, 14));
        oldSize = new LPLabel(QRectF(225, 5, 80, 16));
        oldSize->setTextAlignment(Qt::AlignRight);
        oldSize->setTextColor(QColor(153, 153, 153));
        oldSize->setStrikeThroughColor(QColor(153, 153, 153));
        contentView()->addSubview(stars);
        contentView()->addSubview(oldSize);
    }

    // Only declared here: the body needs the complete CourseNote, whose constructor in turn needs
    // CourseCell.
    void updateCellWithObject(KWCellObject *object) override;

    VRStarRatingView *stars = nullptr;
    LPLabel *oldSize = nullptr;
};

class CourseNote : public NoteObject
{
    Q_OBJECT

public:
    explicit CourseNote(const QJsonObject &json)
        : NoteObject(json.value(QStringLiteral("title")).toString(), json.value(QStringLiteral("grow")).toDouble())
        , rating(float(json.value(QStringLiteral("rating")).toDouble()))
        , isNew(json.value(QStringLiteral("is_new")).toBool())
    {
        // Ties the note to its cell kind, so the model's rows are measured and shown with a
        // CourseCell.
        setCellClass(KWCellClass::of<CourseCell>());
    }

    float rating = 0;
    bool isNew = false;
};

// Also runs on reused cells, so whatever an earlier note left behind has to be overwritten or
// removed. Any other kind of object gets the plain note part and nothing more.
void CourseCell::updateCellWithObject(KWCellObject *object)
{
    NoteCell::updateCellWithObject(object);
    auto *note = qobject_cast<CourseNote *>(object);
    if (!note)
        return;
    stars->setRating(note->rating);
    // One decimal: a note that grows by 17 shows 12 + 1.7, so 13.7MB.
    oldSize->setText(QStringLiteral("%1MB").arg(12 + note->grow / 10.0, 0, 'f', 1));
    // Removed first in each case, or a reused cell would keep the dot of a new note on an old one.
    ViewBadge::removeBadge(title);
    if (note->isNew)
        ViewBadge::badgeAtPosition(title, 1);
}

// A records box that keeps what was shown.
struct HudLog : VXProgressHUD::Backend
{
    // In order of arrival. Only errors keep their text, since the tests compare that; the others
    // are noted by kind.
    QStringList calls;
    void show(const QString &) override { calls.append(QStringLiteral("busy")); }
    void showSuccessWithStatus(const QString &) override { calls.append(QStringLiteral("success")); }
    void showErrorWithStatus(const QString &status) override { calls.append(QStringLiteral("error ") + status); }
    void dismiss() override { calls.append(QStringLiteral("dismiss")); }
};

// The list screen under test: every part of the list kit in one screen.
class CourseNotesScreen : public EasyTableViewController, public StarRatingViewDelegate
{
public:
    QString keyword = QStringLiteral("课程");
    // Page 1 belongs to easy_loadData, so paging starts at 2.
    qint64 nextPage = 2;
    QStringList opened;
    QList<float> rated;
    // These counters give the tests something to wait on or check where the rows alone would not
    // show a change.
    int cellsWired = 0;
    int firstPagesShown = 0;
    int dropped = 0;

    void starRatingView(VRStarRatingView *, float level) override { rated.append(level); }

    void easy_loadData() override
    {
        // Starts a new generation, which makes answers to earlier loads stale. With "slow"
        // followed by "quick", the slow answer carries the older number and fails the check below.
        const quint64 generation = beginFirstPageLoad();
        auto request = NoteListReqInfo::create();
        request->keyword = keyword;
        // The request may outlive the screen. The guarded pointer turns null when the screen is
        // deleted, and the blocks test it before use.
        const QPointer<CourseNotesScreen> self(this);
        request->setSuccBlock([self, generation](RequestOperation *, const ResponseObject &answer) {
            if (!self)
                return;
            // An answer to a load that a newer one superseded is dropped.
            if (!self->isCurrentLoad(generation)) {
                ++self->dropped;
                return;
            }
            self->showFirstPage(answer.json().toObject());
        });
        // A stale error stays silent and leaves the header spinning, as the spinner now belongs to
        // the newer load.
        request->setErrorBlock([self, generation](RequestOperation *, const ErrorInfoPtr &error) {
            if (!self || !self->isCurrentLoad(generation))
                return;
            ScrollViewRefresh::headerEndRefreshing(self->tableView());
            VXProgressHUD::showErrorWithStatus(error ? error->message : QString());
        });
        request->start();
    }

    void easy_loadMoreData() override
    {
        // Reads the current generation without starting a new one: a further page belongs to the
        // list on show, and a first-page load begun meanwhile makes it stale.
        const quint64 generation = loadGeneration();
        auto request = NoteListReqInfo::create();
        request->keyword = keyword;
        // Not advanced here but in showNextPage, so a failed page is asked for again by the next
        // pull.
        request->page = nextPage;
        VXProgressHUD::show();
        const QPointer<CourseNotesScreen> self(this);
        request->setSuccBlock([self, generation](RequestOperation *, const ResponseObject &answer) {
            // Comes before the checks, because the busy box was put up for this request and must
            // go even if the screen is gone or the answer is stale.
            VXProgressHUD::dismiss();
            if (self && self->isCurrentLoad(generation))
                self->showNextPage(answer.json().toObject());
        });
        request->setErrorBlock([self, generation](RequestOperation *, const ErrorInfoPtr &error) {
            // The error box takes the busy box away even when the throttle holds the error back.
            VXProgressHUD::showErrorWithStatus(error ? error->message : QString());
            if (self && self->isCurrentLoad(generation))
                ScrollViewRefresh::footerEndRefreshing(self->tableView());
        });
        request->start();
    }

protected:
    void setupCorvelModel() override
    {
        // The base goes first, as the lines below use the table and the factory and replace the
        // actions.
        EasyTableViewController::setupCorvelModel();
        // Has to come before attachToClass, which would otherwise register the tap on the actions
        // being replaced.
        setActions(new KvTableViewActions(this));
        setTitle(QStringLiteral("课程笔记"));
        TableViewHelper::registerNibForClass<CourseCell>(tableView());
        // Runs for reused cells as well as new ones, so the stars of each filled row report to
        // this screen.
        cellFactory()->registObjClass<CourseNote>([this](TableViewCell *cell, KWCellObject *) {
            ++cellsWired;
            static_cast<CourseCell *>(cell)->stars->setDelegate(this);
        });
        actions()->attachToClass(&CourseNote::staticMetaObject, [this](KWCellObject *object, QObject *, const IndexPath &) {
            opened.append(static_cast<CourseNote *>(object)->title);
            return true;
        });
        // Takes effect when the set-up ends, so the first load starts with the cell and tap blocks
        // in place.
        setAutoLoadData(true);
    }

private:
    // A missing or wrongly typed "items" reads as an empty array and gives no notes.
    QList<KWCellObjectPtr> notesOf(const QJsonObject &page) const
    {
        QList<KWCellObjectPtr> notes;
        for (const QJsonValue &item : page.value(QStringLiteral("items")).toArray())
            notes.append(std::make_shared<CourseNote>(item.toObject()));
        return notes;
    }

    void showFirstPage(const QJsonObject &page)
    {
        ++firstPagesShown;
        // This removes the sections too, so one is added back even when the page is empty;
        // showNextPage adds its rows to section 0.
        KWMutableTableViewModelKv::removeAllObjs(model());
        model()->addSectionWithTitle(QString());
        model()->addObjectsFromArray(notesOf(page));
        // Paging moves on only now that the page has come.
        nextPage = 2;
        TableView *table = tableView();
        // The table has to read the new rows before the hint is decided. With rows the last call
        // of this method clears an earlier hint, without them it shows the default text.
        table->reloadData();
        ScrollViewRefresh::headerEndRefreshing(table);
        // A missing "has_more" reads as false and hides the footer.
        ScrollViewRefresh::setFooterHidden(table, !page.value(QStringLiteral("has_more")).toBool());
        TableViewHelper::showIfNoDataWithMsg(table, QString());
    }

    void showNextPage(const QJsonObject &page)
    {
        // The model grows first and returns the new paths, so the table only inserts those rows
        // and keeps its place.
        const QList<IndexPath> added = KWMutableTableViewModelKv::addObjectsFromArray(model(), notesOf(page), 0);
        ++nextPage;
        TableView *table = tableView();
        TableViewHelper::insertRows(table, added);
        ScrollViewRefresh::footerEndRefreshing(table);
        // An empty page hides the footer even if the server claims there is more, or the same pull
        // could go on for ever.
        ScrollViewRefresh::setFooterHidden(table, !page.value(QStringLiteral("has_more")).toBool() || added.isEmpty());
    }
};

// Draws a five-pointed star of 28 pixels, which is 14 points at the @2x scale of the file names
// and so matches the height of the rating view. Returns it as PNG bytes.
QByteArray starPicture(const QColor &color)
{
    QImage image(28, 28, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath star;
    // Ten corners, 36 degrees apart, alternate between the outer radius 13 and the inner 5.5. The
    // turn back by a quarter circle puts the first one at the top, at (14, 1).
    for (int i = 0; i < 10; ++i) {
        const double radius = i % 2 == 0 ? 13 : 5.5;
        const double angle = M_PI / 5 * i - M_PI / 2;
        const QPointF point(14 + radius * std::cos(angle), 14 + radius * std::sin(angle));
        if (i == 0)
            star.moveTo(point);
        else
            star.lineTo(point);
    }
    star.closeSubpath();
    painter.fillPath(star, color);
    // Painting has to be finished before the image is saved.
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

struct ListScreenFixture : ::testing::Test
{
    TempHome home;
    TempBundle bundle;
    // Shared with the progress box as its backend; the fixture keeps its own hold to read the
    // calls.
    std::shared_ptr<HudLog> hud = std::make_shared<HudLog>();

    // Everything reached through static calls is put back to a known state here, since earlier
    // tests may have used it.
    void SetUp() override
    {
        bundle.writeFile(QStringLiteral("stars_gray_m@2x.png"), starPicture(QColor(220, 220, 220)));
        bundle.writeFile(QStringLiteral("stars_gold_m@2x.png"), starPicture(QColor(255, 180, 0)));
        // After the pictures are written, so a lookup cached earlier cannot hide them.
        Image::clearCache();
        DevServer &server = testServer();
        server.route(QStringLiteral("circle"), "GET", QStringLiteral("test/notes"), notesAnswer, false);
        // pagesAsked reads this record and must see only the requests of the current test.
        server.clearReceived();
        backEnd() = NotesBackEnd();
        resetServiceManagers();
        // A cached answer would keep a request from reaching the route.
        AnswerCache::clear();
        VXProgressHUD::setBackend(hud);
        VXProgressHUD::setThrottleInterval(60);
        // An error shown in an earlier test would otherwise hold back the first one here.
        VXProgressHUD::resetThrottle();
        VXProgressHUD::resetRecord();
    }

    void TearDown() override
    {
        // Detaches this test's log from the progress box.
        VXProgressHUD::setBackend(nullptr);
        Image::clearCache();
    }

    static int rows(CourseNotesScreen *screen) { return screen->tableView()->numberOfRows(0); }

    // The pages asked for, in order.
    static QStringList pagesAsked()
    {
        QStringList pages;
        for (const DevServer::Received &received : testServer().received()) {
            if (received.path == QStringLiteral("test/notes"))
                pages.append(QUrlQuery(received.query).queryItemValue(QStringLiteral("page")));
        }
        return pages;
    }
};

} // namespace

// One long story in which each step starts from the state the last one left: 10 rows, then 20, a
// page that fails twice, 25 rows at the end, taps on the last row, and a pull that brings back 10.
TEST_F(ListScreenFixture, ALoadedListScrollsPagesOnAndRecoversFromAFailedPage)
{
    ControllerTest::Stage stage;
    auto *screen = new CourseNotesScreen;
    auto *navigation = new NavigationController(screen);
    stage.setRoot(navigation);
    stage.settle();
    TableView *table = screen->tableView();
    ASSERT_TRUE(waitUntil([&] { return rows(screen) == 10; }));
    stage.settle();
    stage.window()->layoutIfNeeded();

    // Rows measured from their content, as a fresh cell of the kind measures them.
    EXPECT_EQ(table->frame(), QRectF(0, 64, 375, 603));
    for (int row = 0; row < 10; ++row) {
        std::unique_ptr<CourseCell> fresh(static_cast<CourseCell *>(TableView::nibOfClass<CourseCell>()()));
        EXPECT_EQ(table->rectForRow(IndexPath{0, row}).height(),
                  double(fresh->rowHeightWithObj(screen->model()->objectAtIndexPath(IndexPath{0, row}))));
    }
    // Index 1 grows by 17, so its body ends at 61 + 17 and the margin adds 5.
    EXPECT_EQ(table->rectForRow(IndexPath{0, 1}).height(), 61 + 17 + 5);
    EXPECT_GT(screen->cellsWired, 0);
    EXPECT_FALSE(ScrollViewRefresh::isFooterHidden(table));
    EXPECT_FALSE(ScrollViewRefresh::isHeaderRefreshing(table));
    // The first six rows add up to 531 and the seventh passes 603, so fewer cells than rows are
    // needed.
    const int live = int(table->visibleCells().size());
    EXPECT_LT(live, 10);

    // The next page, behind a busy box.
    ScrollViewRefresh::footer(table)->trigger();
    ASSERT_TRUE(waitUntil([&] { return rows(screen) == 20; }));
    EXPECT_EQ(hud->calls, (QStringList{QStringLiteral("busy"), QStringLiteral("dismiss")}));
    EXPECT_EQ(screen->nextPage, 3);

    // A failed page: the busy box goes, the error shows, paging stays.
    hud->calls.clear();
    backEnd().failing = {3};
    ScrollViewRefresh::footer(table)->trigger();
    // The trigger starts the footer spinning at once, so this waits for the failure to be handled.
    ASSERT_TRUE(waitUntil([&] { return !ScrollViewRefresh::isFooterRefreshing(table); }));
    EXPECT_EQ(hud->calls.first(), QStringLiteral("busy"));
    EXPECT_EQ(hud->calls.last(), QStringLiteral("error 服务器忙，请稍后再试"));
    EXPECT_EQ(rows(screen), 20);
    EXPECT_EQ(screen->nextPage, 3);
    // Failing again within the throttle: no second error box, but the busy box still goes.
    hud->calls.clear();
    ScrollViewRefresh::footer(table)->trigger();
    ASSERT_TRUE(waitUntil([&] { return !ScrollViewRefresh::isFooterRefreshing(table); }));
    // The repeated error is held back, and the box is dismissed in its place.
    EXPECT_EQ(hud->calls, (QStringList{QStringLiteral("busy"), QStringLiteral("dismiss")}));

    // The same page again once the server is back; the last page hides the footer.
    backEnd().failing.clear();
    ScrollViewRefresh::footer(table)->trigger();
    ASSERT_TRUE(waitUntil([&] { return rows(screen) == 25; }));
    // Page 3 appears three times: two failures and the success.
    EXPECT_EQ(pagesAsked(), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                         QStringLiteral("3"), QStringLiteral("3")}));
    EXPECT_TRUE(ScrollViewRefresh::isFooterHidden(table));
    EXPECT_EQ(screen->nextPage, 4);

    // Scrolled to the end: the last rows have cells, still only a screenful of them. The end is
    // where it stays once the new rows are measured: before that, rows measured as they come
    // into view would push the last one down past an end reckoned from estimates.
    ASSERT_TRUE(waitUntil([&] { return table->allRowsMeasured(); }));
    table->setContentOffset(QPointF(0, table->maximumContentOffset().y()));
    ASSERT_NE(table->cellForRow(IndexPath{0, 24}), nullptr);
    // A part of a row at each edge may need one cell more than before.
    EXPECT_LE(table->visibleCells().size(), live + 1);
    auto *last = static_cast<CourseCell *>(table->cellForRow(IndexPath{0, 24}));
    EXPECT_EQ(last->title->text(), QStringLiteral("课程 第25课"));

    // A tap opens the row's note; the stars wired by the cell-created block report to the screen.
    UiTest::click(last, QPointF(60, 30));
    EXPECT_EQ(screen->opened, QStringList{QStringLiteral("课程 第25课")});
    EXPECT_TRUE(table->indexPathsForSelectedRows().isEmpty());
    stage.settle(1);
    // The stars are 80 wide, so 40 is the middle of five: 2.5.
    UiTest::press(last->stars, QPointF(40, 7));
    UiTest::release(last->stars, QPointF(40, 7));
    EXPECT_EQ(screen->rated, QList<float>{2.5f});

    // Pulled down again: the first page replaces everything.
    table->setContentOffset(QPointF(0, 0));
    ScrollViewRefresh::header(table)->trigger();
    // The row count can reach 10 before the header has stopped, so both are awaited.
    ASSERT_TRUE(waitUntil([&] { return rows(screen) == 10 && !ScrollViewRefresh::isHeaderRefreshing(table); }));
    EXPECT_FALSE(ScrollViewRefresh::isFooterHidden(table));
    stage.settle();
    stage.window()->layoutIfNeeded();
    stage.window()->screenshot().save(UiTest::screenFile(QStringLiteral("list-screen.png")));
}

// Waits on the screen's counters where the rows look the same before and after an answer.
TEST_F(ListScreenFixture, SupersededAnswersAreDroppedAndEmptyListsShowTheHint)
{
    ControllerTest::Stage stage;
    auto *screen = new CourseNotesScreen;
    stage.setRoot(screen);
    stage.settle();
    TableView *table = screen->tableView();
    ASSERT_TRUE(waitUntil([&] { return rows(screen) == 10; }));

    // A slow search overtaken by a quick one: only the quick one's rows stay.
    screen->keyword = QStringLiteral("slow");
    // This request has taken its keyword already, so changing the screen's keyword below does not
    // affect it.
    screen->easy_loadData();
    screen->keyword = QStringLiteral("quick");
    screen->easy_loadData();
    // The null check guards the cast while the model has no first row.
    ASSERT_TRUE(waitUntil([&] { return screen->model()->objectAtIndexPath(IndexPath{0, 0}) != nullptr
                                       && static_cast<NoteObject *>(screen->model()->objectAtIndexPath(IndexPath{0, 0}))
                                                  ->title.startsWith(QStringLiteral("quick")); }));
    // The late answer must have arrived and been dropped before the rows are checked again;
    // otherwise the check would pass too early.
    ASSERT_TRUE(waitUntil([&] { return screen->dropped == 1; }));
    EXPECT_TRUE(static_cast<NoteObject *>(screen->model()->objectAtIndexPath(IndexPath{0, 0}))->title.startsWith(QStringLiteral("quick")));

    // Nothing found: the hint stands in the middle without separators, until rows come back.
    screen->keyword = QStringLiteral("none");
    screen->easy_loadData();
    ASSERT_TRUE(waitUntil([&] { return rows(screen) == 0; }));
    // A hint without a picture is the label itself, filling the table.
    auto *hint = qobject_cast<Label *>(table->backgroundView());
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->text(), QStringLiteral("暂无数据"));
    EXPECT_EQ(hint->frame(), QRectF(QPointF(), table->bounds().size()));
    EXPECT_EQ(table->separatorStyle(), TableView::SeparatorStyle::None);
    EXPECT_TRUE(ScrollViewRefresh::isFooterHidden(table));
    // Two empty loads in a row keep the table's own separators for when rows come back.
    const int shown = screen->firstPagesShown;
    screen->easy_loadData();
    ASSERT_TRUE(waitUntil([&] { return screen->firstPagesShown > shown; }));
    screen->keyword = QStringLiteral("课程");
    screen->easy_loadData();
    ASSERT_TRUE(waitUntil([&] { return rows(screen) == 10; }));
    EXPECT_EQ(table->backgroundView(), nullptr);
    EXPECT_EQ(table->separatorStyle(), TableView::SeparatorStyle::SingleLine);
}

#include "ListScreenTest.moc"
