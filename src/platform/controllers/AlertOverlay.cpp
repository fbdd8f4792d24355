#include "platform/controllers/AlertOverlay.h"

#include "platform/ui/Window.h"

#include <QPointer>

namespace {

struct Overlay
{
    QPointer<Window> window;
    QPointer<View> dim;
    QList<QPointer<View>> panels;
};

Overlay &overlay()
{
    static Overlay instance;
    return instance;
}

void refresh()
{
    Overlay &o = overlay();
    o.panels.removeAll(nullptr);
    if (!o.window)
        return;
    for (qsizetype i = 0; i < o.panels.size(); ++i)
        o.panels.at(i)->setHidden(i != o.panels.size() - 1);
    if (o.panels.isEmpty()) {
        o.window->setHidden(true);
    } else if (o.window->isHidden()) {
        o.window->makeKeyAndVisible();
    }
}

} // namespace

namespace AlertOverlay {

Window *window()
{
    Overlay &o = overlay();
    if (!o.window) {
        o.window = new Window;
        o.window->setWindowLevel(Window::levelAlert);
        o.window->setAutoresizesSubviews(true);
        auto *dim = new View(o.window->bounds());
        dim->setBackgroundColor(QColor(0, 0, 0, 102));
        dim->setAutoresizingMask(View::FlexibleWidth | View::FlexibleHeight);
        o.window->addSubview(dim);
        o.dim = dim;
        o.panels.clear();
    }
    return o.window;
}

void present(View *panel)
{
    if (!panel)
        return;
    Window *w = window();
    Overlay &o = overlay();
    o.panels.removeAll(panel);
    o.panels.append(panel);
    w->addSubview(panel);
    // A widget tells of its end before its guarded pointers clear: forget the dying panel by
    // its address first, or the dimmed layer would stay up for it and block all input.
    QObject::connect(panel, &QObject::destroyed, w, [panel] {
        overlay().panels.removeIf([panel](const QPointer<View> &held) { return held.data() == panel; });
        refresh();
    });
    refresh();
}

void remove(View *panel)
{
    Overlay &o = overlay();
    if (!panel || !o.panels.contains(panel))
        return;
    o.panels.removeAll(panel);
    panel->removeFromSuperview();
    refresh();
}

QList<View *> panels()
{
    QList<View *> result;
    for (const QPointer<View> &panel : overlay().panels) {
        if (panel)
            result.append(panel);
    }
    return result;
}

} // namespace AlertOverlay
