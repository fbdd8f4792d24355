#include "BenchMain.h"
#include "BenchNotes.h"
#include "BenchPictures.h"

#include "course/data/records/CourseModel.h"
#include "coursescreens/screens/CourseCell2.h"
#include "coursescreens/screens/CourseCellObj.h"

#include <QApplication>
#include <QUrl>

#include <benchmark/benchmark.h>

#include <memory>

// 500 course rows (title, description, type, score, stars, a thumbnail already in the picture
// loader's memory cache) against 500 plain measured rows of the lists benchmark, the two
// taking turns in one run: the first layout, and each screenful scrolled top to bottom in
// sixteen steps.
namespace {

constexpr int courseRowCount = 500;
constexpr int coverCount = 30;

QString coverUrl(int index)
{
    return BenchPictures::server().baseUrl(QStringLiteral("training")).toString()
           + QStringLiteral("files/cover%1.png").arg(101 + index % coverCount);
}

// Every cover the rows ask for, loaded once, so that rows take them from memory.
bool warmCovers()
{
    QList<QUrl> covers;
    for (int i = 0; i < coverCount; ++i)
        covers.append(QUrl(coverUrl(i) + QStringLiteral("?154_154")));
    return BenchPictures::loadIntoMemory(covers);
}

QList<KWCellObjectPtr> courseRows()
{
    QList<KWCellObjectPtr> rows;
    for (int i = 0; i < courseRowCount; ++i) {
        auto course = CourseModel::create();
        course->course_id = qint64(101 + i);
        course->item_id = qint64(5000 + i);
        course->course_name = QStringLiteral("企业管理与沟通技巧 第%1课").arg(i + 1);
        course->course_info = QStringLiteral("本课讲解团队协作中的沟通方法与常见问题，帮助学员提升协作效率。");
        course->course_type_name = i % 3 ? QStringLiteral("通用") : QStringLiteral("管理");
        course->thumbnail_url = coverUrl(i);
        course->star_level = 2.5 + (i % 6) * 0.5;
        rows.append(CourseCellObj::objectWithCourse(course));
    }
    return rows;
}

class CourseRowsScreen : public EasyTableViewController
{
protected:
    void setupCorvelModel() override
    {
        EasyTableViewController::setupCorvelModel();
        TableViewHelper::registerNibForClass<CourseCell2>(tableView());
        tableView()->setEstimatedRowHeight(CourseCell2::rowHeight);
    }
};

struct PlainStage : BenchNotes::RowsStage<BenchNotes::BenchScreen>
{
    PlainStage()
        : RowsStage(plainRows())
    {
    }
    static QList<KWCellObjectPtr> plainRows()
    {
        QList<KWCellObjectPtr> rows;
        for (int i = 0; i < courseRowCount; ++i)
            rows.append(std::make_shared<BenchNotes::BenchNote>(i));
        return rows;
    }
};

struct CourseStage : BenchNotes::RowsStage<CourseRowsScreen>
{
    CourseStage()
        : RowsStage(courseRows())
    {
    }
};

// Whether every cover is in the loader's memory, loading them once.
bool coversInMemory()
{
    static const bool warmed = warmCovers();
    return warmed;
}

// The course rows and the plain rows take turns, each with the event loop's turn after its
// layout passes.
void CourseRowsFirstLayout(benchmark::State &state)
{
    if (!coversInMemory())
        state.SkipWithError("the covers did not load");
    else
        BenchNotes::timeFirstLayoutsTakingTurns<CourseStage, PlainStage>(state, true, courseRowCount, courseRowCount);
}
void CourseRowsPerScrolledScreenful(benchmark::State &state)
{
    if (!coversInMemory())
        state.SkipWithError("the covers did not load");
    else
        BenchNotes::timeScrolledScreenfulsTakingTurns<CourseStage, PlainStage>(state, true);
}

} // namespace

BENCHMARK(CourseRowsFirstLayout)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1);
BENCHMARK(CourseRowsPerScrolledScreenful)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1);

// Where this benchmark stands: ours against the peer, and the goal.
BENCH_TURNS_RATIO("first layout", "CourseRowsFirstLayout", 1.5);
BENCH_TURNS_RATIO("per screenful scrolled", "CourseRowsPerScrolledScreenful", 1.5);

int main(int argc, char **argv)
{
    return BenchMain::runOffscreen<QApplication>(argc, argv);
}
