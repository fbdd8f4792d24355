/*
 * Checks the course record rows and the list screens that show them. The first test feeds one
 * CourseRecordCell with rows of five record types under a fixed clock and compares the date texts,
 * then the title's size and the placeholder picture. The others log a user in, push a list screen
 * onto a stage and wait for its rows, because pages arrive asynchronously; between them they load
 * further pages, reload, open a row and make a page fail. Row counts, sent requests and recorded
 * errors tell them how far a screen has got.
 */
#include "TrainingFixture.h"

#include "../platform/controllers/ControllerTestSupport.h"
#include "../platform/ui/UiTestSupport.h"

#include "endpoints/CourseDevData.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/table/KWMutableTableViewModel.h"
#include "platform/ui/table/ScrollViewRefresh.h"
#include "platform/ui/table/TableView.h"
#include "toolkit/foundation/DateFormat.h"
#include "training/data/OpenCourseModel.h"
#include "training/screens/CourseRecordCell.h"
#include "training/screens/CourseRecordCellObj.h"
#include "training/screens/OpenCourseAllController.h"
#include "training/screens/OpenCourseCollectedCellObj.h"
#include "training/screens/OpenCourseCollectionController.h"
#include "training/screens/OpenCourseDetailController.h"
#include "training/screens/OpenCourseHistoryCellObj.h"
#include "training/screens/OpenCourseHistoryController.h"
#include "training/screens/OpenCourseHotCellObj.h"
#include "training/screens/OpenCourseNewCellObj.h"
#include "training/screens/OpenCourseNewController.h"
#include "training/screens/OpenCourseNewTopCellObj.h"

#include <gtest/gtest.h>

namespace {

// Works for any record type that has create() and these three fields. The date is left to the
// caller, because the types keep it in different fields; an empty picture address leads to the
// placeholder.
template<class Record>
std::shared_ptr<Record> record(const QString &name, const QString &picture = QString())
{
    auto made = Record::create();
    made->course_id = 123;
    made->course_name = name;
    made->thumbnail_url = picture;
    return made;
}

} // namespace

TEST(CourseRecordRows, ShowTheirDateInRelativeFormOnAFixedClock)
{
    // Every relative text below is measured from noon on 15 June 2026. The clock is static, so it
    // has to be put back before the test ends.
    DateFormat::setClock([] { return QDateTime(QDate(2026, 6, 15), QTime(12, 0)); });
    // One builder for each record type, setting the date field that its cell object shows:
    // update_time, create_time, item_time or favor_time.
    auto newest = [](const QString &date) {
        auto row = record<OpenCourseNewModel>(QStringLiteral("新课"));
        row->update_time = date;
        return KWCellObjectPtr(OpenCourseNewCellObj::objectWithCourseRecord(row));
    };
    auto hottest = [](const QString &date) {
        auto row = record<OpenCourseHotModel>(QStringLiteral("热课"));
        row->create_time = date;
        return KWCellObjectPtr(OpenCourseHotCellObj::objectWithCourseRecord(row));
    };
    auto shelf = [](const QString &date) {
        auto row = record<OpenCourseNewTopModel>(QStringLiteral("上架"));
        row->item_time = date;
        return KWCellObjectPtr(OpenCourseNewTopCellObj::objectWithCourseRecord(row));
    };
    auto viewed = [](const QString &date) {
        auto row = record<OpenCourseHistoryModel>(QStringLiteral("看过"));
        row->item_time = date;
        return KWCellObjectPtr(OpenCourseHistoryCellObj::objectWithCourseRecord(row));
    };
    auto favourite = [](const QString &date) {
        auto row = record<OpenCourseCollectedModel>(QStringLiteral("收藏"));
        row->favor_time = date;
        return KWCellObjectPtr(OpenCourseCollectedCellObj::objectWithCourseRecord(row));
    };
    // The new-top row reads its date with milliseconds, so the same time without them falls back
    // to 刚刚, as do unreadable and future dates. 09:00 is three hours before noon; 14 June is
    // yesterday even at 26 hours; 13 June is the day before that. Older dates show month and day,
    // with the year added when it is not the current one.
    const struct
    {
        KWCellObjectPtr row;
        QString shown;
    } cases[] = {
        {shelf(QStringLiteral("2026-06-15 11:30:00.250")), QStringLiteral("30 分钟前")},
        {shelf(QStringLiteral("2026-06-15 11:30:00")), QStringLiteral("刚刚")},  // no milliseconds: no date
        {newest(QStringLiteral("2026-06-15 11:59:30")), QStringLiteral("刚刚")},
        {hottest(QStringLiteral("2026-06-15 13:00:00")), QStringLiteral("刚刚")},  // in the future
        {hottest(QStringLiteral("2026-06-15 09:00:00")), QStringLiteral("3 小时前")},
        {viewed(QStringLiteral("not a date")), QStringLiteral("刚刚")},
        {viewed(QStringLiteral("2026-06-14 10:00:00.000")), QStringLiteral("昨天")},
        {favourite(QStringLiteral("2026-06-13 09:00:00")), QStringLiteral("前天")},
        {favourite(QStringLiteral("2026-03-02 08:00:00")), QStringLiteral("03.02")},
        {newest(QStringLiteral("2025-12-31 23:00:00")), QStringLiteral("2025.12.31")},
    };
    // One cell serves all the cases, as a recycled table cell would, so text left over from the
    // case before would show up as a failure.
    CourseRecordCell cell;
    for (const auto &c : cases) {
        ASSERT_TRUE(cell.shouldUpdateCellWithObject(c.row.get()));
        EXPECT_EQ(cell.lblDate()->text(), c.shown)
            << qobject_cast<CourseRecordCellObj *>(c.row.get())->recordDate().toStdString();
    }
    // An empty function takes the fixed clock away, so that it does not reach later tests.
    DateFormat::setClock({});

    // A name of three lines at 167 points is cut to 35 points; a record without a picture keeps
    // the placeholder.
    auto longName = record<OpenCourseNewModel>(QStringLiteral("一门名字很长很长的课程，长到一行两行都放不下，还要再占第三行才能写完整"));
    cell.setupCellWithOpenCourseNew(longName);
    // Equality and not an upper bound: the name is long enough to need the whole height, so
    // anything smaller would mean that it was cut too early.
    EXPECT_DOUBLE_EQ(cell.lblTitle()->frame().height(), CourseRecordCell::titleMaxHeight);
    EXPECT_LE(cell.lblTitle()->frame().width(), CourseRecordCell::titleWidth);
    // Compares the picture itself with the named placeholder, since the record was made with an
    // empty address.
    EXPECT_EQ(cell.ivPic()->image().toImage(), Image::named(QStringLiteral("no_advertising_l")).toImage());
}

TEST_F(TrainingTest, OpenCourseListsPageAtTheirFooterStartOverOnPullDownAndOpenTheDetail)
{
    loginLi();
    // Rows are running totals: 20, 40, 46 is two full pages of 20 and a short one of 6. History
    // ends with 3 more rows and favourites with 1. The key and value are what a first page must
    // send.
    const struct
    {
        const char *name;
        std::function<CourseRecordController *()> make;
        const char *path;
        // The rows after the first page and each next one.
        QList<int> rows;
        // What a first page sends as its key; none for a list that sends no key then.
        const char *firstKey;
        const char *firstValue;
    } lists[] = {
        {"newest", [] { return new OpenCourseNewController; }, "openCourse/catalog/newest", {20, 40, 46}, "page", "1"},
        {"history", [] { return new OpenCourseHistoryController; }, "openCourse/history/list", {20, 23}, nullptr, nullptr},
        {"favourites", [] { return new OpenCourseCollectionController; }, "openCourse/favor/list", {20, 21},
         "last_item_id", "0"},
    };
    for (const auto &list : lists) {
        // A new stage for each list, so no screen or navigation stack carries over to the next.
        ControllerTest::Stage stage;
        CourseRecordController *screen = list.make();
        NavigationController *navigation = push(stage, screen);
        TableView *table = screen->tableView();
        ASSERT_TRUE(waitUntil([&] { return table->numberOfRows(0) == list.rows.first(); })) << list.name;
        stage.settle();
        EXPECT_TRUE(stage.window()->screenshot().save(
            UiTest::screenFile(QStringLiteral("open_course_%1.png").arg(QLatin1String(list.name)))));
        // Starts at 1 because the first page has already loaded. The footer must be showing before
        // each further page and hidden once the short one is in.
        for (qsizetype page = 1; page < list.rows.size(); ++page) {
            EXPECT_FALSE(ScrollViewRefresh::isFooterHidden(table)) << list.name;
            screen->easy_loadMoreData();
            ASSERT_TRUE(waitUntil([&] { return table->numberOfRows(0) == list.rows.at(page); })) << list.name;
        }
        EXPECT_TRUE(ScrollViewRefresh::isFooterHidden(table)) << "a short page ends the list";

        // Taken before the reload so that the wait below can tell a new request from the earlier
        // ones.
        const int before = trainingCount(QString::fromLatin1(list.path));
        screen->easy_loadData();
        // Needs both signs: the request count rises on sending, and the rows drop back to 20, from
        // 46 for the newest list, once the first page has replaced them.
        ASSERT_TRUE(waitUntil([&] {
            return table->numberOfRows(0) == list.rows.first() && trainingCount(QString::fromLatin1(list.path)) > before;
        })) << list.name;
        const QUrlQuery sent = lastQuery(QString::fromLatin1(list.path));
        // A position left over from the paging above would appear here and make the reload
        // continue the list instead of starting over.
        EXPECT_FALSE(sent.hasQueryItem(QStringLiteral("last_item_time")));
        if (list.firstKey) {
            EXPECT_EQ(sent.queryItemValue(QString::fromLatin1(list.firstKey)), QString::fromLatin1(list.firstValue));
        }

        // Taken before the tap, so the opened page can be compared with the course this row stood
        // for.
        const auto *first = qobject_cast<CourseRecordCellObj *>(screen->model()->objectAtIndexPath(IndexPath::forRow(0, 0)));
        ASSERT_TRUE(first);
        table->delegate()->didSelectRow(table, IndexPath::forRow(0, 0));
        stage.settle();
        auto *detail = qobject_cast<OpenCourseDetailController *>(navigation->topViewController());
        ASSERT_TRUE(detail) << list.name;
        EXPECT_EQ(detail->courseId, QString::number(first->courseRecord()->course_id));
    }
}

TEST_F(TrainingTest, OpenCourseListsSayWhenEmptyAndKeepTheirRowsWhenAPageFails)
{
    // This user has no favourites, which is what the first block relies on.
    loginWang();
    {
        ControllerTest::Stage stage;
        auto *favourites = new OpenCourseCollectionController;
        push(stage, favourites);
        TableView *table = favourites->tableView();
        // The wait is for the background view, because zero rows would also be true before any
        // answer had come.
        ASSERT_TRUE(waitUntil([&] { return table->backgroundView() != nullptr; }));
        EXPECT_EQ(table->numberOfRows(0), 0);
        EXPECT_TRUE(ScrollViewRefresh::isFooterHidden(table));
        EXPECT_TRUE(showsText(table->backgroundView(), QStringLiteral("暂时没有内容")));
    }
    {
        ControllerTest::Stage stage;
        auto *all = new OpenCourseAllController;
        push(stage, all);
        TableView *table = all->tableView();
        ASSERT_TRUE(waitUntil([&] { return table->numberOfRows(0) == 20; }));
        EXPECT_EQ(all->title(), QStringLiteral("全部课程"));
        // Set after the first page has arrived, so the fault hits the second page alone.
        faults().setFault(QStringLiteral("openCourse/newTop"), CourseDevData::FaultKind::ServerError);
        all->easy_loadMoreData();
        // A failed page changes no row count, so the recorded error is the sign that the answer is
        // in.
        ASSERT_TRUE(waitUntil([&] { return !errors().isEmpty(); }));
        EXPECT_EQ(errors(), QStringList{QStringLiteral("服务器内部错误")});
        EXPECT_EQ(table->numberOfRows(0), 20);
        // The footer must stop spinning after a failure as well, or the list would look as if it
        // were still loading.
        EXPECT_FALSE(ScrollViewRefresh::isFooterRefreshing(table));
    }
}
