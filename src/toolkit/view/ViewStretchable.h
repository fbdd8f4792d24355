#pragma once

class View;

// Stretchable button backgrounds throughout a view tree.
namespace ViewStretchable {

// The buttons under the view (not the view itself) get stretchable backgrounds.
void enableButtonStretch(View *view);
// Every direct subview that is a button, then every subview the same way, depth first.
void enableButtonStretchInView(View *view);

} // namespace ViewStretchable
