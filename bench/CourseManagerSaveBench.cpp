// What saving the course manager costs: the manager is saved at every courseware opened,
// player left and PDF finished. The main thread's share (SaveManager) must stay within a
// frame; the whole save to disk (SaveToDiskTakingTurns) takes turns with the same save written
// plainly with Qt (the same property list made with QXmlStreamWriter and saved with
// QSaveFile), and must take at most half its time. Writing the ready bytes alone with a bare
// QSaveFile is shown beside them.
#include "BenchMain.h"
#include "BenchPlainPlist.h"

#include "core/model/ArchiveWriteQueue.h"
#include "core/model/ObjectArchiver.h"
#include "course/data/CourseManager.h"
#include "platform/PropertyList.h"

#include <QCoreApplication>
#include <QSaveFile>
#include <QTemporaryDir>


#include <benchmark/benchmark.h>

namespace {

constexpr int kCourses = 50;
constexpr int kChapters = 5;
constexpr int kWaresPerChapter = 20;

std::shared_ptr<CourseManager> downloadedManager(const QString &path)
{
    auto manager = CourseManager::loadFromFile(path);
    for (int c = 0; c < kCourses; ++c) {
        auto course = CourseModel::create();
        course->course_id = qint64(1000 + c);
        course->course_name = QStringLiteral("课程 %1 企业管理与沟通").arg(c);
        course->course_version = QStringLiteral("3");
        course->pack_status = 1;
        course->pack_url = QStringLiteral("http://127.0.0.1:18082/training/files/pack%1.zip").arg(c);
        course->thumbnail_url = QStringLiteral("http://127.0.0.1:18082/training/files/cover%1.png").arg(c);
        course->course_info = QStringLiteral("本课程讲解沟通与协作的方法与实践。");
        course->downloadState = CourseModel::Downloaded;
        const auto record = manager->additionOfCourseId(course->course_id);
        for (int h = 0; h < kChapters; ++h) {
            auto chapter = ChapterModel::create();
            chapter->chapter_id = qint64(h + 1);
            chapter->chapter_name = QStringLiteral("第%1章").arg(h + 1);
            for (int w = 0; w < kWaresPerChapter; ++w) {
                auto ware = CourseWareModel::create();
                ware->node_id = QString::number((1000 + c) * 1000 + h * kWaresPerChapter + w);
                ware->node_name = QStringLiteral("第%1节").arg(w + 1);
                ware->courseware_id = qint64(w);
                ware->courseware_name = QStringLiteral("课件 %1").arg(w + 1);
                ware->courseware_type = 1 + w % 5;
                ware->courseware_url = QStringLiteral("http://127.0.0.1:18082/training/files/%1.mp4").arg(ware->node_id);
                ware->courseware_size = QStringLiteral("12 MB");
                ware->courseware_duration = QStringLiteral("8分钟");
                ware->courseware_zip_name = ware->node_id + QStringLiteral(".mp4");
                ware->has_read = w % 3 == 0;
                chapter->chapter_node_list.append(ware);
                record->setVidoPlayedSeconds(120.5f + w, 30.25f, ware->node_id);
            }
            course->arrCourseChapter.append(chapter);
        }
        manager->arrCoursesDownloaded.append(course);
        manager->arrCoursesDownload.append(course->course_id);
    }
    return manager;
}

struct Fixture
{
    QTemporaryDir dir;
    std::shared_ptr<CourseManager> manager = downloadedManager(dir.filePath(CourseManager::kFileName));
    QByteArray bytes = PropertyList::toXml(ObjectArchiver::archive(*manager));
};

Fixture &fixture()
{
    static Fixture instance;
    return instance;
}

// What the main thread spends on a save: the archive's text is made, the write is queued.
void SaveManager(benchmark::State &state)
{
    Fixture &f = fixture();
    for (auto _ : state) {
        const bool queued = f.manager->saveToFile();
        benchmark::DoNotOptimize(queued);
        state.PauseTiming();
        ArchiveWriteQueue::shared().waitForWrites();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * f.bytes.size());
}

// A save until its file is on disk, on both threads together, taking turns with the same save
// written plainly with Qt: the property list's text made from the manager and saved
// atomically. A save cannot write before it has the text, so the bare write of ready bytes
// (BareSaveFile) is shown beside it but is no peer.
void SaveToDiskTakingTurns(benchmark::State &state)
{
    Fixture &f = fixture();
    BenchPlainPlist::saveToDiskTakingTurns(state, [&] { f.manager->saveToFile(); }, *f.manager,
                                           f.dir.filePath(QStringLiteral("plain.plist")), f.bytes.size());
}

// The peer: the same bytes written atomically, nothing else.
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

// What a save does before the write: the archive's text, made straight from the manager.
void ArchiveXml(benchmark::State &state)
{
    Fixture &f = fixture();
    for (auto _ : state) {
        QByteArray xml = ObjectArchiver::archiveXml(*f.manager, {}, f.bytes.size());
        benchmark::DoNotOptimize(xml);
    }
}

// The general path, through a dictionary of variants and then its text, for comparison.
void ArchiveOnly(benchmark::State &state)
{
    Fixture &f = fixture();
    for (auto _ : state) {
        QVariantMap archive = ObjectArchiver::archive(*f.manager);
        benchmark::DoNotOptimize(archive);
    }
}

void XmlOnly(benchmark::State &state)
{
    Fixture &f = fixture();
    const QVariantMap archive = ObjectArchiver::archive(*f.manager);
    for (auto _ : state) {
        QByteArray xml = PropertyList::toXml(archive);
        benchmark::DoNotOptimize(xml);
    }
}

} // namespace

BENCHMARK(ArchiveXml)->Unit(benchmark::kMillisecond);
BENCHMARK(ArchiveOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(XmlOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BareSaveFile)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveManager)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveToDiskTakingTurns)->Unit(benchmark::kMillisecond)->MinTime(1);

BENCH_TURNS_RATIO("save to disk, against a plain save", "SaveToDiskTakingTurns", 0.5);
BENCH_LIMIT("main thread's share", BenchMain::timeOf("SaveManager"), 16.0, "ms");

int main(int argc, char **argv)
{
    return BenchMain::run<QCoreApplication>(argc, argv);
}
