#pragma once

class QString;
class View;

// Finding views by property name and by sibling order.
namespace ViewTraversing {

// The view held by the named property of the view (a declared property or a dynamic one);
// nothing for a null view, an empty name, an empty value or a value that is not a view. A
// name the view has no property of is the caller's error: it raises std::invalid_argument.
View *subview(const View *view, const QString &name);
// The same along a key path: "/" reads as ".", one leading "." is dropped.
View *viewAtPath(const View *view, const QString &path);
// The subview before (after) this one in the superview, wrapping around; nothing without a
// superview or as its only subview.
View *prevSibling(const View *view);
View *nextSibling(const View *view);

} // namespace ViewTraversing
