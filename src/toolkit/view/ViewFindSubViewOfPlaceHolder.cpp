/*
 * Looks the id up through ViewXib and narrows the result to ViewStub, so a view of another class
 * with that id counts as not found.
 */
#include "toolkit/view/ViewFindSubViewOfPlaceHolder.h"

#include "toolkit/view/ViewStub.h"
#include "toolkit/view/ViewXib.h"

namespace ViewFindSubViewOfPlaceHolder {

ViewStub *findPlaceHolderViewById(const View *view, const QString &id)
{
    return qobject_cast<ViewStub *>(ViewXib::findViewById(view, id));
}

void findViewStubById(const View *view, const QString &id, std::function<void(View *realView)> block)
{
    ViewStub *stub = findPlaceHolderViewById(view, id);
    if (!stub || !block)
        return;
    // The stub keeps one block, so this replaces an earlier one.
    stub->onRealViewAwakeBlock([block = std::move(block)](View *realView) { block(realView); });
}

} // namespace ViewFindSubViewOfPlaceHolder
