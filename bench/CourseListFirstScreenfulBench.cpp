#include "BenchFirstScreenful.h"
#include "BenchMain.h"

#include "coursescreens/screens/CourseListController.h"
#include "platform/controllers/NavigationController.h"

#include <QApplication>

#include <benchmark/benchmark.h>

// The course list from the last byte of its first page's answer to its first screenful drawn with its
// pictures, against a plain Qt list doing the same work, the two taking turns in one run (see
// BenchFirstScreenful.h).
namespace {

using BenchFirstScreenful::List;
using BenchFirstScreenful::PlainRow;
using BenchFirstScreenful::rowsOfArray;
using BenchFirstScreenful::thumbnail;

List courses()
{
    List list;
    list.answerPath = QStringLiteral("course/list");
    list.makeScreen = [] {
        CourseListController *screen = CourseListController::loadFromSB();
        return List::Screen{new NavigationController(screen), [screen] { return screen->tableView(); }};
    };
    // A course: its name over its description and type, its cover.
    list.rowsOf = [](const QJsonDocument &answer) {
        return rowsOfArray(answer, [](const QJsonObject &course) {
            PlainRow row{course.value(QStringLiteral("course_name")).toString(),
                         course.value(QStringLiteral("course_info")).toString() + QLatin1Char('\n')
                             + course.value(QStringLiteral("course_type_name")).toString(),
                         {}};
            const QString cover = course.value(QStringLiteral("thumbnail_url")).toString();
            if (!cover.isEmpty())
                row.pictures.append(thumbnail(cover));
            return row;
        });
    };
    return list;
}

void CourseListAnswerToFirstScreenful(benchmark::State &state)
{
    BenchFirstScreenful::timeTakingTurns(state, courses());
}

} // namespace

BENCHMARK(CourseListAnswerToFirstScreenful)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

// Where this benchmark stands: ours against the peer, and the goal.
BENCH_TURNS_RATIO("answer to first screenful", "CourseListAnswerToFirstScreenful", 1.5);

int main(int argc, char **argv)
{
    return BenchMain::runOffscreen<QApplication>(argc, argv);
}
