#include "platform/web/WebEngineModule.h"

#include "platform/ModuleLoader.h"
#include "platform/OpenGLSharing.h"
#include "platform/web/WebPageHost.h"

#include <QByteArray>

WebPageHost::WebPageHost(Kind kind, QObject *parent)
    : QObject(parent)
    , m_kind(kind)
{
}

WebPageHost::~WebPageHost() = default;

WebEngineModule *WebEngineModule::shared()
{
    static WebEngineModule *const module = [] {
        // The engine's widgets check, as they load, that contexts are shared. Its GPU process
        // shares its pictures through the shared context; told to do without a GPU (as root
        // or on the offscreen platform) it draws in software and needs none.
        OpenGLSharing::share(!qgetenv("QTWEBENGINE_CHROMIUM_FLAGS").split(' ').contains("--disable-gpu"));
        return ModuleLoader::load<WebEngineModule>(library, "lumoraWebEngineModule");
    }();
    return module;
}
