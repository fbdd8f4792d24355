#pragma once

#include <functional>

class QString;
class View;
class ViewStub;

// Reaching the real view of a layout placeholder before the placeholder wakes.
namespace ViewFindSubViewOfPlaceHolder {

// The placeholder with that id among the view's descendants, or none.
ViewStub *findPlaceHolderViewById(const View *view, const QString &id);
// Gives the placeholder a block that hands its real view to `block` when it wakes; nothing
// runs when there is no such placeholder.
void findViewStubById(const View *view, const QString &id, std::function<void(View *realView)> block);

} // namespace ViewFindSubViewOfPlaceHolder
