#include "platform/web/WebEngineModule.h"
#include "platform/web/engine/EnginePageHost.h"

#include <QCoreApplication>
#include <QOpenGLContext>

// Qt's own, exported for the web engine: the context every other context shares with. The
// application object makes it only when contexts are shared from its start, which would cost
// every start an OpenGL context.
Q_GUI_EXPORT QOpenGLContext *qt_gl_global_share_context();
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext *context);

namespace {

// The context the engine's GPU process shares its pictures through, made before the engine
// starts as the application object would have made it. Without a GPU (the engine told to do
// without, as on the offscreen platform or as root) the engine draws in software and needs
// none.
void shareContextForTheEngine()
{
    if (qgetenv("QTWEBENGINE_CHROMIUM_FLAGS").split(' ').contains("--disable-gpu") || qt_gl_global_share_context())
        return;
    auto *context = new QOpenGLContext(QCoreApplication::instance());
    if (context->create())
        qt_gl_set_global_share_context(context);
    else
        delete context;
}

class EngineModule final : public WebEngineModule
{
public:
    EngineModule() { shareContextForTheEngine(); }
    WebPageHost *createPage(QWidget *parent) override { return new EnginePageHost(parent); }
};

} // namespace

extern "C" Q_DECL_EXPORT WebEngineModule *lumoraWebEngineModule()
{
    static EngineModule module;
    return &module;
}
