/*
 * Maps names to factories and builds view trees from them. viewFromXib runs the named factory,
 * lists the finished tree parent before child, and then calls awakeFromNib on each view still
 * alive. The list holds guarded pointers because one view's waking may destroy another.
 */
#include "platform/ui/Xib.h"

#include "platform/ui/View.h"

#include <QHash>
#include <QPointer>

#include <stdexcept>

namespace {

QHash<QString, Xib::Factory> &factories()
{
    static QHash<QString, Xib::Factory> registry;
    return registry;
}

void collect(View *view, QList<QPointer<View>> &views)
{
    views.append(view);
    for (View *subview : view->subviews())
        collect(subview, views);
}

} // namespace

namespace Xib {

void registerFactory(const QString &name, Factory factory)
{
    // An empty factory is ignored, and an earlier one under the name stays.
    if (factory)
        factories().insert(name, std::move(factory));
}

void unregisterFactory(const QString &name)
{
    factories().remove(name);
}

bool contains(const QString &name)
{
    return factories().contains(name);
}

View *viewFromXib(const QString &name)
{
    auto it = factories().constFind(name);
    if (it == factories().constEnd())
        throw std::invalid_argument("no layout file named \"" + name.toStdString() + "\"");
    // A copy, so the call stays valid if the factory itself registers or removes names.
    const Factory factory = it.value();
    View *view = factory();
    if (!view)
        return nullptr;
    // Every view is complete before any wakes; waking may change the tree.
    QList<QPointer<View>> built;
    collect(view, built);
    for (const QPointer<View> &each : built) {
        if (each)
            each->awakeFromNib();
    }
    return view;
}

} // namespace Xib
