#include "BenchMain.h"
// A tap on a document courseware of the offline course detail until the reader shows page 1
// rendered, against the same tap written plainly with Qt (a reader page put up, the same
// package file loaded with the PDF engine and page 1 rendered at the size shown), taking turns
// in the same run.
#include "core/session/UserModel.h"
#include "course/data/files/CourseFileManager.h"
#include "course/data/records/ChapterModel.h"
#include "course/data/records/CourseModel.h"
#include "course/data/requests/CourseNodeResourceResInfo.h"
#include "coursescreens/screens/OffLineCourseDetailController.h"
#include "endpoints/PdfSamples.h"
#include "platform/EventLoopChoice.h"
#include "platform/controllers/NavigationController.h"
#include "platform/pdf/PdfPageView.h"
#include "platform/pdf/PdfRenderQueue.h"
#include "platform/ui/Window.h"
#include "platform/ui/table/KWMutableTableViewModel.h"
#include "platform/ui/table/TableView.h"
#include "player/screens/CourseChapterCellObj.h"
#include "player/screens/ReaderViewController.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QPdfDocument>
#include <QTemporaryDir>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QScrollArea>
#include <QStackedLayout>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

namespace {

const QString kOfflineVersion = QStringLiteral("1");
constexpr qint64 kOfflineCourse = 901;

QTemporaryDir &offlineBenchHome()
{
    static QTemporaryDir home;
    return home;
}

void offlineSettle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// The package file of the document courseware, in the pinned user's folder.
QString offlinePackagePdf()
{
    static QString path;
    if (path.isEmpty()) {
        auto user = UserModel::create();
        user->setTenantCode(QStringLiteral("T01"));
        user->username = QStringLiteral("bench");
        CourseFileManager::setupCurrentUser(user);
        const QString folder = CourseFileManager::dirForUnzipsWithCourseId(kOfflineCourse, kOfflineVersion);
        QDir().mkpath(folder);
        path = QDir(folder).filePath(QStringLiteral("90102.pdf"));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(PdfSamples::lecture());
    }
    return path;
}

CourseModel::Ptr offlineBenchCourse()
{
    auto course = CourseModel::create();
    course->course_id = kOfflineCourse;
    course->course_version = kOfflineVersion;
    course->course_name = QStringLiteral("离线示例课程");
    auto node = CourseNodeResourceResInfo::create();
    node->node_id = QStringLiteral("90102");
    node->courseware_id = 901002;
    node->courseware_type = CourseWareModel::Pdf;
    node->courseware_name = QStringLiteral("文档课件");
    node->courseware_zip_name = QStringLiteral("90102.pdf");
    auto chapter = ChapterModel::create();
    chapter->chapter_name = QStringLiteral("第一章");
    chapter->chapter_node_list = {node};
    course->arrCourseChapter = {chapter};
    return course;
}

void BM_EnginePageOne(benchmark::State &state)
{
    const QString path = offlinePackagePdf();
    for (auto _ : state) {
        QPdfDocument pdf;
        pdf.load(path);
        const QSize size = pdf.pagePointSize(0).scaled(QSizeF(375, 667), Qt::KeepAspectRatio).toSize();
        const QImage image = pdf.render(0, size);
        benchmark::DoNotOptimize(image.constBits());
    }
}

// The better peer: the same tap written plainly with Qt. A reader page (a bar with a back
// button and the title over a scroll area) is put up in the window over the course's list, the
// package file is loaded with the PDF engine, and page 1 is rendered at the size the scroll
// area shows it and put in place.
struct PlainReader
{
    QWidget window;
    QStackedLayout *stack = new QStackedLayout(&window);
    QListWidget *list = new QListWidget;

    PlainReader()
    {
        window.resize(375, 667);
        list->addItem(QStringLiteral("文档课件"));
        stack->addWidget(list);
        window.show();
        offlineSettle(50);
    }

    // Milliseconds from the tap to page 1 in place; then, untimed, back to the list.
    std::optional<double> pageOneMs(const QString &path)
    {
        QElapsedTimer clock;
        clock.start();
        auto *page = new QWidget;
        auto *column = new QVBoxLayout(page);
        column->setContentsMargins(0, 0, 0, 0);
        auto *bar = new QToolBar;
        bar->addAction(QStringLiteral("返回"));
        bar->addWidget(new QLabel(QStringLiteral("文档课件")));
        auto *scroll = new QScrollArea;
        scroll->setAlignment(Qt::AlignCenter);
        auto *sheet = new QLabel;
        scroll->setWidget(sheet);
        column->addWidget(bar);
        column->addWidget(scroll, 1);
        stack->addWidget(page);
        stack->setCurrentWidget(page);
        page->layout()->activate();
        QPdfDocument pdf;
        pdf.load(path);
        const QSize size = pdf.pagePointSize(0).scaled(QSizeF(scroll->viewport()->size()), Qt::KeepAspectRatio).toSize();
        sheet->setPixmap(QPixmap::fromImage(pdf.render(0, size)));
        sheet->resize(size);
        benchmark::DoNotOptimize(sheet);
        const double ms = double(clock.nsecsElapsed()) / 1e6;

        stack->setCurrentWidget(list);
        delete page;
        offlineSettle(20);
        return ms;
    }
};

// Ours: the offline course detail, whose document courseware is tapped.
struct OfflineDetail
{
    Window window;
    OffLineCourseDetailController *detail = OffLineCourseDetailController::loadFromSB();
    CourseChapterCellObj *row = nullptr;

    OfflineDetail()
    {
        window.makeKeyAndVisible();
        detail->setCourse(offlineBenchCourse());
        ViewController::setRootViewController(&window, new NavigationController(detail));
        window.layoutIfNeeded();
        offlineSettle(50);
        row = qobject_cast<CourseChapterCellObj *>(detail->model()->objectAtIndexPath(IndexPath{0, 1}));
    }

    // Milliseconds from the tap to page 1 rendered in the reader, or nothing when it never
    // came; then, untimed, the reader is closed.
    std::optional<double> pageOneMs()
    {
        QElapsedTimer clock;
        clock.start();
        detail->onSelectCourseWare(row, IndexPath{0, 1});
        auto *reader = qobject_cast<ReaderViewController *>(detail->presentedViewController());
        const bool shown = BenchMain::runUntil(
            [&] { return !reader || (reader->contentViewForPage(1) && reader->contentViewForPage(1)->isPageRendered()); });
        const double ms = double(clock.nsecsElapsed()) / 1e6;
        if (!reader || !shown)
            return std::nullopt;

        detail->dismissViewControllerAnimated(false);
        offlineSettle(20);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Renders the reader asked for besides page 1 (its neighbours, thumbnails) end here:
        // the PDF engine draws one page at a time, and the peer's turn must not wait for them.
        if (!BenchMain::runUntil([] { return PdfRenderQueue::shared()->pendingCount() == 0; }))
            return std::nullopt;
        return ms;
    }
};

// The two taps take turns, so that whatever else the machine does weighs on both alike.
void BM_TapBesidePlainReader(benchmark::State &state)
{
    const QString path = offlinePackagePdf();
    PlainReader plain;
    OfflineDetail ours;
    if (!ours.row) {
        state.SkipWithError("no courseware row");
        return;
    }
    BenchMain::takeTurns(
        state, [&] { return ours.pageOneMs(); }, [&] { return plain.pageOneMs(path); },
        "the reader did not show page 1 rendered");
}

} // namespace

BENCHMARK(BM_EnginePageOne)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_TapBesidePlainReader)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// Where this benchmark stands: ours against the peer, and the goal. The peer is the same tap
// written plainly with Qt; the engine's load and render alone (BM_EnginePageOne) is shown
// beside it but is no peer, as a tap must also put up the page it renders.
BENCH_TURNS_RATIO("tap until page 1, against a plain reader page", "BM_TapBesidePlainReader", 1.5);

int main(int argc, char **argv)
{
    EventLoopChoice::prepareProcess();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LUMORA_HOME", offlineBenchHome().path().toUtf8());
    QApplication app(argc, argv);
    return BenchMain::runBenchmarks(argc, argv);
}
