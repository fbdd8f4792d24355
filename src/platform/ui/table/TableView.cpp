/*
 * Shows sections of rows in a scroll view and makes cells just for the rows on screen. Counts,
 * titles and heights are read from the data source and delegate into m_sections, whose running row
 * tops let binary searches turn an offset into a row. Setters mark the table for a reload that the
 * next layout or a question about its rows carries out. Scrolling runs layoutVisible, which queues
 * the cells that left before it asks for new ones. Row updates carry cells, selection and known
 * heights to their new paths, or reload when the counts disagree. Taps and keys meet in tapRow,
 * where the delegate may refuse or redirect.
 */
#include "platform/ui/table/TableView.h"

#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/KeyboardFocus.h"
#include "platform/ui/Label.h"
#include "platform/ui/LongPressGestureRecognizer.h"
#include "platform/ui/ViewSlot.h"
#include "platform/ui/table/TableViewDataSource.h"
#include "platform/ui/table/TableViewDelegate.h"

#include <QElapsedTimer>
#include <QAccessible>
#include <QFocusEvent>
#include <QKeyEvent>

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <utility>

namespace {

// The rows of one section an update names, each counted once: a flag per row, as an update
// may name every row of a long list and each is looked up again for every row.
class RowFlags
{
public:
    // Clears the flags but not m_count, so it is meant to be called once on a fresh object, before
    // the first insert.
    void resize(int rows) { m_flags.assign(size_t(std::max(0, rows)), 0); }
    // The row must be within the size set by resize, which the caller checks. A row named twice
    // raises the count once.
    void insert(int row)
    {
        if (!m_flags[size_t(row)]) {
            m_flags[size_t(row)] = 1;
            ++m_count;
        }
    }
    // A row outside the range counts as not named, so a caller may step past the last row while it
    // looks for a gap.
    bool count(int row) const { return row >= 0 && size_t(row) < m_flags.size() && m_flags[size_t(row)]; }
    int size() const { return m_count; }
    // The rows named, in order.
    std::vector<int> rows() const
    {
        std::vector<int> named;
        named.reserve(size_t(m_count));
        for (size_t r = 0; r < m_flags.size(); ++r) {
            if (m_flags[r])
                named.push_back(int(r));
        }
        return named;
    }

private:
    std::vector<char> m_flags;
    int m_count = 0;
};

const QString defaultDeleteTitle = QStringLiteral("删除");
const QString copyAction = QStringLiteral("copy");
// A grouped section's title needs this much room above its rows.
constexpr double groupedTitleHeight = 38;

// Turns a negative, infinite or NaN height into 0. Row tops are running sums of these heights, and
// the binary searches over them need tops that never decrease.
double sanitized(double height)
{
    return std::isfinite(height) && height > 0 ? height : 0;
}

// The standard header or footer of a section with a title.
class SectionTitleView final : public View
{
public:
    SectionTitleView(const QString &title, bool plain, bool header)
    {
        // The tint lets a pinned plain header stand out from the rows that pass beneath it.
        if (plain)
            setBackgroundColor(QColor(247, 247, 247));
        m_label = new Label;
        m_label->setText(title);
        m_label->setFont(plain ? Font::boldSystemFont(14) : Font::systemFont(14));
        m_label->setTextColor(plain ? QColor(51, 51, 51) : QColor(109, 109, 114));
        m_label->setNumberOfLines(header ? 1 : 0);
        addSubview(m_label);
        m_plain = plain;
        m_header = header;
    }

    void layoutSubviews() override
    {
        const QRectF b = bounds();
        if (m_plain || !m_header) {
            m_label->setFrame(QRectF(15, 0, std::max(0.0, b.width() - 30), b.height()));
            return;
        }
        // A grouped title sits just above its rows.
        const double height = std::min(b.height(), 20.0);
        // In a view 38 high the label is 20 high and starts at 38 - 20 - 6 = 12, which leaves 6
        // points between the title and the first row. A view lower than 20 gives the label its
        // whole height.
        m_label->setFrame(QRectF(15, b.height() - height - 6, std::max(0.0, b.width() - 30), height));
    }

private:
    Label *m_label = nullptr;
    bool m_plain = true;
    bool m_header = true;
};

// Wakes a view before its subviews, down the whole tree.
void awake(View *view)
{
    view->awakeFromNib();
    for (View *subview : view->subviews())
        awake(subview);
}

} // namespace

TableView::TableView(const QRectF &frame, Style style)
    : ScrollView(frame)
    , m_style(style)
{
    setBackgroundColor(style == Style::Grouped ? QColor(239, 239, 244) : QColor(Qt::white));
    setAlwaysBounceVertical(true);
    setScrollsByKeyboard(true);
    // The rows are reached by Tab as one stop, and then by the arrows.
    setFocusPolicy(Qt::TabFocus);
    connect(KeyboardFocus::instance(), &KeyboardFocus::focusShownChanged, this, &TableView::placeFocusFrame);
    // These are the gaps an untitled grouped section gets at each end; sectionEndHeight raises
    // them to make room for a title.
    if (style == Style::Grouped) {
        m_sectionHeaderHeight = 10;
        m_sectionFooterHeight = 10;
    }
    auto *press = new LongPressGestureRecognizer(this, [this](GestureRecognizer *) { longPressed(); });
    // Only a row that offers the edit menu takes a long press; elsewhere holding still and
    // then dragging scrolls as usual.
    GestureRecognizer::Delegate menu;
    // A delegate that gives no answer declines, and so does a press on a header, a footer or the
    // blank space below the rows.
    menu.shouldBegin = [this](GestureRecognizer *recognizer) {
        TableViewDelegate *d = delegate();
        const std::optional<IndexPath> path = indexPathForRowAtPoint(recognizer->locationInView(this));
        return d && path && d->shouldShowMenuForRow(this, *path).value_or(false);
    };
    press->setDelegate(this, menu);
    addGestureRecognizer(press);
}

TableView::~TableView() = default;

// ---- data source and delegate ----

void TableView::setDataSource(TableViewDataSource *dataSource)
{
    // Nothing is asked of the new source here. The reload waits for the next layout or question,
    // so the source and the delegate can be set in either order and are then read together.
    m_dataSource.reset(dataSource);
    reloadLater();
}

void TableView::setDelegate(TableViewDelegate *delegate)
{
    m_delegate.reset(delegate);
    reloadLater();
}

// ---- settings ----

void TableView::setRowHeight(double height)
{
    m_rowHeight = sanitized(height);
    reloadLater();
}

void TableView::setSectionHeaderHeight(double height)
{
    m_sectionHeaderHeight = sanitized(height);
    reloadLater();
}

void TableView::setSectionFooterHeight(double height)
{
    m_sectionFooterHeight = sanitized(height);
    reloadLater();
}

void TableView::setSeparatorStyle(SeparatorStyle style)
{
    // Separators take no part in the row heights, so the visible cells are restyled in place
    // without a reload. The colour and inset setters store their value and come through here with
    // the style unchanged; cells made later get all three from configureCell.
    m_separatorStyle = style;
    for (const auto &[path, cell] : m_visible) {
        if (cell)
            cell->setSeparator(m_separatorStyle, m_separatorColor, m_separatorInset);
    }
}

void TableView::setSeparatorColor(const QColor &color)
{
    m_separatorColor = color;
    setSeparatorStyle(m_separatorStyle);
}

void TableView::setSeparatorInsetLeft(double inset)
{
    m_separatorInset = std::max(0.0, inset);
    setSeparatorStyle(m_separatorStyle);
}

void TableView::setBackgroundView(View *view)
{
    if (!ViewSlot::replace(m_backgroundView, view))
        return;
    // At index 0 the view lies behind the rows, and placeChrome lowers it again on each layout as
    // new cells come in.
    if (view)
        insertSubview(view, 0);
    placeChrome();
}

void TableView::setTableHeaderView(View *view)
{
    setTableEndView(m_tableHeaderView, view);
}

void TableView::setTableFooterView(View *view)
{
    setTableEndView(m_tableFooterView, view);
}

// Shared by the table's header and footer views; the slot is the member itself, so replacing it
// changes what placeRows reads. The header's height comes before all rows: one of 80 in place of
// one of 50 moves each row top down by 30. With a reload pending the rows are left alone, as
// loading places them anyway.
void TableView::setTableEndView(QPointer<View> &slot, View *view)
{
    if (!ViewSlot::replace(slot, view))
        return;
    if (view)
        addSubview(view);
    if (!m_needsReload) {
        placeRows();
        layoutVisible();
    }
    placeChrome();
}

void TableView::setAllowsSelection(bool allows)
{
    // Turning selection off also clears what is selected. This goes through selectRow, so the
    // delegate is not told of it.
    m_allowsSelection = allows;
    if (!allows)
        selectRow(std::nullopt, false, ScrollPosition::None);
}

void TableView::setAllowsMultipleSelection(bool allows)
{
    m_allowsMultipleSelection = allows;
    // Leaving multiple selection keeps the first path in the set's order. All rows are cleared and
    // that one is selected again, so the cells of the others are updated as well.
    if (!allows && m_selected.size() > 1) {
        const IndexPath kept = *m_selected.begin();
        selectRow(std::nullopt, false, ScrollPosition::None);
        selectRow(kept, false, ScrollPosition::None);
    }
}

bool TableView::selectionAllowedNow() const
{
    return m_editing ? m_allowsSelectionDuringEditing : m_allowsSelection;
}

bool TableView::multipleSelectionNow() const
{
    return m_editing ? m_allowsMultipleSelectionDuringEditing : m_allowsMultipleSelection;
}

void TableView::setEditing(bool editing, bool)
{
    if (editing == m_editing)
        return;
    // The delete button goes before the mode changes, so that the row's editing is ended with the
    // delegate while the old mode still holds.
    clearDeleteConfirmation();
    m_editing = editing;
    // Each visible cell is configured again because the editing style and indent come from the
    // data source and delegate row by row. Cells off screen need nothing: they are configured when
    // they come into view.
    for (const auto &[path, cell] : m_visible) {
        if (cell)
            configureCell(cell, path);
    }
}

// ---- reuse ----

void TableView::awakeTree(View *view)
{
    if (view)
        awake(view);
}

void TableView::registerNib(NibFactory factory, const QString &identifier)
{
    // An empty factory takes the registration away, after which dequeuing falls back to queued
    // cells alone.
    if (factory)
        m_registrations.insert(identifier, std::move(factory));
    else
        m_registrations.remove(identifier);
}

bool TableView::hasRegistration(const QString &identifier) const
{
    return m_registrations.contains(identifier);
}

// Looks in three places in turn: the cell this very row had before a reload, the queue of the
// identifier, and the registered factory. Answers null when none of them gives a cell, and the
// data source then has to make one itself. A cell taken from the queue is prepared for reuse
// before it is handed out; one fresh from the factory is not.
TableViewCell *TableView::dequeueReusableCell(const QString &identifier)
{
    // The row is known only while makeCell is asking the data source. Giving a row its own former
    // cell back avoids cells trading places on a reload. The entry is erased before it is tried,
    // so a second request for the same row goes on to the queue.
    if (m_rowBeingMade) {
        const auto own = m_cellsOfRowsMadeAgain.find(*m_rowBeingMade);
        if (own != m_cellsOfRowsMadeAgain.end()) {
            const QPointer<TableViewCell> cell = own->second;
            m_cellsOfRowsMadeAgain.erase(own);
            // Removing the cell from the queue must succeed: if it is no longer there, another row
            // has already taken it.
            if (cell && cell->reuseIdentifier() == identifier && m_reuseQueues[identifier].removeAll(cell) > 0) {
                cell->prepareForReuse();
                return cell;
            }
        }
    }
    auto it = m_reuseQueues.find(identifier);
    if (it != m_reuseQueues.end()) {
        // The cell queued last is taken first. Cells destroyed while queued have become null
        // pointers and are dropped on the way.
        while (!it->isEmpty()) {
            const QPointer<TableViewCell> cell = it->takeLast();
            if (cell) {
                cell->prepareForReuse();
                return cell;
            }
        }
    }
    const auto registration = m_registrations.constFind(identifier);
    if (registration == m_registrations.constEnd())
        return nullptr;
    // The identifier is stamped on the new cell so that enqueue can file it under the same queue
    // once its row leaves the screen.
    TableViewCell *cell = registration.value()();
    if (cell)
        cell->setReuseIdentifier(identifier);
    return cell;
}

// The path is not needed, because makeCell has already noted which row is being made.
TableViewCell *TableView::dequeueReusableCell(const QString &identifier, const IndexPath &)
{
    return dequeueReusableCell(identifier);
}

int TableView::reusableCellCount(const QString &identifier) const
{
    int count = 0;
    // Counts the living cells, since destroyed ones stay in the queue as null pointers until a
    // dequeue passes them.
    for (const QPointer<TableViewCell> &cell : m_reuseQueues.value(identifier)) {
        if (cell)
            ++count;
    }
    return count;
}

// Ends a cell's time on screen: it is unpressed, reported to the delegate if asked, then queued or
// released. Callers that have already reported the end pass false, so that the delegate hears of
// it once.
void TableView::enqueue(TableViewCell *cell, const IndexPath &indexPath, bool tellDelegate)
{
    if (!cell)
        return;
    if (m_pressed && *m_pressed == indexPath)
        m_pressed.reset();
    cell->setHighlighted(false);
    if (tellDelegate) {
        if (TableViewDelegate *d = delegate())
            d->didEndDisplayingCell(this, cell, indexPath);
    }
    // A cell without an identifier could not be found again, and one that now lives in another
    // view is no longer the table's to reuse. The check comes after the delegate call, which may
    // have moved the cell.
    if (cell->reuseIdentifier().isEmpty() || cell->superview() != this) {
        cell->removeFromSuperviewAndRelease();
        return;
    }
    // A queued cell stays a hidden subview, which spares taking it out and adding it again for the
    // next row.
    cell->setHidden(true);
    m_reuseQueues[cell->reuseIdentifier()].append(cell);
}

// While it fades the cell is neither visible to the table's lookups nor queued, so no new row can
// take it half transparent. It is queued when the animation ends. Both the cell and the table are
// watched, as either may be gone by then.
void TableView::fadeOut(TableViewCell *cell)
{
    const QPointer<TableViewCell> guard(cell);
    const QPointer<TableView> self(this);
    Animator::animate(
        rowAnimationDuration, [guard] { guard->setAlpha(0); },
        [guard, self](bool) {
            if (!guard)
                return;
            guard->setAlpha(1);
            // The path -1/-1 matches no pressed row, and the delegate was told when the row was
            // deleted.
            if (self)
                self->enqueue(guard, IndexPath{-1, -1}, false);
            else
                guard->removeFromSuperviewAndRelease();
        });
}

// ---- data ----

void TableView::reloadLater()
{
    // Marks instead of loading, so that several settings changed in a row cost one reload.
    m_needsReload = true;
    setNeedsLayout();
}

void TableView::ensureLoaded() const
{
    // Lets const questions load on demand. Code that reads m_sections directly must come through
    // here first if a reload may be pending.
    if (m_needsReload)
        const_cast<TableView *>(this)->reloadData();
}

// Starts again from the data source: queued updates, the selection, the press, the menu and the
// section views are all given up, and the visible rows are made anew. The delegate hears that the
// old cells ended, but not that the selection was cleared.
void TableView::reloadData()
{
    // Cleared first, so that a data source asking the table something during the load does not
    // start another one.
    m_needsReload = false;
    // Updates still waiting name rows of the old data and would not fit the new counts.
    m_pending = Update();
    clearDeleteConfirmation();
    if (m_menu)
        m_menu->removeFromSuperviewAndRelease();
    // The map is emptied before the delegate is told, so a lookup made from its callback finds no
    // cell that is on its way out.
    auto visible = std::exchange(m_visible, {});
    for (const auto &[path, cell] : visible) {
        enqueue(cell, path, true);
        // Remembers which row had which cell, so that dequeueReusableCell can give it back to the
        // same row. The pointer is null by the time it is read if enqueue released the cell.
        m_cellsOfRowsMadeAgain[path] = cell;
    }
    dropSectionViews();
    m_selected.clear();
    m_pressed.reset();
    loadSections();
    layoutVisible();
    // The pairing holds for this one layout; later scrolling draws from the queues in the usual
    // way.
    m_cellsOfRowsMadeAgain.clear();
}

void TableView::loadSections()
{
    m_sections.clear();
    TableViewDataSource *source = dataSource();
    // Without a data source the table has no sections, and negative counts are taken as 0.
    const int count = source ? std::max(0, source->numberOfSections(this)) : 0;
    m_sections.resize(size_t(count));
    for (int s = 0; s < count; ++s) {
        // The reference points into m_sections, so the data source must not reload the table from
        // inside these calls.
        Section &section = m_sections[size_t(s)];
        section.rows = std::max(0, source->numberOfRows(this, s));
        section.headerTitle = source->titleForHeader(this, s);
        section.footerTitle = source->titleForFooter(this, s);
    }
    computeGeometry();
}

double TableView::heightOfRow(const IndexPath &indexPath)
{
    // A delegate without an answer leaves the standard height. A height of 0 is an answer and
    // gives a row that takes no room.
    if (TableViewDelegate *d = delegate()) {
        if (const std::optional<double> height = d->heightForRow(this, indexPath))
            return sanitized(*height);
    }
    return m_rowHeight;
}

double TableView::headerHeightOf(int section, const QString &title)
{
    TableViewDelegate *d = delegate();
    return sectionEndHeight(d ? d->heightForHeader(this, section) : std::nullopt, title, m_sectionHeaderHeight);
}

double TableView::footerHeightOf(int section, const QString &title)
{
    TableViewDelegate *d = delegate();
    return sectionEndHeight(d ? d->heightForFooter(this, section) : std::nullopt, title, m_sectionFooterHeight);
}

// A height the delegate asks for wins, 0 included. Otherwise, with the grouped standard of 10, an
// untitled end gets 10 and a titled one 38. A plain end without a title takes no room, and one
// with a title takes the standard height.
double TableView::sectionEndHeight(std::optional<double> asked, const QString &title, double standard) const
{
    if (asked)
        return sanitized(*asked);
    if (m_style == Style::Grouped)
        return title.isEmpty() ? standard : std::max(standard, groupedTitleHeight);
    return title.isEmpty() ? 0 : standard;
}

// Asks for the section and row heights from the top down, then lets placeRows turn them into
// positions. Without an estimate the limit is infinite and each row is asked for. With one, at
// offset 0 and 600 points of height the limit is 1200: rows of 50 starting at 0 are asked for down
// to the one at 1150, which makes 24, and the rest take the estimate until they are measured.
void TableView::computeGeometry()
{
    // Estimating, the rows down to two screens below the offset are asked for now.
    const double measureTo = m_estimatedRowHeight > 0 ? contentOffset().y() + 2 * std::max(bounds().height(), 1.0)
                                                      : std::numeric_limits<double>::infinity();
    m_unmeasured = 0;
    double y = m_tableHeaderView ? sanitized(m_tableHeaderView->frame().height()) : 0;
    for (size_t s = 0; s < m_sections.size(); ++s) {
        Section &section = m_sections[s];
        section.headerHeight = headerHeightOf(int(s), section.headerTitle);
        y += section.headerHeight;
        section.heights.assign(size_t(section.rows), 0);
        section.measured.assign(size_t(section.rows), 0);
        // The lowest row without a real height, or the row count when all have one. It lets
        // measureRows skip the finished rows at the start of a section.
        section.firstUnmeasured = section.rows;
        for (int r = 0; r < section.rows; ++r) {
            if (y < measureTo) {
                section.heights[size_t(r)] = heightOfRow(IndexPath{int(s), r});
                section.measured[size_t(r)] = 1;
            } else {
                section.heights[size_t(r)] = m_estimatedRowHeight;
                section.firstUnmeasured = std::min(section.firstUnmeasured, r);
                ++m_unmeasured;
            }
            y += section.heights[size_t(r)];
        }
        section.footerHeight = footerHeightOf(int(s), section.footerTitle);
        y += section.footerHeight;
    }
    placeRows();
    if (m_unmeasured > 0)
        scheduleMeasuring();
}

// Turns heights into tops, from the given row to the end of the table, and updates the content
// size. Each section stores one top more than it has rows; the extra one is the bottom of its last
// row. With a section top of 100, a header of 20 and two rows of 44 the tops are 120, 164 and 208.
void TableView::placeRows(int fromSection, int fromRow)
{
    size_t first = size_t(std::max(0, fromSection));
    int firstRow = std::max(0, fromRow);
    // A start that has no stored top yet cannot be continued from, so the whole table is placed. A
    // row just appended does have one: it is the extra entry that marked the old end.
    if (first >= m_sections.size() || size_t(firstRow) >= m_sections[first].rowTops.size()) {
        first = 0;
        firstRow = 0;
    }
    // The rows above the first one changed keep their tops; placing starts at its top.
    double y = m_tableHeaderView ? sanitized(m_tableHeaderView->frame().height()) : 0;
    if (firstRow > 0)
        y = m_sections[first].rowTops[size_t(firstRow)];
    else if (first > 0)
        y = m_sections[first].top;
    for (size_t s = first; s < m_sections.size(); ++s) {
        Section &section = m_sections[s];
        int r = 0;
        // Starting inside a section, its own top and header come before the first changed row and
        // stay as they are.
        if (s == first && firstRow > 0) {
            r = firstRow;
        } else {
            section.top = y;
            y += section.headerHeight;
        }
        section.rowTops.resize(size_t(section.rows) + 1);
        for (; r < section.rows; ++r) {
            section.rowTops[size_t(r)] = y;
            y += section.heights[size_t(r)];
        }
        section.rowTops[size_t(section.rows)] = y;
        y += section.footerHeight;
    }
    // The table's footer view counts towards the content height here; placeChrome gives it its
    // frame.
    if (m_tableFooterView)
        y += sanitized(m_tableFooterView->frame().height());
    m_contentHeight = y;
    updateContentSize();
}

// Replaces estimates with real heights for unmeasured rows between two paths, and answers whether
// it measured any. It stops at the limit or when the budget in milliseconds is spent; a negative
// budget means no clock. If rows above the screen change height, the content offset moves with
// them: three rows estimated at 44 that turn out to be 60 push the first visible row down by 48,
// and the offset follows by 48.
bool TableView::measureRows(const IndexPath &from, const IndexPath &through, int limit, qint64 budgetMs)
{
    if (m_unmeasured == 0 || limit <= 0)
        return false;
    // What is on screen stays where it is shown: the first visible row keeps its place.
    std::optional<IndexPath> anchor;
    double anchorTop = 0;
    if (!m_visible.empty()) {
        anchor = m_visible.begin()->first;
        anchorTop = m_sections[size_t(anchor->section)].rowTops[size_t(anchor->row)];
    }
    QElapsedTimer spent;
    if (budgetMs >= 0)
        spent.start();
    // Measured a few rows at a time, the clock is read between the few.
    constexpr int rowsBetweenClockReadings = 8;
    const auto overBudget = [&] { return budgetMs >= 0 && spent.elapsed() >= budgetMs; };
    int asked = 0;
    std::optional<IndexPath> firstMeasured;
    bool stopped = false;
    for (size_t s = size_t(std::max(0, from.section));
         s < m_sections.size() && int(s) <= through.section && !stopped && m_unmeasured > 0; ++s) {
        Section &section = m_sections[s];
        // Starts past the rows known to be finished, and in the first section not before the row
        // asked for.
        const int firstRow = std::max(section.firstUnmeasured, int(s) == from.section ? from.row : 0);
        const int lastRow = int(s) == through.section ? std::min(through.row, section.rows - 1) : section.rows - 1;
        for (int r = std::max(0, firstRow); r <= lastRow; ++r) {
            if (section.measured[size_t(r)])
                continue;
            // The clock is read after 8 rows, then 16 and so on. Even a delegate slower than the
            // budget therefore gets several rows done in a call, and the background work comes to
            // an end.
            if (asked >= limit || (asked % rowsBetweenClockReadings == 0 && asked > 0 && overBudget())) {
                stopped = true;
                break;
            }
            const IndexPath path{int(s), r};
            section.heights[size_t(r)] = heightOfRow(path);
            section.measured[size_t(r)] = 1;
            --m_unmeasured;
            ++asked;
            if (!firstMeasured)
                firstMeasured = path;
        }
        // Rows can be measured out of order after a jump, so the mark moves over all those that
        // are already done.
        while (section.firstUnmeasured < section.rows && section.measured[size_t(section.firstUnmeasured)])
            ++section.firstUnmeasured;
    }
    if (!firstMeasured)
        return false;
    // Tops above the first row measured have not changed, so placing begins there.
    placeRows(firstMeasured->section, firstMeasured->row);
    if (anchor && rowExists(*anchor)) {
        const double moved = m_sections[size_t(anchor->section)].rowTops[size_t(anchor->row)] - anchorTop;
        if (moved != 0) {
            // Moving the offset changes the bounds, which would start another layout in the middle
            // of this work. The old flag is put back instead of false because layoutVisible itself
            // may be the caller.
            const bool layingOut = std::exchange(m_layingOut, true);
            // A fling or an animated scroll under way carries on from the corrected place.
            shiftContentOffset(QPointF(0, moved));
            m_layingOut = layingOut;
        }
    }
    return true;
}

// A row's exact place depends on all rows above it, so measuring runs from the very first row to
// this one. The cost grows with the rows still unmeasured above it. The visible cells are then
// placed again, unless a layout is already under way and will do so.
void TableView::measureRowsUpTo(const IndexPath &indexPath) const
{
    if (m_unmeasured == 0)
        return;
    auto *self = const_cast<TableView *>(this);
    self->measureRows(IndexPath{0, 0}, indexPath, INT_MAX);
    if (!self->m_layingOut)
        self->layoutVisible();
}

void TableView::measureAllRows() const
{
    // This path lies beyond any real row, so the range takes in the whole table.
    measureRowsUpTo(IndexPath{INT_MAX, INT_MAX});
}

void TableView::scheduleMeasuring()
{
    // One queued call at a time is enough, as each call queues the next while rows remain.
    if (m_measuringScheduled)
        return;
    m_measuringScheduled = true;
    const QPointer<TableView> self(this);
    QMetaObject::invokeMethod(
        this,
        [self] {
            if (self)
                self->measureInBackground();
        },
        Qt::QueuedConnection);
}

void TableView::measureInBackground()
{
    // Cleared first so that this turn can queue the next. When a reload is pending the work stops
    // here, and computeGeometry queues it again after loading if rows are left unmeasured.
    m_measuringScheduled = false;
    if (m_needsReload || m_unmeasured == 0)
        return;
    // A few milliseconds a turn keeps every turn well inside a frame.
    constexpr qint64 budgetMs = 4;
    measureRows(IndexPath{0, 0}, IndexPath{INT_MAX, INT_MAX}, INT_MAX, budgetMs);
    layoutVisible();
    if (m_unmeasured > 0)
        scheduleMeasuring();
}

void TableView::setEstimatedRowHeight(double height)
{
    // An estimate of 0 turns estimating off, and a load then asks for each row's height.
    m_estimatedRowHeight = sanitized(height);
    reloadLater();
}

void TableView::updateContentSize()
{
    const QSizeF size(bounds().width(), m_contentHeight);
    // The signal is sent on a real change alone. The refresh footer listens to it and moves to the
    // new end of the content.
    if (size == contentSize())
        return;
    setContentSize(size);
    Q_EMIT contentSizeChanged();
}

int TableView::numberOfSections() const
{
    ensureLoaded();
    return int(m_sections.size());
}

int TableView::numberOfRows(int section) const
{
    ensureLoaded();
    if (section < 0 || size_t(section) >= m_sections.size())
        return 0;
    return m_sections[size_t(section)].rows;
}

// Goes by the counts last loaded and does not load by itself, so it can be used in the middle of a
// layout.
bool TableView::rowExists(const IndexPath &indexPath) const
{
    return indexPath.section >= 0 && size_t(indexPath.section) < m_sections.size() && indexPath.row >= 0
        && indexPath.row < m_sections[size_t(indexPath.section)].rows;
}

// Gives a section whose top is exact, with its rows measured up to the one named. Passing -1
// measures just the sections before it, which is enough for its header; INT_MAX measures all its
// rows, which its bottom and footer depend on. The pointer holds until the sections are next
// loaded. Answers null for a section that is not there.
const TableView::Section *TableView::measuredSection(int section, int throughRow) const
{
    ensureLoaded();
    if (section < 0 || size_t(section) >= m_sections.size())
        return nullptr;
    measureRowsUpTo(IndexPath{section, throughRow});
    return &m_sections[size_t(section)];
}

QRectF TableView::rectForSection(int section) const
{
    const Section *s = measuredSection(section, INT_MAX);
    return s ? QRectF(0, s->top, bounds().width(), s->bottom() - s->top) : QRectF();
}

QRectF TableView::rectForHeaderInSection(int section) const
{
    const Section *s = measuredSection(section, -1);
    return s ? QRectF(0, s->top, bounds().width(), s->headerHeight) : QRectF();
}

QRectF TableView::rectForFooterInSection(int section) const
{
    const Section *s = measuredSection(section, INT_MAX);
    return s ? QRectF(0, s->rowsBottom(), bounds().width(), s->footerHeight) : QRectF();
}

QRectF TableView::rectForRow(const IndexPath &indexPath) const
{
    ensureLoaded();
    // A row that does not exist has an empty rectangle, and nothing is measured for it.
    if (!rowExists(indexPath))
        return QRectF();
    measureRowsUpTo(indexPath);
    return rowRect(indexPath);
}

// Reads the rectangle from the stored tops without loading or measuring, so it may still rest on
// estimates. Layout uses this one; rectForRow measures first.
QRectF TableView::rowRect(const IndexPath &indexPath) const
{
    if (!rowExists(indexPath))
        return QRectF();
    const Section &s = m_sections[size_t(indexPath.section)];
    const double top = s.rowTops[size_t(indexPath.row)];
    return QRectF(0, top, bounds().width(), s.rowTops[size_t(indexPath.row) + 1] - top);
}

// Finds the first and last rows that reach into the span, or nothing when just headers, footers or
// blank space lie there.
std::optional<std::pair<IndexPath, IndexPath>> TableView::rowsBetween(double top, double bottom) const
{
    std::optional<IndexPath> first;
    std::optional<IndexPath> last;
    auto section = std::upper_bound(m_sections.begin(), m_sections.end(), top,
                                    [](double value, const Section &s) { return value < s.bottom(); });
    for (; section != m_sections.end() && section->top < bottom; ++section) {
        const auto tops = section->rowTops.begin();
        // The search for the first row runs over row bottoms, that is, the tops shifted by one,
        // and the search for the last over row tops. With tops 0, 44, 88 and 132 and a span of 44
        // to 100, the first row is 1, as row 0 ends exactly at 44, and the last is 2, the last to
        // start before 100.
        const int upper = int(std::upper_bound(tops + 1, section->rowTops.end(), top) - (tops + 1));
        const int lower = int(std::lower_bound(tops, tops + section->rows, bottom) - tops) - 1;
        if (upper > lower || upper >= section->rows)
            continue;
        const int s = int(section - m_sections.begin());
        if (!first)
            first = IndexPath{s, upper};
        last = IndexPath{s, lower};
    }
    if (!first)
        return std::nullopt;
    return std::make_pair(*first, *last);
}

// ---- visible rows ----

TableViewCell *TableView::cellForRow(const IndexPath &indexPath) const
{
    // Answers null for a row that is off screen, so callers have to expect that.
    const auto it = m_visible.find(indexPath);
    return it == m_visible.end() ? nullptr : it->second.data();
}

QList<TableViewCell *> TableView::visibleCells() const
{
    QList<TableViewCell *> cells;
    for (const auto &[path, cell] : m_visible) {
        if (cell)
            cells.append(cell);
    }
    return cells;
}

QList<IndexPath> TableView::indexPathsForVisibleRows() const
{
    QList<IndexPath> paths;
    for (const auto &[path, cell] : m_visible)
        paths.append(path);
    return paths;
}

std::optional<IndexPath> TableView::indexPathForCell(const TableViewCell *cell) const
{
    // Only cells on screen have a path; a queued or fading cell gives none.
    for (const auto &[path, shown] : m_visible) {
        if (shown == cell)
            return path;
    }
    return std::nullopt;
}

std::optional<IndexPath> TableView::indexPathForRowAtPoint(const QPointF &point) const
{
    ensureLoaded();
    // A hit must be judged by real heights, so no estimate may be left anywhere before the search.
    measureAllRows();
    const double y = point.y();
    const auto section = std::upper_bound(m_sections.begin(), m_sections.end(), y,
                                          [](double value, const Section &s) { return value < s.bottom(); });
    // Points on a section's header or footer, or below the last section, belong to no row. The
    // horizontal position is not looked at.
    if (section == m_sections.end() || y < section->rowsTop() || y >= section->rowsBottom())
        return std::nullopt;
    // A point on the border between two rows belongs to the lower one: with tops 0, 44 and 88, a y
    // of 44 gives row 1. Rows without height are passed over.
    const auto row = std::upper_bound(section->rowTops.begin() + 1, section->rowTops.end(), y);
    const int index = int(row - (section->rowTops.begin() + 1));
    if (index >= section->rows)
        return std::nullopt;
    return IndexPath{int(section - m_sections.begin()), index};
}

View *TableView::headerViewForSection(int section) const
{
    const auto it = m_headerViews.find(section);
    return it == m_headerViews.end() ? nullptr : it->second.data();
}

View *TableView::footerViewForSection(int section) const
{
    const auto it = m_footerViews.find(section);
    return it == m_footerViews.end() ? nullptr : it->second.data();
}

TableViewCell *TableView::makeCell(const IndexPath &indexPath)
{
    TableViewDataSource *source = dataSource();
    // Tells dequeueReusableCell which row is being made. The former value is put back afterwards,
    // so a call nested in another leaves the outer one's row in place.
    const std::optional<IndexPath> outer = std::exchange(m_rowBeingMade, indexPath);
    TableViewCell *cell = source ? source->cellForRow(this, indexPath) : nullptr;
    m_rowBeingMade = outer;
    // A row always shows something: a data source that answers none gets a blank row.
    if (!cell)
        cell = new TableViewCell;
    // A cell in use must not stay in a queue, or a later dequeue would hand it to a second row.
    // This also covers a data source that answers a queued cell it kept hold of.
    if (!cell->reuseIdentifier().isEmpty()) {
        auto queue = m_reuseQueues.find(cell->reuseIdentifier());
        if (queue != m_reuseQueues.end())
            queue->removeAll(cell);
    }
    // A reused cell is usually still a subview, hidden by enqueue, and just needs showing. Its
    // alpha is reset as well, in case a fade was left unfinished.
    if (cell->superview() != this)
        addSubview(cell);
    cell->attachToTable(this);
    cell->setAlpha(1);
    cell->setHidden(false);
    return cell;
}

// Brings a cell in line with its row: frame, separator, editing state, indentation and selection.
// A reused cell still carries those of its former row, so each is set anew.
void TableView::configureCell(TableViewCell *cell, const IndexPath &indexPath)
{
    cell->setFrame(rowRect(indexPath));
    cell->setSeparator(m_separatorStyle, m_separatorColor, m_separatorInset);
    TableViewDelegate *d = delegate();
    TableViewDataSource *source = dataSource();
    const bool editable = source && source->canEditRow(this, indexPath);
    TableViewCell::EditingStyle style = TableViewCell::EditingStyle::None;
    bool indents = true;
    // A row that can be edited gets the delete style and an indent unless the delegate says
    // otherwise. Without a data source, or when it refuses, the style is none and no editing
    // control is shown.
    if (editable) {
        style = TableViewCell::EditingStyle::Delete;
        if (d) {
            style = d->editingStyleForRow(this, indexPath).value_or(style);
            indents = d->shouldIndentWhileEditingRow(this, indexPath).value_or(true);
        }
    }
    cell->setEditingState(m_editing && style != TableViewCell::EditingStyle::None, style, indents);
    if (d) {
        if (const std::optional<int> level = d->indentationLevelForRow(this, indexPath))
            cell->setIndentationLevel(*level);
    }
    // Here a row selected while off screen gets its look when it comes into view.
    cell->setSelected(m_selected.count(indexPath) > 0);
    cell->layoutIfNeeded();
}

// Matches the cells to the rows inside the bounds: measures, lists the rows needed, queues the
// cells that left, makes the missing ones and places the section views. It does nothing while it
// is already running, as data source and delegate calls may lead back here, nor while a reload is
// pending.
void TableView::layoutVisible()
{
    if (m_layingOut || m_needsReload)
        return;
    m_layingOut = true;
    // Rows coming into view are measured first; measuring may move the content a little.
    for (int pass = 0; pass < 4 && m_unmeasured > 0; ++pass) {
        const std::optional<std::pair<IndexPath, IndexPath>> onScreen = rowsBetween(bounds().top(), bounds().bottom());
        if (!onScreen || !measureRows(onScreen->first, onScreen->second, INT_MAX))
            break;
    }
    // Read after measuring, which may have moved the content offset.
    const QRectF visible = bounds();
    const double top = visible.top();
    const double bottom = visible.bottom();

    std::vector<IndexPath> needed;
    // The last section starts below the first so that, with nothing on screen, the range is empty
    // and layoutSectionViews removes all its views.
    int firstSection = -1;
    int lastSection = -2;
    auto section = std::upper_bound(m_sections.begin(), m_sections.end(), top,
                                    [](double value, const Section &s) { return value < s.bottom(); });
    for (; section != m_sections.end() && section->top < bottom; ++section) {
        const int s = int(section - m_sections.begin());
        if (firstSection < 0)
            firstSection = s;
        lastSection = s;
        const auto first = std::upper_bound(section->rowTops.begin() + 1, section->rowTops.end(), top);
        for (int r = int(first - (section->rowTops.begin() + 1)); r < section->rows; ++r) {
            if (section->rowTops[size_t(r)] >= bottom)
                break;
            needed.push_back(IndexPath{s, r});
        }
    }

    // Rows that left go back to the queue first, so that the new ones can take their cells.
    for (auto it = m_visible.begin(); it != m_visible.end();) {
        // The list was built in path order, which the binary search needs. An entry whose cell was
        // destroyed is dropped too, so that the row gets a new cell below. It is erased before the
        // delegate is told.
        if (!std::binary_search(needed.begin(), needed.end(), it->first) || !it->second) {
            const auto cell = it->second;
            const IndexPath path = it->first;
            it = m_visible.erase(it);
            enqueue(cell, path, true);
        } else {
            ++it;
        }
    }
    bool added = false;
    for (const IndexPath &path : needed) {
        auto it = m_visible.find(path);
        if (it != m_visible.end()) {
            it->second->setFrame(rowRect(path));
            continue;
        }
        TableViewCell *cell = makeCell(path);
        configureCell(cell, path);
        // Entered before the delegate hears of it, so that cellForRow already finds the cell from
        // within willDisplayCell.
        m_visible[path] = cell;
        added = true;
        if (TableViewDelegate *d = delegate())
            d->willDisplayCell(this, cell, path);
    }
    layoutSectionViews(firstSection, lastSection);
    if (added) {
        // New cells come in on top; the section views stay above them.
        for (const auto *views : {&m_headerViews, &m_footerViews}) {
            for (const auto &[s, view] : *views) {
                if (view)
                    view->raise();
            }
        }
        if (m_menu)
            m_menu->raise();
    }
    placeChrome();
    m_layingOut = false;
    // Comes after the flag is cleared, as finding a row for the frame may measure rows. The frame
    // has to follow the cells, which may have moved or been replaced.
    placeFocusFrame();
}

// The delegate's own view comes first, then a standard one if the section has a title. With
// neither, the answer is null and the height set for that end stays blank.
View *TableView::makeSectionView(int section, bool header)
{
    View *view = nullptr;
    if (TableViewDelegate *d = delegate())
        view = header ? d->viewForHeader(this, section) : d->viewForFooter(this, section);
    if (view)
        return view;
    const Section &s = m_sections[size_t(section)];
    const QString &title = header ? s.headerTitle : s.footerTitle;
    if (title.isEmpty())
        return nullptr;
    return new SectionTitleView(title, m_style == Style::Plain, header);
}

// Gives the view already shown, or makes and adds one. The delegate is thus asked once for as long
// as the section stays on screen, not on each scroll step.
View *TableView::shownSectionView(int section, bool header)
{
    std::map<int, QPointer<View>> &views = header ? m_headerViews : m_footerViews;
    auto it = views.find(section);
    if (it == views.end()) {
        View *view = makeSectionView(section, header);
        if (!view)
            return nullptr;
        addSubview(view);
        it = views.emplace(section, view).first;
    }
    return it->second;
}

void TableView::layoutSectionViews(int firstSection, int lastSection)
{
    // Views of sections that left the screen are released rather than queued, and destroyed ones
    // are dropped so that they can be made again.
    auto prune = [firstSection, lastSection](std::map<int, QPointer<View>> &views) {
        for (auto it = views.begin(); it != views.end();) {
            if (it->first < firstSection || it->first > lastSection || !it->second) {
                if (it->second)
                    it->second->removeFromSuperviewAndRelease();
                it = views.erase(it);
            } else {
                ++it;
            }
        }
    };
    prune(m_headerViews);
    prune(m_footerViews);
    const double pinTop = contentOffset().y() + contentInset().top();
    const double width = bounds().width();
    for (int s = std::max(0, firstSection); s <= lastSection; ++s) {
        const Section &section = m_sections[size_t(s)];
        if (section.headerHeight > 0) {
            if (View *view = shownSectionView(s, true)) {
                double y = section.top;
                // Plain headers stay at the top while their section scrolls under them.
                if (m_style == Style::Plain)
                    y = std::min(std::max(section.top, pinTop), section.bottom() - section.headerHeight);
                view->setFrame(QRectF(0, y, width, section.headerHeight));
            }
        }
        if (section.footerHeight > 0) {
            if (View *view = shownSectionView(s, false))
                view->setFrame(QRectF(0, section.rowsBottom(), width, section.footerHeight));
        }
    }
}

void TableView::dropSectionViews()
{
    // Titles and heights may have changed with the data, so the views are thrown away here and
    // made again by the next layout.
    for (auto *views : {&m_headerViews, &m_footerViews}) {
        for (auto &[s, view] : *views) {
            if (view)
                view->removeFromSuperviewAndRelease();
        }
        views->clear();
    }
}

void TableView::placeChrome()
{
    const double width = bounds().width();
    if (m_backgroundView) {
        // The bounds move with the offset, so a background placed on them stands still while the
        // rows scroll.
        m_backgroundView->setFrame(bounds());
        m_backgroundView->lower();
    }
    if (m_tableHeaderView) {
        const QRectF frame = m_tableHeaderView->frame();
        m_tableHeaderView->setFrame(QRectF(0, 0, width, frame.height()));
    }
    if (m_tableFooterView) {
        const QRectF frame = m_tableFooterView->frame();
        // The footer view follows the last section, or the table's header view when there are no
        // sections. Both end views keep their own height, which the row geometry reads, and just
        // take the table's width.
        const double top = m_sections.empty() ? (m_tableHeaderView ? sanitized(m_tableHeaderView->frame().height()) : 0)
                                              : m_sections.back().bottom();
        m_tableFooterView->setFrame(QRectF(0, top, width, frame.height()));
    }
}

void TableView::layoutSubviews()
{
    ScrollView::layoutSubviews();
    // Loading ends in a layout of its own, so nothing is left to do after it.
    if (m_needsReload) {
        reloadData();
        return;
    }
    updateContentSize();
    layoutVisible();
}

void TableView::boundsDidChange(const QRectF &old)
{
    ScrollView::boundsDidChange(old);
    if (m_needsReload)
        return;
    // Scrolling moves the bounds and so reaches layoutVisible at each step, while the content size
    // needs attention just when the width changes.
    if (old.width() != bounds().width())
        updateContentSize();
    layoutVisible();
}

// ---- changes of rows ----

void TableView::beginUpdates()
{
    ++m_updateDepth;
}

void TableView::endUpdates()
{
    // Calls nest, and the batch is applied when the outermost one ends. An end without a beginning
    // is ignored.
    if (m_updateDepth == 0)
        return;
    // The batch is taken out before it is applied, so that changes queued from a callback start a
    // new one.
    if (--m_updateDepth == 0)
        applyUpdate(std::exchange(m_pending, Update()));
}

void TableView::insertRows(const QList<IndexPath> &indexPaths, RowAnimation animation)
{
    queueUpdate(&Update::inserted, indexPaths, animation);
}

void TableView::deleteRows(const QList<IndexPath> &indexPaths, RowAnimation animation)
{
    queueUpdate(&Update::deleted, indexPaths, animation);
}

void TableView::reloadRows(const QList<IndexPath> &indexPaths, RowAnimation animation)
{
    queueUpdate(&Update::reloaded, indexPaths, animation);
}

// The member pointer picks which list of the batch to add to. Deleted and reloaded paths name rows
// as they were before the batch, inserted paths rows as they are after it. Outside beginUpdates
// the change is applied at once.
void TableView::queueUpdate(QList<IndexPath> Update::*rows, const QList<IndexPath> &indexPaths, RowAnimation animation)
{
    m_pending.*rows += indexPaths;
    // One animation serves the whole batch: the last one given that is not None.
    if (animation != RowAnimation::None)
        m_pending.animation = animation;
    if (m_updateDepth == 0)
        applyUpdate(std::exchange(m_pending, Update()));
}

// Moves the table from its old rows to the data source's new ones, which must already be in place
// when this runs. It checks the batch against both counts, works out where each old row goes,
// carries cells, selection and heights there, and lays out. When the batch does not fit it reloads
// instead.
void TableView::applyUpdate(const Update &update)
{
    TableViewDataSource *source = dataSource();
    if (m_needsReload || !source) {
        reloadData();
        return;
    }
    const size_t count = m_sections.size();
    // A batch names rows alone, so a change in the number of sections cannot be followed.
    if (size_t(std::max(0, source->numberOfSections(this))) != count) {
        reloadData();
        return;
    }
    std::vector<RowFlags> deleted(count);
    std::vector<RowFlags> inserted(count);
    std::vector<RowFlags> reloaded(count);
    std::vector<int> newRows(count);
    for (size_t s = 0; s < count; ++s)
        newRows[s] = std::max(0, source->numberOfRows(this, int(s)));
    // Adding rows at the end, as when a further page arrives, needs no remapping and takes the
    // shorter way.
    if (appendRows(update, newRows))
        return;
    // Flags the rows named, section by section, and answers false at the first path outside the
    // given counts.
    auto collect = [count](const QList<IndexPath> &paths, std::vector<RowFlags> &into, const std::vector<int> &rows) {
        for (size_t s = 0; s < count; ++s)
            into[s].resize(rows[s]);
        for (const IndexPath &path : paths) {
            if (path.section < 0 || size_t(path.section) >= count || path.row < 0 || path.row >= rows[size_t(path.section)])
                return false;
            into[size_t(path.section)].insert(path.row);
        }
        return true;
    };
    std::vector<int> oldRows(count);
    for (size_t s = 0; s < count; ++s)
        oldRows[s] = m_sections[s].rows;
    // Changes that do not add up would leave rows and data apart; everything is loaded again.
    if (!collect(update.deleted, deleted, oldRows) || !collect(update.reloaded, reloaded, oldRows)
        || !collect(update.inserted, inserted, newRows)) {
        reloadData();
        return;
    }
    for (size_t s = 0; s < count; ++s) {
        // Five rows with one deleted and two inserted must now be six. A row named twice was
        // counted once.
        if (newRows[s] != oldRows[s] - int(deleted[s].size()) + int(inserted[s].size())) {
            reloadData();
            return;
        }
    }

    // Where each old row goes: deleted rows nowhere, the others in order past the inserted ones.
    std::vector<std::vector<int>> moves(count);
    for (size_t s = 0; s < count; ++s) {
        // With four old rows, row 1 deleted and rows 0 and 2 inserted, the result is 1, -1, 3, 4:
        // old row 0 steps past the new 0, old row 2 past the new 2, and old row 3 follows.
        // Reloaded rows move like any other.
        moves[s].assign(size_t(oldRows[s]), -1);
        int next = 0;
        for (int r = 0; r < oldRows[s]; ++r) {
            if (deleted[s].count(r))
                continue;
            while (inserted[s].count(next))
                ++next;
            moves[s][size_t(r)] = next++;
        }
    }
    // Takes a path from before the update, which must have existed then; a deleted row gives
    // nothing.
    auto moved = [&moves](const IndexPath &path) -> std::optional<IndexPath> {
        const int to = moves[size_t(path.section)][size_t(path.row)];
        if (to < 0)
            return std::nullopt;
        return IndexPath{path.section, to};
    };

    // Done before the cells change paths, because the cell with the delete button is looked up by
    // its old one.
    clearDeleteConfirmation();
    m_pressed.reset();
    const bool animated = update.animation != RowAnimation::None;
    std::map<IndexPath, QPointer<TableViewCell>> kept;
    for (const auto &[path, cell] : std::exchange(m_visible, {})) {
        const std::optional<IndexPath> to = moved(path);
        if (!to) {
            // The delegate is told here under the old path, so both ways out below leave it
            // untold.
            if (TableViewDelegate *d = delegate(); d && cell)
                d->didEndDisplayingCell(this, cell, path);
            if (animated && cell && cell->superview() == this)
                fadeOut(cell);
            else
                enqueue(cell, path, false);
            continue;
        }
        // A reloaded row gives its cell up to the queue and has it noted under its new path, so
        // the data source fills it again, in most cases in the same cell.
        if (reloaded[size_t(path.section)].count(path.row)) {
            enqueue(cell, path, true);
            m_cellsOfRowsMadeAgain[*to] = cell;
            continue;
        }
        // A row that just moved keeps its cell, and the data source is not asked for it again.
        kept[*to] = cell;
    }
    m_visible = std::move(kept);
    std::set<IndexPath> selected;
    // Deleted rows drop out of the selection, while moved and reloaded ones stay selected under
    // their new path.
    for (const IndexPath &path : m_selected) {
        if (const std::optional<IndexPath> to = moved(path))
            selected.insert(*to);
    }
    m_selected = std::move(selected);

    for (size_t s = 0; s < count; ++s) {
        Section &section = m_sections[s];
        if (m_estimatedRowHeight > 0) {
            // Rows that only moved keep the heights already known.
            std::vector<double> heights(size_t(newRows[s]), m_estimatedRowHeight);
            std::vector<char> measured(size_t(newRows[s]), 0);
            for (int r = 0; r < oldRows[s]; ++r) {
                const int to = moves[s][size_t(r)];
                // A reloaded row may have a new height, so it goes back to the estimate until it
                // is measured.
                if (to >= 0 && !reloaded[s].count(r) && section.measured[size_t(r)]) {
                    heights[size_t(to)] = section.heights[size_t(r)];
                    measured[size_t(to)] = 1;
                }
            }
            section.heights = std::move(heights);
            section.measured = std::move(measured);
            // The first 0 in the flags, or the row count when there is none.
            section.firstUnmeasured =
                int(std::find(section.measured.begin(), section.measured.end(), 0) - section.measured.begin());
        }
        section.rows = newRows[s];
        section.headerTitle = source->titleForHeader(this, int(s));
        section.footerTitle = source->titleForFooter(this, int(s));
    }
    dropSectionViews();
    // With an estimate just the section ends are asked for here and the rows are measured later.
    // Without one, all heights are asked for again, those of unchanged rows included.
    if (m_estimatedRowHeight > 0) {
        m_unmeasured = 0;
        for (size_t s = 0; s < count; ++s) {
            Section &section = m_sections[s];
            section.headerHeight = headerHeightOf(int(s), section.headerTitle);
            section.footerHeight = footerHeightOf(int(s), section.footerTitle);
            m_unmeasured += int(std::count(section.measured.begin(), section.measured.end(), 0));
        }
        placeRows();
        if (m_unmeasured > 0)
            scheduleMeasuring();
    } else {
        computeGeometry();
    }
    for (const auto &[path, cell] : m_visible) {
        if (cell)
            cell->setFrame(rowRect(path));
    }
    layoutVisible();
    m_cellsOfRowsMadeAgain.clear();
    if (!animated)
        return;
    for (size_t s = 0; s < count; ++s) {
        // Inserted rows that are off screen have no cell and need no fade.
        for (int row : inserted[s].rows()) {
            if (TableViewCell *cell = cellForRow(IndexPath{int(s), row})) {
                cell->setAlpha(0);
                const QPointer<TableViewCell> guard(cell);
                Animator::animate(rowAnimationDuration, [guard] { guard->setAlpha(1); });
            }
        }
    }
}

// Handles a batch that does nothing but add rows at the ends of sections; existing rows keep their
// paths, cells and heights. Answers false before anything is changed when the batch is of another
// kind, and applyUpdate goes on with the general way.
bool TableView::appendRows(const Update &update, const std::vector<int> &newRows)
{
    if (update.inserted.isEmpty() || !update.deleted.isEmpty() || !update.reloaded.isEmpty())
        return false;
    const size_t count = m_sections.size();
    std::vector<int> added(count, 0);
    for (const IndexPath &path : update.inserted) {
        if (path.section < 0 || size_t(path.section) >= count || path.row < m_sections[size_t(path.section)].rows
            || path.row >= newRows[size_t(path.section)])
            return false;
        ++added[size_t(path.section)];
    }
    for (size_t s = 0; s < count; ++s) {
        if (newRows[s] != m_sections[s].rows + added[s])
            return false;
    }
    // As many rows as were added, each one past the old end: unless one is named twice.
    QList<IndexPath> named = update.inserted;
    // With three old rows and five new ones, row 3 named twice would pass the count above although
    // row 4 was never named. Such a batch is left to the general way, which counts it once and
    // reloads.
    std::sort(named.begin(), named.end());
    if (std::adjacent_find(named.begin(), named.end()) != named.end())
        return false;

    clearDeleteConfirmation();
    m_pressed.reset();
    TableViewDataSource *source = dataSource();
    std::optional<IndexPath> firstAdded;
    bool endsChanged = false;
    for (size_t s = 0; s < count; ++s) {
        Section &section = m_sections[s];
        section.headerTitle = source->titleForHeader(this, int(s));
        section.footerTitle = source->titleForFooter(this, int(s));
        const double header = headerHeightOf(int(s), section.headerTitle);
        const double footer = footerHeightOf(int(s), section.footerTitle);
        // Titles may change with the rows, for instance a footer that states a number, so the ends
        // of all sections are asked for again.
        endsChanged = endsChanged || header != section.headerHeight || footer != section.footerHeight;
        section.headerHeight = header;
        section.footerHeight = footer;
        if (added[s] == 0)
            continue;
        const int old = section.rows;
        section.rows = newRows[s];
        // The heights known so far stay, and the new rows start from the estimate. With all old
        // rows measured, firstUnmeasured already equals the old count and so points at the first
        // new row.
        section.heights.resize(size_t(section.rows), m_estimatedRowHeight);
        section.measured.resize(size_t(section.rows), 0);
        if (m_estimatedRowHeight > 0) {
            m_unmeasured += added[s];
        } else {
            for (int r = old; r < section.rows; ++r) {
                section.heights[size_t(r)] = heightOfRow(IndexPath{int(s), r});
                section.measured[size_t(r)] = 1;
            }
        }
        if (!firstAdded)
            firstAdded = IndexPath{int(s), old};
    }
    dropSectionViews();
    // A changed header or footer moves rows that were there before, so all are placed again.
    // Otherwise placing starts at the first new row, and the cost depends on what follows it. The
    // batch is not empty, so that row is set.
    if (endsChanged)
        placeRows();
    else
        placeRows(firstAdded->section, firstAdded->row);
    if (m_unmeasured > 0)
        scheduleMeasuring();
    for (const auto &[path, cell] : m_visible) {
        if (cell)
            cell->setFrame(rowRect(path));
    }
    layoutVisible();
    if (update.animation == RowAnimation::None)
        return true;
    for (const IndexPath &path : named) {
        if (TableViewCell *cell = cellForRow(path)) {
            cell->setAlpha(0);
            const QPointer<TableViewCell> guard(cell);
            Animator::animate(rowAnimationDuration, [guard] { guard->setAlpha(1); });
        }
    }
    return true;
}

// ---- selection ----

void TableView::setCellSelected(const IndexPath &indexPath, bool selected, bool animated)
{
    // Changes the look of a cell on screen. For other rows the selected set is enough, as
    // configureCell reads it when they appear.
    if (TableViewCell *cell = cellForRow(indexPath))
        cell->setSelected(selected, animated);
}

std::optional<IndexPath> TableView::indexPathForSelectedRow() const
{
    if (m_selected.empty())
        return std::nullopt;
    // With several rows selected this is the first in path order, not the one selected last.
    return *m_selected.begin();
}

QList<IndexPath> TableView::indexPathsForSelectedRows() const
{
    return QList<IndexPath>(m_selected.begin(), m_selected.end());
}

// Selects from code, without the delegate being asked or told; tapRow is the way that does both.
// No path clears the selection, and a path that does not exist changes nothing.
void TableView::selectRow(const std::optional<IndexPath> &indexPath, bool animated, ScrollPosition position)
{
    if (!indexPath) {
        for (const IndexPath &path : std::exchange(m_selected, {}))
            setCellSelected(path, false, animated);
        return;
    }
    ensureLoaded();
    if (!rowExists(*indexPath))
        return;
    if (!multipleSelectionNow()) {
        // The set is emptied in one go and the new row put in afterwards. The row itself is left
        // out of the loop, so that selecting it again does not flash its cell off and on.
        for (const IndexPath &path : std::exchange(m_selected, {})) {
            if (path != *indexPath)
                setCellSelected(path, false, animated);
        }
    }
    m_selected.insert(*indexPath);
    setCellSelected(*indexPath, true, animated);
    if (position != ScrollPosition::None)
        scrollToRow(*indexPath, position, animated);
}

void TableView::deselectRow(const IndexPath &indexPath, bool animated)
{
    // A row that was not selected is left alone.
    if (m_selected.erase(indexPath))
        setCellSelected(indexPath, false, animated);
}

void TableView::scrollToRow(const IndexPath &indexPath, ScrollPosition position, bool animated)
{
    ensureLoaded();
    if (!rowExists(indexPath))
        return;
    const QRectF rect = rectForRow(indexPath);
    const QMarginsF inset = contentInset();
    // With 600 points of height and a top inset of 64 the viewport is 536. A row from 1000 to 1044
    // then needs an offset of 936 to be at the top, 690 for the middle and 444 for the bottom.
    const double viewport = bounds().height() - inset.top() - inset.bottom();
    double y = contentOffset().y();
    switch (position) {
    case ScrollPosition::Top:
        y = rect.top() - inset.top();
        break;
    case ScrollPosition::Middle:
        y = rect.center().y() - viewport / 2 - inset.top();
        break;
    case ScrollPosition::Bottom:
        y = rect.bottom() - viewport - inset.top();
        break;
    case ScrollPosition::None:
        // Scrolls just as far as it takes to show the row, and not at all when it is in view.
        scrollRectToVisible(rect, animated);
        return;
    }
    // Rows near either end cannot reach the place asked for without pulling the content past its
    // limits.
    y = std::clamp(y, minimumContentOffset().y(), maximumContentOffset().y());
    setContentOffset(QPointF(contentOffset().x(), y), animated);
}

// ---- touches ----

void TableView::cellTouchBegan(TableViewCell *cell)
{
    // Any touch on a cell takes the edit menu away, whatever else comes of it.
    if (m_menu)
        m_menu->removeFromSuperviewAndRelease();
    const std::optional<IndexPath> path = indexPathForCell(cell);
    if (m_confirmingDelete) {
        // A touch anywhere else takes the delete button away and does nothing more.
        clearDeleteConfirmation();
        return;
    }
    if (!path || !selectionAllowedNow())
        return;
    const QPointer<TableView> self(this);
    if (TableViewDelegate *d = delegate()) {
        // A refusal here leaves m_pressed empty, so the end of the touch selects nothing either.
        // No answer counts as yes.
        if (!d->shouldHighlightRow(this, *path).value_or(true))
            return;
    }
    // The delegate's answer may have destroyed the table, so its members are not touched again
    // before this check.
    if (!self)
        return;
    m_pressed = path;
    cell->setHighlighted(true);
    if (TableViewDelegate *d = delegate())
        d->didHighlightRow(this, *path);
}

void TableView::cellTouchCancelled(TableViewCell *cell)
{
    if (!m_pressed)
        return;
    const IndexPath path = *m_pressed;
    // Forgotten before the delegate is told, so that a callback finds no press under way.
    m_pressed.reset();
    cell->setHighlighted(false);
    if (TableViewDelegate *d = delegate())
        d->didUnhighlightRow(this, path);
}

void TableView::cellTouchEnded(TableViewCell *cell, bool inside)
{
    // The press counts only if the cell still shows the row it began on. A reload or an update in
    // between has cleared m_pressed, and the touch then ends without a tap.
    if (!m_pressed || indexPathForCell(cell) != m_pressed) {
        m_pressed.reset();
        return;
    }
    const IndexPath path = *m_pressed;
    m_pressed.reset();
    const QPointer<TableView> self(this);
    cell->setHighlighted(false);
    if (TableViewDelegate *d = delegate())
        d->didUnhighlightRow(this, path);
    // A touch let go outside the cell ends the highlight but does not tap.
    if (!self || !inside)
        return;
    // The keyboard goes on from the row last tapped.
    m_keyRow = path;
    tapRow(path);
}

void TableView::tapRow(const IndexPath &path)
{
    // The keyboard goes where the tap was, so that the table gives the focus back to that row
    // when a screen the row opens goes. The frame follows when it is next placed: moved now, it
    // would tell a reader of a row on a screen about to be covered.
    m_keyRow = path;
    KeyboardFocus::noteUsed(this);
    const QPointer<TableView> self(this);
    // With multiple selection a tap on a selected row deselects it. With single selection it runs
    // through the selecting part again, and the delegate hears of it once more.
    if (multipleSelectionNow() && m_selected.count(path)) {
        std::optional<IndexPath> target = path;
        if (TableViewDelegate *d = delegate())
            target = d->willDeselectRow(this, path);
        // The delegate may refuse with no path or answer another row to act on. It may also have
        // changed the rows or destroyed the table, so both are checked before the target is used.
        if (!self || !target || !rowExists(*target))
            return;
        deselectRow(*target, false);
        if (TableViewDelegate *d = delegate())
            d->didDeselectRow(this, *target);
        return;
    }

    std::optional<IndexPath> target = path;
    if (TableViewDelegate *d = delegate())
        target = d->willSelectRow(this, path);
    if (!self || !target || !rowExists(*target))
        return;
    if (!multipleSelectionNow()) {
        // Loops over a copy, because deselectRow erases from the set and the delegate may change
        // it as well.
        const std::set<IndexPath> others = m_selected;
        for (const IndexPath &other : others) {
            if (other == *target)
                continue;
            deselectRow(other, false);
            if (TableViewDelegate *d = delegate())
                d->didDeselectRow(this, other);
            if (!self)
                return;
        }
    }
    // The selection is complete before the delegate hears of it, so it can read it or deselect the
    // row at once. Nothing follows that call, which may take the table away.
    m_selected.insert(*target);
    setCellSelected(*target, true, false);
    if (TableViewDelegate *d = delegate())
        d->didSelectRow(this, *target);
}

void TableView::accessoryTapped(TableViewCell *cell)
{
    const std::optional<IndexPath> path = indexPathForCell(cell);
    if (!path)
        return;
    if (TableViewDelegate *d = delegate())
        d->accessoryButtonTapped(this, *path);
}

void TableView::deleteControlTapped(TableViewCell *cell)
{
    const std::optional<IndexPath> path = indexPathForCell(cell);
    if (!path)
        return;
    // A second tap on the same row's control takes its delete button back.
    if (m_confirmingDelete == path) {
        clearDeleteConfirmation();
        return;
    }
    // One row at a time confirms, so the button of another row goes first.
    clearDeleteConfirmation();
    QString title = defaultDeleteTitle;
    if (TableViewDelegate *d = delegate()) {
        title = d->titleForDeleteConfirmationButton(this, *path).value_or(title);
        d->willBeginEditingRow(this, *path);
    }
    // The cell is looked up again because the delegate calls above may have replaced it. Without a
    // cell on screen no confirmation begins.
    if (TableViewCell *shown = cellForRow(*path)) {
        m_confirmingDelete = path;
        shown->setShowsDeleteConfirmation(true, title);
    }
}

void TableView::clearDeleteConfirmation()
{
    if (!m_confirmingDelete)
        return;
    const IndexPath path = *m_confirmingDelete;
    // Cleared before the cell and the delegate are told, so that a call back into here ends at the
    // check above.
    m_confirmingDelete.reset();
    if (TableViewCell *cell = cellForRow(path))
        cell->setShowsDeleteConfirmation(false, QString());
    if (TableViewDelegate *d = delegate())
        d->didEndEditingRow(this, path);
}

void TableView::deleteConfirmed(TableViewCell *cell)
{
    const std::optional<IndexPath> path = indexPathForCell(cell);
    if (!path)
        return;
    // The button is put away first; the data source then makes the change. The table removes no
    // row by itself and waits for deleteRows or a reload.
    clearDeleteConfirmation();
    if (TableViewDataSource *source = dataSource())
        source->commitEditingStyle(this, TableViewCell::EditingStyle::Delete, *path);
}

// ---- the edit menu ----

void TableView::longPressed()
{
    const auto recognizers = gestureRecognizers();
    for (GestureRecognizer *recognizer : recognizers) {
        auto *press = qobject_cast<LongPressGestureRecognizer *>(recognizer);
        // The handler is not told which state it was called for, so it looks for a press that has
        // just begun. The later states of the same press show no second menu.
        if (!press || press->state() != GestureRecognizer::State::Began)
            continue;
        if (const std::optional<IndexPath> path = indexPathForRowAtPoint(press->locationInView(this)))
            showMenu(*path);
    }
}

void TableView::showMenu(const IndexPath &indexPath)
{
    TableViewDelegate *d = delegate();
    // Both the menu and the copy action need a clear yes from the delegate; no answer means no
    // menu.
    if (!d || !d->shouldShowMenuForRow(this, indexPath).value_or(false))
        return;
    if (!d->canPerformAction(this, copyAction, indexPath).value_or(false))
        return;
    if (m_menu)
        m_menu->removeFromSuperviewAndRelease();
    const QRectF row = rectForRow(indexPath);
    // The button is centred on the row and starts 40 points above it, which leaves a gap of 4
    // under its height of 36. For a row less than 40 from the top of the content it starts at 0
    // instead and covers part of the row.
    auto *menu = new Button(QRectF(row.center().x() - 30, std::max(row.top() - 40, 0.0), 60, 36));
    menu->setBackgroundColor(QColor(30, 30, 30, 230));
    menu->setCornerRadius(6);
    menu->setClipsToBounds(true);
    menu->setTitle(QStringLiteral("拷贝"));
    menu->setTitleColor(Qt::white);
    menu->titleLabel()->setFont(Font::systemFont(14));
    const QPointer<TableView> self(this);
    // The path is copied into the handler, and the menu goes before the action runs, so that it is
    // out of the way whatever the delegate does.
    menu->addTarget(this, Control::TouchUpInside, [self, indexPath](Control *) {
        if (!self)
            return;
        if (self->m_menu)
            self->m_menu->removeFromSuperviewAndRelease();
        if (TableViewDelegate *delegate = self->delegate())
            delegate->performAction(self, copyAction, indexPath);
    });
    m_menu = menu;
    addSubview(menu);
}

// ---- keyboard ----

namespace {

// A row too thin to hold a line of text is a rule drawn between rows (a separator), not a
// row a person reads or picks: the keyboard passes over it.
constexpr double thinnestReadableRow = 4;

} // namespace

// Finds the first row tall enough to read. If all are thinner it settles for the very first, and
// an empty table gives nothing. Rows are measured on the way, as an estimate could hide a thin
// one.
std::optional<IndexPath> TableView::firstRow() const
{
    ensureLoaded();
    std::optional<IndexPath> rule;
    for (size_t section = 0; section < m_sections.size(); ++section) {
        for (int row = 0; row < m_sections[section].rows; ++row) {
            const IndexPath path{int(section), row};
            if (rectForRow(path).height() >= thinnestReadableRow)
                return path;
            if (!rule)
                rule = path;
        }
    }
    return rule;
}

std::optional<IndexPath> TableView::lastRow() const
{
    ensureLoaded();
    std::optional<IndexPath> rule;
    // Counts down with the test before the step, so that the unsigned index ends at 0 without
    // wrapping.
    for (size_t section = m_sections.size(); section-- > 0;) {
        for (int row = m_sections[section].rows; row-- > 0;) {
            const IndexPath path{int(section), row};
            if (rectForRow(path).height() >= thinnestReadableRow)
                return path;
            if (!rule)
                rule = path;
        }
    }
    return rule;
}

// Moves a number of readable rows up or down, across sections, and stops at the last one it can
// reach. At either end it therefore answers the row it came from, which is how keyPressEvent knows
// that there is nowhere to go. A row that no longer exists starts again at the first.
std::optional<IndexPath> TableView::rowBeside(const IndexPath &from, int step) const
{
    ensureLoaded();
    if (!rowExists(from))
        return firstRow();
    IndexPath at = from;
    const int direction = step < 0 ? -1 : 1;
    const auto inTable = [this](const IndexPath &path) {
        return path.section >= 0 && path.section < int(m_sections.size());
    };
    for (int left = std::abs(step); left > 0; --left) {
        IndexPath next = at;
        do {
            next.row += direction;
            // Empty sections are passed over: with 2, 0 and 3 rows, going down from the second row
            // of section 0 leads to the first of section 2, and going up from there leads back.
            while (inTable(next) && (next.row < 0 || next.row >= m_sections[size_t(next.section)].rows)) {
                next.section += direction;
                if (inTable(next))
                    next.row = direction > 0 ? 0 : m_sections[size_t(next.section)].rows - 1;
            }
        } while (inTable(next) && rectForRow(next).height() < thinnestReadableRow);
        if (!inTable(next))
            break;
        at = next;
    }
    return at;
}

std::optional<IndexPath> TableView::fullyShownRow(bool topmost) const
{
    // The insets cover part of the bounds, so a row lying under them does not count as shown.
    const QRectF visible = bounds().marginsRemoved(contentInset());
    QList<IndexPath> shown = indexPathsForVisibleRows();
    if (!topmost)
        std::reverse(shown.begin(), shown.end());
    shown.removeIf([this](const IndexPath &path) { return rectForRow(path).height() < thinnestReadableRow; });
    for (const IndexPath &path : shown) {
        const QRectF rect = rectForRow(path);
        // Half a point of slack keeps fractional heights from ruling out a row that is in full
        // view.
        if (rect.top() >= visible.top() - 0.5 && rect.bottom() <= visible.bottom() + 0.5)
            return path;
    }
    // When no row fits whole, for instance one taller than the screen, the nearest partly shown
    // one is taken.
    return shown.isEmpty() ? std::nullopt : std::optional<IndexPath>(shown.first());
}

void TableView::setKeyboardRow(const std::optional<IndexPath> &path)
{
    m_keyRow = path;
    // Scrolls first, so that the row has a cell by the time the frame is placed on it.
    if (path)
        scrollToRow(*path, ScrollPosition::None, false);
    placeFocusFrame();
}

bool TableView::rowTakesTaps(const IndexPath &path)
{
    // The same conditions as a touch meets in cellTouchBegan, so keys cannot tap a row that a
    // finger could not.
    if (!selectionAllowedNow())
        return false;
    if (TableViewDelegate *d = delegate())
        return d->shouldHighlightRow(this, path).value_or(true);
    return true;
}

void TableView::placeFocusFrame()
{
    std::optional<IndexPath> row = m_keyRow;
    if (row && !rowExists(*row)) {
        // If the list shrank from five rows to three while the keyboard was on row 4, it goes to
        // row 2, the new last one. A missing row that lies before the last one falls back to the
        // first, and an empty table has none.
        row = lastRow() && *lastRow() < *row ? lastRow() : firstRow();
        // The person moves on with the list only while it has the focus: a list reloaded under
        // the screen its row opened (empty while it asks again) keeps that row for their return.
        if (hasFocus())
            m_keyRow = row;
    }
    if (m_keyCursor.place(this, row, row ? cellForRow(*row) : nullptr))
        Q_EMIT keyboardRowChanged();
}

void TableView::focusInEvent(QFocusEvent *event)
{
    ScrollView::focusInEvent(event);
    // A row remembered from earlier is kept as long as it exists; a starting place is looked for
    // only without one.
    if (!m_keyRow || !rowExists(*m_keyRow)) {
        // Where the user is: the selected row.
        const std::optional<IndexPath> selected = indexPathForSelectedRow();
        QList<IndexPath> shown = indexPathsForVisibleRows();
        shown.removeIf([this](const IndexPath &path) { return rectForRow(path).height() < thinnestReadableRow; });
        // A row that says nothing (a banner, a gap, a row that holds a field) is no place to
        // start: a reader would hear nothing there.
        QList<IndexPath> said = shown;
        said.removeIf([this](const IndexPath &path) {
            QAccessibleInterface *row = QAccessible::queryAccessibleInterface(cellForRow(path));
            return !row || row->text(QAccessible::Name).trimmed().isEmpty();
        });
        // The selected row is offered first, along with whether it has a cell on screen. The rows
        // that say something follow, or all the shown ones when none does.
        m_keyRow = KeyboardCursor::start(selected, selected && cellForRow(*selected), said.isEmpty() ? shown : said,
                                         said.isEmpty() ? firstRow() : said.first());
    }
    // Focus gained by a key brings the row into view. Gained another way it moves just the frame,
    // so that the content does not jump under the pointer.
    if (KeyboardCursor::byKey(event))
        setKeyboardRow(m_keyRow);
    else
        placeFocusFrame();
}

void TableView::focusOutEvent(QFocusEvent *event)
{
    ScrollView::focusOutEvent(event);
    placeFocusFrame();
}

void TableView::keyPressEvent(QKeyEvent *event)
{
    // Keys of the number pad carry a modifier of their own, which is dropped so that its arrows
    // and Enter work like the others.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const std::optional<IndexPath> first = firstRow();
    if (modifiers != Qt::NoModifier || !first) {
        ScrollView::keyPressEvent(event);
        return;
    }
    // Without a remembered row that still exists, keys act on the first one.
    const IndexPath at = m_keyRow && rowExists(*m_keyRow) ? *m_keyRow : *first;
    const bool wasOn = m_keyRow && rowExists(*m_keyRow);
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down: {
        // The first arrow shows where the keyboard is before it moves anything.
        const std::optional<IndexPath> next = wasOn ? rowBeside(at, event->key() == Qt::Key_Up ? -1 : 1) : at;
        if (wasOn && next == at) {
            // Past the first or last row the list scrolls on, to what lies above or below
            // its rows (a header, a footer that loads more).
            ScrollView::keyPressEvent(event);
            placeFocusFrame();
            return;
        }
        setKeyboardRow(next);
        event->accept();
        return;
    }
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
        // These scroll as in any scroll view; the keyboard then stays on a row on screen.
        ScrollView::keyPressEvent(event);
        const QList<IndexPath> shown = indexPathsForVisibleRows();
        // Home and End go to the first and last readable rows. After Page Up the keyboard is on
        // the topmost row in full view and after Page Down on the lowest, so the next arrow
        // carries on from what is on screen.
        if (event->key() == Qt::Key_Home)
            m_keyRow = first;
        else if (event->key() == Qt::Key_End)
            m_keyRow = lastRow();
        else if (!shown.isEmpty())
            m_keyRow = fullyShownRow(event->key() == Qt::Key_PageUp);
        placeFocusFrame();
        return;
    }
    case Qt::Key_Left:
    case Qt::Key_Right: {
        TableViewDelegate *d = delegate();
        const std::optional<bool> expanded = d ? d->isRowExpanded(this, at) : std::nullopt;
        const bool opening = event->key() == Qt::Key_Right;
        // No answer means that the row does not open or close, and the key is left to the scroll
        // view.
        if (!expanded) {
            ScrollView::keyPressEvent(event);
            return;
        }
        event->accept();
        setKeyboardRow(at);
        // Right on an open row and Left on a closed one change nothing, but the key is still used
        // up.
        if (*expanded != opening)
            d->setRowExpanded(this, at, opening);
        return;
    }
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        event->accept();
        // A key held down would otherwise tap the row again and again.
        if (event->isAutoRepeat())
            return;
        setKeyboardRow(at);
        if (!rowTakesTaps(at))
            return;
        // As a touch does: highlighted, let go, then selected.
        const QPointer<TableView> self(this);
        if (TableViewDelegate *d = delegate())
            d->didHighlightRow(this, at);
        // Each delegate call may destroy the table or change its rows, so the table is checked
        // before its delegate is fetched again, and the row before it is tapped.
        if (TableViewDelegate *d = self ? delegate() : nullptr)
            d->didUnhighlightRow(this, at);
        if (self && rowExists(at))
            tapRow(at);
        return;
    }
    default:
        ScrollView::keyPressEvent(event);
    }
}
