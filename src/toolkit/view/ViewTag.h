#pragma once

#include <QString>
#include <QStringList>

class View;

// Views found by tag texts attached to them.
namespace ViewTag {

// Null when none is attached.
QString tagString(const View *view);
// A null text clears it.
void setTagString(View *view, const QString &tagString);
QString nameSpace(const View *view);
// A null text is ignored.
void setNameSpace(View *view, const QString &nameSpace);
// The attached list, to read or change in place; null when none is attached.
QStringList *tagClasses(const View *view);
void setTagClasses(View *view, const QStringList &tagClasses);

// The first direct subview whose tag text equals the text (case counts).
View *viewWithTagString(const View *view, const QString &tagString);
// Each "."-separated part found among the subviews of the view found for the part before;
// a path without parts gives the view itself.
View *viewWithTagPath(const View *view, const QString &path);
// These never find anything.
View *viewWithTagClass(const View *view, const QString &tagClass);
View *viewWithTagClasses(const View *view, const QStringList &tagClasses);
View *viewWithTagMatchRegex(const View *view, const QString &pattern);

} // namespace ViewTag
