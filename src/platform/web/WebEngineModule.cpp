#include "platform/web/WebEngineModule.h"

#include "platform/ModuleLoader.h"
#include "platform/web/WebPageHost.h"

#include <QCoreApplication>

WebPageHost::WebPageHost(QObject *parent)
    : QObject(parent)
{
}

WebPageHost::~WebPageHost() = default;

WebEngineModule *WebEngineModule::shared()
{
    static WebEngineModule *const module = [] {
        // The engine's widgets want contexts shared, and check for it as they load. Asked for
        // before the application object, the attribute alone makes an OpenGL context at once
        // (and maps the software renderer); asked for now, the first page pays for it.
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
        return ModuleLoader::load<WebEngineModule>("platform_web", "lumoraWebEngineModule");
    }();
    return module;
}
