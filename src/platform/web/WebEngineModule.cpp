#include "platform/web/WebEngineModule.h"

#include "platform/ModuleLoader.h"
#include "platform/web/WebPageHost.h"

#include <QCoreApplication>

namespace {

QtMessageHandler g_previousHandler = nullptr;

// Qt warns of the attribute set after the application object; here that is meant.
void dropLateAttributeWarning(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.startsWith(QLatin1String("Attribute Qt::AA_ShareOpenGLContexts")))
        return;
    if (g_previousHandler)
        g_previousHandler(type, context, message);
}

} // namespace

WebPageHost::WebPageHost(QObject *parent)
    : QObject(parent)
{
}

WebPageHost::~WebPageHost() = default;

WebEngineModule *WebEngineModule::shared()
{
    static WebEngineModule *const module = [] {
        // The engine's widgets check, as they load, that contexts are shared. Set before the
        // application object, the attribute makes an OpenGL context at once (mapping the
        // software renderer where there is no GPU) for a login screen that draws none; set
        // now, it makes none, and the module makes the one the engine wants (see there).
        g_previousHandler = qInstallMessageHandler(dropLateAttributeWarning);
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
        qInstallMessageHandler(g_previousHandler);
        return ModuleLoader::load<WebEngineModule>("platform_web", "lumoraWebEngineModule");
    }();
    return module;
}
