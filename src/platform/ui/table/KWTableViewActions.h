#pragma once

#include "platform/GuardedRef.h"
#include "platform/ui/table/KWActions.h"
#include "platform/ui/table/TableViewCell.h"
#include "platform/ui/table/TableViewDelegate.h"

// Row actions as a table's delegate. A tapped row runs its tap action, then its navigation
// action; a tapped detail button runs the detail action; rows with actions get their
// accessory and selection look as they are shown. Every delegate call is also passed on to
// the forward delegates (the screen): notices go to each in turn, questions take the first
// answer, and the row height the last answer over the kit's own (the cell class's height
// for the row, else the table's row height).
class KWTableViewActions : public KWActions, public TableViewDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(KWTableViewActions)

public:
    explicit KWTableViewActions(QObject *target = nullptr, QObject *parent = nullptr);
    ~KWTableViewActions() override;

    // Not owned; one that is a QObject is forgotten when it is destroyed.
    void forwardingTo(TableViewDelegate *delegate);
    void removeForwarding(TableViewDelegate *delegate);
    QList<TableViewDelegate *> forwardDelegates() const;

    // The look of a row with a tap or navigation action while selected.
    TableViewCell::SelectionStyle tableViewCellSelectionStyle() const { return m_selectionStyle; }
    void setTableViewCellSelectionStyle(TableViewCell::SelectionStyle style) { m_selectionStyle = style; }

    std::optional<double> heightForRow(TableView *tableView, const IndexPath &indexPath) override;
    std::optional<double> heightForHeader(TableView *tableView, int section) override;
    std::optional<double> heightForFooter(TableView *tableView, int section) override;
    View *viewForHeader(TableView *tableView, int section) override;
    View *viewForFooter(TableView *tableView, int section) override;
    std::optional<int> indentationLevelForRow(TableView *tableView, const IndexPath &indexPath) override;
    void willDisplayCell(TableView *tableView, TableViewCell *cell, const IndexPath &indexPath) override;
    void didEndDisplayingCell(TableView *tableView, TableViewCell *cell, const IndexPath &indexPath) override;
    std::optional<IndexPath> willSelectRow(TableView *tableView, const IndexPath &indexPath) override;
    void didSelectRow(TableView *tableView, const IndexPath &indexPath) override;
    std::optional<IndexPath> willDeselectRow(TableView *tableView, const IndexPath &indexPath) override;
    void didDeselectRow(TableView *tableView, const IndexPath &indexPath) override;
    void accessoryButtonTapped(TableView *tableView, const IndexPath &indexPath) override;
    std::optional<TableViewCell::EditingStyle> editingStyleForRow(TableView *tableView,
                                                                  const IndexPath &indexPath) override;
    std::optional<QString> titleForDeleteConfirmationButton(TableView *tableView, const IndexPath &indexPath) override;
    std::optional<bool> shouldIndentWhileEditingRow(TableView *tableView, const IndexPath &indexPath) override;
    void willBeginEditingRow(TableView *tableView, const IndexPath &indexPath) override;
    void didEndEditingRow(TableView *tableView, const IndexPath &indexPath) override;
    std::optional<bool> shouldShowMenuForRow(TableView *tableView, const IndexPath &indexPath) override;
    std::optional<bool> canPerformAction(TableView *tableView, const QString &action, const IndexPath &indexPath) override;
    void performAction(TableView *tableView, const QString &action, const IndexPath &indexPath) override;
    std::optional<bool> shouldHighlightRow(TableView *tableView, const IndexPath &indexPath) override;
    void didHighlightRow(TableView *tableView, const IndexPath &indexPath) override;
    void didUnhighlightRow(TableView *tableView, const IndexPath &indexPath) override;

protected:
    // The cell object of a row of the table's model; none when the data source is no model.
    static KWCellObject *objectForRow(TableView *tableView, const IndexPath &indexPath);

private:
    // The first answer of the forward delegates.
    template<class Answer>
    Answer firstAnswer(const std::function<Answer(TableViewDelegate *)> &ask) const;

    QList<GuardedRef<TableViewDelegate>> m_forwards;
    TableViewCell::SelectionStyle m_selectionStyle = TableViewCell::SelectionStyle::Blue;
};
