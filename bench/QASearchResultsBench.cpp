#include "BenchMain.h"
#include "BenchNotes.h"

#include "DevServer.h"

#include "core/account/AttachmentModel.h"
#include "qa/data/AnswerModel.h"
#include "qa/data/HotQAModel.h"
#include "qa/data/QuestionModel.h"
#include "qa/screens/AnswerCellObject.h"
#include "qa/screens/AnswerTableViewCell.h"
#include "qa/screens/QuestionCellObject.h"
#include "qa/screens/QuestionTableViewCell.h"
#include "toolkit/image/ImageLoader.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <QUrl>

#include <benchmark/benchmark.h>

#include <memory>

// The search results' two tabs, 500 question rows and 500 answer rows (the text windowed
// round the keyword and the keyword coloured, every third question with a picture already in
// the image loader's memory cache), against the lists benchmark's 1,000 generic measured rows
// in the same run: the first layout of each tab, and each screenful scrolled in sixteen steps.
namespace {

using namespace BenchNotes;

constexpr int resultCount = 500;
const QString keyword = QStringLiteral("知识管理");

// The development back end in this process, serving the question pictures.
DevServer &pictureServer()
{
    static DevServer *server = [] {
        auto *made = new DevServer(QCoreApplication::instance());
        made->listenOnFreePorts();
        return made;
    }();
    return *server;
}

QStringList pictureAddresses()
{
    const QString base = pictureServer().baseUrl(QStringLiteral("training")).toString();
    return {base + QStringLiteral("pictures/small.png"), base + QStringLiteral("pictures/tall.png")};
}

// Whether the pictures the rows show sit in the loader's memory, loading each once.
bool picturesInMemory()
{
    static const bool loaded = [] {
        const QStringList addresses = pictureAddresses();
        qsizetype pending = addresses.size();
        bool all = true;
        QObject context;
        QEventLoop loop;
        for (const QString &address : addresses) {
            ImageLoader::shared()->load(QUrl(address), &context, nullptr, [&](const QImage &image) {
                all = all && !image.isNull();
                if (--pending == 0)
                    loop.quit();
            });
        }
        QTimer::singleShot(30000, &loop, &QEventLoop::quit);
        loop.exec();
        return all && pending == 0;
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

template<class Cell>
struct ResultsStage
{
    Window *window = new Window;
    ResultsScreen<Cell> *screen = new ResultsScreen<Cell>;
    QList<KWCellObjectPtr> rows;

    explicit ResultsStage(QList<KWCellObjectPtr> made)
        : rows(std::move(made))
    {
        window->makeKeyAndVisible();
    }
    ~ResultsStage()
    {
        delete window;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    TableView *table() { return screen->tableView(); }
    void show()
    {
        ViewController::setRootViewController(window, screen);
        screen->model()->addObjectsFromArray(rows);
        table()->reloadData();
        window->layoutIfNeeded();
    }
};

struct QuestionsStage : ResultsStage<QuestionTableViewCell>
{
    QuestionsStage()
        : ResultsStage(questionRows())
    {
    }
};

struct AnswersStage : ResultsStage<AnswerTableViewCell>
{
    AnswersStage()
        : ResultsStage(answerRows())
    {
    }
};

template<class AnyStage>
void firstLayout(benchmark::State &state, int rows)
{
    if (!picturesInMemory())
        state.SkipWithError("the pictures did not load");
    timeFirstLayout<AnyStage>(state, true, rows);
}

template<class AnyStage>
void scrolledScreenful(benchmark::State &state)
{
    if (!picturesInMemory())
        state.SkipWithError("the pictures did not load");
    timeScrolledScreenful<AnyStage>(state, true);
}

void GenericRowsFirstLayout(benchmark::State &state)
{
    timeFirstLayout<Stage>(state, true);
}
void QuestionResultsFirstLayout(benchmark::State &state)
{
    firstLayout<QuestionsStage>(state, resultCount);
}
void AnswerResultsFirstLayout(benchmark::State &state)
{
    firstLayout<AnswersStage>(state, resultCount);
}
void GenericRowsPerScrolledScreenful(benchmark::State &state)
{
    scrolledScreenful<Stage>(state);
}
void QuestionResultsPerScrolledScreenful(benchmark::State &state)
{
    scrolledScreenful<QuestionsStage>(state);
}
void AnswerResultsPerScrolledScreenful(benchmark::State &state)
{
    scrolledScreenful<AnswersStage>(state);
}

} // namespace

BENCHMARK(GenericRowsFirstLayout)->Unit(benchmark::kMillisecond);
BENCHMARK(QuestionResultsFirstLayout)->Unit(benchmark::kMillisecond);
BENCHMARK(AnswerResultsFirstLayout)->Unit(benchmark::kMillisecond);
BENCHMARK(GenericRowsPerScrolledScreenful)->Unit(benchmark::kMillisecond);
BENCHMARK(QuestionResultsPerScrolledScreenful)->Unit(benchmark::kMillisecond);
BENCHMARK(AnswerResultsPerScrolledScreenful)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return BenchMain::runOffscreen<QApplication>(argc, argv);
}
