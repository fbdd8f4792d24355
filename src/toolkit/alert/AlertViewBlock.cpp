/*
 * Shows alerts and keeps their two callbacks in side storage on the alert, each under its own key.
 * The full builder stores both, installs alertViewDidDismissWithButtonIndex as the delegate and
 * only then shows the alert. On closing, that function looks the callbacks up again and runs at
 * most one of them. The two shorter builders install no delegate, so a callback set on their
 * alerts later is not run by this code.
 */
#include "toolkit/alert/AlertViewBlock.h"

#include "platform/controllers/AlertView.h"
#include "platform/ui/SideStorage.h"
#include "platform/ui/StringTable.h"

namespace {

const QString dismissKey = QStringLiteral("toolkit.alert.dismissBlock");
const QString cancelKey = QStringLiteral("toolkit.alert.cancelBlock");

} // namespace

namespace AlertViewBlock {

AlertView *alertViewWithTitle(const QString &title, const QString &message, const QString &cancelButtonTitle,
                              const QStringList &otherButtonTitles, DismissBlock onDismiss, CancelBlock onCancel)
{
    // A null title is replaced by an empty string that is not null; any other title is passed on
    // unchanged.
    auto *alert = new AlertView(title.isNull() ? QString(QLatin1String("")) : title, message, cancelButtonTitle);
    setDismissBlock(alert, std::move(onDismiss));
    setCancelBlock(alert, std::move(onCancel));
    AlertView::Delegate delegate;
    delegate.didDismissWithButtonIndex = &alertViewDidDismissWithButtonIndex;
    alert->setDelegate(nullptr, delegate);
    for (const QString &other : otherButtonTitles)
        alert->addButtonWithTitle(other);
    alert->show();
    return alert;
}

AlertView *alertViewWithTitle(const QString &title, const QString &message, const QString &cancelButtonTitle)
{
    auto *alert = new AlertView(title.isNull() ? QString(QLatin1String("")) : title, message, cancelButtonTitle);
    alert->show();
    return alert;
}

AlertView *alertViewWithTitle(const QString &title, const QString &message)
{
    return alertViewWithTitle(title, message, StringTable::localizedString(QStringLiteral("Dismiss")));
}

// Returns a copy of the stored callback, or an empty function when none was stored, so test the
// result before calling it.
DismissBlock dismissBlock(const AlertView *alert)
{
    if (auto *block = SideStorage::find<DismissBlock>(alert, dismissKey))
        return *block;
    return {};
}

void setDismissBlock(AlertView *alert, DismissBlock block)
{
    if (alert)
        SideStorage::setValue(alert, dismissKey, std::move(block));
}

CancelBlock cancelBlock(const AlertView *alert)
{
    if (auto *block = SideStorage::find<CancelBlock>(alert, cancelKey))
        return *block;
    return {};
}

void setCancelBlock(AlertView *alert, CancelBlock block)
{
    if (alert)
        SideStorage::setValue(alert, cancelKey, std::move(block));
}

void alertViewDidDismissWithButtonIndex(AlertView *alert, int buttonIndex)
{
    if (!alert)
        return;
    // Cancel ends here even without a cancel callback, so the dismiss callback never hears of it.
    if (buttonIndex == alert->cancelButtonIndex()) {
        if (CancelBlock block = cancelBlock(alert))
            block();
        return;
    }
    // The position among the other buttons, whether or not there is a cancel button.
    const int first = alert->firstOtherButtonIndex();
    // If cancel is button 0 and the others start at 1, button 2 gives 2 - 1 = 1, the second of the
    // other buttons. A negative first index means there is no offset to take off, and the raw
    // index is passed on.
    const int position = first < 0 ? buttonIndex : buttonIndex - first;
    if (DismissBlock block = dismissBlock(alert))
        block(position);
}

} // namespace AlertViewBlock
