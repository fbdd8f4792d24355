/*
 * Drives the book shelf, category grid and book detail screens against a development server, and
 * tests the book records and the strip of covers on their own. A test with the server first shapes
 * its data through books(), then puts a screen on a stack with pushBookScreen and polls with
 * waitUntil, because the answers arrive later. After that it reads cells, footers and the query
 * last sent, or clicks and scrolls and reads again. HUD messages gather in m_hud, which is how a
 * failed request is noticed. Server settings have to be in place before the screen is pushed,
 * since showing it starts the first request.
 */
#include "report/ReportFixture.h"

#include "common/RecordingHud.h"

#include "../platform/controllers/ControllerTestSupport.h"
#include "../platform/ui/UiTestSupport.h"

#include "DevServer.h"
#include "core/model/JRNJSONAdapter.h"
#include "core/net/AnswerCache.h"
#include "endpoints/BookDevData.h"
#include "endpoints/CourseDevData.h"
#include "platform/VXProgressHUD.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "platform/ui/LabelLineSpacing.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/table/ExpandableTableView.h"
#include "platform/ui/table/ScrollViewRefresh.h"
#include "report/data/BookCategoryModel.h"
#include "report/data/BookDetailModel.h"
#include "report/data/BookIdentifyModel.h"
#include "report/screens/BookCategoryGridCell.h"
#include "report/screens/BookCategoryGridController.h"
#include "report/screens/BookCategoryHorizontalListCell.h"
#include "report/screens/BookDetailController.h"
#include "report/screens/BookDetailIntroCell.h"
#include "report/screens/BookDetailRecommendCell.h"
#include "report/screens/BookItemView.h"
#include "report/screens/BookListPaging.h"
#include "report/screens/BookRecommendListControllerViewController.h"

#include "platform/ui/Window.h"

#include <QFocusEvent>
#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

// The screen on a stack of its own. Only the service answers its first request: a stored
// answer of an earlier screen would come first, and the service's answer to the same request
// after it, into the steps of the test.
NavigationController *pushBookScreen(ControllerTest::Stage &stage, ViewController *screen)
{
    // Done before the screen goes on the stack, so that no stored answer is left by the time it
    // asks for its data.
    AnswerCache::clear();
    // A blank controller is the root, so the screen arrives by a push, and a test can push and pop
    // further screens above it.
    auto *navigation = new NavigationController(new ViewController);
    stage.setRoot(navigation);
    navigation->pushViewController(screen, false);
    stage.settle();
    return navigation;
}

// The id goes in as a QVariant with its type intact, so a test can hand over a double such as
// 1001.0 or a string such as "bk-2-3". The other fields stay unset, as the detail screen fetches
// the book by its id.
BookIdentifyModel::Ptr bookWithId(const QVariant &id)
{
    auto book = BookIdentifyModel::create();
    book->book_id = id;
    return book;
}

} // namespace

// Fixture for the tests that need the server. It swaps the HUD backend for a recorder during each
// test and gives short access to the book data and to server errors.
class BookShelf : public ReportTest
{
protected:
    void SetUp() override
    {
        ReportTest::SetUp();
        VXProgressHUD::setBackend(std::make_shared<RecordingHud>(m_hud));
    }
    void TearDown() override
    {
        VXProgressHUD::setBackend(nullptr);
        // A test that stops at a failed ASSERT skips its own clearFaults, so the faults are
        // dropped here too, while the base fixture and its server are still up.
        CourseDevData::of(server()).clearFaults();
        ReportTest::TearDown();
    }
    std::shared_ptr<BookDevData> books() { return BookDevData::of(server()); }
    // Makes requests to the path end in a server error. A test that wants the next request to
    // succeed calls clearFaults first.
    void fail(const QString &path) { CourseDevData::of(server()).setFault(path, CourseDevData::FaultKind::ServerError); }

    // Shared with the recorder, which appends to the list while the test reads it. An error
    // message is an entry that starts with "error:". GoogleTest builds a new fixture for each
    // test, so the list starts empty.
    std::shared_ptr<QStringList> m_hud = std::make_shared<QStringList>();
};

// Parses literal JSON without a server. Ids are held as QVariant because the service sends both
// numbers and strings, and the type has to survive so that the id can be sent back unchanged.
TEST(BookRecords, AreReadFromExactlyTheirKeysAndKeepTheIdAsSent)
{
    const auto category = JRNJSONAdapter::modelOfClass<BookCategoryModel>(QJsonDocument::fromJson(R"({
        "catalog_code": "B01", "Catalog_name": "大写的名字",
        "book_list": [{"book_id": 12, "book_name": "甲"}, {"book_id": "bk-1", "book_img": "http://x/1.png", "BOOK_NAME": "乙"}]
    })").object());
    ASSERT_TRUE(category);
    EXPECT_EQ(category->catalog_code, QStringLiteral("B01"));
    EXPECT_TRUE(category->catalog_name.isNull()) << "a key in another letter case is not read";
    ASSERT_EQ(category->book_list.size(), 2);
    // Qt may hold a JSON integer as a 64-bit integer or as a double, so both types pass. A string
    // would not.
    const int idType = category->book_list.at(0)->book_id.typeId();
    EXPECT_TRUE(idType == QMetaType::LongLong || idType == QMetaType::Double) << "a number stays a number: " << idType;
    EXPECT_EQ(category->book_list.at(0)->book_id.toInt(), 12);
    EXPECT_TRUE(category->book_list.at(0)->book_img.isNull());
    // Comparing with a QVariant that holds a string checks the value and also that the id was not
    // turned into a number.
    EXPECT_EQ(category->book_list.at(1)->book_id, QVariant(QStringLiteral("bk-1")));
    EXPECT_TRUE(category->book_list.at(1)->book_name.isNull());

    // A missing list and a null one must both end as an empty list, so that screens can loop over
    // it without a further check.
    for (const char *json : {R"({"catalog_code": "B08"})", R"({"catalog_code": "B08", "book_list": null})"}) {
        const auto stripless = JRNJSONAdapter::modelOfClass<BookCategoryModel>(QJsonDocument::fromJson(json).object());
        ASSERT_TRUE(stripless);
        EXPECT_TRUE(stripless->book_list.isEmpty()) << json;
    }
    const auto detail = JRNJSONAdapter::modelOfClass<BookDetailModel>(QJsonDocument::fromJson(R"({"book_id": null, "info": null})").object());
    ASSERT_TRUE(detail);
    // A null id becomes an invalid QVariant rather than 0 or an empty string, which could pass for
    // real ids.
    EXPECT_FALSE(detail->book_id.isValid());
    EXPECT_TRUE(detail->info.isNull());
}

// Follows the shelf through its whole use: the rule for the footer, the layout of a strip, the
// scroll place of a reused row, a failed and a repeated next page, and the ways to the grid and to
// a book.
TEST_F(BookShelf, TheListPagesItsCategoriesAndKeepsEachStripWhereItWasScrolled)
{
    const struct
    {
        int perPage;
        bool footer;
    } firstPages[] = {{4, false}, {5, true}};
    // Five categories make a full page. With 4 the list takes the page for the last one and shows
    // no footer; with 5 there may be more, so the footer is there.
    for (const auto &page : firstPages) {
        books()->categoriesPerPage = page.perPage;
        ControllerTest::Stage stage;
        auto *list = BookRecommendListControllerViewController::loadFromSB();
        pushBookScreen(stage, list);
        TableView *table = list->categoryListTableView();
        ASSERT_TRUE(waitUntil([&] { return table->numberOfRows(0) == page.perPage; })) << page.perPage;
        EXPECT_EQ(ScrollViewRefresh::footer(table) != nullptr, page.footer) << page.perPage;
        EXPECT_EQ(lastTrainingQuery(QStringLiteral("book/recomd/catalog")).queryItemValue(QStringLiteral("page")), QStringLiteral("1"));
    }

    books()->categoriesPerPage = 5;
    ControllerTest::Stage stage;
    auto *list = BookRecommendListControllerViewController::loadFromSB();
    NavigationController *navigation = pushBookScreen(stage, list);
    TableView *table = list->categoryListTableView();
    ASSERT_TRUE(waitUntil([&] { return table->numberOfRows(0) == 5; }));
    stage.settle();
    EXPECT_TRUE(stage.window()->screenshot().save(UiTest::screenFile(QStringLiteral("book_shelf.png"))));

    // The third category holds three books: their places and the strip's width.
    auto *third = qobject_cast<BookCategoryHorizontalListCell *>(table->cellForRow(IndexPath::forRow(2, 0)));
    ASSERT_TRUE(third);
    EXPECT_EQ(third->titleLabel()->text(), QStringLiteral("沟通表达"));
    // The width follows from the places below: three steps of 93.5 make 280.5, and 12.5 at each
    // end brings it to 305.5.
    EXPECT_DOUBLE_EQ(third->scrollView()->contentSize().width(), 305.5);
    QList<double> lefts;
    for (BookItemView *item : third->itemViews())
        lefts << item->frame().x();
    EXPECT_EQ(lefts, (QList<double>{12.5, 106, 199.5}));
    // A cover without a picture shows the placeholder; every cover is named after its book.
    EXPECT_EQ(third->itemViews().at(0)->accessibilityLabel(), QStringLiteral("沟通表达 第1册"));

    // The second row's strip, scrolled, is put back after the row has left the screen.
    auto *second = qobject_cast<BookCategoryHorizontalListCell *>(table->cellForRow(IndexPath::forRow(1, 0)));
    ASSERT_TRUE(second);
    // An offset that no other row has, so that a strip showing it later can only have got it from
    // this row.
    second->scrollView()->setContentOffset(QPointF(120, 0));
    // Content height less visible height is the furthest the table scrolls, which takes the second
    // row off the screen.
    table->setContentOffset(QPointF(0, table->contentSize().height() - table->bounds().height()));
    table->layoutIfNeeded();
    // The table gives no cell for a row off the screen. Without this check the cell read next
    // could be the untouched old one, and the test would prove nothing.
    ASSERT_EQ(table->cellForRow(IndexPath::forRow(1, 0)), nullptr);
    table->setContentOffset(QPointF(0, 0));
    table->layoutIfNeeded();
    second = qobject_cast<BookCategoryHorizontalListCell *>(table->cellForRow(IndexPath::forRow(1, 0)));
    ASSERT_TRUE(second);
    EXPECT_DOUBLE_EQ(second->scrollView()->contentOffset().x(), 120);
    // The first row still stands at 0, so offsets are kept for each row and do not travel with a
    // reused cell.
    EXPECT_DOUBLE_EQ(qobject_cast<BookCategoryHorizontalListCell *>(table->cellForRow(IndexPath::forRow(0, 0)))->scrollView()->contentOffset().x(), 0);

    // A failed next page is asked again; the page after it ends the list, with the category
    // that comes without books.
    fail(QStringLiteral("book/recomd/catalog"));
    list->loadMoreIfCan();
    // The error message shows that the failed request was answered. Asking again before that could
    // run into a load still under way.
    ASSERT_TRUE(waitUntil([&] { return !m_hud->isEmpty() && m_hud->constLast().startsWith(QLatin1String("error:")); }));
    EXPECT_EQ(lastTrainingQuery(QStringLiteral("book/recomd/catalog")).queryItemValue(QStringLiteral("page")), QStringLiteral("2"));
    CourseDevData::of(server()).clearFaults();
    list->loadMoreIfCan();
    ASSERT_TRUE(waitUntil([&] { return table->numberOfRows(0) == 8; }));
    // Still page 2: a failure must not move the page number on, or the categories of the second
    // page would be skipped.
    EXPECT_EQ(lastTrainingQuery(QStringLiteral("book/recomd/catalog")).queryItemValue(QStringLiteral("page")), QStringLiteral("2"));
    // The second page brought 3 categories, 5 + 3 = 8 rows. Three is less than a full page, so the
    // footer goes.
    EXPECT_EQ(ScrollViewRefresh::footer(table), nullptr);
    // The last row has to be on the screen before cellForRow can return its cell.
    table->scrollToRow(IndexPath::forRow(7, 0), TableView::ScrollPosition::Bottom, false);
    table->layoutIfNeeded();
    auto *stripless = qobject_cast<BookCategoryHorizontalListCell *>(table->cellForRow(IndexPath::forRow(7, 0)));
    ASSERT_TRUE(stripless);
    EXPECT_TRUE(stripless->itemViews().isEmpty());

    // "显示全部" opens the grid; a cover opens its book.
    UiTest::click(stripless->showMoreBtn());
    stage.settle();
    auto *grid = qobject_cast<BookCategoryGridController *>(navigation->topViewController());
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->title(), QStringLiteral("文学小说"));
    navigation->popViewControllerAnimated(false);
    stage.settle();
    // Brings the first row back on the screen, since the table was left at its end.
    table->setContentOffset(QPointF(0, 0));
    table->layoutIfNeeded();
    auto *first = qobject_cast<BookCategoryHorizontalListCell *>(table->cellForRow(IndexPath::forRow(0, 0)));
    UiTest::click(first->itemViews().at(0));
    stage.settle();
    auto *detail = qobject_cast<BookDetailController *>(navigation->topViewController());
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->bookIdentify()->book_id.toInt(), 1001);
}

// Works on one cell without a table or a server. A strip creates covers only near its visible
// part, so each step changes the offset, the category or the focus and then checks that the right
// covers are filled.
TEST(BookStrip, FillsTheCoversNearItsViewAndTheRestAsItMovesOrTheKeyboardReachesThem)
{
    // The book at place b has id b and the name numbered b + 1, so each cover can be matched to
    // exactly one place in the list.
    const auto categoryOf = [](int books) {
        auto category = BookCategoryModel::create();
        category->catalog_name = QStringLiteral("分类");
        for (int b = 0; b < books; ++b) {
            auto book = BookIdentifyModel::create();
            book->book_id = b;
            book->book_name = QStringLiteral("书%1").arg(b + 1);
            category->book_list.append(book);
        }
        return category;
    };
    // Every cover shown stands at its book's place and names that book; together they cover
    // the strip's visible part.
    const auto checkShown = [](BookCategoryHorizontalListCell &row, const std::shared_ptr<BookCategoryModel> &category) {
        const QList<BookItemView *> shown = row.itemViews();
        // In a lambda a failed ASSERT leaves only the lambda. It guards first() and last() below,
        // which need a list that is not empty.
        ASSERT_FALSE(shown.isEmpty());
        const double left = row.scrollView()->contentOffset().x();
        const double right = left + row.scrollView()->bounds().width();
        // At offset 0 the first cover begins at itemLeft and not at the edge, so the larger of the
        // two is the limit.
        EXPECT_LE(shown.first()->frame().left(), std::max(left, BookCategoryHorizontalListCell::itemLeft));
        // Near the end there is nothing to fill the margin behind the last cover, so the limit
        // stops 25 short of the content's width. For three books that is 305.5 - 25 = 280.5.
        EXPECT_GE(shown.last()->frame().right(), std::min(right, row.scrollView()->contentSize().width() - 25));
        for (BookItemView *item : shown) {
            // Reverses the layout, x = itemLeft + place * itemStep. A cover at 199.5, with 12.5 on
            // the left and steps of 93.5, gives 187 / 93.5 = 2, the third book. Rounding takes up
            // small floating-point errors.
            const int place = int(std::lround((item->frame().x() - BookCategoryHorizontalListCell::itemLeft)
                                              / BookCategoryHorizontalListCell::itemStep));
            EXPECT_FALSE(item->isHidden());
            EXPECT_EQ(item->bookIdentify(), category->book_list.at(place));
            EXPECT_EQ(item->accessibilityLabel(), category->book_list.at(place)->book_name);
        }
        // Counts the visible covers among the subviews themselves. A cover left over from an
        // earlier category would be missing from itemViews() but still be seen by the user.
        int visibleCovers = 0;
        for (View *view : row.scrollView()->subviews())
            visibleCovers += qobject_cast<BookItemView *>(view) && !view->isHidden() ? 1 : 0;
        EXPECT_EQ(visibleCovers, shown.size());
    };

    Window window;
    auto *row = new BookCategoryHorizontalListCell;
    window.addSubview(row);
    window.makeKeyAndVisible();
    const auto thirty = categoryOf(30);
    row->updateCategory(thirty, IndexPath::forRow(0, 0));
    // With 30 books, fewer than 10 covers are filled, which shows that the strip does not build
    // one for every book.
    EXPECT_LT(row->itemViews().size(), 10);
    checkShown(*row, thirty);

    // Dragged to the end, the last books show.
    row->scrollView()->setContentOffset(QPointF(row->scrollView()->contentSize().width() - row->scrollView()->bounds().width(), 0));
    checkShown(*row, thirty);
    EXPECT_EQ(row->itemViews().last()->bookIdentify(), thirty->book_list.last());

    // Reused for a short category, it shows that one's books only.
    const auto three = categoryOf(3);
    // The strip was just scrolled to the end of 30 books, far beyond the content of three, so the
    // reuse has to settle the offset as well as the covers.
    row->updateCategory(three, IndexPath::forRow(1, 0));
    ASSERT_EQ(row->itemViews().size(), 3);
    checkShown(*row, three);

    // The keyboard's next cover comes into view, and the one after it is ready.
    row->updateCategory(thirty, IndexPath::forRow(0, 0));
    row->scrollView()->setContentOffset(QPointF(0, 0));
    BookItemView *beyond = row->itemViews().last();
    // The step means something only if this cover sticks out on the right; otherwise focusing it
    // would need no scrolling.
    ASSERT_GT(beyond->frame().right(), row->scrollView()->bounds().width());
    // Sent straight to the cover, so no real key press is needed. The Tab reason marks the focus
    // as coming from the keyboard.
    QFocusEvent tabbedTo(QEvent::FocusIn, Qt::TabFocusReason);
    QCoreApplication::sendEvent(beyond, &tabbedTo);
    EXPECT_GE(row->scrollView()->contentOffset().x() + row->scrollView()->bounds().width(), beyond->frame().right());
    // The focused cover is no longer the last one filled. If it were, the next Tab would find no
    // cover to go to.
    EXPECT_GT(row->itemViews().last()->frame().x(), beyond->frame().x());
    checkShown(*row, thirty);
}

TEST_F(BookShelf, AnEmptyShelfSaysSoAndAPullWhileTheNextPageComesStopsAtOnce)
{
    // A page size of 0 makes the service answer with no categories at all.
    books()->categoriesPerPage = 0;
    {
        ControllerTest::Stage stage;
        auto *list = BookRecommendListControllerViewController::loadFromSB();
        pushBookScreen(stage, list);
        TableView *table = list->categoryListTableView();
        // The optional tells "answered with nothing" from "not answered yet". The row count
        // cannot, as it may be 0 in both cases.
        ASSERT_TRUE(waitUntil([&] { return list->bookCategoryArr().has_value(); }));
        EXPECT_EQ(table->numberOfSections(), 1);
        EXPECT_EQ(table->numberOfRows(0), 0);
        EXPECT_NE(table->backgroundView(), nullptr);
    }
    books()->categoriesPerPage = 5;
    ControllerTest::Stage stage;
    auto *list = BookRecommendListControllerViewController::loadFromSB();
    pushBookScreen(stage, list);
    TableView *table = list->categoryListTableView();
    ASSERT_TRUE(waitUntil([&] { return table->numberOfRows(0) == 5; }));
    // The delay keeps the second page under way long enough for the pull to fall into it.
    CourseDevData::of(server()).setFault(QStringLiteral("book/recomd/catalog"), CourseDevData::FaultKind::Delay, 400);
    ScrollViewRefresh::footerBeginRefreshing(table);
    ASSERT_TRUE(list->paging()->isLoadingMore());
    ScrollViewRefresh::headerBeginRefreshing(table);
    // Checked without waiting, because an ignored pull starts no request whose answer could stop
    // the spinner later.
    EXPECT_FALSE(ScrollViewRefresh::isHeaderRefreshing(table)) << "the ignored pull's own spinner stops";
    EXPECT_TRUE(ScrollViewRefresh::isFooterRefreshing(table));
    // The pull did not disturb the running load: its 3 categories still join the 5 already there.
    ASSERT_TRUE(waitUntil([&] { return table->numberOfRows(0) == 8; }));
    EXPECT_FALSE(ScrollViewRefresh::isFooterRefreshing(table));
}

// Covers the grid's row heights, its bottom cell and the rounded card, then the paging, which
// counts books while the table counts rows of three.
TEST_F(BookShelf, TheGridShowsThreeBooksARowOnOneRoundedCardAndPagesItsBooks)
{
    const struct
    {
        QString code;
        QList<double> heights;
        int lastRowBooks;
    } grids[] = {{QStringLiteral("B02"), {165, 165, 185}, 1}, {QStringLiteral("B04"), {185}, 2}};
    // B02 fills two rows and puts one book in the third, 7 in all; B04 has a single row of 2. The
    // last row is 20 higher than the others, also when it is the only one.
    for (const auto &g : grids) {
        ControllerTest::Stage stage;
        auto *grid = BookCategoryGridController::loadFromSB();
        auto category = BookCategoryModel::create();
        category->catalog_code = g.code;
        category->catalog_name = QStringLiteral("分类");
        grid->setBookCategory(category);
        pushBookScreen(stage, grid);
        TableView *table = grid->tableView();
        ASSERT_TRUE(waitUntil([&] { return table->numberOfSections() == 1; })) << g.code.toStdString();
        QList<double> heights;
        for (int row = 0; row < table->numberOfRows(0); ++row)
            heights << table->rectForRow(IndexPath::forRow(row, 0)).height();
        EXPECT_EQ(heights, g.heights);
        const int lastRow = table->numberOfRows(0) - 1;
        auto *last = qobject_cast<BookCategoryGridCell *>(table->cellForRow(IndexPath::forRow(lastRow, 0)));
        ASSERT_TRUE(last);
        EXPECT_EQ(last->reuseIdentifier(), BookCategoryGridCell::bottomIdentifier());
        // A place without a book may have no view or a hidden one; the check below takes both as
        // empty.
        const QList<BookItemView *> lastRowItems{last->firstItemView(), last->secondItemView(), last->thirdItemView()};
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(lastRowItems.at(k) && !lastRowItems.at(k)->isHidden(), k < g.lastRowBooks) << g.code.toStdString() << k;
        // The card's corners: the top row's above, the last row's below, one row above only.
        const QPainterPath mask = last->gridContentView()->maskPath().value_or(QPainterPath());
        // The points tested lie 0.3 inside a corner: outside the mask where the corner is round,
        // inside where it is square. In B02 the last row is square above and round below. In B04
        // the only row is round above and square below.
        const QRectF card = last->gridContentView()->bounds();
        EXPECT_EQ(mask.contains(card.bottomLeft() + QPointF(0.3, -0.3)), lastRow == 0) << g.code.toStdString();
        EXPECT_EQ(mask.contains(card.topLeft() + QPointF(0.3, 0.3)), lastRow != 0) << g.code.toStdString();
        if (g.code == QLatin1String("B02")) {
            stage.settle();
            EXPECT_TRUE(stage.window()->screenshot().save(UiTest::screenFile(QStringLiteral("book_grid.png"))));
        }
    }

    // The first category's 25 books: a first page of 18 may have more, one of 17 has not; a
    // failed next page is asked again.
    const struct
    {
        int perPage;
        bool footer;
    } firstPages[] = {{17, false}, {18, true}};
    // The footer depends on the size of the page received, not on the total: after 17 books it is
    // missing although the service has 25.
    for (const auto &page : firstPages) {
        books()->booksPerPage = page.perPage;
        ControllerTest::Stage stage;
        auto *grid = BookCategoryGridController::loadFromSB();
        auto category = BookCategoryModel::create();
        category->catalog_code = QStringLiteral("B01");
        grid->setBookCategory(category);
        pushBookScreen(stage, grid);
        TableView *table = grid->tableView();
        ASSERT_TRUE(waitUntil([&] { return grid->bookIdentifyArr().size() == page.perPage; }));
        EXPECT_EQ(ScrollViewRefresh::footer(table) != nullptr, page.footer) << page.perPage;
        if (!page.footer)
            continue;
        fail(QStringLiteral("book/recomd/catalog/list"));
        grid->loadMoreIfCan();
        // Here the end of the failed load is read from the paging state, not from the HUD. Only
        // then can loadMoreIfCan start another one.
        ASSERT_TRUE(waitUntil([&] { return !grid->paging()->isLoadingMore(); }));
        CourseDevData::of(server()).clearFaults();
        grid->loadMoreIfCan();
        ASSERT_TRUE(waitUntil([&] { return grid->bookIdentifyArr().size() == 25; }));
        EXPECT_EQ(lastTrainingQuery(QStringLiteral("book/recomd/catalog/list")).queryItemValue(QStringLiteral("page")), QStringLiteral("2"));
        EXPECT_EQ(ScrollViewRefresh::footer(table), nullptr);
        // 25 books make 8 full rows and a ninth with one book.
        EXPECT_EQ(table->numberOfRows(0), 9);
    }
}

// Tests the folding right at its limit of four lines, then the switch between folded and unfolded,
// and last a book with missing texts and one that is unknown.
TEST_F(BookShelf, TheDetailFoldsALongIntroductionAndAsksWithTheIdAsSent)
{
    // An introduction exactly four lines high, made at the width the screen measures at.
    const double width = 375 - 14 - BookDetailIntroCell::introLeft - BookDetailIntroCell::introRightMargin;
    // Measures with a label set up like the one on the screen: font size 14, line spacing 5, no
    // limit on lines. A different setting would wrap the text elsewhere and miss the exact limit.
    auto measured = [width](const QString &text) {
        Label scratch;
        scratch.setFont(Font::systemFont(14));
        LabelLineSpacing::setLineSpacing(&scratch, 5);
        scratch.setNumberOfLines(0);
        scratch.setText(text);
        return scratch.sizeThatFits(QSizeF(width, 999999)).height();
    };
    const double line = measured(QStringLiteral("简介："));
    QString fourLines = QStringLiteral("简介：");
    // Adds one character at a time until another would start a fifth line, so the result is the
    // longest text that still needs no folding.
    while (measured(fourLines + QStringLiteral("字")) <= 4 * line)
        fourLines += QStringLiteral("字");
    ASSERT_DOUBLE_EQ(measured(fourLines), 4 * line);
    // The first three characters are the caption, which the screen puts before the text itself.
    // Sending them too would show the caption twice and push the text past four lines.
    books()->categories[2].books[2].detail.insert(QStringLiteral("info"), fourLines.mid(3));

    const struct
    {
        QVariant id;
        const char *sent;
        bool folds;
    } cases[] = {{1001.0, "1001", true}, {1002.0, "1002", false}, {QStringLiteral("bk-2-3"), "bk-2-3", false},
                 {3003.0, "3003", false}};
    // A whole number held as a double must be sent without a decimal part, 1001.0 as "1001", while
    // a string id goes out as it is. Only the first book's introduction is longer than four lines.
    for (const auto &c : cases) {
        ControllerTest::Stage stage;
        auto *detail = BookDetailController::loadFromSB();
        detail->setBookIdentify(bookWithId(c.id));
        pushBookScreen(stage, detail);
        ExpandableTableView *table = detail->tableView();
        ASSERT_TRUE(waitUntil([&] { return table->numberOfSections() == 1; })) << c.sent;
        EXPECT_EQ(lastTrainingQuery(QStringLiteral("book/info/get")).queryItemValue(QStringLiteral("book_id")), QLatin1String(c.sent));
        table->layoutIfNeeded();
        const IndexPath intro = IndexPath::forRow(1, 0);
        auto *cell = qobject_cast<BookDetailIntroCell *>(table->cellForRow(intro));
        ASSERT_TRUE(cell);
        EXPECT_DOUBLE_EQ(table->rectForRow(intro).height(), BookDetailController::foldedIntroHeight);
        EXPECT_EQ(!cell->expandBtn()->isHidden(), c.folds) << c.sent;
        EXPECT_EQ(detail->couldExpend(), c.folds);
        if (!c.folds) {
            // Nothing to unfold: a tap changes nothing.
            UiTest::click(cell);
            EXPECT_FALSE(table->isExpanded(intro));
            EXPECT_DOUBLE_EQ(table->rectForRow(intro).height(), BookDetailController::foldedIntroHeight);
            continue;
        }
        EXPECT_EQ(cell->expandBtn()->title(), QStringLiteral("展开"));
        EXPECT_EQ(cell->bookIntroLabel()->numberOfLines(), 4);
        stage.settle();
        EXPECT_TRUE(stage.window()->screenshot().save(UiTest::screenFile(QStringLiteral("book_detail.png"))));
        UiTest::click(cell);
        // The cell is fetched again after each click, as the table may show another one for the
        // row once its height changes.
        cell = qobject_cast<BookDetailIntroCell *>(table->cellForRow(intro));
        EXPECT_TRUE(table->isExpanded(intro));
        // Unfolded, the row takes the label's full height plus 55 for what surrounds it. The
        // label's limit of 0 lines, checked below, means no limit.
        EXPECT_DOUBLE_EQ(table->rectForRow(intro).height(), cell->bookIntroLabelHeightConstraint() + 55);
        EXPECT_GT(cell->bookIntroLabelHeightConstraint(), 4 * line);
        EXPECT_EQ(cell->expandBtn()->title(), QStringLiteral("收起"));
        EXPECT_EQ(cell->bookIntroLabel()->numberOfLines(), 0);
        // Unfolding went through a tap on the cell and folding goes through the button, so both
        // ways are tested.
        UiTest::click(cell->expandBtn());
        cell = qobject_cast<BookDetailIntroCell *>(table->cellForRow(intro));
        EXPECT_FALSE(table->isExpanded(intro));
        EXPECT_DOUBLE_EQ(table->rectForRow(intro).height(), BookDetailController::foldedIntroHeight);
        EXPECT_EQ(cell->expandBtn()->title(), QStringLiteral("展开"));
    }

    // Without an introduction or a reason: the caption alone, and a reason row of one line.
    ControllerTest::Stage stage;
    auto *detail = BookDetailController::loadFromSB();
    detail->setBookIdentify(bookWithId(1002.0));
    pushBookScreen(stage, detail);
    ExpandableTableView *table = detail->tableView();
    ASSERT_TRUE(waitUntil([&] { return table->numberOfSections() == 1; }));
    table->layoutIfNeeded();
    auto *intro = qobject_cast<BookDetailIntroCell *>(table->cellForRow(IndexPath::forRow(1, 0)));
    ASSERT_TRUE(intro);
    // A missing introduction is replaced by one space, so the caption still has its row.
    EXPECT_EQ(intro->bookIntroLabel()->text(), QStringLiteral("简介： "));
    auto *reason = qobject_cast<BookDetailRecommendCell *>(table->cellForRow(IndexPath::forRow(2, 0)));
    ASSERT_TRUE(reason);
    // The stand-in text is one space: a line of the Latin font, lower than one of the caption's.
    EXPECT_DOUBLE_EQ(table->rectForRow(IndexPath::forRow(2, 0)).height(), 70 + measured(QStringLiteral(" ")));

    // A book the service does not know: its message and the empty hint.
    ControllerTest::Stage failing;
    auto *unknown = BookDetailController::loadFromSB();
    unknown->setBookIdentify(bookWithId(QStringLiteral("no-such-book")));
    pushBookScreen(failing, unknown);
    ASSERT_TRUE(waitUntil([&] { return m_hud->contains(QStringLiteral("error:图书不存在")); }));
    // Without a record the table has no section at all, which leaves the background view with the
    // hint to be seen.
    EXPECT_EQ(unknown->tableView()->numberOfSections(), 0);
    EXPECT_NE(unknown->tableView()->backgroundView(), nullptr);
}
