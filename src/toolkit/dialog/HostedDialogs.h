#pragma once

#include <QString>

class QObject;
class ViewController;

// How a host screen keeps the dialogs laid over its view. The host names the dialog it
// showed last under a key and keeps it, as well as every earlier one still on screen, so
// callers may create a dialog, show it and forget it. A dialog that already has an owner is
// only named, never taken.
namespace HostedDialogs {

// The dialog the host showed last under the key, or none.
ViewController *held(const ViewController *host, const QString &key);
// Names `dialog` as the host's last under the key and keeps it. The one it replaces is let
// go, unless `stillShown` says it is on screen: then it is kept until it closes.
void hold(ViewController *host, const QString &key, ViewController *dialog, bool (*stillShown)(ViewController *));
// A dialog left the screen: the host lets it go when it no longer names it, or when `forget`
// asks it to stop naming it.
void closed(ViewController *host, const QString &key, ViewController *dialog, bool forget);

} // namespace HostedDialogs
