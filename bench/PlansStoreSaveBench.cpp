// What saving the learning-plan store costs: the store rewrites its whole file at every change
// (an added, adjusted, deleted or snoozed plan, a merged server list), so the main thread's
// share (SavePlansStore) must stay within a frame; the whole save to disk takes turns with the
// same save written plainly with Qt (the same property list made with QXmlStreamWriter and
// saved with QSaveFile) in SaveToDiskTakingTurns. Writing the ready bytes
// alone with a bare QSaveFile is shown beside them.
#include "BenchMain.h"
#include "BenchPlainPlist.h"

#include "core/model/ArchiveWriteQueue.h"
#include "report/data/PlansManager.h"

#include <QCoreApplication>
#include <QSaveFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int kPlans = 300;

struct Fixture
{
    Fixture()
    {
        qputenv("LUMORA_HOME", home.path().toUtf8());
        store = PlansManager::loadFromFile(dir.filePath(PlansManager::kFileName));
        const QDateTime start(QDate(2026, 12, 14), QTime(9, 0));
        for (int i = 0; i < kPlans; ++i) {
            auto plan = PlanModel::create();
            plan->type = i % 4 == 0 ? PlanModel::Pushed : PlanModel::Personal;
            plan->planTitle = QStringLiteral("课程 %1 企业管理与沟通").arg(i);
            plan->setCourseName(plan->planTitle);
            plan->setCourseId(QString::number(100 + i));
            plan->fireDate = PlanModel::minuteOf(start.addSecs(qint64(i) * 1800));
            plan->isSynWithServer = i % 3 != 0;
            store->arrPlans.append(plan);
            store->planMapping.insert(plan->identifier, plan);
        }
        bytes = store->archiveText();
    }

    QTemporaryDir home;
    QTemporaryDir dir;
    std::shared_ptr<PlansManager> store;
    QByteArray bytes;
};

Fixture &fixture()
{
    static Fixture instance;
    return instance;
}

// What the main thread spends on a save: the archive's text is made, the write is queued.
void SavePlansStore(benchmark::State &state)
{
    Fixture &f = fixture();
    for (auto _ : state) {
        const bool queued = f.store->saveToFile();
        benchmark::DoNotOptimize(queued);
        state.PauseTiming();
        ArchiveWriteQueue::shared().waitForWrites();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * f.bytes.size());
}

// A save until its file is on disk, on both threads together, taking turns with the same
// save written plainly with Qt.
void SaveToDiskTakingTurns(benchmark::State &state)
{
    Fixture &f = fixture();
    // The store keeps each plan's course record out of its file (the plan holds its id and name).
    BenchPlainPlist::saveToDiskTakingTurns(state, [&] { f.store->saveToFile(); }, *f.store,
                                           f.dir.filePath(QStringLiteral("plain.plist")), f.bytes.size(), {"course"});
}

// The same bytes written atomically, nothing else: no peer, as a save must make them first.
void BareSaveFile(benchmark::State &state)
{
    Fixture &f = fixture();
    const QString path = f.dir.filePath(QStringLiteral("bare.plist"));
    for (auto _ : state) {
        QSaveFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(f.bytes);
        const bool written = file.commit();
        benchmark::DoNotOptimize(written);
    }
    state.SetBytesProcessed(state.iterations() * f.bytes.size());
}

// What a save does before the write: the archive's text.
void PlansArchiveText(benchmark::State &state)
{
    Fixture &f = fixture();
    for (auto _ : state) {
        QByteArray text = f.store->archiveText();
        benchmark::DoNotOptimize(text);
    }
}

} // namespace

BENCHMARK(PlansArchiveText)->Unit(benchmark::kMillisecond);
BENCHMARK(BareSaveFile)->Unit(benchmark::kMillisecond);
BENCHMARK(SavePlansStore)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveToDiskTakingTurns)->Unit(benchmark::kMillisecond)->MinTime(1);

// Where this benchmark stands: ours against the peer, and the goal.
BENCH_TURNS_RATIO("save to disk, against a plain save", "SaveToDiskTakingTurns", 1.0);
BENCH_LIMIT("main thread's share", BenchMain::timeOf("SavePlansStore"), 16.0, "ms");

int main(int argc, char **argv)
{
    return BenchMain::run<QCoreApplication>(argc, argv);
}
