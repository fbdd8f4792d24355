#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class AlertView;

// Alerts shown in one call, answering through callbacks kept on each alert. The alert comes
// back shown; hold it in a QPointer (see AlertView's lifetime).
namespace AlertViewBlock {

// Takes the chosen button's position among the other buttons: 0 for the first.
using DismissBlock = std::function<void(int index)>;
using CancelBlock = std::function<void()>;

// Cancel title may be empty (no cancel button); either callback may be empty.
AlertView *alertViewWithTitle(const QString &title, const QString &message, const QString &cancelButtonTitle,
                              const QStringList &otherButtonTitles, DismissBlock onDismiss, CancelBlock onCancel);
// A plain alert without callbacks.
AlertView *alertViewWithTitle(const QString &title, const QString &message, const QString &cancelButtonTitle);
// The same, with the cancel title "Dismiss" from the string table.
AlertView *alertViewWithTitle(const QString &title, const QString &message);

DismissBlock dismissBlock(const AlertView *alert);
void setDismissBlock(AlertView *alert, DismissBlock block);
CancelBlock cancelBlock(const AlertView *alert);
void setCancelBlock(AlertView *alert, CancelBlock block);

// What every block alert does when it closes: the cancel button runs the cancel callback,
// any other the dismiss callback.
void alertViewDidDismissWithButtonIndex(AlertView *alert, int buttonIndex);

} // namespace AlertViewBlock
