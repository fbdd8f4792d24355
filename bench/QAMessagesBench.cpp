#include "BenchMain.h"
#include "BenchNotes.h"

#include "qa/data/PersonalMessageModel.h"
#include "qa/screens/MessageCellObject.h"
#include "qa/screens/QAMessageCell.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <memory>

// A message centre of 1,000 messages (every kind, single and grouped, short and long names,
// quotes of one to five lines with topics), on the centre's own row and kit, against the
// lists benchmark's 1,000 generic measured rows, the two taking turns in one run: the first
// layout, and each screenful scrolled in sixteen steps.
namespace {

using namespace BenchNotes;

QList<KWCellObjectPtr> sampleMessages()
{
    static const QString sentence = QStringLiteral("周会总是超时，怎样在半小时内把事情说清楚？");
    QList<KWCellObjectPtr> rows;
    for (int i = 0; i < rowCount; ++i) {
        auto message = PersonalMessageModel::create();
        message->id = QString::number(70000 + i);
        message->type = quint64(1 + i % 5);
        message->account_num = i % 3 == 0 ? 2 + i % 7 : 1;
        message->staff_name = i % 10 == 0 ? QStringLiteral("欧阳").repeated(12) : QStringLiteral("同事%1").arg(i % 37);
        message->staff_org = QStringLiteral("客户端组");
        message->question_content = (i % 2 == 0 ? QStringLiteral("#职场沟通# ") : QString()) + sentence.repeated(1 + i % 5);
        message->answer_content = QStringLiteral("先定议程，#会议效率# 再定时长。").repeated(1 + i % 3);
        rows.append(MessageCellObject::objectWithMessage(message));
    }
    return rows;
}

class MessagesBenchScreen : public EasyTableViewController
{
protected:
    void setupCorvelModel() override
    {
        EasyTableViewController::setupCorvelModel();
        setActions(new KvTableViewActions(this));
        TableViewHelper::registerNibForClass<QAMessageCell>(tableView());
        tableView()->setSeparatorStyle(TableView::SeparatorStyle::None);
    }
};

struct MessagesStage : RowsStage<MessagesBenchScreen>
{
    MessagesStage()
        : RowsStage(sampleMessages())
    {
    }
};

// The messages and the generic rows take turns, each with the event loop's turn after its
// layout passes.
void MessageRowsFirstLayout(benchmark::State &state)
{
    timeFirstLayoutsTakingTurns<MessagesStage, Stage>(state, true);
}
void MessageRowsPerScrolledScreenful(benchmark::State &state)
{
    timeScrolledScreenfulsTakingTurns<MessagesStage, Stage>(state, true);
}

} // namespace

BENCHMARK(MessageRowsFirstLayout)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1);
BENCHMARK(MessageRowsPerScrolledScreenful)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1);

// Where this benchmark stands: ours against the peer, and the goal.
BENCH_TURNS_RATIO("first layout", "MessageRowsFirstLayout", 2.0);
BENCH_TURNS_RATIO("per screenful scrolled", "MessageRowsPerScrolledScreenful", 2.0);

int main(int argc, char **argv)
{
    return BenchMain::runOffscreen<QApplication>(argc, argv);
}
