#pragma once

#include <functional>

class ViewController;

// The change from one child screen to another of the same parent, on the view layer's clock.
namespace ChildTransition {

// How the change is drawn; the flips are drawn as a cross-fade.
enum Option : unsigned {
    None = 0,
    FlipFromLeft = 1u << 20,
    FlipFromRight = 2u << 20,
    CrossDissolve = 5u << 20,
};

// Replaces the view of the child `from` by that of the child `to` (put beside it, with the
// frame `to`'s view was given) over `duration` seconds; `from`'s view leaves its superview at
// the end. While the parent is in view the two children get their appearance calls.
// `animations` runs inside the animation, `completion` at the end with whether it ran to its
// end. A later transition of the same parent takes over the views and appearance calls of
// one still running. Both must be children of `parent` and `from`'s view shown; otherwise
// nothing happens and nothing is called.
void transition(ViewController *parent, ViewController *from, ViewController *to, double duration, unsigned options,
                std::function<void()> animations, std::function<void(bool finished)> completion);

} // namespace ChildTransition
