#pragma once

#include <QByteArray>
#include <QtGlobal>

// The event loop runs on Qt's own dispatcher, not GLib's. GLib's wakes the loop with a system
// call for every event posted, and Qt posts one for every view shown: a list row of thirty
// book covers coming back into view cost as many calls. Qt's own wakes the loop once until it
// turns. Nothing of ours, nor the web engine or media back end, needs GLib's loop.
namespace EventLoopChoice {

// Before the application object is made; a choice already set in the environment stands.
inline void prepareProcess()
{
    if (!qEnvironmentVariableIsSet("QT_NO_GLIB"))
        qputenv("QT_NO_GLIB", QByteArray("1"));
}

} // namespace EventLoopChoice
