/*
 * Drives scenario training from parsing and word masking up to posting pictures and passing a
 * course, against a test server whose stores the tests can read and disturb. The fixture opens a
 * list, gets a composer by way of the album picker, and records success messages and
 * notifications, so a test can compare what was stored, announced and shown. Work that crosses the
 * server or loads pictures is awaited with waitUntil, and the stage is settled before the
 * controllers on it are read. Several settings are static or live in the server's stores, so
 * TearDown has to put them back.
 */
#include "CourseScreensFixture.h"

#include "DevServer.h"
#include "common/TestSupport.h"
#include "core/model/JRNJSONAdapter.h"
#include "course/data/CourseNotifications.h"
#include "course/data/records/UseTaskModel.h"
#include "coursescreens/screens/CourseDetailController.h"
#include "coursescreens/screens/CourseScreensStartup.h"
#include "coursescreens/screens/EvaluateEntrance.h"
#include "endpoints/BlogServerStore.h"
#include "world/SampleCalendar.h"
#include "endpoints/Endpoints.h"
#include "endpoints/ScenarioServerStore.h"
#include "exam/data/ScenarioAddResInfo.h"
#include "exam/data/ScenarioModel.h"
#include "exam/screens/AddController.h"
#include "exam/screens/ContentAddController.h"
#include "exam/screens/ExamScreensStartup.h"
#include "exam/screens/ImageAddController.h"
#include "exam/screens/ScenarioHelpController.h"
#include "exam/screens/ScenarioListCell.h"
#include "exam/screens/ScenarioListController.h"
#include "platform/AttributedString.h"
#include "platform/NotificationCenter.h"
#include "platform/VXProgressHUD.h"
#include "platform/controllers/ActionSheet.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/ImagePicker.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/OnWindow.h"
#include "platform/ui/TextView.h"
#include "platform/ui/UiTestSupport.h"
#include "platform/ui/table/CollectionView.h"
#include "platform/ui/table/ScrollViewRefresh.h"
#include "platform/ui/table/TableView.h"
#include "toolkit/color/AppColor.h"
#include "toolkit/hud/SimpleHud.h"
#include "toolkit/photo/VQPhotoBrowser.h"
#include "toolkit/picker/XPAssetsPickerController.h"
#include "toolkit/view/MultiImageView.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// The paging test spells this id out as text in its query check, so the two have to change
// together.
constexpr qint64 scenarioCourseId = 127;

// What the progress box was asked to show.
class ScenarioHudRecorder final : public VXProgressHUD::Backend
{
public:
    // Success texts are kept in the order shown. Errors are dropped here because the tests read
    // them through VXProgressHUD::lastErrorStatus.
    QStringList successes;
    void show(const QString &) override {}
    void showSuccessWithStatus(const QString &status) override { successes << status; }
    void showErrorWithStatus(const QString &) override {}
    void dismiss() override {}
};

// Both notice lists fill from SetUp on, so a test that checks their size counts what was announced
// since it began, including what opening a list announced.
class Scenario : public CourseScreensTest
{
protected:
    void SetUp() override
    {
        CourseScreensTest::SetUp();
        // The last status is static and outlives a test; without the reset, a wait for a non-empty
        // error could end at once on an old message.
        VXProgressHUD::resetRecord();
        VXProgressHUD::setBackend(m_hud);
        QDir(m_home.path()).mkpath(QStringLiteral("album"));
        ImagePicker::setPhotoLibraryFolder(QDir(m_home.path()).filePath(QStringLiteral("album")));
        NotificationCenter *center = NotificationCenter::defaultCenter();
        // Both callbacks capture the fixture and append to its lists, so they are registered under
        // m_observer, which lets TearDown drop the two with one call before the fixture goes away.
        center->observe(&m_observer, QZNotiCoursePassed, [this](const Notification &notice) { passedNotices << notice.userInfo; });
        center->observe(&m_observer, ScenarioListController::ScenarioChangeNotification,
                        [this](const Notification &notice) { changeNotices << notice.userInfo; });
    }
    void TearDown() override
    {
        NotificationCenter::defaultCenter()->removeObserver(&m_observer);
        VXProgressHUD::setBackend(nullptr);
        if (SimpleHud *hud = SimpleHud::current())
            hud->close();
        ImagePicker::setStandInCamera(QImage());
        ImagePicker::setPhotoLibraryFolder(QString());
        // Failures, delays and altered answer names sit in the server's store, not in the fixture,
        // so they are emptied here to keep them out of later uploads.
        blog().failingUploads.clear();
        blog().uploadDelays.clear();
        blog().uploadAnswerNames.clear();
        CourseScreensTest::TearDown();
    }

    BlogServerStore &blog() { return Endpoints::blogStore(server()); }
    ScenarioServerStore &records() { return ScenarioServerStore::of(server()); }

    // The target and the finished count go into both the total and the today fields, so one helper
    // serves both kinds of task: task(1, 3, 2, 1) reads as 1 of 2 overall and 1 of 2 today.
    static UseTaskModel::Ptr task(qint64 level, quint64 learningType, double target, double finished,
                                  quint64 state = NewTaskModel::InProgress)
    {
        auto use = UseTaskModel::create();
        use->pass_type = NewTaskModel::Use;
        use->pass_level = quint64(level);
        use->learning_type = learningType;
        use->pass_state = state;
        use->total_learn_num = target;
        use->finish_learn_num = finished;
        use->today_learn_num = target;
        use->today_finish_num = finished;
        return use;
    }

    ScenarioListController *openList(const UseTaskModel::Ptr &use, const CourseModel::Ptr &course = {})
    {
        auto *list = ScenarioListController::loadFromSB();
        list->setCourse(course ? course : fetchCourse(scenarioCourseId));
        list->setUseTask(use);
        // Taken before the list is shown, because showing it sends the request. Waiting for a
        // higher count keeps an earlier scene/list request from being mistaken for this one.
        const int before = trainingCount(QStringLiteral("scene/list"));
        show(list);
        EXPECT_TRUE(waitUntil([&] { return trainingCount(QStringLiteral("scene/list")) > before; }));
        // Only the pass way of the sample course has records to wait for.
        if (use->pass_level == 0 && use->pass_state != NewTaskModel::Passed) {
            // The count above tells that the list asked, not that the answer is on screen, so the
            // dates are awaited too. For other tasks an empty list is a proper result and there is
            // nothing to wait for.
            EXPECT_TRUE(waitUntil([&] { return !list->displayScenarioDates().isEmpty(); }));
        }
        stage().settle();
        return list;
    }

    // A composer on the list with `count` pictures in it, as the album path makes it.
    AddController *composerWith(ScenarioListController *list, int count, const QString &text = QStringLiteral("记录"))
    {
        QList<XPAssetPtr> assets;
        for (int i = 0; i < count; ++i)
            assets << assetOf(QStringLiteral("p%1.jpg").arg(i), QSize(300 + i, 200), true);
        // The list has to present the picker itself, since the composer is reached afterwards
        // through list->addController(). finishPicking then takes the place of tapping photos.
        list->showImagePickerViewControllerWithSoucrType(ImagePicker::SourceType::PhotoLibrary);
        stage().settle();
        auto *picker = qobject_cast<XPAssetsPickerController *>(list->presentedViewController());
        EXPECT_TRUE(picker);
        // ASSERT macros return void and cannot be used in a function with a result, so the helper
        // records the failure, returns null and leaves it to the caller to assert.
        if (!picker)
            return nullptr;
        picker->finishPicking(assets);
        stage().settle();
        AddController *composer = list->addController();
        EXPECT_TRUE(composer);
        if (!composer)
            return nullptr;
        // Pictures may arrive after the composer exists. Sending earlier would post fewer than
        // asked for, and an unreadable asset would never complete the count, which is why this
        // helper makes readable ones.
        EXPECT_TRUE(waitUntil([&] { return composer->imageAddController()->arrayOfPictures().size() == count; }));
        composer->contentAddController()->txContent()->setText(text);
        stage().settle();
        return composer;
    }

    XPAssetPtr assetOf(const QString &name, const QSize &size, bool readable)
    {
        QDir(m_home.path()).mkpath(QStringLiteral("album"));
        const QString path = QDir(m_home.path()).filePath(QStringLiteral("album/") + name);
        if (readable) {
            QImage image(size, QImage::Format_RGB32);
            // The hue comes from the name, so differently named pictures tend to differ in colour;
            // the remainder by 360 stays within the 0 to 359 that fromHsv accepts.
            image.fill(QColor::fromHsv(int(qHash(name) % 360), 160, 210));
            EXPECT_TRUE(image.save(path, "JPEG"));
        } else {
            // The broken asset is an existing file with text in it, so loading fails at decoding
            // and not at a missing path. The asset still claims the size it was given.
            QFile file(path);
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("not a picture");
        }
        return std::make_shared<XPAsset>(XPAsset::Type::Photo, path, QDateTime::currentDateTime(), size, 0.0);
    }

    static BarButtonItem *sendButton(AddController *composer) { return composer->navigationItem()->rightBarButtonItem(); }

    // The file names under which the posted addresses were uploaded, in the posted order.
    QStringList uploadedNames(const QStringList &paths)
    {
        // An address that the store does not know adds no name, so a mismatch shows up as a list
        // shorter than the one passed in.
        QStringList names;
        for (const QString &path : paths) {
            for (auto it = blog().pictures.cbegin(); it != blog().pictures.cend(); ++it) {
                if (blog().pictureAddress(it.key()) == path)
                    names << it.value().fileName;
            }
        }
        return names;
    }

    // Counts requests received, failed ones included: three pictures sent twice give 6 even when
    // one of the first three was made to fail.
    int uploads() const { return testServer().receivedCount(QStringLiteral("circle"), QStringLiteral("microblog/uploadImage")); }
    QList<ScenarioServerStore::Record> stored(qint64 level)
    {
        // A key without records gives an empty list, so a test may poll this before the first post
        // has landed.
        return records().records.value(ScenarioServerStore::keyOf(10001, scenarioCourseId, level));
    }

    // An empty string means that no success was shown, which the test of the abandoned post relies
    // on.
    QString lastSuccess() const { return m_hud->successes.isEmpty() ? QString() : m_hud->successes.last(); }
    ActionSheet *visibleSheet()
    {
        // Sheets are overlays: they may sit in a window of their own.
        for (QWidget *top : QApplication::topLevelWidgets()) {
            // findChildren does not return the widget it is called on, so a sheet that is itself a
            // window needs this separate check. Hidden sheets are passed over because a dismissed
            // one may still exist.
            if (auto *sheet = qobject_cast<ActionSheet *>(top); sheet && sheet->isVisible())
                return sheet;
            for (ActionSheet *sheet : top->findChildren<ActionSheet *>()) {
                if (sheet->isVisible())
                    return sheet;
            }
        }
        return nullptr;
    }

    QList<QVariantMap> passedNotices;
    QList<QVariantMap> changeNotices;

private:
    // Stands for the fixture in the notification centre, as the fixture itself is no QObject to
    // register.
    QObject m_observer;
    // The progress box is given this same pointer; the fixture holds on to it to read the recorded
    // texts.
    std::shared_ptr<ScenarioHudRecorder> m_hud = std::make_shared<ScenarioHudRecorder>();
};

// Gives the sections in display order, one entry for each day. Records whose time could not be
// read come under an empty string, which is an entry like the others.
QStringList sectionTitles(ScenarioListController *list)
{
    return list->displayScenarioDates();
}

} // namespace

TEST(ScenarioRecords, WireTimesAndMissingFieldsRead)
{
    // The ending has to be exactly ".0". A missing fraction, another fraction or an empty text
    // leaves the time invalid, yet the record itself is still made and keeps its place in a list.
    const struct
    {
        const char *publishTime;
        bool valid;
    } cases[] = {{"2026-12-10 18:07:00.0", true}, {"2026-12-10 18:07:00", false}, {"2026-12-10 18:07:00.5", false}, {"", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.publishTime);
        const auto record = JRNJSONAdapter::modelOfClass<ScenarioModel>(
            QJsonObject{{QStringLiteral("item_id"), 7}, {QStringLiteral("publish_time"), QString::fromUtf8(c.publishTime)}});
        ASSERT_TRUE(record);
        EXPECT_EQ(record->publishTime.isValid(), c.valid);
        if (c.valid) {
            EXPECT_EQ(record->publishTime, QDateTime(QDate(2026, 12, 10), QTime(18, 7)));
            // QDateTime compares instants, so two equal values can still differ in time spec; this
            // check pins that the wire time is taken as local time.
            EXPECT_EQ(record->publishTime.timeSpec(), Qt::LocalTime);
        }
        EXPECT_TRUE(record->images.isEmpty());
    }
    // The answer leaves out today's count on purpose: a missing number has to read as 0 and not as
    // garbage.
    const auto answer = JRNJSONAdapter::modelOfClass<ScenarioAddResInfo>(
        QJsonObject{{QStringLiteral("pass_state"), 1}, {QStringLiteral("finish_learn_num"), 3}});
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->finishLearnNum, 3);
    EXPECT_EQ(answer->todayFinishNum, 0);
}

TEST(ScenarioComposer, MaskingIsLiteralCaselessAndWholeCharacters)
{
    // Each masked character gives one star, so the text keeps its length in characters. The emoji
    // with its x takes three UTF-16 units but counts as two characters, and so becomes two stars.
    const struct
    {
        const char *text;
        QVariantList words;
        const char *masked;
    } cases[] = {
        {"Spam and SPAM and spam", {QStringLiteral("spam")}, "**** and **** and ****"},
        {"敏感词在这里", {QStringLiteral("敏感词")}, "***在这里"},
        // A character outside the basic plane is one character: one star, never half a pair.
        {"hi😀x there", {QStringLiteral("😀x")}, "hi** there"},
        // Only the literal word: no pattern matching.
        {"a.b axb", {QStringLiteral("a.b")}, "*** axb"},
        // Empty words and numbers are no words of the text.
        {"123 abc", {QString(), 123, QStringLiteral("abc")}, "123 ***"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(AddController::maskedContent(QString::fromUtf8(c.text), c.words), QString::fromUtf8(c.masked));
    }
}

// The cell's two layout states, unfold button and grid height, for each kind of record.
TEST_F(Scenario, RecordCellFoldsLongTextsAndSizesItsGrid)
{
    const QString longText = QString(400, QChar(u'练'));
    // No check below depends on these pictures loading; their number and order are enough. Twelve
    // is chosen to exceed the nine that a grid shows.
    const QStringList twelve = [] {
        QStringList addresses;
        for (int i = 0; i < 12; ++i)
            addresses << QStringLiteral("http://127.0.0.1:1/p%1.jpg").arg(i);
        return addresses;
    }();
    // Grid heights grow by 80 a line: 95 for one picture, 175 for four, 255 for the nine shown of
    // twelve, which fits three to a line. A record without pictures has no height at all, not a
    // height of 0.
    const struct
    {
        const char *what;
        QString text;
        int pictures;
        bool extended;
        bool button;
        std::optional<double> grid;
    } cases[] = {
        {"short, no picture", QStringLiteral("一句话"), 0, false, false, std::nullopt},
        {"empty, one picture", QString(), 1, false, false, 95},
        {"long, four pictures", longText, 4, false, true, 175},
        {"long, unfolded, twelve pictures", longText, 12, true, false, 255},
    };
    ScenarioListCell cell;
    cell.setFrame(QRectF(0, 0, 375, 100));
    cell.show();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        auto model = std::make_shared<ScenarioListCellModel>();
        model->content = c.text;
        model->publishTime = QDateTime(QDate(2026, 12, 10), QTime(9, 5));
        model->images = twelve.mid(0, c.pictures);
        model->extended = c.extended;
        // One cell serves all the cases, as in a table that recycles its rows, so a button or grid
        // left over from the case before would fail the next one.
        cell.prepareForReuse();
        cell.setModel(model);
        EXPECT_EQ(cell.isExpendShown(), c.button);
        EXPECT_EQ(cell.btnExpend()->isHidden(), !c.button);
        EXPECT_EQ(cell.gridHeight(), c.grid);
        EXPECT_EQ(cell.ivImage()->isHidden(), !c.grid.has_value());
        // The grid stops at nine while the model keeps all its addresses; the viewer later needs
        // the full list.
        EXPECT_EQ(cell.ivImage()->images().size(), std::min(c.pictures, 9));
        EXPECT_EQ(cell.lblTime()->text(), QStringLiteral("09:05"));
    }

    // Unfolding: the model is marked and the delegate reloads; the row then grows.
    struct Delegate : ScenarioListCellDelegate
    {
        int expended = 0;
        QStringList images;
        // Minus one means that nothing has been tapped, since 0 is a valid picture; the wait
        // further down looks for a value of at least 0.
        int index = -1;
        void expendContentInScenarioListCell(ScenarioListCell *) override { ++expended; }
        void scenarioListCell(ScenarioListCell *, const QStringList &shown, int at) override
        {
            images = shown;
            index = at;
        }
    } delegate;
    auto model = std::make_shared<ScenarioListCellModel>();
    model->content = longText;
    model->images = twelve;
    cell.setDelegate(&delegate);
    cell.setModel(model);
    // The height is asked for the same width that the cell is framed with, as wrapping, and with
    // it the fold, depends on the width.
    const double folded = cell.heightForWidth(375);
    cell.setFrame(QRectF(0, 0, 375, folded));
    cell.layoutIfNeeded();
    EXPECT_TRUE(cell.grab().save(UiTest::screenFile(QStringLiteral("scenario-record-folded.png"))));
    UiTest::click(cell.btnExpend());
    ASSERT_TRUE(waitUntil([&] { return delegate.expended == 1; }));
    EXPECT_TRUE(model->extended);
    // Setting the model again does what a list's reload would do after the delegate call, so the
    // cell is measured with the extended flag now set.
    cell.setModel(model);
    const double unfolded = cell.heightForWidth(375);
    // The margin of 100 makes sure that whole lines of text were added, not just the few pixels
    // that hiding a button might shift.
    EXPECT_GT(unfolded, folded + 100);
    cell.setFrame(QRectF(0, 0, 375, unfolded));
    cell.layoutIfNeeded();
    EXPECT_TRUE(cell.grab().save(UiTest::screenFile(QStringLiteral("scenario-record-unfolded.png"))));

    // The ninth picture opens the viewer over all twelve addresses.
    cell.ivImage()->layoutIfNeeded();
    // Thumbnails count from 0, so 8 is the last one the grid shows. The index keeps its meaning in
    // the full list because the grid shows the first nine in order.
    ImageView *ninth = cell.ivImage()->thumbnail(8);
    ASSERT_TRUE(ninth);
    UiTest::click(ninth);
    ASSERT_TRUE(waitUntil([&] { return delegate.index >= 0; }));
    EXPECT_EQ(delegate.images, twelve);
    EXPECT_EQ(delegate.index, 8);
}

TEST_F(Scenario, RecordsGroupByDayAcrossPagesWithTheFooterRule)
{
    // With level 0 and a task not yet passed, openList also waits for the records, so the sections
    // can be read straight away.
    ScenarioListController *list = openList(task(0, 1, 30, 25));
    EXPECT_EQ(list->title(), QStringLiteral("情景训练"));
    const QUrlQuery first = lastQuery(QStringLiteral("scene/list"));
    EXPECT_EQ(first.queryItemValue(QStringLiteral("last_item_id")), QStringLiteral("0"));
    EXPECT_EQ(first.queryItemValue(QStringLiteral("page_count")), QStringLiteral("20"));
    EXPECT_EQ(first.queryItemValue(QStringLiteral("course_id")), QStringLiteral("127"));
    // The records of the tenant's days 1, 3, 6, 10 and 13 days ago; the record without ".0" in
    // its time sits under an empty day.
    const auto day = [](int daysAgo) { return SampleCalendar::today().addDays(-daysAgo).toString(QStringLiteral("yyyy-MM-dd")); };
    EXPECT_EQ(sectionTitles(list), (QStringList{day(1), day(3), QString(), day(6), day(10)}));
    // Seven records of this day are on the first page and two more come with the second, which
    // makes the 9 checked after loading more.
    EXPECT_EQ(list->scenariosOf(day(10)).size(), 7);
    EXPECT_FALSE(ScrollViewRefresh::isFooterHidden(list->tableView()));
    TableView *table = list->tableView();
    EXPECT_EQ(table->numberOfSections(), 5);
    savePicture(QStringLiteral("scenario-list.png"));

    // A failed next page changes nothing and asks for the same page again.
    data().setFault(QStringLiteral("scene/list"), CourseDevData::FaultKind::ServerError);
    list->loadMoreData();
    ASSERT_TRUE(waitUntil([] { return !VXProgressHUD::lastErrorStatus().isEmpty(); }));
    EXPECT_EQ(table->numberOfSections(), 5);
    data().clearFaults();

    // Read after the failed request, so the later check for exactly one more request is about the
    // successful page alone.
    const int before = trainingCount(QStringLiteral("scene/list"));
    list->loadMoreData();
    ASSERT_TRUE(waitUntil([&] { return list->displayScenarioDates().size() == 6; }));
    EXPECT_EQ(trainingCount(QStringLiteral("scene/list")), before + 1);
    // The next page is asked for by the last item id, not by a page number; the first request used
    // 0 for the start.
    EXPECT_EQ(lastQuery(QStringLiteral("scene/list")).queryItemValue(QStringLiteral("last_item_id")), QStringLiteral("1006"));
    // The day split over the two pages stays one section; a short page hides the footer.
    EXPECT_EQ(list->scenariosOf(day(10)).size(), 9);
    EXPECT_EQ(list->displayScenarioDates().last(), day(13));
    EXPECT_TRUE(ScrollViewRefresh::isFooterHidden(table));
    table->reloadData();
    // Section 3 is the day six days ago, counting the empty day as section 2.
    EXPECT_EQ(table->numberOfRows(3), 4);

    // The header strip shows the day; the third record has twelve pictures shown as nine.
    auto *third = qobject_cast<ScenarioListCell *>(cellAt(table, 0, 2));
    ASSERT_TRUE(third);
    EXPECT_EQ(third->model()->images.size(), 12);
    EXPECT_EQ(third->ivImage()->images().size(), 9);
    EXPECT_EQ(table->rectForHeaderInSection(0).height(), 34);

    // Tapping a grid picture opens the viewer over the record's addresses.
    list->scenarioListCell(third, third->model()->images, 8);
    stage().settle();
    auto *viewer = qobject_cast<VQPhotoBrowser *>(navigation()->topViewController());
    ASSERT_TRUE(viewer);
    EXPECT_EQ(viewer->currentIndex(), 8);
}

TEST_F(Scenario, EmptyListShowsItsInvitationAndHelp)
{
    ScenarioListController *list = openList(task(1, 3, 2, 0));
    // The row counted here is the invitation, not a record: an empty list still reports one
    // section with one row, and gives that section a header of height 0.
    ASSERT_TRUE(waitUntil([&] { return list->tableView()->numberOfRows(0) == 1; }));
    TableView *table = list->tableView();
    EXPECT_EQ(table->numberOfSections(), 1);
    EXPECT_EQ(table->rectForHeaderInSection(0).height(), 0);
    TableViewCell *row = cellAt(table, 0, 0);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->textLabel()->text(), QStringLiteral("还没有记录噢~\n快点将您的学习成果展示上来吧"));
    EXPECT_EQ(table->rectForRow(IndexPath::forRow(0, 0)).height(), 150);
    EXPECT_TRUE(ScrollViewRefresh::isFooterHidden(table));
    EXPECT_EQ(lastQuery(QStringLiteral("scene/list")).queryItemValue(QStringLiteral("pass_level")), QStringLiteral("1"));

    UiTest::click(list->btnHint());
    stage().settle();
    bool shown = false;
    // The text alone would not do, since a label can be in the tree without being on screen;
    // visibility is part of the match.
    for (Label *label : navigation()->view()->findChildren<Label *>())
        shown = shown || (label->text() == QStringLiteral("什么是情景训练") && label->isVisible());
    EXPECT_TRUE(shown);
}

// The header's text for each kind of target, and the finished count in green.
TEST_F(Scenario, HeaderTellsProgressAndAnnouncesAPassedTask)
{
    const CourseModel::Ptr course = fetchCourse(scenarioCourseId);
    const QColor green = AppColor::colorWithHexString(QStringLiteral("#208653"));
    const struct
    {
        const char *what;
        UseTaskModel::Ptr task;
        QString remark;
        QString text;
        QString coloured;
    } cases[] = {
        {"total", task(0, 1, 30, 12), {}, QStringLiteral("需完成 30 遍情景训练      已完成 12 遍"), QStringLiteral("12")},
        {"total with remark", task(0, 1, 3, 0), QStringLiteral("说明"),
         QStringLiteral("任务说明:说明\n\n需完成 3 遍情景训练      已完成 0 遍"), QStringLiteral("0")},
        {"daily, under way", task(1, 3, 2, 1), {}, QStringLiteral("今天需完成 2 遍情景训练      已完成 1 遍"), QStringLiteral("1")},
        {"daily, done", task(1, 3, 2, 2), {}, QStringLiteral("太棒了！已完成今日学习目标"), {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        c.task->remark = c.remark;
        auto *list = ScenarioListController::loadFromSB();
        list->setCourse(course);
        list->setUseTask(c.task);
        // Asking for the view is enough to load it and fill the header, so these lists are read
        // without being put on the stage.
        list->view();
        Label *hint = list->lblHint();
        EXPECT_EQ(hint->text(), c.text);
        QString coloured;
        const AttributedString text = hint->attributedText();
        // Gathers all green characters, so the check fails when the count is not coloured and also
        // when more than the count is. For 12 of 30 the result has to be "12", without the target.
        for (qsizetype i = 0; i < text.length(); ++i) {
            if (text.attributesAt(i).foregroundColor == green)
                coloured += text.string().at(i);
        }
        EXPECT_EQ(coloured, c.coloured);
        EXPECT_GE(list->vHeaderView()->frame().height(), hint->frame().bottom());
        // These lists were never shown, so nothing else has taken them over and the loop deletes
        // each one itself.
        delete list;
    }
    // Meeting the day's target, 2 of 2 in the last case, is not passing the task, so no notice may
    // have gone out up to here.
    EXPECT_TRUE(passedNotices.isEmpty());

    ScenarioListController *passed = openList(task(0, 1, 3, 3, NewTaskModel::Passed), course);
    EXPECT_EQ(passed->lblHint()->text(), QStringLiteral("恭喜您！完成该任务"));
    ASSERT_EQ(passedNotices.size(), 1);
    EXPECT_EQ(passedNotices.first().value(QStringLiteral("course_id")).toLongLong(), scenarioCourseId);
}

// Follows one composer from its first picture up to the limit of nine and back to eight, so each
// step depends on the count left by the one before.
TEST_F(Scenario, PicturesComeFromTheCameraOrTheAlbumWithinTheLimits)
{
    ScenarioListController *list = openList(task(1, 3, 2, 0));
    // No camera on this machine: the list says so, and nothing opens.
    list->showImagePickerViewControllerWithSoucrType(ImagePicker::SourceType::Camera);
    EXPECT_EQ(VXProgressHUD::lastErrorStatus(), QStringLiteral("您的手机暂不支持此功能"));
    EXPECT_EQ(list->presentedViewController(), nullptr);

    // The stand-in camera takes a large photo: the composer opens with its compressed copy.
    QImage photo(4000, 3000, QImage::Format_RGB32);
    photo.fill(QColor(40, 120, 200));
    ImagePicker::setStandInCamera(photo);
    list->showImagePickerViewControllerWithSoucrType(ImagePicker::SourceType::Camera);
    stage().settle();
    auto *camera = qobject_cast<ImagePicker *>(list->presentedViewController());
    ASSERT_TRUE(camera);
    camera->takePicture();
    // The composer exists only once the photo has been handled, so the condition checks it for
    // null before counting. Settling inside the wait lets the picker close and the composer open
    // in the meantime.
    ASSERT_TRUE(waitUntil([&] {
        stage().settle();
        return list->addController() && list->addController()->imageAddController()->arrayOfPictures().size() == 1;
    }));
    AddController *composer = list->addController();
    EXPECT_EQ(navigation()->topViewController(), composer);
    EXPECT_EQ(composer->title(), QStringLiteral("情景记录"));
    EXPECT_EQ(composer->navigationItem()->leftBarButtonItem()->title(), QStringLiteral("取消"));
    EXPECT_EQ(sendButton(composer)->title(), QStringLiteral("发送"));
    EXPECT_EQ(composer->contentAddController()->txContent()->placeholder(), QStringLiteral("记录下您的学习成果吧..."));
    const QSizeF upload = composer->imageAddController()->arrayOfPictures().first().size();
    // Only the longer side is bounded; a 4000 by 3000 photo has to shrink to a width of 640 or
    // less. Thumbnails are square whatever the photo's shape.
    EXPECT_LE(std::max(upload.width(), upload.height()), 640);
    EXPECT_EQ(composer->imageAddController()->arrayOfThumbnailPictures().first().size(), QSizeF(140, 140));

    // The album offers what is left of nine; an unreadable asset adds nothing.
    composer->actionPhotoAlbum();
    stage().settle();
    auto *album = qobject_cast<XPAssetsPickerController *>(composer->presentedViewController());
    ASSERT_TRUE(album);
    EXPECT_EQ(album->maximumNumberOfSelection(), 8);
    QList<XPAssetPtr> assets;
    for (int i = 0; i < 7; ++i)
        assets << assetOf(QStringLiteral("a%1.jpg").arg(i), QSize(120, 90), true);
    // The broken asset sits in the middle, so the ones after it have to survive the failure: one
    // picture already there plus seven readable ones gives the 8 awaited below.
    assets.insert(3, assetOf(QStringLiteral("broken.jpg"), QSize(10, 10), false));
    album->finishPicking(assets);
    ASSERT_TRUE(waitUntil([&] { return composer->imageAddController()->arrayOfPictures().size() == 8; }));
    stage().settle();

    // One more from the camera makes nine; then the camera refuses and the album offers none.
    composer->actionTakephotos();
    stage().settle();
    auto *second = qobject_cast<ImagePicker *>(composer->presentedViewController());
    ASSERT_TRUE(second);
    second->takePicture();
    ASSERT_TRUE(waitUntil([&] {
        stage().settle();
        return composer->imageAddController()->arrayOfPictures().size() == 9;
    }));
    composer->actionTakephotos();
    EXPECT_EQ(VXProgressHUD::lastErrorStatus(), QStringLiteral("最多只能上传9张图片"));
    EXPECT_EQ(composer->presentedViewController(), nullptr);
    // At the limit the two sources differ: the camera shows an error and does not open, while the
    // album opens with nothing left to select.
    composer->actionPhotoAlbum();
    stage().settle();
    album = qobject_cast<XPAssetsPickerController *>(composer->presentedViewController());
    ASSERT_TRUE(album);
    EXPECT_EQ(album->maximumNumberOfSelection(), 0);
    album->cancel();
    stage().settle();
    savePicture(QStringLiteral("scenario-composer.png"));

    // Without a camera the composer's camera button does nothing at all.
    ImagePicker::setStandInCamera(QImage());
    CollectionView *grid = composer->imageAddController()->collectionView();
    grid->layoutIfNeeded();
    auto *item = qobject_cast<ImageAddCell *>(grid->cellForItem(IndexPath::forRow(0, 0)));
    ASSERT_TRUE(item);
    // Deleting one brings the count to 8, so the limit can no longer be the reason why the camera
    // does not open.
    UiTest::click(item->btnDelete());
    ASSERT_EQ(composer->imageAddController()->arrayOfPictures().size(), 8);
    // The message about nine pictures is still recorded; without this reset the check for silence
    // would fail on it.
    VXProgressHUD::resetRecord();
    composer->actionTakephotos();
    stage().settle();
    EXPECT_EQ(composer->presentedViewController(), nullptr);
    EXPECT_TRUE(VXProgressHUD::lastErrorStatus().isEmpty());
    composer->actionCancel();
    stage().settle();
    EXPECT_EQ(navigation()->topViewController(), list);
}

// Four photos from the album fill the grid's first line: each thumbnail and its delete
// button show whole inside the window, and the fourth's delete, tapped where it shows, works.
TEST_F(Scenario, FourAlbumPhotosShowWholeWithTheirDeleteButtons)
{
    ScenarioListController *list = openList(task(1, 3, 2, 0));
    AddController *composer = composerWith(list, 4);
    ASSERT_TRUE(composer);
    CollectionView *grid = composer->imageAddController()->collectionView();
    grid->layoutIfNeeded();
    // The index is streamed into each message because the four cells share these lines, and the x
    // position tells how far a cell has slid out.
    for (int item = 0; item < 4; ++item) {
        auto *cell = qobject_cast<ImageAddCell *>(grid->cellForItem(IndexPath::forRow(item, 0)));
        ASSERT_TRUE(cell) << item;
        EXPECT_TRUE(OnWindow::shown(cell)) << item << " lies at " << OnWindow::areaOf(cell).x();
        EXPECT_TRUE(OnWindow::shown(cell->btnDelete())) << item << " lies at " << OnWindow::areaOf(cell->btnDelete()).x();
    }
    // The loop has already asserted that all four cells exist, so this cast is used without a
    // check.
    Button *remove = qobject_cast<ImageAddCell *>(grid->cellForItem(IndexPath::forRow(3, 0)))->btnDelete();
    UiTest::clickOnScreen(OnWindow::areaOf(remove).center());
    EXPECT_EQ(composer->imageAddController()->arrayOfPictures().size(), 3);
}

// A composer opens from a picked picture, so the empty state is reached by picking one and
// deleting it. The send is refused before anything is uploaded, and the button stays enabled for
// another try.
TEST_F(Scenario, TheComposerRefusesASendWithoutPictures)
{
    ScenarioListController *list = openList(task(1, 3, 2, 0));
    AddController *composer = composerWith(list, 1, QString());
    ASSERT_TRUE(composer);
    composer->imageAddController()->collectionView()->layoutIfNeeded();
    auto *item = qobject_cast<ImageAddCell *>(composer->imageAddController()->collectionView()->cellForItem(IndexPath::forRow(0, 0)));
    ASSERT_TRUE(item);
    UiTest::click(item->btnDelete());
    composer->actionSend();
    EXPECT_EQ(VXProgressHUD::lastErrorStatus(), QStringLiteral("至少需要提交一张图片"));
    EXPECT_TRUE(sendButton(composer)->isEnabled());
    EXPECT_EQ(uploads(), 0);
}

TEST_F(Scenario, UploadsFinishingOutOfOrderArePostedInTheComposersOrder)
{
    // One post against a daily target of 5 stays short of it, so the test sees the plain progress
    // message and no passed notice.
    const UseTaskModel::Ptr use = task(1, 3, 5, 0);
    ScenarioListController *list = openList(use);
    // Answers come 2, 0, 1; a fourth picture's answer names no picture of the send.
    blog().uploadDelays = {{QStringLiteral("0.jpg"), 150}, {QStringLiteral("1.jpg"), 300}};
    // An answer with a changed name cannot be placed by that name, yet its address still has to
    // come fourth in the post.
    blog().uploadAnswerNames = {{QStringLiteral("3.jpg"), QStringLiteral("x")}};
    AddController *composer = composerWith(list, 4, QStringLiteral("  今天的记录 \n"));
    ASSERT_TRUE(composer);
    composer->actionSend();
    // The button goes off within the press itself, before an upload has been answered, so a second
    // press cannot start a parallel send.
    EXPECT_FALSE(sendButton(composer)->isEnabled());
    ASSERT_TRUE(waitUntil([&] { return stored(1).size() == 1; }));
    const ScenarioServerStore::Record posted = stored(1).first();
    EXPECT_EQ(posted.content, QStringLiteral("今天的记录"));
    // Compares file names, since the posted values are addresses made by the server. The expected
    // order is that of the composer although the third picture was answered first.
    EXPECT_EQ(uploadedNames(posted.images),
              (QStringList{QStringLiteral("0.jpg"), QStringLiteral("1.jpg"), QStringLiteral("2.jpg"), QStringLiteral("3.jpg")}));

    // The composer closes, the count is merged and the list fetched again from the start.
    ASSERT_TRUE(waitUntil([&] { return changeNotices.size() == 1; }));
    stage().settle();
    EXPECT_EQ(navigation()->topViewController(), list);
    EXPECT_EQ(lastSuccess(), QStringLiteral("您已完成1遍情景训练"));
    // The answer's count is merged into the very task object passed to the list, so whoever shares
    // that object sees the new number.
    EXPECT_EQ(use->today_finish_num, 1);
    EXPECT_EQ(changeNotices.first().value(QStringLiteral("pass_level")).toULongLong(), 1u);
    ASSERT_TRUE(waitUntil([&] { return list->displayScenarioDates().size() == 1; }));
    EXPECT_EQ(lastQuery(QStringLiteral("scene/list")).queryItemValue(QStringLiteral("last_item_id")), QStringLiteral("0"));
    EXPECT_TRUE(passedNotices.isEmpty());
}

// Covers two failures in a row on one composer: first an upload fails, then the service refuses
// the text. Both have to leave the pictures in place and the button usable.
TEST_F(Scenario, AFailedUploadOrARefusedTextPostsNothingAndKeepsTheComposer)
{
    ScenarioListController *list = openList(task(1, 3, 5, 0));
    AddController *composer = composerWith(list, 3, QStringLiteral("这是敏感词，还有SPAM"));
    ASSERT_TRUE(composer);

    blog().failingUploads = {QStringLiteral("1.jpg")};
    composer->actionSend();
    ASSERT_TRUE(waitUntil([&] { return sendButton(composer)->isEnabled(); }));
    EXPECT_FALSE(VXProgressHUD::lastErrorStatus().isEmpty());
    // The button may return as soon as one upload has failed, so the other requests are awaited
    // before the absence of a post is checked.
    ASSERT_TRUE(waitUntil([&] { return uploads() == 3; }));
    stage().settle();
    EXPECT_EQ(trainingCount(QStringLiteral("scene/add")), 0);

    // A new press uploads every picture again; the service refuses two words of the text.
    blog().failingUploads.clear();
    VXProgressHUD::resetRecord();
    composer->actionSend();
    // The request count rises before the refusal is handled, so the enabled button is awaited as
    // well; the text and the message are final only then.
    ASSERT_TRUE(waitUntil([&] { return trainingCount(QStringLiteral("scene/add")) == 1 && sendButton(composer)->isEnabled(); }));
    // Three uploads from the first press and three from the second: the two that had succeeded are
    // not reused.
    EXPECT_EQ(uploads(), 6);
    EXPECT_EQ(VXProgressHUD::lastErrorStatus(), QStringLiteral("内容包含敏感词"));
    // The refused words are masked in the field itself, three stars for the first and four for the
    // second, so the learner can send the corrected text.
    EXPECT_EQ(composer->contentAddController()->txContent()->text(), QStringLiteral("这是***，还有****"));
    stage().settle();
    EXPECT_EQ(navigation()->topViewController(), composer);
    EXPECT_EQ(composer->imageAddController()->arrayOfPictures().size(), 3);
    EXPECT_TRUE(stored(1).isEmpty());
    EXPECT_TRUE(changeNotices.isEmpty());
}

// Reached the way a learner gets there: the course detail's pass way opens the list, and a
// post that meets the target passes the course and tells the detail.
TEST_F(Scenario, APostThatMeetsTheTargetPassesTheCourseAndTellsTheDetail)
{
    // Set before the course is fetched, so that the detail starts one short: a single post takes
    // the count from 29 to 30.
    data().course(scenarioCourseId)->passWay.insert(QStringLiteral("finish_learn_num"), 29);
    // The walk starts in the course screens and goes on in the exam screens, so the hooks of both
    // are installed before the detail is made.
    installCourseScreenHooks();
    installExamScreenHooks();
    auto *detail = CourseDetailController::loadFromSB();
    detail->setCourse(fetchCourse(scenarioCourseId));
    show(detail);
    // Until the detail has loaded its data, the pass way may be missing or of another type; the
    // cast succeeding is the sign that the task can be entered.
    ASSERT_TRUE(waitUntil([&] { return bool(std::dynamic_pointer_cast<UseTaskModel>(detail->course()->pass_way())); }));
    stage().settle();
    const auto use = std::dynamic_pointer_cast<UseTaskModel>(detail->course()->pass_way());
    ASSERT_TRUE(use);
    detail->onTaskEnter(use);
    stage().settle();
    auto *list = qobject_cast<ScenarioListController *>(navigation()->topViewController());
    ASSERT_TRUE(list);
    ASSERT_TRUE(waitUntil([&] { return list->displayScenarioDates().size() == 5; }));
    EXPECT_TRUE(list->lblHint()->text().startsWith(QStringLiteral("任务说明:")));

    // The action sheet offers the two sources.
    list->newScenario();
    stage().settle();
    ActionSheet *sheet = visibleSheet();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->title(), QStringLiteral("选择方式"));
    ASSERT_EQ(sheet->numberOfButtons(), 3);
    EXPECT_EQ(sheet->buttonTitleAtIndex(0), QStringLiteral("拍照"));
    EXPECT_EQ(sheet->buttonTitleAtIndex(1), QStringLiteral("从手机相册选择"));
    // Index 2 is neither of the two sources, so no picker opens and composerWith can present its
    // own afterwards.
    sheet->dismissWithClickedButtonIndex(2, false);
    stage().settle();

    AddController *composer = composerWith(list, 1);
    ASSERT_TRUE(composer);
    composer->actionSend();
    ASSERT_TRUE(waitUntil([&] { return changeNotices.size() == 1; }));
    stage().settle();
    EXPECT_EQ(navigation()->topViewController(), list);
    // The pointer was taken before the list opened, so this shows that the post changed the shared
    // task and not a copy of it.
    EXPECT_EQ(use->pass_state, NewTaskModel::Passed);
    EXPECT_EQ(use->finish_learn_num, 30);
    EXPECT_EQ(lastSuccess(), QStringLiteral("恭喜您，完成该任务"));
    ASSERT_TRUE(EvaluateEntrance::current());
    EXPECT_EQ(EvaluateEntrance::current()->course(), list->course());
    // The hint begins with the remark, set off by a blank line; section 1 is what follows it, so
    // the check does not depend on the remark's wording.
    EXPECT_EQ(list->lblHint()->text().section(QStringLiteral("\n\n"), 1), QStringLiteral("恭喜您！完成该任务"));
    ASSERT_EQ(passedNotices.size(), 1);
    EXPECT_EQ(passedNotices.first().value(QStringLiteral("course_id")).toLongLong(), scenarioCourseId);
    EXPECT_EQ(changeNotices.first().value(QStringLiteral("pass_level")).toULongLong(), 0u);
    // The detail's pass way is the same task: it shows it passed.
    EXPECT_EQ(detail->course()->pass_way()->pass_state, NewTaskModel::Passed);
}

// The learner leaves while the pictures upload: the post still counts and is announced.
TEST_F(Scenario, APostLandingAfterTheListIsGoneStillCounts)
{
    data().course(scenarioCourseId)->passWay.insert(QStringLiteral("finish_learn_num"), 29);
    // A plain controller goes in below the list, so that popping to the root takes away both the
    // list and the composer.
    show(new ViewController);
    const UseTaskModel::Ptr use = task(0, 1, 30, 29);
    // A QPointer turns null when its object is deleted, which is how the test can tell that the
    // list is really gone.
    QPointer<ScenarioListController> list = openList(use);
    // The delay keeps the upload open while the screens are popped, so the post is made after the
    // learner has left.
    blog().uploadDelays = {{QStringLiteral("0.jpg"), 300}};
    AddController *composer = composerWith(list, 1);
    ASSERT_TRUE(composer);
    composer->actionSend();
    navigation()->popToRootViewControllerAnimated(false);
    stage().settle();
    // From here on neither the list nor the composer may be touched; the remaining checks use the
    // task and the notices, which outlive them.
    ASSERT_TRUE(waitUntil([&] { return !list; }));
    ASSERT_TRUE(waitUntil([&] { return changeNotices.size() == 1; }));
    EXPECT_EQ(use->pass_state, NewTaskModel::Passed);
    EXPECT_EQ(use->finish_learn_num, 30);
    ASSERT_EQ(passedNotices.size(), 1);
    // With the screens gone the result is announced by notification alone, and no success message
    // pops up over whatever the learner is looking at now.
    EXPECT_TRUE(lastSuccess().isEmpty());
}
