#pragma once

#include "platform/GuardedRef.h"
#include "platform/ui/table/KWTableViewModelSection.h"
#include "platform/ui/table/TableViewDataSource.h"

#include <QObject>

#include <functional>
#include <optional>

class KWTableViewModelDelegate;

// Rows as cell objects in sections, and the data source of a table: its delegate (usually a
// cell factory) makes the cell of each row. Sections with no rows still count.
class KWTableViewModel : public QObject, public TableViewDataSource
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(KWTableViewModel)

public:
    using CanEditHook = std::function<bool(TableView *, const IndexPath &)>;
    using CommitEditingHook = std::function<void(TableView *, TableViewCell::EditingStyle, const IndexPath &)>;

    // The delegate is not owned; one that is a QObject is forgotten when it is destroyed.
    explicit KWTableViewModel(KWTableViewModelDelegate *delegate = nullptr, QObject *parent = nullptr);
    ~KWTableViewModel() override;

    KWTableViewModelDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(KWTableViewModelDelegate *delegate);

    QList<KWTableViewModelSectionPtr> sections() const { return m_sections; }
    // None for a row that does not exist.
    KWCellObject *objectAtIndexPath(const IndexPath &indexPath) const;
    KWCellObjectPtr objectPtrAtIndexPath(const IndexPath &indexPath) const;
    std::optional<IndexPath> indexPathForObject(const KWCellObject *object) const;

    // Editing is off unless hooks are set: rows can be edited when the commit hook is set
    // (and the can-edit hook, when set, agrees).
    void setCanEditHook(CanEditHook hook) { m_canEdit = std::move(hook); }
    void setCommitEditingHook(CommitEditingHook hook) { m_commit = std::move(hook); }

    int numberOfSections(TableView *tableView) override;
    int numberOfRows(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    QString titleForHeader(TableView *tableView, int section) override;
    QString titleForFooter(TableView *tableView, int section) override;
    bool canEditRow(TableView *tableView, const IndexPath &indexPath) override;
    void commitEditingStyle(TableView *tableView, TableViewCell::EditingStyle style, const IndexPath &indexPath) override;

protected:
    KWTableViewModelSection *sectionAt(int section) const;

    QList<KWTableViewModelSectionPtr> m_sections;

private:
    GuardedRef<KWTableViewModelDelegate> m_delegate;
    CanEditHook m_canEdit;
    CommitEditingHook m_commit;
};
