#pragma once

#include <QProcessEnvironment>
#include <QStringList>

// Asked for the session bus with no address to go by, the D-Bus library "autolaunches" one:
// it forks this process to run dbus-launch, which finds the bus of the X session or starts
// one. Where dbus-launch is not installed that can only fail, and it fails late: a fork of a
// process this size in the middle of its start holds every thread's page faults while the
// memory map is copied, and each page written after it faults once more. The start paid some
// 7 ms of 80 for a program that is not there.
namespace SessionBusAutolaunch {

// Whether the library would fork in vain: no address is set, the user's runtime folder holds
// no bus socket, and none of the folders holds a dbus-launch to run.
bool wouldForkInVain(const QProcessEnvironment &environment, const QStringList &programFolders);

// The folders the library runs dbus-launch from: its own install folder, then the search path.
QStringList launcherFolders(const QProcessEnvironment &environment);

// Before any thread starts, as the environment is written: where the library would fork in
// vain, sets the address to one that names no bus, which the library turns down at once.
// Screen readers and everything else that needs a bus find none either way.
void prepareProcess();

} // namespace SessionBusAutolaunch
