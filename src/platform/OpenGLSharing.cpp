/*
 * Turns on context sharing after startup and installs the global share context if none exists.
 * share() runs both steps at once. A caller can instead run makeContext() on another thread and
 * pass the result to adopt() on the main one, which takes ownership whatever the outcome.
 */
#include "platform/OpenGLSharing.h"

#include <QCoreApplication>
#include <QOpenGLContext>

#include <memory>

// Qt's own, exported for the web engine and the media framework: the context every other
// context shares with, which the application object makes only when the attribute is set
// before it.
Q_GUI_EXPORT QOpenGLContext *qt_gl_global_share_context();
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext *context);

namespace {

QtMessageHandler g_previousHandler = nullptr;

void dropLateAttributeWarning(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.startsWith(QLatin1String("Attribute Qt::AA_ShareOpenGLContexts")))
        return;
    if (g_previousHandler)
        g_previousHandler(type, context, message);
}

} // namespace

void OpenGLSharing::share(bool makeContext)
{
    if (!QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts)) {
        g_previousHandler = qInstallMessageHandler(dropLateAttributeWarning);
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
        // Restored at once, so the filter is in place only while the attribute is set.
        qInstallMessageHandler(g_previousHandler);
    }
    if (!makeContext || qt_gl_global_share_context() || !QCoreApplication::instance())
        return;
    adopt(OpenGLSharing::makeContext());
}

QOpenGLContext *OpenGLSharing::makeContext()
{
    auto context = std::make_unique<QOpenGLContext>();
    if (!context->create())
        return nullptr;
    // Done here because Qt lets an object be pushed only from the thread it lives in; adopt() can
    // then parent it to the application.
    if (QCoreApplication::instance())
        context->moveToThread(QCoreApplication::instance()->thread());
    return context.release();
}

void OpenGLSharing::adopt(QOpenGLContext *context)
{
    if (!context)
        return;
    // Checked again, since another context may have been installed while this one was being made.
    if (qt_gl_global_share_context() || !QCoreApplication::instance()) {
        delete context;
        return;
    }
    context->setParent(QCoreApplication::instance());
    qt_gl_set_global_share_context(context);
}
