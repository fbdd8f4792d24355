#pragma once

#include "core/hooks/PlaceholderRows.h"
#include "toolkit/list/EasyTableViewController.h"

// A tab's placeholder: one row per screen listed for that tab, each pushing its screen.
class PlaceholderListController : public EasyTableViewController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PlaceholderListController)

public:
    explicit PlaceholderListController(PlaceholderRows::Tab tab, QObject *parent = nullptr);
    ~PlaceholderListController() override;

    // Whether every screen a row opens is pushed with the bottom bar hidden; off by default.
    void setHidesBottomBarOfOpenedScreens(bool hides) { m_hidesBottomBarOfOpenedScreens = hides; }

protected:
    void setupParams() override;
    void setupCorvelModel() override;

private:
    PlaceholderRows::Tab m_tab;
    bool m_hidesBottomBarOfOpenedScreens = false;
};
