#pragma once

// Contexts shared the way the web engine's GPU process and the media framework's video path
// want them: Qt::AA_ShareOpenGLContexts and the context every other context shares with. Set
// before the application object, the attribute makes that OpenGL context at once, mapping the
// software renderer where there is no GPU, for a login screen that draws none; so the modules
// that need it ask for it as they load.
namespace OpenGLSharing {

// Sets the attribute (meant late, so Qt's warning about it is dropped), and with
// `makeContext` makes the shared context if there is none yet and the platform has OpenGL.
// On the main thread.
void share(bool makeContext);

} // namespace OpenGLSharing
