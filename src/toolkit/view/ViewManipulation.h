#pragma once

class View;

namespace ViewManipulation {

// Removes every subview; one that nothing adds again by the event loop's next turn is deleted.
void removeAllSubviews(View *view);

} // namespace ViewManipulation
