#include "BenchFirstScreenful.h"
#include "BenchMain.h"

#include "blog/screens/ColleagueBlogController.h"
#include "platform/controllers/NavigationController.h"

#include <QApplication>

#include <benchmark/benchmark.h>

// The colleague circle's timeline from the last byte of its first page's answer to its first screenful drawn with its
// pictures, against a plain Qt list doing the same work, the two taking turns in one run (see
// BenchFirstScreenful.h).
namespace {

using BenchFirstScreenful::List;
using BenchFirstScreenful::PlainRow;
using BenchFirstScreenful::rowsOfArray;
using BenchFirstScreenful::thumbnail;

List timeline()
{
    List list;
    list.rowsSizedByContent = true;
    list.answerPath = QStringLiteral("microblog/list/newest");
    list.makeScreen = [] {
        ColleagueBlogController *screen = ColleagueBlogController::loadFromSB();
        return List::Screen{new NavigationController(screen), [screen] { return screen->tableView(); }};
    };
    // A post: its author over its text, the author's picture and the post's pictures.
    list.rowsOf = [](const QJsonDocument &answer) {
        return rowsOfArray(answer, [](const QJsonObject &post) {
            PlainRow row{post.value(QStringLiteral("author_name")).toString(), post.value(QStringLiteral("content")).toString(), {}};
            const QString avatar = post.value(QStringLiteral("author_header_url")).toString();
            if (!avatar.isEmpty())
                row.pictures.append(thumbnail(avatar));
            for (const QJsonValue &picture : post.value(QStringLiteral("attachments")).toArray())
                row.pictures.append(thumbnail(picture.toString()));
            return row;
        });
    };
    return list;
}

void TimelineAnswerToFirstScreenful(benchmark::State &state)
{
    BenchFirstScreenful::timeTakingTurns(state, timeline());
}

} // namespace

BENCHMARK(TimelineAnswerToFirstScreenful)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

// Where this benchmark stands: ours against the peer, and the goal.
BENCH_TURNS_RATIO("answer to first screenful", "TimelineAnswerToFirstScreenful", 1.5);

int main(int argc, char **argv)
{
    return BenchMain::runOffscreen<QApplication>(argc, argv);
}
