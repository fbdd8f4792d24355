/*
 * Finds views through QObject properties and through sibling order. Both property lookups share
 * one helper that reads a property, then cast the object to a view, so an unknown name throws
 * while a value of the wrong kind yields null. The two sibling lookups differ only in the step
 * they pass.
 */
#include "toolkit/view/ViewTraversing.h"

#include "platform/ui/View.h"

#include <QString>
#include <QVariant>

#include <stdexcept>

namespace {

// The object a property holds, or null; an unknown property raises.
QObject *propertyObject(const QObject *object, const QString &name)
{
    const QVariant value = object->property(name.toUtf8().constData());
    if (!value.isValid())
        throw std::invalid_argument("no property named \"" + name.toStdString() + "\"");
    // A number or a string counts as holding no object, not as an error.
    if (!value.metaType().flags().testFlag(QMetaType::PointerToQObject))
        return nullptr;
    return value.value<QObject *>();
}

View *sibling(const View *view, int step)
{
    if (!view || !view->superview())
        return nullptr;
    const QList<View *> siblings = view->superview()->subviews();
    if (siblings.size() < 2)
        return nullptr;
    const qsizetype at = siblings.indexOf(const_cast<View *>(view));
    if (at < 0)
        return nullptr;
    // Adding the size keeps the index from going negative: for the first of three, step -1 gives
    // (0 - 1 + 3) % 3 = 2, the last.
    return siblings.at((at + step + siblings.size()) % siblings.size());
}

} // namespace

namespace ViewTraversing {

View *subview(const View *view, const QString &name)
{
    if (!view || name.isEmpty())
        return nullptr;
    return qobject_cast<View *>(propertyObject(view, name));
}

View *viewAtPath(const View *view, const QString &path)
{
    if (!view || path.isEmpty())
        return nullptr;
    QString keyPath = path;
    keyPath.replace(QLatin1Char('/'), QLatin1Char('.'));
    // "/a/b" has become ".a.b" by now and leaves here as "a.b".
    if (keyPath.startsWith(QLatin1Char('.')))
        keyPath.remove(0, 1);
    if (keyPath.isEmpty())
        return nullptr;
    const QObject *current = view;
    for (const QString &key : keyPath.split(QLatin1Char('.'))) {
        // A null object midway, or the empty key in "a..b", ends the walk without throwing.
        if (!current || key.isEmpty())
            return nullptr;
        current = propertyObject(current, key);
    }
    return qobject_cast<View *>(const_cast<QObject *>(current));
}

View *prevSibling(const View *view)
{
    return sibling(view, -1);
}

View *nextSibling(const View *view)
{
    return sibling(view, 1);
}

} // namespace ViewTraversing
