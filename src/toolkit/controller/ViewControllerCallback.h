#pragma once

#include <QVariant>

#include <functional>

class ViewController;

// A screen's result, handed to the screen that opened it. Nothing closes the screen; the
// opener's block does what it needs.
namespace ViewControllerCallback {

using ResultBlock = std::function<void(bool cancelled, const QVariant &data)>;

ResultBlock onResult(const ViewController *controller);
void setOnResult(ViewController *controller, ResultBlock block);
// Call the block, when there is one, with cancelled NO or YES.
void finishOK(ViewController *controller, const QVariant &data = {});
void finishCancel(ViewController *controller, const QVariant &data = {});
void actionConfirm(ViewController *controller);
void actionBack(ViewController *controller);

} // namespace ViewControllerCallback
