#include "BenchMain.h"
#include "BenchNotes.h"

#include "core/account/AttachmentModel.h"
#include "coursescreens/data/AnswerModel.h"
#include "platform/ui/table/TableViewDataSource.h"
#include "platform/ui/table/TableViewDelegate.h"
#include "qa/screens/QuestionDetailCell.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <memory>

// A question's page holding 500 answers (one to twelve lines, none to nine pictures, some
// unfolded) on the page's own answer row and measuring row, against the lists benchmark's
// 1,000 generic measured rows, the two taking turns in one run: the first layout and each
// screenful scrolled in sixteen steps. The reload after a praise is measured beside them.
namespace {

using namespace BenchNotes;

constexpr int answerCount = 500;

QList<AnswerModel::Ptr> sampleAnswers()
{
    QList<AnswerModel::Ptr> answers;
    for (int i = 0; i < answerCount; ++i) {
        auto answer = AnswerModel::create();
        answer->answer_id = i + 1;
        answer->answer_author_name = QStringLiteral("同事%1").arg(i % 37);
        answer->answer_author_org = QStringLiteral("培训中心");
        QStringList lines;
        for (int l = 0; l <= i % 12; ++l)
            lines.append(QStringLiteral("第%1点：先看必修课，再按岗位选修。").arg(l + 1));
        answer->answer_content = lines.join(QLatin1Char('\n'));
        answer->like_cnt = quint64(i * 7);
        answer->appended = i % 5 == 0;
        for (int p = 0; p < i % 10; ++p) {
            auto picture = std::make_shared<AttachmentModel>();
            picture->filepath = QStringLiteral("file:///nonexistent/%1.png").arg(p);
            answer->attachments.append(picture);
        }
        answers.append(answer);
    }
    return answers;
}

// The page's table as the page feeds it: its rows, and heights from one measuring row.
class AnswersScreen : public ViewController, public TableViewDataSource, public TableViewDelegate
{
public:
    QList<AnswerModel::Ptr> answers = sampleAnswers();
    TableView *table = nullptr;
    std::unique_ptr<QuestionDetailCell> measuring = std::make_unique<QuestionDetailCell>();

    int numberOfRows(TableView *, int) override { return int(answers.size()); }
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override
    {
        auto *cell = static_cast<QuestionDetailCell *>(tableView->dequeueReusableCell(QStringLiteral("QuestionDetailCell"), indexPath));
        cell->updateCellWithAnswerModel(*answers.at(indexPath.row));
        return cell;
    }
    std::optional<double> heightForRow(TableView *, const IndexPath &indexPath) override
    {
        return measuring->heightForRowWithAnswerModel(*answers.at(indexPath.row));
    }

protected:
    void loadView() override
    {
        table = new TableView(QRectF(0, 0, 375, 603));
        table->setSeparatorStyle(TableView::SeparatorStyle::None);
        table->registerNib(TableView::nibOfClass<QuestionDetailCell>(), QStringLiteral("QuestionDetailCell"));
        table->setDataSource(this);
        table->setDelegate(this);
        setView(table);
    }
};

struct DetailStage
{
    Window *window = new Window;
    AnswersScreen *screen = new AnswersScreen;

    DetailStage() { window->makeKeyAndVisible(); }
    ~DetailStage()
    {
        delete window;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    TableView *table() { return screen->table; }
    void show()
    {
        ViewController::setRootViewController(window, screen);
        table()->reloadData();
        window->layoutIfNeeded();
    }
};

// The answers and the generic rows take turns, each with the event loop's turn after its
// layout passes.
void AnswerRowsFirstLayout(benchmark::State &state)
{
    timeFirstLayoutsTakingTurns<DetailStage, Stage>(state, true, answerCount, rowCount);
}
void AnswerRowsPerScrolledScreenful(benchmark::State &state)
{
    timeScrolledScreenfulsTakingTurns<DetailStage, Stage>(state, true);
}
// A praise changes one answer and the page reloads its table where it stands.
void AnswerRowsReloadAfterPraise(benchmark::State &state)
{
    DetailStage stage;
    stage.show();
    stage.table()->setContentOffset(QPointF(0, 4000));
    stage.table()->layoutIfNeeded();
    int i = 0;
    for (auto _ : state) {
        AnswerModel &answer = *stage.screen->answers.at(100 + i++ % 10);
        answer.like_flag = !answer.like_flag;
        if (answer.like_flag)
            ++answer.like_cnt;
        else
            --answer.like_cnt;
        stage.table()->reloadData();
        stage.table()->layoutIfNeeded();
        QCoreApplication::processEvents();
    }
}

} // namespace

BENCHMARK(AnswerRowsFirstLayout)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1);
BENCHMARK(AnswerRowsPerScrolledScreenful)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1);
BENCHMARK(AnswerRowsReloadAfterPraise)->Unit(benchmark::kMillisecond);

// Where this benchmark stands: ours against the peer, and the goal.
BENCH_TURNS_RATIO("first layout", "AnswerRowsFirstLayout", 2.0);
BENCH_TURNS_RATIO("per screenful scrolled", "AnswerRowsPerScrolledScreenful", 2.0);

int main(int argc, char **argv)
{
    return BenchMain::runOffscreen<QApplication>(argc, argv);
}
