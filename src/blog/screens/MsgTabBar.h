#pragma once

#include "toolkit/container/KvTabBarView.h"

// The notice centre's tabs: a red dot just past a tab's title while it holds unread notices.
// The title is widened once for the dot, from its width remembered the first time, so that
// showing the centre again and again never widens it further or stacks dots.
class MsgTabBar : public KvTabBarView
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MsgTabBar)

public:
    using KvTabBarView::KvTabBarView;
    ~MsgTabBar() override;
};
