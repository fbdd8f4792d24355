#include "BenchFirstScreenful.h"
#include "BenchMain.h"

#include "blog/screens/ColleagueBlogController.h"
#include "coursescreens/screens/CourseListController.h"
#include "platform/controllers/NavigationController.h"
#include "qa/screens/LearningCircleController.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>

#include <benchmark/benchmark.h>

// The colleague circle's timeline, the Q&A board and the course list, each from the last byte
// of its first page's answer to its first screenful drawn with its pictures, against a plain
// Qt list doing the same work, the two taking turns in one run (see BenchFirstScreenful.h).
namespace {

using BenchFirstScreenful::List;
using BenchFirstScreenful::PlainRow;

// The rows of an answer that is an array of records.
template<class Row>
QList<PlainRow> rowsOfArray(const QJsonDocument &answer, Row row)
{
    QList<PlainRow> rows;
    for (const QJsonValue &record : answer.array())
        rows.append(row(record.toObject()));
    return rows;
}

// The 154 × 154 copy the back end serves of a picture, as rows show them.
QUrl thumbnail(const QString &address)
{
    return QUrl(address + QStringLiteral("?154_154"));
}

List timeline()
{
    List list;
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

List board()
{
    List list;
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

void TimelineAnswerToFirstScreenful(benchmark::State &state)
{
    BenchFirstScreenful::timeTakingTurns(state, timeline());
}
void BoardAnswerToFirstScreenful(benchmark::State &state)
{
    BenchFirstScreenful::timeTakingTurns(state, board());
}
void CourseListAnswerToFirstScreenful(benchmark::State &state)
{
    BenchFirstScreenful::timeTakingTurns(state, courses());
}

} // namespace

BENCHMARK(TimelineAnswerToFirstScreenful)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);
BENCHMARK(BoardAnswerToFirstScreenful)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);
BENCHMARK(CourseListAnswerToFirstScreenful)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

// Where this benchmark stands: ours against the peer, and the goal.
BENCH_TURNS_RATIO("timeline: answer to first screenful", "TimelineAnswerToFirstScreenful", 1.5);
BENCH_TURNS_RATIO("Q&A board: answer to first screenful", "BoardAnswerToFirstScreenful", 1.5);
BENCH_TURNS_RATIO("course list: answer to first screenful", "CourseListAnswerToFirstScreenful", 1.5);

int main(int argc, char **argv)
{
    return BenchMain::runOffscreen<QApplication>(argc, argv);
}
