#pragma once

// Contexts shared the way the web engine's GPU process and the media framework's video path
// want them: Qt::AA_ShareOpenGLContexts and the context every other context shares with. Set
// before the application object, the attribute makes that OpenGL context at once, mapping the
// software renderer where there is no GPU, for a login screen that draws none; so the modules
// that need it ask for it as they load.
class QOpenGLContext;

namespace OpenGLSharing {

// Sets the attribute (meant late, so Qt's warning about it is dropped), and with
// `makeContext` makes the shared context if there is none yet and the platform has OpenGL.
// On the main thread.
void share(bool makeContext);

// A new context fit to be the shared one, made on any thread and moved to the main thread's;
// null where the platform has no OpenGL. Its first making maps the OpenGL driver, which costs
// a few hundred milliseconds where the driver is a software renderer.
QOpenGLContext *makeContext();
// Makes `context` the shared one, or deletes it when there is one already. On the main thread.
void adopt(QOpenGLContext *context);

} // namespace OpenGLSharing
