#include "blog/screens/MsgTabBar.h"

MsgTabBar::~MsgTabBar() = default;
