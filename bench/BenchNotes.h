#pragma once

// The lists benchmark's generic rows: a list screen of 1,000 rows whose heights are measured
// from their content. Other benchmarks measure their lists against it in the same run.

#include "BenchMain.h"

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

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>

// A course note with a title, a summary of one to three lines and a line of details.
namespace BenchNotes {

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

inline BenchNote::BenchNote(int index)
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

// A window with a list screen that shows `rows` once asked to.
template<class Screen>
struct RowsStage
{
    Window *window = new Window;
    Screen *screen = new Screen;
    QList<KWCellObjectPtr> rows;

    explicit RowsStage(QList<KWCellObjectPtr> all)
        : rows(std::move(all))
    {
        window->makeKeyAndVisible();
    }
    ~RowsStage()
    {
        delete window;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    TableView *table() { return screen->tableView(); }

    // The screen in the window with every row in its model, laid out.
    void show()
    {
        ViewController::setRootViewController(window, screen);
        screen->model()->addObjectsFromArray(rows);
        table()->reloadData();
        window->layoutIfNeeded();
    }
};

inline QList<KWCellObjectPtr> benchNotes()
{
    QList<KWCellObjectPtr> notes;
    for (int i = 0; i < rowCount; ++i)
        notes.append(std::make_shared<BenchNote>(i));
    return notes;
}

// The lists benchmark's 1,000 notes.
struct Stage : RowsStage<BenchScreen>
{
    Stage()
        : RowsStage(benchNotes())
    {
    }
};

// Scrolls a table a screenful at a time in sixteen steps, as a finger moves it frame by frame,
// top to bottom and round again. Every row is measured first, so that the end stays put.
class ScreenfulScroller
{
public:
    explicit ScreenfulScroller(TableView *table)
        : m_table(table)
    {
        while (!table->allRowsMeasured())
            QCoreApplication::processEvents();
        m_screenful = table->bounds().height();
        m_end = table->maximumContentOffset().y();
    }

    void scrollScreenful()
    {
        for (int step = 1; step <= 16; ++step) {
            m_offset += m_screenful / 16;
            if (m_offset > m_end)
                m_offset = 0;
            m_table->setContentOffset(QPointF(0, m_offset));
            m_table->layoutIfNeeded();
        }
    }

private:
    TableView *m_table;
    double m_screenful = 0;
    double m_end = 0;
    double m_offset = 0;
};


// From a filled model to a table laid out, on a new stage each time: the rows near the screen
// measured, the first screenful of cells made. With `withEventLoopTurn` the first frame counts
// too: what the event loop delivers at once (painting, picture loads). The stage shows `rows`
// rows.
template<class AnyStage>
void timeFirstLayout(benchmark::State &state, bool withEventLoopTurn, int rows = rowCount)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto stage = std::make_unique<AnyStage>();
        state.ResumeTiming();
        stage->show();
        if (withEventLoopTurn)
            QCoreApplication::processEvents();
        benchmark::DoNotOptimize(stage->table()->contentSize());
        state.PauseTiming();
        if (stage->table()->numberOfRows(0) != rows)
            state.SkipWithError("the table lost rows");
        stage.reset();
        state.ResumeTiming();
    }
}

// Each screenful scrolled, with the event loop's turn after it (painting, picture loads that
// ended) or the layout alone.
template<class AnyStage>
void timeScrolledScreenful(benchmark::State &state, bool withEventLoopTurn)
{
    AnyStage stage;
    stage.show();
    TableView *table = stage.table();
    ScreenfulScroller scroller(table);
    for (auto _ : state) {
        scroller.scrollScreenful();
        if (withEventLoopTurn)
            QCoreApplication::processEvents();
        benchmark::DoNotOptimize(table->visibleCells().size());
    }
    state.counters["content height"] = table->contentSize().height();
}

// The event loop's leftovers of a side's turn (paints, picture loads that ended, cells let go)
// are handled untimed after it, so that they land in neither side's next turn.
inline void settleAfterTurn()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Of two sides whose windows stay made, the one taking its turn shows alone: a view changing
// beside a shown window that it overlaps is clipped against that window, and drawn with it,
// a cost neither side meets alone.
inline void showForTurn(Window *side, Window *other)
{
    other->setHidden(true);
    side->makeKeyAndVisible();
}

// One turn of a first layout: a new stage made, untimed; its show() timed, with the event
// loop's turn when asked; then, untimed, its table checked for `rows` rows (nothing when it has
// others) and the stage let go.
template<class AnyStage>
std::optional<double> firstLayoutTurnMs(bool withEventLoopTurn, int rows)
{
    auto stage = std::make_unique<AnyStage>();
    const std::optional<double> ms = BenchMain::msOf([&] {
        stage->show();
        if (withEventLoopTurn)
            QCoreApplication::processEvents();
        benchmark::DoNotOptimize(stage->table()->contentSize());
    });
    const bool whole = stage->table()->numberOfRows(0) == rows;
    stage.reset();
    settleAfterTurn();
    return whole ? ms : std::nullopt;
}

// The first layout of ours and of the peer, taking turns in one run (see BenchMain::takeTurns):
// the two may show different numbers of rows.
template<class OursStage, class PeerStage>
void timeFirstLayoutsTakingTurns(benchmark::State &state, bool withEventLoopTurn, int oursRows = rowCount,
                                 int peerRows = rowCount)
{
    BenchMain::takeTurns(
        state, [&] { return firstLayoutTurnMs<OursStage>(withEventLoopTurn, oursRows); },
        [&] { return firstLayoutTurnMs<PeerStage>(withEventLoopTurn, peerRows); }, "the table lost rows");
}

// A stage shown once and scrolled a screenful a turn.
template<class AnyStage>
struct ScrolledStage
{
    AnyStage stage;
    std::optional<ScreenfulScroller> scroller;

    ScrolledStage()
    {
        stage.show();
        scroller.emplace(stage.table());
    }

    // One screenful timed. With the event loop's turn after it, what that turn leaves is
    // handled untimed; the layout passes alone leave nothing another turn would handle.
    std::optional<double> screenfulMs(bool withEventLoopTurn)
    {
        const std::optional<double> ms = BenchMain::msOf([&] {
            scroller->scrollScreenful();
            if (withEventLoopTurn)
                QCoreApplication::processEvents();
            benchmark::DoNotOptimize(stage.table()->visibleCells().size());
        });
        if (withEventLoopTurn)
            settleAfterTurn();
        return ms;
    }
};

// Each screenful scrolled, ours and the peer taking turns in one run (see BenchMain::takeTurns).
// Both stages stay made, but only the side taking its turn shows (see showForTurn). With the
// event loop's turn, the window that came forward is drawn before the clock runs, as it stood
// after its last turn.
template<class OursStage, class PeerStage>
void timeScrolledScreenfulsTakingTurns(benchmark::State &state, bool withEventLoopTurn)
{
    ScrolledStage<OursStage> ours;
    ScrolledStage<PeerStage> peer;
    const auto turn = [withEventLoopTurn](auto &side, auto &other) {
        showForTurn(side.stage.window, other.stage.window);
        if (withEventLoopTurn)
            settleAfterTurn();
        return side.screenfulMs(withEventLoopTurn);
    };
    BenchMain::takeTurns(
        state, [&] { return turn(ours, peer); }, [&] { return turn(peer, ours); }, "a screenful was not scrolled");
}

} // namespace BenchNotes
