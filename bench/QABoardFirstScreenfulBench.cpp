#include "BenchFirstScreenful.h"
#include "BenchMain.h"

#include "qa/screens/LearningCircleController.h"
#include "platform/controllers/NavigationController.h"

#include <QApplication>

#include <benchmark/benchmark.h>

// The Q&A board from the last byte of its first page's answer to its first screenful drawn with its
// pictures, against a plain Qt list doing the same work, the two taking turns in one run (see
// BenchFirstScreenful.h).
namespace {

using BenchFirstScreenful::List;
using BenchFirstScreenful::PlainRow;
using BenchFirstScreenful::rowsOfArray;
using BenchFirstScreenful::thumbnail;

List board()
{
    List list;
    list.rowsSizedByContent = true;
    list.answerPath = QStringLiteral("question/list");
    list.makeScreen = [] {
        LearningCircleController *screen = LearningCircleController::loadFromSB();
        return List::Screen{new NavigationController(screen), [screen] { return screen->qaTableView(); }};
    };
    // A question: its asker over its text and its best answer, the two people's pictures.
    list.rowsOf = [](const QJsonDocument &answer) {
        return rowsOfArray(answer, [](const QJsonObject &question) {
            PlainRow row{question.value(QStringLiteral("author_name")).toString(),
                         question.value(QStringLiteral("content")).toString(),
                         {}};
            const QString avatar = question.value(QStringLiteral("author_header_url")).toString();
            if (!avatar.isEmpty())
                row.pictures.append(QUrl(avatar));
            const QJsonObject best = question.value(QStringLiteral("best_answer")).toObject();
            if (!best.isEmpty()) {
                row.text += QLatin1Char('\n') + best.value(QStringLiteral("answer_author_name")).toString()
                            + QStringLiteral("：") + best.value(QStringLiteral("answer_content")).toString();
                const QString answerer = best.value(QStringLiteral("answer_author_head_url")).toString();
                if (!answerer.isEmpty())
                    row.pictures.append(QUrl(answerer));
            }
            return row;
        });
    };
    return list;
}

void BoardAnswerToFirstScreenful(benchmark::State &state)
{
    BenchFirstScreenful::timeTakingTurns(state, board());
}

} // namespace

BENCHMARK(BoardAnswerToFirstScreenful)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

// Where this benchmark stands: ours against the peer, and the goal.
BENCH_TURNS_RATIO("answer to first screenful", "BoardAnswerToFirstScreenful", 1.5);

int main(int argc, char **argv)
{
    return BenchMain::runOffscreen<QApplication>(argc, argv);
}
