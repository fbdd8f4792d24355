#pragma once

#include <QColor>
#include <QString>

// One tab of the top-tab bar.
struct KvTabBarItem
{
    QString title;
    // Invalid: the tab is clear.
    QColor backgroundColor;
};
