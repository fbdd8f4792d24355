/*
 * Remembers one tap and one long-press recognizer for a view in its side storage, through weak
 * pointers, and returns the remembered one when asked again. addTapCallBack() adds a tap whose
 * action goes to handleTap(), which looks up the stored block at the moment of the tap. The block
 * can therefore change while the recognizer stays.
 */
#include "toolkit/view/ViewTap.h"

#include "platform/ui/LongPressGestureRecognizer.h"
#include "platform/ui/SideStorage.h"
#include "platform/ui/TapGestureRecognizer.h"
#include "platform/ui/View.h"

#include <QPointer>

namespace {

const QString tapKey = QStringLiteral("tapGesture");
const QString longPressKey = QStringLiteral("longPressGesture");
const QString blockKey = QStringLiteral("tapBlock");

} // namespace

namespace ViewTap {

TapGestureRecognizer *addTapGesWithTarget(View *view, QObject *target, GestureRecognizer::Action action)
{
    if (!view)
        return nullptr;
    view->setUserInteractionEnabled(true);
    // While the kept recognizer lives, a further call returns it and drops the new target and
    // action. The second test fails once it has been deleted, and a new one is made.
    if (auto *kept = SideStorage::find<QPointer<TapGestureRecognizer>>(view, tapKey); kept && *kept)
        return *kept;
    auto *tap = new TapGestureRecognizer(target, std::move(action));
    tap->setNumberOfTapsRequired(1);
    tap->setNumberOfTouchesRequired(1);
    tap->setCancelsTouchesInView(true);
    tap->setDelaysTouchesBegan(true);
    tap->setDelaysTouchesEnded(true);
    tap->setEnabled(true);
    view->addGestureRecognizer(tap);
    SideStorage::setValue(view, tapKey, QPointer<TapGestureRecognizer>(tap));
    return tap;
}

LongPressGestureRecognizer *addLongPressGesWithTarget(View *view, QObject *target, GestureRecognizer::Action action)
{
    if (!view)
        return nullptr;
    view->setUserInteractionEnabled(true);
    // The same rule as for the tap, under a key of its own, so a view can have both.
    if (auto *kept = SideStorage::find<QPointer<LongPressGestureRecognizer>>(view, longPressKey); kept && *kept)
        return *kept;
    auto *press = new LongPressGestureRecognizer(target, std::move(action));
    press->setMinimumPressDuration(0.8);
    press->setEnabled(true);
    view->addGestureRecognizer(press);
    SideStorage::setValue(view, longPressKey, QPointer<LongPressGestureRecognizer>(press));
    return press;
}

void addTapCallBack(View *view, std::function<void()> block)
{
    if (!view)
        return;
    // A weak pointer, so the action does nothing once the view is gone.
    const QPointer<View> guard(view);
    addTapGesWithTarget(view, view, [guard](GestureRecognizer *) {
        if (guard)
            handleTap(guard);
    });
    // Called again, this replaces the block, while the tap added the first time stays.
    SideStorage::setValue(view, blockKey, std::move(block));
}

void handleTap(View *view)
{
    if (auto *block = SideStorage::find<std::function<void()>>(view, blockKey); block && *block) {
        // Runs a copy, because the block may set another block or delete the view, and either
        // could destroy the stored function while it is running.
        const std::function<void()> run = *block;
        run();
    }
}

void removeAllGesture(View *view)
{
    if (!view)
        return;
    // Takes off the view's recognizers however they were added, not just the two kept here. The
    // stored tap block is left in place.
    for (GestureRecognizer *recognizer : view->gestureRecognizers())
        view->removeGestureRecognizer(recognizer);
}

} // namespace ViewTap
