/*
 * Ties a badge to a view through side storage under one fixed key. Showing and hiding look the
 * badge up there, so they do nothing until setBadge has run.
 */
#include "toolkit/widget/ViewKvBadge.h"

#include "platform/ui/SideStorage.h"
#include "toolkit/widget/KvRedPointBadgeView.h"

#include <QPointer>

namespace {

const QString badgeKey = QStringLiteral("KvBadgeView");

} // namespace

namespace ViewKvBadge {

void setBadge(View *view, KvBadgeView *badge)
{
    if (!view || !badge)
        return;
    // The guarded pointer turns null when the badge is destroyed, so badge() then returns null
    // instead of a dead address.
    SideStorage::setValue(view, badgeKey, QPointer<KvBadgeView>(badge));
    view->addSubview(badge);
    const QRectF frame = badge->frame();
    // Only the position changes: a badge 8 wide on a view 100 wide lands at x = 92, with its right
    // edge on the view's.
    badge->setFrame(QRectF(view->bounds().width() - frame.width(), 0, frame.width(), frame.height()));
    badge->hide();
}

KvBadgeView *badge(const View *view)
{
    if (auto *stored = SideStorage::find<QPointer<KvBadgeView>>(view, badgeKey))
        return stored->data();
    return nullptr;
}

void enableDefaultBadge(View *view)
{
    if (view)
        setBadge(view, KvRedPointBadgeView::redBadgeWithRadius(4));
}

void showBadge(View *view)
{
    if (KvBadgeView *attached = badge(view))
        attached->show();
}

void hideBadge(View *view)
{
    if (KvBadgeView *attached = badge(view))
        attached->hide();
}

} // namespace ViewKvBadge
