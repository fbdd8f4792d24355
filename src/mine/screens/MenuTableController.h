#pragma once

#include "home/screens/StaticTableController.h"
#include "mine/screens/MenuRowActions.h"

#include <QString>

// A menu screen: fixed rows, each carrying its identifier as its reuse identifier, and a table
// from identifier to action, filled once when the screen loads. A tap runs the action of the
// row's identifier; a row without one does nothing.
class MenuTableController : public StaticTableController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MenuTableController)

public:
    explicit MenuTableController(QObject *parent = nullptr);
    ~MenuTableController() override;

    void registModel(const QString &identifier, MenuRowActions::Action action);
    MenuRowActions::Action callbackForModel(const QString &identifier) const;
    // Pushes the screen animated with the bottom bar hidden.
    void showModel(ViewController *screen);
    // The row carrying the identifier; row -1 when there is none.
    IndexPath indexPathOfModel(const QString &identifier) const;

    void didSelectRow(TableView *tableView, const IndexPath &indexPath) override;

protected:
    // A row of the menu: icon, caption and the disclosure mark, carrying the identifier.
    TableViewCell *addMenuRow(int section, const QString &identifier, const QString &icon, const QString &caption);
    // The action that pushes the screen `make` gives, holding the screen weakly.
    MenuRowActions::Action pushing(std::function<ViewController *()> make);

private:
    MenuRowActions m_selectCallBacks;
};
