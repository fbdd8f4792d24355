#pragma once

#include <QtGlobal>

class KvTabBarView;

// Told when a tab of the bar is tapped.
class KvTabBarDelegate
{
public:
    virtual ~KvTabBarDelegate() = default;
    virtual void KvTabBar(KvTabBarView *bar, qint64 index) = 0;
};
