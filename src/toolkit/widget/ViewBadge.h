#pragma once

class View;

// A red dot on a corner of a view (tab titles, message buttons).
namespace ViewBadge {

// The tag every dot carries.
constexpr int badgeTag = 238475;

// Adds a 10-point dot: 0 top left, 1 top right, 2 bottom left, 3 bottom right, 4 centred;
// any other position leaves it at the origin. Each call adds another dot.
void badgeAtPosition(View *view, int position);
// Removes every dot directly on the view.
void removeBadge(View *view);

} // namespace ViewBadge
