/*
 * Attaches texts to views through SideStorage, one key for each kind, and finds subviews by
 * comparing the tag text. A path search applies viewWithTagString() once for each part, going one
 * level down each time. The namespace and the class list are stored and read back but take no part
 * in the searches.
 */
#include "toolkit/view/ViewTag.h"

#include "platform/ui/SideStorage.h"
#include "platform/ui/View.h"

namespace {

const QString tagStringKey = QStringLiteral("tagString");
const QString nameSpaceKey = QStringLiteral("nameSpace");
const QString tagClassesKey = QStringLiteral("tagClasses");

} // namespace

namespace ViewTag {

QString tagString(const View *view)
{
    const QString *value = SideStorage::find<QString>(view, tagStringKey);
    return value ? *value : QString();
}

void setTagString(View *view, const QString &tagString)
{
    // Tests for null, not for empty: an empty text that is not null is stored as a tag.
    if (tagString.isNull())
        SideStorage::remove(view, tagStringKey);
    else
        SideStorage::setValue(view, tagStringKey, tagString);
}

QString nameSpace(const View *view)
{
    const QString *value = SideStorage::find<QString>(view, nameSpaceKey);
    return value ? *value : QString();
}

void setNameSpace(View *view, const QString &nameSpace)
{
    // A namespace can be replaced here but not cleared, unlike the tag text.
    if (!nameSpace.isNull())
        SideStorage::setValue(view, nameSpaceKey, nameSpace);
}

QStringList *tagClasses(const View *view)
{
    return SideStorage::find<QStringList>(view, tagClassesKey);
}

void setTagClasses(View *view, const QStringList &tagClasses)
{
    SideStorage::setValue(view, tagClassesKey, tagClasses);
}

View *viewWithTagString(const View *view, const QString &tagString)
{
    if (!view || tagString.isNull())
        return nullptr;
    for (View *subview : view->subviews()) {
        // Looked up in the storage and not through tagString(), because a null QString equals an
        // empty one and a search for an empty text would then match untagged subviews.
        const QString *tag = SideStorage::find<QString>(subview, tagStringKey);
        if (tag && *tag == tagString)
            return subview;
    }
    return nullptr;
}

View *viewWithTagPath(const View *view, const QString &path)
{
    if (!view)
        return nullptr;
    // The cast is there for the return type; the search changes nothing in the view.
    View *current = const_cast<View *>(view);
    // Empty parts are skipped, so ".a..b" reads as "a.b". That takes the first direct subview
    // tagged "a" and looks for "b" among its subviews; a second subview tagged "a" is not tried
    // when "b" is missing there.
    for (const QString &part : path.split(QLatin1Char('.'), Qt::SkipEmptyParts)) {
        current = viewWithTagString(current, part);
        if (!current)
            return nullptr;
    }
    return current;
}

View *viewWithTagClass(const View *, const QString &)
{
    return nullptr;
}

View *viewWithTagClasses(const View *, const QStringList &)
{
    return nullptr;
}

View *viewWithTagMatchRegex(const View *, const QString &)
{
    return nullptr;
}

} // namespace ViewTag
