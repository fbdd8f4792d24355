#include "platform/controllers/ViewController.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "platform/ui/Window.h"
#include "platform/ui/table/KWMutableTableViewModel.h"
#include "platform/ui/table/TableView.h"
#include "toolkit/list/CalculateHeightCell.h"
#include "toolkit/list/EasyTableViewController.h"
#include "toolkit/list/KvCellFactory.h"
#include "toolkit/list/KvTableViewActions.h"
#include "toolkit/list/TableViewHelper.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <memory>

// A list screen of 1,000 rows whose heights are measured from their content: a course note
// with a title, a summary of one to three lines and a line of details.
namespace {

constexpr int rowCount = 1000;

class BenchNote : public KWCellObject
{
    Q_OBJECT

public:
    explicit BenchNote(int index);

    QString title;
    QString summary;
    QString details;
};

class BenchNoteCell : public CalculateHeightCell
{
    Q_OBJECT

public:
    BenchNoteCell(CellStyle style = CellStyle::Default, const QString &identifier = QString())
        : CalculateHeightCell(style, identifier)
    {
        m_title = new Label(QRectF(15, 8, 290, 20));
        m_title->setFont(Font::boldSystemFont(15));
        m_summary = new Label(QRectF(15, 32, 290, 17));
        m_summary->setFont(Font::systemFont(13));
        m_summary->setNumberOfLines(0);
        m_details = new Label(QRectF(15, 53, 290, 14));
        m_details->setFont(Font::systemFont(11));
        contentView()->addSubview(m_title);
        contentView()->addSubview(m_summary);
        contentView()->addSubview(m_details);
    }

    void updateCellWithObject(KWCellObject *object) override
    {
        auto *note = static_cast<BenchNote *>(object);
        m_title->setText(note->title);
        m_summary->setText(note->summary);
        // The summary takes the lines its text needs; the details follow it.
        const QRectF summary = m_summary->frame();
        const double height = m_summary->sizeThatFits(QSizeF(summary.width(), 0)).height();
        m_summary->setFrame(QRectF(summary.x(), summary.y(), summary.width(), height));
        const QRectF details = m_details->frame();
        m_details->setFrame(QRectF(details.x(), summary.y() + height + 4, details.width(), details.height()));
        m_details->setText(note->details);
    }

private:
    Label *m_title = nullptr;
    Label *m_summary = nullptr;
    Label *m_details = nullptr;
};

BenchNote::BenchNote(int index)
    : KWCellObject(KWCellClass::of<BenchNoteCell>())
    , title(QStringLiteral("企业管理与沟通技巧 第%1课").arg(index + 1))
    , details(QStringLiteral("张老师 · %1人学过 · 2026-05-01").arg(index * 7))
{
    static const QString sentence = QStringLiteral("本课讲解团队协作中的沟通方法与常见问题。");
    summary = sentence.repeated(1 + index % 5);
}

class BenchScreen : public EasyTableViewController
{
protected:
    void setupCorvelModel() override
    {
        EasyTableViewController::setupCorvelModel();
        setActions(new KvTableViewActions(this));
        TableViewHelper::registerNibForClass<BenchNoteCell>(tableView());
    }
};

struct Stage
{
    Window *window = new Window;
    BenchScreen *screen = new BenchScreen;
    QList<KWCellObjectPtr> notes;

    Stage()
    {
        window->makeKeyAndVisible();
        for (int i = 0; i < rowCount; ++i)
            notes.append(std::make_shared<BenchNote>(i));
    }
    ~Stage()
    {
        delete window;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    TableView *table() { return screen->tableView(); }

    // The screen in the window with every row in its model, laid out.
    void show()
    {
        ViewController::setRootViewController(window, screen);
        screen->model()->addObjectsFromArray(notes);
        table()->reloadData();
        window->layoutIfNeeded();
    }
};

// From a filled model to a table laid out: the rows near the screen measured, the first
// screenful of cells made.
void TimeToFirstLayout(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto stage = std::make_unique<Stage>();
        state.ResumeTiming();
        stage->show();
        benchmark::DoNotOptimize(stage->table()->contentSize());
        state.PauseTiming();
        if (stage->table()->numberOfRows(0) != rowCount)
            state.SkipWithError("the table lost rows");
        stage.reset();
        state.ResumeTiming();
    }
}

// Until every row's height is known: the first layout and the measuring that follows it on
// the next turns of the event loop, a few rows a turn.
void TimeToMeasureEveryRow(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto stage = std::make_unique<Stage>();
        state.ResumeTiming();
        stage->show();
        while (!stage->table()->allRowsMeasured())
            QCoreApplication::processEvents();
        state.PauseTiming();
        stage.reset();
        state.ResumeTiming();
    }
}

// Scrolling one screenful in sixteen steps, as a finger moves it frame by frame, top to bottom
// and round again.
void TimePerScrolledScreenful(benchmark::State &state)
{
    Stage stage;
    stage.show();
    TableView *table = stage.table();
    while (!table->allRowsMeasured())
        QCoreApplication::processEvents();
    const double screenful = table->bounds().height();
    const double end = table->maximumContentOffset().y();
    double offset = 0;
    for (auto _ : state) {
        for (int step = 1; step <= 16; ++step) {
            offset += screenful / 16;
            if (offset > end)
                offset = 0;
            table->setContentOffset(QPointF(0, offset));
            table->layoutIfNeeded();
        }
        benchmark::DoNotOptimize(table->visibleCells().size());
    }
    state.counters["screenfuls"] = benchmark::Counter(double(state.iterations()));
    state.counters["content height"] = table->contentSize().height();
}

} // namespace

BENCHMARK(TimeToFirstLayout)->Unit(benchmark::kMillisecond);
BENCHMARK(TimeToMeasureEveryRow)->Unit(benchmark::kMillisecond);
BENCHMARK(TimePerScrolledScreenful)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

#include "ListScrollBench.moc"
