#include "BenchMain.h"
#include "BenchNotes.h"

#include "coursescreens/data/QuestionModel.h"
#include "qa/screens/QACellObject.h"
#include "qa/screens/QATableViewCell.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <memory>

// A board of 1,000 questions (with and without a best answer, short and long texts with
// topics), measured on the board's own row and kit, against the lists benchmark's 1,000
// generic measured rows, the two taking turns in one run: the first layout, and each screenful
// scrolled in sixteen steps.
namespace {

using namespace BenchNotes;

QList<KWCellObjectPtr> sampleQuestions()
{
    static const QString sentence = QStringLiteral("新员工入职后第一周应该先学习哪些课程，有没有推荐的路线？");
    QList<KWCellObjectPtr> rows;
    for (int i = 0; i < rowCount; ++i) {
        auto question = QuestionModel::create();
        question->id = rowCount - i;
        question->author_name = QStringLiteral("同事%1").arg(i % 37);
        question->author_org = QStringLiteral("研发部");
        question->content = (i % 3 == 0 ? QStringLiteral("#新人入职# ") : QString()) + sentence.repeated(1 + i % 4);
        question->view_cnt = i * 13;
        question->answer_cnt = i % 9;
        if (i % 2 == 0) {
            auto answer = AnswerModel::create();
            answer->answer_author_name = QStringLiteral("导师%1").arg(i % 11);
            answer->answer_author_org = QStringLiteral("培训中心");
            answer->answer_content = QStringLiteral("先看必修课，再按岗位选修，有问题随时问导师。").repeated(1 + i % 3);
            question->best_answer = answer;
        }
        rows.append(QACellObject::objectWithQuestion(question));
    }
    return rows;
}

class BoardBenchScreen : public EasyTableViewController
{
protected:
    void setupCorvelModel() override
    {
        EasyTableViewController::setupCorvelModel();
        setActions(new KvTableViewActions(this));
        TableViewHelper::registerNibForClass<QATableViewCell>(tableView());
        tableView()->setSeparatorStyle(TableView::SeparatorStyle::None);
    }
};

struct BoardStage
{
    Window *window = new Window;
    BoardBenchScreen *screen = new BoardBenchScreen;
    QList<KWCellObjectPtr> questions = sampleQuestions();

    BoardStage() { window->makeKeyAndVisible(); }
    ~BoardStage()
    {
        delete window;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    TableView *table() { return screen->tableView(); }
    void show()
    {
        ViewController::setRootViewController(window, screen);
        screen->model()->addObjectsFromArray(questions);
        table()->reloadData();
        window->layoutIfNeeded();
    }
};

// Each with the generic rows, taking turns.
void QuestionRowsFirstLayout(benchmark::State &state)
{
    timeFirstLayoutsTakingTurns<BoardStage, Stage>(state, state.range(0) != 0);
}
void QuestionRowsPerScrolledScreenful(benchmark::State &state)
{
    timeScrolledScreenfulsTakingTurns<BoardStage, Stage>(state, state.range(0) != 0);
}

} // namespace

// Argument 0: the layout passes alone; 1: with the event loop's turn after them.
BENCHMARK(QuestionRowsFirstLayout)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1);
BENCHMARK(QuestionRowsPerScrolledScreenful)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1);

// Where this benchmark stands: ours against the peer, and the goal.
BENCH_TURNS_RATIO("first layout", "QuestionRowsFirstLayout/0", 2.0);
BENCH_TURNS_RATIO("first layout and its frame", "QuestionRowsFirstLayout/1", 2.0);
BENCH_TURNS_RATIO("per screenful scrolled", "QuestionRowsPerScrolledScreenful/0", 2.0);
BENCH_TURNS_RATIO("per screenful and its frame", "QuestionRowsPerScrolledScreenful/1", 2.0);

int main(int argc, char **argv)
{
    return BenchMain::runOffscreen<QApplication>(argc, argv);
}
