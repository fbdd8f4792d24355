#pragma once

#include <QList>
#include <QString>

#include <functional>

class ViewController;

// One row per built screen that no screen of the product opens (the window's menu bar opens
// some of them too), so that a user can reach every screen: the development scene list (LUMORA_SCENE=list) shows the home rows, and the
// personal tab's placeholder its own rows until the personal centre exists. The app fills the
// rows at start-up; a row's `open` makes the screen to push.
struct PlaceholderRow
{
    QString title;
    std::function<ViewController *()> open;
};

class PlaceholderRows final
{
public:
    enum class Tab { Home, Mine };

    static void add(Tab tab, const QString &title, std::function<ViewController *()> open);
    static QList<PlaceholderRow> rows(Tab tab);
    static void clear();
};
