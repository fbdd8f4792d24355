/*
 * Keeps a text id beside a view in side storage and searches the view tree for it, while layout
 * loading is handed on to Xib. The setter, the getter and the search meet only at one shared key.
 */
#include "toolkit/view/ViewXib.h"

#include "platform/ui/SideStorage.h"
#include "platform/ui/View.h"
#include "toolkit/foundation/StringUtil.h"

#include <stdexcept>

namespace {

const QString idKey = QStringLiteral("QZ_Id");

} // namespace

namespace ViewXib {

QString id(const View *view)
{
    const QString *value = SideStorage::find<QString>(view, idKey);
    return value ? *value : QString();
}

void setId(View *view, const QString &id)
{
    if (id.isNull())
        throw std::invalid_argument("a view's id must be given");
    SideStorage::setValue(view, idKey, id);
}

View *findViewById(const View *view, const QString &id)
{
    if (!view || id.isNull())
        return nullptr;
    const QList<View *> subviews = view->subviews();
    View *found = nullptr;
    // There is no early exit, so a later match overwrites an earlier one.
    for (View *subview : subviews) {
        const QString *own = SideStorage::find<QString>(subview, idKey);
        if (own && StringUtil::isEqualToStringIgnoreCase(*own, id))
            found = subview;
    }
    if (found)
        return found;
    // Reached only when no direct subview matched, so a direct match beats a deeper one in an
    // earlier branch.
    for (View *subview : subviews) {
        if (View *deeper = findViewById(subview, id))
            return deeper;
    }
    return nullptr;
}

View *viewFromXib(const QString &name)
{
    return Xib::viewFromXib(name);
}

} // namespace ViewXib
