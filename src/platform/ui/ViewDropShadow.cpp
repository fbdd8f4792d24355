#include "platform/ui/ViewDropShadow.h"

#include "platform/ui/SideStorage.h"
#include "platform/ui/View.h"

#include <QGraphicsDropShadowEffect>

#include <algorithm>

namespace {

const QString kViewDropShadowKey = QStringLiteral("lumora.dropShadow");

} // namespace

namespace ViewDropShadow {

ViewShadow shadow(const View *view)
{
    const ViewShadow *stored = SideStorage::find<ViewShadow>(view, kViewDropShadowKey);
    return stored ? *stored : ViewShadow();
}

void setShadow(View *view, const ViewShadow &shadow)
{
    if (!view || shadow == ViewDropShadow::shadow(view))
        return;
    SideStorage::setValue(view, kViewDropShadowKey, shadow);
    if (view->presentationAlpha() >= 1.0)
        apply(view);
}

void apply(View *view)
{
    const ViewShadow *stored = SideStorage::find<ViewShadow>(view, kViewDropShadowKey);
    if (!stored || stored->opacity <= 0 || stored->color.alpha() == 0) {
        if (view->graphicsEffect())
            view->setGraphicsEffect(nullptr);
        return;
    }
    auto *effect = qobject_cast<QGraphicsDropShadowEffect *>(view->graphicsEffect());
    if (!effect) {
        effect = new QGraphicsDropShadowEffect(view);
        view->setGraphicsEffect(effect);
    }
    QColor color = stored->color;
    color.setAlphaF(float(std::clamp(color.alphaF() * stored->opacity, 0.0, 1.0)));
    effect->setColor(color);
    effect->setOffset(stored->offset.width(), stored->offset.height());
    // The effect's blur reaches as far as its radius; a layer's shadow softens over about
    // twice its own.
    effect->setBlurRadius(2 * stored->radius);
}

} // namespace ViewDropShadow
