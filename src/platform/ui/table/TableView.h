#pragma once

#include "platform/GuardedRef.h"
#include "platform/ui/KeyboardCursor.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/table/IndexPath.h"
#include "platform/ui/table/TableViewCell.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

class Label;
class TableViewDataSource;
class TableViewDelegate;

// A list of rows in sections on a scroll view. Rows are real cells, and only the rows on
// screen hold one: a cell whose row scrolls away goes back to the reuse queue of its
// identifier, from which the data source takes it for the next row. Heights come from the
// delegate (or rowHeight) and are asked for every row when the data is loaded or changed; rows
// added at the ends of their sections are asked for alone, so that a list grown a page at a
// time costs each page its own rows.
//
// Geometry is in content coordinates: sections follow one another from the top (after the
// table header view), each with its header, its rows and its footer; the table footer view
// comes last. In the plain style a section's header stays at the top while its rows scroll
// under it.
class TableView : public ScrollView
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TableView)

public:
    enum class Style { Plain = 0, Grouped = 1 };
    // Every kind animates as a fade; None changes at once.
    enum class RowAnimation { Fade = 0, Right, Left, Top, Bottom, None, Middle, Automatic = 100 };
    enum class ScrollPosition { None = 0, Top, Middle, Bottom };
    using SeparatorStyle = TableViewCell::SeparatorStyle;
    // Builds a complete cell, as a layout file does: every view made and woken.
    using NibFactory = std::function<TableViewCell *()>;

    // How long inserted rows fade in and deleted ones fade out.
    static constexpr double rowAnimationDuration = 0.3;

    explicit TableView(const QRectF &frame = QRectF(), Style style = Style::Plain);
    ~TableView() override;

    Style style() const { return m_style; }

    // Neither is owned. One that is a QObject is forgotten when it is destroyed.
    TableViewDataSource *dataSource() const { return m_dataSource.get(); }
    void setDataSource(TableViewDataSource *dataSource);
    TableViewDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(TableViewDelegate *delegate);
    using ScrollView::setDelegate;

    double rowHeight() const { return m_rowHeight; }
    void setRowHeight(double height);
    // 0 (the default): every row's height is asked for when the data is loaded or changed,
    // except that rows added after the last ones of their sections are the only ones asked for.
    // Above 0: only the rows near the screen are asked for at once; the others count this
    // high until they are asked for, a few at a time on the following turns of the event
    // loop or as soon as they come into view, and rows already known keep their heights
    // across inserts and deletes. Rows above the screen that turn out taller or shorter
    // move the content so that what is on screen stays put. The geometry queries
    // (rectForRow and the like) always answer exact heights.
    double estimatedRowHeight() const { return m_estimatedRowHeight; }
    void setEstimatedRowHeight(double height);
    // Whether every row's height is known.
    bool allRowsMeasured() const { return m_unmeasured == 0; }
    // For sections with a title or a header view (plain 22, grouped 10 and 38 with a title).
    double sectionHeaderHeight() const { return m_sectionHeaderHeight; }
    void setSectionHeaderHeight(double height);
    double sectionFooterHeight() const { return m_sectionFooterHeight; }
    void setSectionFooterHeight(double height);

    SeparatorStyle separatorStyle() const { return m_separatorStyle; }
    void setSeparatorStyle(SeparatorStyle style);
    QColor separatorColor() const { return m_separatorColor; }
    void setSeparatorColor(const QColor &color);
    // How far from the cell's left edge the separator starts.
    double separatorInsetLeft() const { return m_separatorInset; }
    void setSeparatorInsetLeft(double inset);

    // Stretched over the table, behind everything, not scrolling. The table takes the view
    // and releases the one it replaces.
    View *backgroundView() const { return m_backgroundView; }
    void setBackgroundView(View *view);
    // Above the first section and below the last one, at the table's width and their own
    // height. The table takes them and releases the ones they replace.
    View *tableHeaderView() const { return m_tableHeaderView; }
    void setTableHeaderView(View *view);
    View *tableFooterView() const { return m_tableFooterView; }
    void setTableFooterView(View *view);

    bool allowsSelection() const { return m_allowsSelection; }
    void setAllowsSelection(bool allows);
    bool allowsMultipleSelection() const { return m_allowsMultipleSelection; }
    void setAllowsMultipleSelection(bool allows);
    bool allowsSelectionDuringEditing() const { return m_allowsSelectionDuringEditing; }
    void setAllowsSelectionDuringEditing(bool allows) { m_allowsSelectionDuringEditing = allows; }
    bool allowsMultipleSelectionDuringEditing() const { return m_allowsMultipleSelectionDuringEditing; }
    void setAllowsMultipleSelectionDuringEditing(bool allows) { m_allowsMultipleSelectionDuringEditing = allows; }

    bool isEditing() const { return m_editing; }
    void setEditing(bool editing, bool animated = false);

    // Reuse. A registration makes new cells for its identifier when the queue is empty;
    // a null factory removes it.
    void registerNib(NibFactory factory, const QString &identifier);
    bool hasRegistration(const QString &identifier) const;
    // A waiting cell of the identifier, else a new one from its registration, else none.
    TableViewCell *dequeueReusableCell(const QString &identifier);
    // The same for a row being made; none only when the identifier has no registration.
    TableViewCell *dequeueReusableCell(const QString &identifier, const IndexPath &indexPath);
    // Cells waiting in the queue of an identifier.
    int reusableCellCount(const QString &identifier) const;

    // The factory of a cell class made in code: the cell is constructed with the default
    // style and then woken like a layout file's views.
    template<class Cell>
    static NibFactory nibOfClass()
    {
        return [] {
            auto *cell = new Cell(TableViewCell::CellStyle::Default, QString());
            awakeTree(cell);
            return static_cast<TableViewCell *>(cell);
        };
    }
    // Wakes a view and its descendants as a layout file does: every view built first, then
    // awakeFromNib from the top down, depth first.
    static void awakeTree(View *view);

    // Asks the data source for everything again; the selection is cleared.
    void reloadData();
    int numberOfSections() const;
    // 0 for a section that does not exist.
    int numberOfRows(int section) const;

    QRectF rectForSection(int section) const;
    QRectF rectForHeaderInSection(int section) const;
    QRectF rectForFooterInSection(int section) const;
    QRectF rectForRow(const IndexPath &indexPath) const;

    // The cell of a row on screen; none for rows off screen.
    TableViewCell *cellForRow(const IndexPath &indexPath) const;
    // In table order.
    QList<TableViewCell *> visibleCells() const;
    QList<IndexPath> indexPathsForVisibleRows() const;
    std::optional<IndexPath> indexPathForCell(const TableViewCell *cell) const;
    std::optional<IndexPath> indexPathForRowAtPoint(const QPointF &point) const;
    View *headerViewForSection(int section) const;
    View *footerViewForSection(int section) const;

    // Changes of rows: the data source has already changed. Between beginUpdates and
    // endUpdates, deletions and reloads name rows as they were, insertions rows as they will
    // be; the table applies them together. Counts that do not add up to what the data source
    // now reports make the table reload everything instead.
    void beginUpdates();
    void endUpdates();
    void insertRows(const QList<IndexPath> &indexPaths, RowAnimation animation);
    void deleteRows(const QList<IndexPath> &indexPaths, RowAnimation animation);
    void reloadRows(const QList<IndexPath> &indexPaths, RowAnimation animation);

    // Selection in code tells the delegate nothing.
    std::optional<IndexPath> indexPathForSelectedRow() const;
    // In table order.
    QList<IndexPath> indexPathsForSelectedRows() const;
    // None clears the selection.
    void selectRow(const std::optional<IndexPath> &indexPath, bool animated, ScrollPosition position);
    void deselectRow(const IndexPath &indexPath, bool animated);
    void scrollToRow(const IndexPath &indexPath, ScrollPosition position, bool animated);

    // The row the keyboard is on: the arrows move it, Return or Space taps it, and it is
    // framed while the table has the keyboard focus. None before the table had the focus or
    // when it has no rows.
    std::optional<IndexPath> keyboardRow() const { return m_keyRow; }

    void layoutSubviews() override;

Q_SIGNALS:
    // The content size changed (data loaded, rows changed, header views set).
    void contentSizeChanged();
    // The keyboard moved to another row, or its frame was shown or taken away.
    void keyboardRowChanged();

protected:
    void boundsDidChange(const QRectF &old) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    friend class TableViewCell;

    struct Section
    {
        int rows = 0;
        double top = 0;
        double headerHeight = 0;
        double footerHeight = 0;
        std::vector<double> heights;
        std::vector<char> measured;
        // Every row above this one is measured: measuring starts its search here, so that
        // measuring a long list a few rows at a time does not pass over its top again each time.
        int firstUnmeasured = 0;
        // Tops of the rows in content coordinates, and the end of the last one.
        std::vector<double> rowTops;
        QString headerTitle;
        QString footerTitle;

        double rowsTop() const { return top + headerHeight; }
        double rowsBottom() const { return rowTops.empty() ? rowsTop() : rowTops.back(); }
        double bottom() const { return rowsBottom() + footerHeight; }
    };

    struct Update
    {
        QList<IndexPath> deleted;
        QList<IndexPath> inserted;
        QList<IndexPath> reloaded;
        RowAnimation animation = RowAnimation::None;
    };

    // The data is asked for again at the next layout.
    void reloadLater();
    void ensureLoaded() const;
    void loadSections();
    void computeGeometry();
    // Tops of sections and rows from the heights; the content size follows. From a given row
    // on when only it and the rows after it changed height (the rows above keep their tops).
    void placeRows(int fromSection = 0, int fromRow = 0);
    double heightOfRow(const IndexPath &indexPath);
    // Asks for the heights of unknown rows from `from` through `through` (at most `limit` of
    // them, and with a budget at or above 0, no longer than that many milliseconds), then
    // places the rows; what is on screen stays put. Whether any height was asked for.
    bool measureRows(const IndexPath &from, const IndexPath &through, int limit, qint64 budgetMs = -1);
    void measureRowsUpTo(const IndexPath &indexPath) const;
    void measureAllRows() const;
    void scheduleMeasuring();
    void measureInBackground();
    double headerHeightOf(int section, const QString &title);
    double footerHeightOf(int section, const QString &title);
    // A section header's or footer's height: as the delegate answered, else from the standard
    // height, the style and whether there is a title.
    double sectionEndHeight(std::optional<double> asked, const QString &title, double standard) const;
    // The section with its rows measured down to the given one; none for a section that does
    // not exist.
    const Section *measuredSection(int section, int throughRow) const;
    void updateContentSize();
    void layoutVisible();
    void layoutSectionViews(int firstSection, int lastSection);
    void placeChrome();
    void setTableEndView(QPointer<View> &slot, View *view);
    TableViewCell *makeCell(const IndexPath &indexPath);
    void configureCell(TableViewCell *cell, const IndexPath &indexPath);
    void enqueue(TableViewCell *cell, const IndexPath &indexPath, bool tellDelegate);
    void fadeOut(TableViewCell *cell);
    View *makeSectionView(int section, bool header);
    // The header or footer view shown for a section, made and added when it has none yet.
    View *shownSectionView(int section, bool header);
    void dropSectionViews();
    bool rowExists(const IndexPath &indexPath) const;
    // A row's place as known now, without asking for heights.
    QRectF rowRect(const IndexPath &indexPath) const;
    // The first and the last row that reach between the two heights as placed now; none when
    // no row does.
    std::optional<std::pair<IndexPath, IndexPath>> rowsBetween(double top, double bottom) const;
    // Adds the rows to the pending update, applied at once outside beginUpdates and endUpdates.
    void queueUpdate(QList<IndexPath> Update::*rows, const QList<IndexPath> &indexPaths, RowAnimation animation);
    void applyUpdate(const Update &update);
    // An update that only adds rows after the last ones of their sections (a page more of a
    // list), applied at a cost of the rows added: the rows held keep their heights, places,
    // cells and selection. False, with nothing done, for any other update.
    bool appendRows(const Update &update, const std::vector<int> &newRows);
    void setCellSelected(const IndexPath &indexPath, bool selected, bool animated);
    void clearDeleteConfirmation();
    bool selectionAllowedNow() const;
    bool multipleSelectionNow() const;
    // What a touch lifted inside the row does: select it, or deselect it where several rows
    // may be selected, asking and telling the delegate.
    void tapRow(const IndexPath &path);

    // Keyboard.
    // The row `step` rows on in table order (across sections), kept at the first or last row.
    std::optional<IndexPath> rowBeside(const IndexPath &from, int step) const;
    std::optional<IndexPath> firstRow() const;
    std::optional<IndexPath> lastRow() const;
    // The first (or last) row wholly on screen, else the first one partly on screen.
    std::optional<IndexPath> fullyShownRow(bool topmost) const;
    void setKeyboardRow(const std::optional<IndexPath> &path);
    // Whether the delegate lets the row be tapped now.
    bool rowTakesTaps(const IndexPath &path);
    void placeFocusFrame();

    // From the cells.
    void cellTouchBegan(TableViewCell *cell);
    void cellTouchEnded(TableViewCell *cell, bool inside);
    void cellTouchCancelled(TableViewCell *cell);
    void accessoryTapped(TableViewCell *cell);
    void deleteControlTapped(TableViewCell *cell);
    void deleteConfirmed(TableViewCell *cell);
    void longPressed();
    void showMenu(const IndexPath &indexPath);

    Style m_style = Style::Plain;
    GuardedRef<TableViewDataSource> m_dataSource;
    GuardedRef<TableViewDelegate> m_delegate;

    double m_rowHeight = TableViewCell::defaultHeight;
    double m_estimatedRowHeight = 0;
    int m_unmeasured = 0;
    bool m_measuringScheduled = false;
    double m_sectionHeaderHeight = 22;
    double m_sectionFooterHeight = 22;
    SeparatorStyle m_separatorStyle = SeparatorStyle::SingleLine;
    QColor m_separatorColor = QColor(200, 199, 204);
    double m_separatorInset = 15;
    QPointer<View> m_backgroundView;
    QPointer<View> m_tableHeaderView;
    QPointer<View> m_tableFooterView;
    bool m_allowsSelection = true;
    bool m_allowsMultipleSelection = false;
    bool m_allowsSelectionDuringEditing = false;
    bool m_allowsMultipleSelectionDuringEditing = false;
    bool m_editing = false;

    QHash<QString, NibFactory> m_registrations;
    QHash<QString, QList<QPointer<TableViewCell>>> m_reuseQueues;
    // The cell each row being made again showed, by that row, and the row a cell is being made
    // for: a row shown again gets its own cell back when it asks for a cell of that kind. Taken
    // from the queue's end instead, a reload of several rows handed each row another's cell,
    // and a focus or a screen reader's handle on a row's cell moved to another row with it (a
    // press read on one department opened another).
    std::map<IndexPath, QPointer<TableViewCell>> m_cellsOfRowsMadeAgain;
    std::optional<IndexPath> m_rowBeingMade;

    bool m_needsReload = true;
    std::vector<Section> m_sections;
    double m_contentHeight = 0;
    std::map<IndexPath, QPointer<TableViewCell>> m_visible;
    std::map<int, QPointer<View>> m_headerViews;
    std::map<int, QPointer<View>> m_footerViews;
    std::set<IndexPath> m_selected;
    std::optional<IndexPath> m_pressed;
    std::optional<IndexPath> m_confirmingDelete;
    QPointer<View> m_menu;
    std::optional<IndexPath> m_keyRow;
    KeyboardCursor m_keyCursor;

    int m_updateDepth = 0;
    Update m_pending;
    bool m_layingOut = false;
};
