#include "BenchMain.h"
#include "BenchCourse.h"

#include "core/model/JRNJSONAdapter.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>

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
void ParseAndMap(benchmark::State &state)
{
    bytes();
    for (auto _ : state) {
        const QJsonArray list = QJsonDocument::fromJson(bytes()).object().value("datas").toArray();
        ModelList models = JRNJSONAdapter::modelsOfClass(ModelClass::of<BenchCourse>(), list);
        benchmark::DoNotOptimize(models);
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}

} // namespace

BENCHMARK(ParseOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(ParseAndMap)->Unit(benchmark::kMillisecond);

// Where this benchmark stands: ours against the peer, and the goal.
BENCH_RATIO("parse and map", BenchMain::timeOf("ParseAndMap"), BenchMain::timeOf("ParseOnly"), 3.0);

int main(int argc, char **argv)
{
    return BenchMain::run<QCoreApplication>(argc, argv);
}
