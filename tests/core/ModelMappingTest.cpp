/*
 * Maps small JSON texts to sample models and back, and compares the fields on each side. Most
 * tests pass a literal through course() into JRNJSONAdapter, while the write tests start from
 * toJSONDictionary(). The later tests turn to the state that all mappings share: the ModelClass
 * registry, looked up by type, name, pointer type or list type, and the property table that
 * BaseModel keeps for each class. The registration test needs LateSample to be unregistered when
 * it starts, so no other test may register that class.
 */
#include "TestModels.h"

#include "core/model/JRNJSONAdapter.h"
#include "core/net/CommonErrorResInfo.h"

#include <QAction>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDial>
#include <QDialog>
#include <QGroupBox>
#include <QJsonArray>
#include <QLCDNumber>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMetaProperty>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSortFilterProxyModel>
#include <QSpinBox>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>
#include <QThread>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QJsonDocument>

#include <gtest/gtest.h>

#include <atomic>

namespace {

// Malformed text gives an empty object here, not an error: a typo in a literal shows up as missing
// keys in the mapped model.
QJsonObject object(const char *json)
{
    return QJsonDocument::fromJson(json).object();
}

// The pointer can be empty when nothing could be mapped, so tests that read several fields assert
// it first.
SampleCourse::Ptr course(const char *json)
{
    return JRNJSONAdapter::modelOfClass<SampleCourse>(object(json));
}

} // namespace

TEST(ModelMapping, FindsKeysWhateverTheCaseOfTheFirstLetterOrWholeKey)
{
    EXPECT_EQ(course(R"({"Course_id": 5})")->course_id, 5);
    EXPECT_EQ(course(R"({"COURSE_ID": 6})")->course_id, 6);
    // With two spellings present, the one written exactly like the property wins: 7 is taken and 8
    // is ignored.
    EXPECT_EQ(course(R"({"course_id": 7, "COURSE_ID": 8})")->course_id, 7);
    EXPECT_EQ(course(R"({"userid": "a"})")->userId, QStringLiteral("a"));
    EXPECT_EQ(course(R"({"USERID": "b"})")->userId, QStringLiteral("b"));
    // The candidates come in a fixed order: the path as written, then with its first letter
    // raised, then all in capitals.
    EXPECT_EQ(BaseModel::pathsTransformed(QStringLiteral("course_id")),
              (QStringList{"course_id", "Course_id", "COURSE_ID"}));
}

TEST(ModelMapping, NullGivesTheEmptyValueOfTheKindAndMissingKeysStayUnset)
{
    // Each null meets a property of another kind: a number becomes 0, a string becomes null rather
    // than just empty, lists and maps become empty, and the variant studyCount stays invalid.
    const auto nulls = course(R"({"course_id": null, "course_name": null, "tags": null, "extra": null,
                                  "studyCount": null, "score": null})");
    ASSERT_TRUE(nulls);
    EXPECT_EQ(nulls->course_id, 0);
    EXPECT_TRUE(nulls->course_name.isNull());
    EXPECT_TRUE(nulls->tags.isEmpty());
    EXPECT_TRUE(nulls->extra.isEmpty());
    EXPECT_FALSE(nulls->studyCount.isValid());

    // A model that was never mapped supplies the expected level, so the check holds whatever
    // initial value the class declares.
    SampleAlarm untouched;
    const auto alarm = JRNJSONAdapter::modelOfClass<SampleAlarm>(object(R"({"alarmId": 3})"));
    EXPECT_EQ(alarm->level, untouched.level) << "a key the JSON lacks leaves the initial value";
}

TEST(ModelMapping, WrongTypesNeverCrashAndBecomeDefaults)
{
    // Every value here has a JSON kind that differs from its property. Those with a sensible
    // reading are converted ("12" to 12, 34 to "34"), while an object given for a list, an array
    // for a map or a number for a date ends as an empty or invalid value. The model itself must
    // still be created.
    const auto wrong = course(R"({"course_id": "12", "course_name": 34, "tags": {"a": 1}, "extra": [1],
                                  "score": "abc", "is_required": "yes", "first_chapter": "x",
                                  "chapters": {"chapter_id": 1}, "create_time": 17})");
    ASSERT_TRUE(wrong);
    EXPECT_EQ(wrong->course_id, 12) << "numeric text reads as the number";
    EXPECT_EQ(wrong->course_name, QStringLiteral("34"));
    EXPECT_TRUE(wrong->tags.isEmpty());
    EXPECT_TRUE(wrong->extra.isEmpty());
    // Text that is no number gives 0, in contrast to the "12" above, which is read.
    EXPECT_EQ(wrong->score, 0);
    EXPECT_FALSE(wrong->first_chapter);
    EXPECT_TRUE(wrong->chapters.isEmpty());
    EXPECT_FALSE(wrong->create_time.isValid());
}

TEST(ModelMapping, NestedModelsDatesAddressesAnd64BitIds)
{
    const auto mapped = course(R"({"course_id": 9007199254740993, "create_time": "2026-03-04 05:06:07",
                                   "image_url": "http://x/a.png",
                                   "first_chapter": {"chapter_id": 1, "title": "一"},
                                   "chapters": [{"chapter_id": 1}, null, {"chapter_id": 3}, 5]})");
    ASSERT_TRUE(mapped);
    // This id is 2^53 + 1, the first whole number a double cannot hold. If the value passed
    // through a double on its way it would arrive as 9007199254740992.
    EXPECT_EQ(mapped->course_id, 9007199254740993LL);
    // The JSON text names no time zone, and this constructor means local time, so the date has to
    // be read as local time too.
    EXPECT_EQ(mapped->create_time, QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)));
    EXPECT_EQ(mapped->image_url, QUrl(QStringLiteral("http://x/a.png")));
    ASSERT_TRUE(mapped->first_chapter);
    EXPECT_EQ(mapped->first_chapter->title, QStringLiteral("一"));
    // Of the four elements, the null and the 5 are dropped. The chapter with id 3 therefore moves
    // from index 2 in the JSON to index 1 in the list.
    ASSERT_EQ(mapped->chapters.size(), 2) << "nulls and elements that give no model are left out";
    EXPECT_EQ(mapped->chapters.at(1)->chapter_id, 3);
}

TEST(ModelMapping, KeyMapAndTransformers)
{
    // The keys differ from the property names here: identifier is read from "alarmId", and note
    // from inside the nested "detail" object. The text in "level" goes through a transformer,
    // which has no answer for "low".
    const auto alarm = JRNJSONAdapter::modelOfClass<SampleAlarm>(
        object(R"({"alarmId": 4, "detail": {"note": "n"}, "secret": "s", "level": "low"})"));
    ASSERT_TRUE(alarm);
    EXPECT_EQ(alarm->identifier, 4);
    EXPECT_EQ(alarm->note, QStringLiteral("n"));
    EXPECT_TRUE(alarm->secret.isNull()) << "a property mapped to null is never read";
    EXPECT_EQ(alarm->level, 0) << "a transformer that answers nothing leaves 0 in a number";

    // Level 3 is written as the text "high", so the transformer works in this direction as well.
    // The secret gets a real value first: its absence from the JSON then proves that the mapping
    // blocks it, and not merely that it was empty.
    alarm->level = 3;
    alarm->secret = QStringLiteral("kept out");
    const QJsonObject json = alarm->toJSONDictionary();
    EXPECT_EQ(json.value("alarmId").toInteger(), 4);
    // Writing rebuilds the nested object from the flat property, the reverse of how note was read.
    EXPECT_EQ(json.value("detail").toObject().value("note").toString(), QStringLiteral("n"));
    EXPECT_EQ(json.value("level").toString(), QStringLiteral("high"));
    EXPECT_FALSE(json.contains("secret"));
}

TEST(ModelMapping, WritingBackGivesNullForUnsetValuesAndNestsModels)
{
    SampleCourse model;
    model.course_id = 2;
    auto chapter = SampleChapter::create();
    chapter->chapter_id = 8;
    model.chapters = {chapter};
    const QJsonObject json = model.toJSONDictionary();
    // isNull() is false for a key that does not exist, so these two checks also prove that unset
    // values are written as explicit nulls and not left out.
    EXPECT_TRUE(json.value("course_name").isNull());
    EXPECT_TRUE(json.value("first_chapter").isNull());
    EXPECT_EQ(json.value("chapters").toArray().at(0).toObject().value("chapter_id").toInteger(), 8);

    // The dictionary just written, nulls included, must be accepted as input again.
    const auto again = JRNJSONAdapter::modelOfClass<SampleCourse>(json);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->chapters.at(0)->chapter_id, 8);
}

// Classes are filed at the first lookup after they register: one registered once the table is
// in use is found by each of its keys all the same.
TEST(ModelMapping, AClassRegisteredAfterLookupsIsFoundByEveryKey)
{
    // This lookup puts the table in use before LateSample registers. The two negative checks that
    // follow make sure the class really is unknown at that point, both by type and by pointer
    // type.
    ASSERT_TRUE(ModelClass::of<SampleCourse>());
    ASSERT_FALSE(ModelClass::of<LateSample>());
    ASSERT_FALSE(ModelClass::forPointerType(QMetaType::fromType<std::shared_ptr<LateSample>>()));

    ModelClass::registerClass<LateSample>();
    const ModelClass *late = ModelClass::of<LateSample>();
    ASSERT_TRUE(late);
    // All four ways in must lead to the same entry: type, name, shared pointer type and list type.
    EXPECT_EQ(ModelClass::named(QStringLiteral("LateSample")), late);
    EXPECT_EQ(ModelClass::forPointerType(QMetaType::fromType<std::shared_ptr<LateSample>>()), late);
    EXPECT_EQ(ModelClass::forListType(QMetaType::fromType<QList<std::shared_ptr<LateSample>>>()), late);
    // Adding a class must not disturb the entries that were filed earlier.
    EXPECT_EQ(ModelClass::of<SampleCourse>(), ModelClass::named(QStringLiteral("SampleCourse")));
    // The address must not change on a second registration, since callers may hold the pointer
    // from an earlier lookup.
    ModelClass::registerClass<LateSample>();
    EXPECT_EQ(ModelClass::of<LateSample>(), late) << "registered twice, filed once";
}

TEST(ModelMapping, RefusesWhatIsNotAnObject)
{
    // A value that is not an object gives an empty pointer and fills in the error, which callers
    // can tell apart by code and domain.
    JRNJSONAdapter::Error error;
    EXPECT_FALSE(JRNJSONAdapter::modelOfClass(ModelClass::of<SampleCourse>(), QJsonValue(QStringLiteral("x")), &error));
    EXPECT_EQ(error.code, 3);
    EXPECT_EQ(error.domain, QStringLiteral("JRNJSONAdapterErrorDomain"));
    EXPECT_EQ(error.description, QStringLiteral("Missing JSON dictionary"));
    // The list form is more lenient: the number, the text and the null are each skipped, and the
    // result is an empty list.
    EXPECT_TRUE(JRNJSONAdapter::modelsOfClass(ModelClass::of<SampleCourse>(), QJsonArray{1, "a", QJsonValue()}).isEmpty());
}

TEST(ModelMapping, StatusAnswerReadsSuccessLeniently)
{
    struct Case
    {
        const char *json;
        bool status;
    };
    // Text is compared without regard to case, and the numbers 1 and 0 count as true and false. An
    // explicit null means success, but a missing key leaves false, so the two must not be treated
    // alike.
    const Case cases[] = {
        {R"({"status": "SuCcEsS"})", true}, {R"({"status": "fail"})", false}, {R"({"status": 0})", false},
        {R"({"status": 1})", true},         {R"({"status": null})", true},    {R"({})", false},
    };
    for (const Case &c : cases) {
        const auto answer = JRNJSONAdapter::modelOfClass<CommonResInfo>(object(c.json));
        ASSERT_TRUE(answer) << c.json;
        EXPECT_EQ(answer->status, c.status) << c.json;
    }
    // Writing uses the word and not a JSON boolean.
    CommonResInfo written;
    EXPECT_EQ(written.toJSONDictionary().value("status").toString(), QStringLiteral("Success"));
}

// Tables of classes met for the first time on several threads at once stay whole and in
// place: answers are mapped on the pool while cached ones are mapped on the main thread.
TEST(ModelMapping, PropertyTablesOfNewClassesAreSafeFromManyThreads)
{
    // Qt's own classes serve as a supply of types with many properties. Only their static meta
    // objects are used and no widget is created, so the test needs no application object.
    const QList<const QMetaObject *> classes{
        &QWidget::staticMetaObject, &QAbstractButton::staticMetaObject, &QPushButton::staticMetaObject,
        &QCheckBox::staticMetaObject, &QRadioButton::staticMetaObject, &QToolButton::staticMetaObject,
        &QLabel::staticMetaObject, &QLineEdit::staticMetaObject, &QTextEdit::staticMetaObject,
        &QPlainTextEdit::staticMetaObject, &QComboBox::staticMetaObject, &QSpinBox::staticMetaObject,
        &QDoubleSpinBox::staticMetaObject, &QSlider::staticMetaObject, &QScrollBar::staticMetaObject,
        &QProgressBar::staticMetaObject, &QFrame::staticMetaObject, &QAbstractScrollArea::staticMetaObject,
        &QScrollArea::staticMetaObject, &QListView::staticMetaObject, &QTreeView::staticMetaObject,
        &QTableView::staticMetaObject, &QTabWidget::staticMetaObject, &QTabBar::staticMetaObject,
        &QStackedWidget::staticMetaObject, &QSplitter::staticMetaObject, &QGroupBox::staticMetaObject,
        &QDialog::staticMetaObject, &QMainWindow::staticMetaObject, &QMenu::staticMetaObject,
        &QMenuBar::staticMetaObject, &QStatusBar::staticMetaObject, &QToolBar::staticMetaObject,
        &QDateTimeEdit::staticMetaObject, &QCalendarWidget::staticMetaObject, &QDial::staticMetaObject,
        &QLCDNumber::staticMetaObject, &QTimer::staticMetaObject, &QThread::staticMetaObject,
        &QAction::staticMetaObject, &QMimeData::staticMetaObject, &QSortFilterProxyModel::staticMetaObject};
    constexpr int kThreads = 8;
    std::atomic<int> mismatches{0};
    std::atomic<int> ready{0};
    QList<QThread *> threads;
    for (int t = 0; t < kThreads; ++t) {
        // The lambda captures the locals by reference. That is valid only because every thread is
        // waited for before this function returns.
        threads.append(QThread::create([&] {
            // Each thread counts itself in and then spins until all eight have arrived. Without
            // this the first thread could build every table before the others had started.
            ++ready;
            while (ready.load() < kThreads) {
            }
            // All in the same order, so that threads meet each class together; each keeps
            // reading its table a while, as a mapping does.
            for (const QMetaObject *meta : classes) {
                // The table is held by reference, not copied, so a table that moved or changed
                // while other classes were being added would be noticed in the rounds below.
                const QList<BaseModel::PropertyInfo> &infos = BaseModel::propertyInfos(meta);
                for (int round = 0; round < 20; ++round) {
                    // A wrong size is counted once for this class and ends its rounds, as
                    // comparing the entries would add nothing.
                    if (infos.size() != meta->propertyCount()) {
                        ++mismatches;
                        break;
                    }
                    for (const BaseModel::PropertyInfo &info : infos) {
                        // The index stored in the entry must lead back to the property of the same
                        // name in the meta object.
                        if (info.key != QLatin1String(meta->property(info.index).name()))
                            ++mismatches;
                    }
                }
            }
        }));
    }
    for (QThread *thread : threads)
        thread->start();
    for (QThread *thread : threads) {
        // Deleting a QThread that is still running aborts the program, so the wait has to come
        // first.
        thread->wait();
        delete thread;
    }
    EXPECT_EQ(mismatches.load(), 0);
    for (const QMetaObject *meta : classes)
        EXPECT_EQ(&BaseModel::propertyInfos(meta), &BaseModel::propertyInfos(meta)) << "one table per class";
}
