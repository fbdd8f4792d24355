#include "BenchMain.h"
#include "BenchNotes.h"
#include "BenchPictures.h"

#include "core/account/AttachmentModel.h"
#include "coursescreens/data/AnswerModel.h"
#include "coursescreens/data/QuestionModel.h"
#include "qa/data/HotQAModel.h"
#include "qa/screens/AnswerCellObject.h"
#include "qa/screens/AnswerTableViewCell.h"
#include "qa/screens/QuestionCellObject.h"
#include "qa/screens/QuestionTableViewCell.h"

#include <QApplication>
#include <QUrl>

#include <benchmark/benchmark.h>

#include <memory>

// The search results' two tabs, 500 question rows and 500 answer rows (the text windowed
// round the keyword and the keyword coloured, every third question with a picture already in
// the image loader's memory cache), against the lists benchmark's 1,000 generic measured rows,
// each tab taking turns with them in one run: the first layout of each tab, and each screenful
// scrolled in sixteen steps.
namespace {

using namespace BenchNotes;

constexpr int resultCount = 500;
const QString keyword = QStringLiteral("知识管理");

QStringList pictureAddresses()
{
    const QString base = BenchPictures::server().baseUrl(QStringLiteral("training")).toString();
    return {base + QStringLiteral("pictures/small.png"), base + QStringLiteral("pictures/tall.png")};
}

// Whether the pictures the rows show sit in the loader's memory, loading each once.
bool picturesInMemory()
{
    static const bool loaded = [] {
        QList<QUrl> addresses;
        for (const QString &address : pictureAddresses())
            addresses.append(QUrl(address));
        return BenchPictures::loadIntoMemory(addresses);
    }();
    return loaded;
}

// A text of about 200 units with the keyword at `at` (near the start, or far in).
QString textWithKeyword(int at, int i)
{
    static const QString filler = QStringLiteral("我们部门最近在整理过去三年的项目文档，发现很多经验散落在个人电脑和聊天记录里。");
    const QString before = filler.repeated(6).left(at);
    return before + keyword + filler.repeated(6).left(196 - at) + QString::number(i);
}

QuestionModel::Ptr sampleQuestion(int i, const QStringList &pictures)
{
    auto question = QuestionModel::create();
    question->id = 5000 + i;
    question->content = textWithKeyword(i % 4 == 0 ? 20 : 60 + i % 120, i);
    question->answer_cnt = i * 7 % 1500;
    if (i % 3 == 0) {
        auto picture = std::make_shared<AttachmentModel>();
        picture->filepath = pictures.at(i % pictures.size());
        question->attachments.append(picture);
    }
    return question;
}

QList<KWCellObjectPtr> questionRows()
{
    const QStringList pictures = pictureAddresses();
    QList<KWCellObjectPtr> rows;
    for (int i = 0; i < resultCount; ++i)
        rows.append(QuestionCellObject::objectWithQuestionModel(sampleQuestion(i, pictures), keyword));
    return rows;
}

QList<KWCellObjectPtr> answerRows()
{
    const QStringList pictures = pictureAddresses();
    QList<KWCellObjectPtr> rows;
    for (int i = 0; i < resultCount; ++i) {
        auto qa = std::make_shared<HotQAModel>();
        qa->question = sampleQuestion(i, pictures);
        qa->answer = AnswerModel::create();
        qa->answer->answer_id = 9000 + i;
        qa->answer->answer_author_name = QStringLiteral("同事%1").arg(i % 37);
        qa->answer->answer_content = textWithKeyword(i % 5 == 0 ? 10 : 58 + i % 100, i);
        qa->answer->like_cnt = quint64(i * 13 % 2400);
        rows.append(AnswerCellObject::objectWithQAModel(qa, keyword));
    }
    return rows;
}

// One tab of the results: the list kit with the tab's own row.
template<class Cell>
class ResultsScreen : public EasyTableViewController
{
protected:
    void setupCorvelModel() override
    {
        EasyTableViewController::setupCorvelModel();
        setActions(new KvTableViewActions(this));
        TableViewHelper::registerNibForClass<Cell>(tableView());
        tableView()->setSeparatorStyle(TableView::SeparatorStyle::None);
    }
};

struct QuestionsStage : RowsStage<ResultsScreen<QuestionTableViewCell>>
{
    QuestionsStage()
        : RowsStage(questionRows())
    {
    }
};

struct AnswersStage : RowsStage<ResultsScreen<AnswerTableViewCell>>
{
    AnswersStage()
        : RowsStage(answerRows())
    {
    }
};

// Each tab takes turns with the generic rows, with the event loop's turn after the layout
// passes.
template<class AnyStage>
void firstLayout(benchmark::State &state)
{
    if (!picturesInMemory())
        state.SkipWithError("the pictures did not load");
    else
        timeFirstLayoutsTakingTurns<AnyStage, Stage>(state, true, resultCount, rowCount);
}

template<class AnyStage>
void scrolledScreenful(benchmark::State &state)
{
    if (!picturesInMemory())
        state.SkipWithError("the pictures did not load");
    else
        timeScrolledScreenfulsTakingTurns<AnyStage, Stage>(state, true);
}

} // namespace

// Where this benchmark stands: ours against the peer, and the goal.
BENCH_TURNS_RATIO("questions first layout", "QuestionResultsFirstLayout", 2.0);
BENCH_TURNS_RATIO("answers first layout", "AnswerResultsFirstLayout", 2.0);
BENCH_TURNS_RATIO("questions per screenful", "QuestionResultsPerScrolledScreenful", 2.0);
BENCH_TURNS_RATIO("answers per screenful", "AnswerResultsPerScrolledScreenful", 2.0);

int main(int argc, char **argv)
{
    for (benchmark::internal::Benchmark *registered : {
             benchmark::RegisterBenchmark("QuestionResultsFirstLayout", firstLayout<QuestionsStage>),
             benchmark::RegisterBenchmark("AnswerResultsFirstLayout", firstLayout<AnswersStage>),
             benchmark::RegisterBenchmark("QuestionResultsPerScrolledScreenful", scrolledScreenful<QuestionsStage>),
             benchmark::RegisterBenchmark("AnswerResultsPerScrolledScreenful", scrolledScreenful<AnswersStage>),
         })
        registered->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1);
    return BenchMain::runOffscreen<QApplication>(argc, argv);
}
