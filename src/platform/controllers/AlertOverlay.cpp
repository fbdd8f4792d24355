#include "platform/controllers/AlertOverlay.h"

#include "platform/controllers/ModalScreens.h"
#include "platform/ui/Window.h"

#include <QPointer>

namespace {

struct Overlay
{
    QPointer<Window> window;
    QPointer<View> dim;
    QList<QPointer<View>> panels;
    // The panels' addresses, in step with `panels`: a dying panel is known by its address
    // alone, since it is no longer a whole View then.
    QList<const QObject *> addresses;
};

Overlay &overlay()
{
    static Overlay instance;
    return instance;
}

void forget(const QObject *panel)
{
    Overlay &o = overlay();
    const qsizetype at = o.addresses.indexOf(panel);
    if (at < 0)
        return;
    o.addresses.removeAt(at);
    o.panels.removeAt(at);
}

void refresh()
{
    Overlay &o = overlay();
    for (qsizetype i = o.panels.size() - 1; i >= 0; --i) {
        if (o.panels.at(i).isNull()) {
            o.panels.removeAt(i);
            o.addresses.removeAt(i);
        }
    }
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
        o.addresses.clear();
    }
    return o.window;
}

void present(View *panel)
{
    if (!panel)
        return;
    Window *w = window();
    Overlay &o = overlay();
    forget(panel);
    o.panels.append(panel);
    o.addresses.append(panel);
    w->addSubview(panel);
    // A widget tells of its end before its guarded pointers clear: forget the dying panel by
    // its address first, or the dimmed layer would stay up for it and block all input.
    const QObject *address = panel;
    QObject::connect(panel, &QObject::destroyed, w, [address] {
        forget(address);
        refresh();
    });
    ModalScreens::shown(panel);
    refresh();
}

void remove(View *panel)
{
    Overlay &o = overlay();
    if (!panel || !o.addresses.contains(panel))
        return;
    forget(panel);
    ModalScreens::gone(panel);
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
