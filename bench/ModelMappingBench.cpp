#include "BenchMain.h"
#include "BenchCourse.h"

#include "core/model/JRNJSONAdapter.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringView>
#include <QTimeZone>

#include <benchmark/benchmark.h>

LUMORA_REGISTER_MODEL(BenchChapter)
LUMORA_REGISTER_MODEL(BenchCourse)

namespace {

QByteArray courseListBytes(int count)
{
    QJsonArray list;
    for (int i = 0; i < count; ++i) {
        list.append(QJsonObject{
            {"course_id", 100000 + i},
            {"Course_Name", QStringLiteral("课程 %1").arg(i)},
            {"course_desc", QStringLiteral("这是一门关于企业管理与沟通技巧的课程")},
            {"image_url", QStringLiteral("http://127.0.0.1:18082/training/img/%1.png").arg(i)},
            {"version", 3},
            {"score", 4.5},
            {"study_count", i * 7},
            {"is_required", i % 2 == 0},
            {"package_size", 1048576 + i},
            {"teacher_name", QStringLiteral("张老师")},
            {"create_time", QStringLiteral("2026-05-01 08:30:00")},
            {"tags", QJsonArray{QStringLiteral("管理"), QStringLiteral("沟通")}},
            {"chapters", QJsonArray{QJsonObject{{"chapter_id", 1}, {"chapter_name", QStringLiteral("第一章")}},
                                    QJsonObject{{"chapter_id", 2}, {"chapter_name", QStringLiteral("第二章")}}}},
        });
    }
    return QJsonDocument(QJsonObject{{"datas", list}}).toJson(QJsonDocument::Compact);
}

const QByteArray &bytes()
{
    static const QByteArray data = courseListBytes(10000);
    return data;
}

// What reading an answer costs before any mapping: the baseline.
void ParseOnly(benchmark::State &state)
{
    // The answer is made before the clock runs: made in the first iteration, it would be
    // charged to the baseline alone.
    bytes();
    for (auto _ : state) {
        QJsonDocument document = QJsonDocument::fromJson(bytes());
        benchmark::DoNotOptimize(document);
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}

// Reading plus mapping every record into models, as a list answer is delivered.
void parseAndMap()
{
    const QJsonArray list = QJsonDocument::fromJson(bytes()).object().value("datas").toArray();
    ModelList models = JRNJSONAdapter::modelsOfClass(ModelClass::of<BenchCourse>(), list);
    benchmark::DoNotOptimize(models);
}

// The better peer: reading plus the same records mapped by hand, each key named in the code
// as the answer spells it, the way a screen that maps one answer without a model layer would.
BenchCourse::Ptr courseByHand(const QJsonObject &json)
{
    auto course = std::make_shared<BenchCourse>();
    course->course_id = json.value(QLatin1String("course_id")).toInteger();
    course->course_name = json.value(QLatin1String("Course_Name")).toString();
    course->course_desc = json.value(QLatin1String("course_desc")).toString();
    course->image_url = QUrl(json.value(QLatin1String("image_url")).toString());
    course->version = json.value(QLatin1String("version")).toInteger();
    course->score = json.value(QLatin1String("score")).toDouble();
    course->study_count = json.value(QLatin1String("study_count")).toInteger();
    course->is_required = json.value(QLatin1String("is_required")).toBool();
    course->package_size = json.value(QLatin1String("package_size")).toInteger();
    course->teacher_name = json.value(QLatin1String("teacher_name")).toString();
    const QString created = json.value(QLatin1String("create_time")).toString();
    const QStringView text(created);
    // In the zone looked up once: a date in local time asks the C library for the zone each time.
    static const QTimeZone local = QTimeZone::systemTimeZone();
    if (text.size() == 19)
        course->create_time = QDateTime(QDate(text.mid(0, 4).toInt(), text.mid(5, 2).toInt(), text.mid(8, 2).toInt()),
                                        QTime(text.mid(11, 2).toInt(), text.mid(14, 2).toInt(), text.mid(17, 2).toInt()),
                                        local);
    course->tags = json.value(QLatin1String("tags")).toArray().toVariantList();
    const QJsonArray chapters = json.value(QLatin1String("chapters")).toArray();
    course->chapters.reserve(chapters.size());
    for (const QJsonValue &value : chapters) {
        const QJsonObject object = value.toObject();
        auto chapter = std::make_shared<BenchChapter>();
        chapter->chapter_id = object.value(QLatin1String("chapter_id")).toInteger();
        chapter->chapter_name = object.value(QLatin1String("chapter_name")).toString();
        course->chapters.append(chapter);
    }
    return course;
}

void parseAndMapByHand()
{
    const QJsonArray list = QJsonDocument::fromJson(bytes()).object().value(QLatin1String("datas")).toArray();
    QList<BenchCourse::Ptr> courses;
    courses.reserve(list.size());
    for (const QJsonValue &value : list)
        courses.append(courseByHand(value.toObject()));
    benchmark::DoNotOptimize(courses);
}

// The two take turns, so that whatever else the machine does weighs on both alike.
void ParseAndMapBesideByHand(benchmark::State &state)
{
    bytes();
    BenchMain::takeTurns(
        state, [] { return BenchMain::msOf(parseAndMap); }, [] { return BenchMain::msOf(parseAndMapByHand); },
        "the records were not mapped");
}

} // namespace

BENCHMARK(ParseOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(ParseAndMapBesideByHand)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

// Where this benchmark stands: ours against the peer, and the goal. The peer maps the same
// records by hand: mapping ten thousand records costs about twice their parse whoever does it,
// so parsing alone is shown beside them but is no peer.
BENCH_TURNS_RATIO("parse and map, against mapping by hand", "ParseAndMapBesideByHand", 1.5);

int main(int argc, char **argv)
{
    return BenchMain::run<QCoreApplication>(argc, argv);
}
