#include "platform/ModulePreload.h"

#include "platform/ModuleLoader.h"
#include "platform/OpenGLSharing.h"
#include "platform/media/MediaModule.h"
#include "platform/pdf/PdfEngine.h"
#include "platform/web/WebEngineModule.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QOpenGLContext>
#include <QThreadPool>
#include <QTimer>

#include <memory>

namespace {

bool g_enabled = false;
bool g_started = false;

// Long enough for the main screen's first layouts, pictures and requests, which on two cores
// would share them with the preload.
constexpr int kIdleDelayMs = 2000;

void preloadOnPool()
{
    // The attribute first, on the main thread: the web engine checks it as its library loads.
    OpenGLSharing::share(false);
    QThreadPool::globalInstance()->start([] {
        // Owned here until the main thread adopts it; deleted with the posted call if the app
        // ends first.
        auto made = std::make_shared<std::unique_ptr<QOpenGLContext>>(OpenGLSharing::makeContext());
        if (*made) {
            QMetaObject::invokeMethod(QCoreApplication::instance(), [made] { OpenGLSharing::adopt(made->release()); },
                                      Qt::QueuedConnection);
        }
        for (const char *library : {PdfEngine::library, MediaModule::library, WebEngineModule::library})
            ModuleLoader::preload(library);
    });
}

} // namespace

void ModulePreload::enable()
{
    g_enabled = true;
}

void ModulePreload::startWhenIdle()
{
    if (!g_enabled || g_started || !QCoreApplication::instance())
        return;
    g_started = true;
    QTimer::singleShot(kIdleDelayMs, QCoreApplication::instance(), preloadOnPool);
}
