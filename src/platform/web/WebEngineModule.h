#pragma once

#include "platform/web/WebPageHost.h"

class QWidget;

// The web engine, in a module of its own (libplatform_web) loaded when the first web view is
// made: a program that shows no page never maps the engine, its Quick scene graph or its
// OpenGL context.
class WebEngineModule
{
public:
    virtual ~WebEngineModule() = default;

    // A new page of that kind, in its kind's profile, its widget a child of `parent`.
    virtual WebPageHost *createPage(WebPageHost::Kind kind, QWidget *parent) = 0;

    // The module, loaded at the first call; null when it cannot be loaded.
    static WebEngineModule *shared();
    // The module's library, for ModuleLoader.
    static constexpr const char *library = "platform_web";
};
