#pragma once

class KvBadgeView;
class View;

// A badge attached to a view: placed at its top right corner, hidden until shown. A null
// view or badge takes nothing.
namespace ViewKvBadge {

void setBadge(View *view, KvBadgeView *badge);
KvBadgeView *badge(const View *view);
// A red dot of radius 4.
void enableDefaultBadge(View *view);
void showBadge(View *view);
void hideBadge(View *view);

} // namespace ViewKvBadge
