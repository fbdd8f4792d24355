#pragma once

#include "platform/ui/GestureRecognizer.h"

#include <functional>

class LongPressGestureRecognizer;
class TapGestureRecognizer;
class View;

// A view's own tap and long press, each made once and kept for the view's life.
namespace ViewTap {

// The view's tap: made on the first call with this target and action (one tap, one touch,
// cancelling and delaying touches in the view); later calls return it unchanged, whatever
// they pass. Turns user interaction on.
TapGestureRecognizer *addTapGesWithTarget(View *view, QObject *target, GestureRecognizer::Action action);
// The view's long press of at least 0.8 s, made on the first call likewise.
LongPressGestureRecognizer *addLongPressGesWithTarget(View *view, QObject *target, GestureRecognizer::Action action);
// Makes sure the view's tap exists with the view itself as target, running the kept block;
// the block replaces an earlier one.
void addTapCallBack(View *view, std::function<void()> block);
// Runs the kept block, when there is one.
void handleTap(View *view);
// Takes every recognizer off the view.
void removeAllGesture(View *view);

} // namespace ViewTap
