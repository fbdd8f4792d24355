#pragma once

#include "platform/GuardedRef.h"
#include "platform/ui/table/KWCellObject.h"
#include "platform/ui/table/TableViewDelegate.h"

#include <QList>
#include <QPointer>

class KWRadioGroupController;
class KWRadioGroupDelegate;
class ViewController;

// A form row that picks one of several options: it shows its title and the chosen option's
// text, and a tap pushes the list of options onto the host screen's navigation stack. The
// group is also the table's delegate: it handles its own row and passes every call on to the
// forward delegate (the host screen).
class KWRadioGroup : public KWCellObject, public TableViewDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(KWRadioGroup)

public:
    static constexpr int kNoSelection = -1;

    // The host pushes the choice list; neither is owned.
    explicit KWRadioGroup(ViewController *controller = nullptr);
    ~KWRadioGroup() override;

    ViewController *controller() const;
    void setController(ViewController *controller);
    KWRadioGroupDelegate *delegate() const;
    void setDelegate(KWRadioGroupDelegate *delegate);

    QString title() const { return m_title; }
    void setTitle(const QString &title) { m_title = title; }
    // The title of the pushed choice list.
    QString controllerTitle() const { return m_controllerTitle; }
    void setControllerTitle(const QString &title) { m_controllerTitle = title; }

    // The options as rows of the choice list, each under an identifier.
    void mapObject(const KWCellObjectPtr &object, int identifier);
    void removeAllOptions() { m_options.clear(); }
    QList<KWCellObjectPtr> allObjects() const;
    int identifierForObject(const KWCellObject *object) const;

    int selectedIdentifier() const { return m_selectedIdentifier; }
    void setSelectedIdentifier(int identifier) { m_selectedIdentifier = identifier; }
    // The chosen option as the row shows it: the delegate's text.
    QString textForSelection();

    // The table delegate that gets every call this group does not handle itself.
    TableViewDelegate *forwardDelegate() const;
    void setForwardDelegate(TableViewDelegate *delegate);

    // The choice list changed the selection: store it, tell the delegate, refresh the row.
    void chooseIdentifier(int identifier);
    // Opens the choice list (a tap on the group's row) on the host's navigation stack.
    KWRadioGroupController *showChoices(TableView *tableView);

    std::optional<double> heightForRow(TableView *tableView, const IndexPath &indexPath) override;
    std::optional<double> heightForHeader(TableView *tableView, int section) override;
    std::optional<double> heightForFooter(TableView *tableView, int section) override;
    View *viewForHeader(TableView *tableView, int section) override;
    View *viewForFooter(TableView *tableView, int section) override;
    void willDisplayCell(TableView *tableView, TableViewCell *cell, const IndexPath &indexPath) override;
    std::optional<IndexPath> willSelectRow(TableView *tableView, const IndexPath &indexPath) override;
    void didSelectRow(TableView *tableView, const IndexPath &indexPath) override;

protected:
    // The choice list to push; a subclass may give its own kind.
    virtual KWRadioGroupController *newChoicesController();
    // Whether the row is this group's in the table's model.
    bool isOwnRow(TableView *tableView, const IndexPath &indexPath) const;

private:
    struct Option
    {
        KWCellObjectPtr object;
        int identifier = kNoSelection;
    };

    QPointer<ViewController> m_controller;
    GuardedRef<KWRadioGroupDelegate> m_delegate;
    GuardedRef<TableViewDelegate> m_forward;
    QPointer<TableView> m_tableView;
    QString m_title;
    QString m_controllerTitle;
    QList<Option> m_options;
    int m_selectedIdentifier = kNoSelection;
};
