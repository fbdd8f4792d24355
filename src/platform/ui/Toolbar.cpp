/*
 * Shows a row of bar button items and rebuilds it whole when one changes. setItems adopts the
 * items and listens to each; a change or destruction leads to rebuild, which discards the buttons
 * made earlier, gets a view for each item that is not a space and ends with layoutSubviews.
 * m_views keeps items and views in bar order, spaces with a null view, for the layout and
 * viewForItem to read. m_madeViews holds just the buttons made here, the ones rebuild may delete.
 */
#include "platform/ui/Toolbar.h"

#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/Ownership.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"

#include <QPainter>

#include <algorithm>

Toolbar::Toolbar(const QRectF &frame)
    : View(frame)
{
}

Toolbar::~Toolbar() = default;

QList<BarButtonItem *> Toolbar::items() const
{
    QList<BarButtonItem *> result;
    for (const QPointer<BarButtonItem> &item : m_items) {
        if (item)
            result.append(item);
    }
    return result;
}

void Toolbar::setItems(const QList<BarButtonItem *> &items, bool)
{
    const QList<BarButtonItem *> old = this->items();
    for (BarButtonItem *item : old) {
        // Kept items are disconnected too, since the loop below connects each one again and
        // changed would otherwise call rebuild twice.
        disconnect(item, nullptr, this, nullptr);
        if (!items.contains(item))
            Ownership::release(item, this);
    }
    m_items.clear();
    for (BarButtonItem *item : items) {
        if (!item)
            continue;
        Ownership::adopt(item, this);
        m_items.append(item);
        connect(item, &BarButtonItem::changed, this, &Toolbar::rebuild);
        // Queued, so the rebuild runs once the item is gone and its QPointers are null, and
        // items() skips it.
        connect(item, &QObject::destroyed, this, &Toolbar::rebuild, Qt::QueuedConnection);
    }
    rebuild();
}

View *Toolbar::viewForItem(BarButtonItem *item) const
{
    for (const auto &entry : m_views) {
        if (entry.first == item)
            return entry.second;
    }
    return nullptr;
}

View *Toolbar::makeItemView(BarButtonItem *item)
{
    // A custom view is not entered in m_madeViews, so a rebuild takes it out of the bar but does
    // not delete it.
    if (View *custom = item->customView())
        return custom;
    auto *button = new Button;
    const QColor tint = item->tintColor().isValid() ? item->tintColor() : tintColor();
    if (!item->image().isNull()) {
        const Image image = item->image();
        button->setImage(image.renderingMode() == Image::RenderingMode::Automatic
                             ? image.withRenderingMode(Image::RenderingMode::AlwaysTemplate)
                             : image);
        button->setTintColor(tint);
    }
    if (!item->title().isEmpty()) {
        button->setTitle(item->title());
        button->setTitleColor(tint);
        QColor pressed = tint;
        pressed.setAlphaF(0.3);
        button->setTitleColor(pressed, Control::Highlighted);
        button->titleLabel()->setFont(item->style() == BarButtonItem::Style::Done ? Font::boldSystemFont(17)
                                                                                : Font::systemFont(17));
        button->setAccessibilityLabel(item->title());
    }
    button->setEnabled(item->isEnabled());
    QSizeF size = button->sizeThatFits(QSizeF());
    // A set width wins; otherwise the fitting width gets 10 more and at least 30 in all: 15 gives
    // 30, 40 gives 50.
    size.setWidth(item->width() > 0 ? item->width() : std::max(size.width() + 10, 30.0));
    button->setFrame(QRectF(QPointF(0, 0), QSizeF(size.width(), defaultHeight)));
    const QPointer<BarButtonItem> guard(item);
    // The button can outlive its item until the queued rebuild, so the item is reached through a
    // guard.
    button->addTarget(item, Control::TouchUpInside, [guard](Control *) {
        if (guard)
            guard->trigger();
    });
    m_madeViews.append(button);
    return button;
}

void Toolbar::rebuild()
{
    for (const auto &entry : m_views) {
        if (entry.first && entry.second && entry.second == entry.first->customView())
            entry.second->removeFromSuperview();
    }
    m_views.clear();
    // A made button may be handling the tap that led here; it goes at the next turn.
    for (const QPointer<View> &view : std::as_const(m_madeViews)) {
        if (view) {
            // Hidden at once, because the deletion waits and the old button would otherwise show
            // along with the new one.
            view->setHidden(true);
            view->deleteLater();
        }
    }
    m_madeViews.clear();
    for (BarButtonItem *item : items()) {
        if (item->systemItem() != BarButtonItem::SystemItem::None) {
            m_views.append({item, nullptr});
            continue;
        }
        View *view = makeItemView(item);
        addSubview(view);
        m_views.append({item, view});
    }
    layoutSubviews();
}

void Toolbar::layoutSubviews()
{
    // The first pass adds up widths, margins and gaps, the second places the views. On a bar 375
    // wide, two buttons of 50 around a flexible space use 100 + 24 + 8 = 132, so the space gets
    // 243 and the buttons start at 12 and 313, the last ending 12 short of the edge.
    const QRectF area = bounds();
    double used = 0;
    int flexible = 0;
    int shown = 0;
    for (const auto &entry : m_views) {
        BarButtonItem *item = entry.first;
        if (!item)
            continue;
        if (item->systemItem() == BarButtonItem::SystemItem::FlexibleSpace) {
            ++flexible;
            continue;
        }
        if (item->systemItem() == BarButtonItem::SystemItem::FixedSpace)
            used += item->width();
        else if (entry.second)
            used += entry.second->frame().width();
        ++shown;
    }
    used += 2 * edgeMargin + std::max(0, shown - 1) * itemSpacing;
    // Items too wide for the bar leave a share of 0, not a negative one that would pull them over
    // each other.
    const double share = flexible > 0 ? std::max(0.0, area.width() - used) / flexible : 0;

    double x = area.left() + edgeMargin;
    bool first = true;
    for (const auto &entry : m_views) {
        BarButtonItem *item = entry.first;
        if (!item)
            continue;
        if (item->systemItem() == BarButtonItem::SystemItem::FlexibleSpace) {
            x += share;
            continue;
        }
        // The gap goes before each item or fixed space but the first, matching shown - 1 in the
        // sum above; a flexible space gets none.
        if (!first)
            x += itemSpacing;
        first = false;
        if (item->systemItem() == BarButtonItem::SystemItem::FixedSpace) {
            x += item->width();
            continue;
        }
        if (View *view = entry.second) {
            const QSizeF size = view->frame().size();
            view->setFrame(QRectF(x, area.top() + (area.height() - size.height()) / 2, size.width(), size.height()));
            x += size.width();
        }
    }
}

void Toolbar::setBarStyle(BarStyle style)
{
    m_barStyle = style;
    update();
}

void Toolbar::setTranslucent(bool translucent)
{
    m_translucent = translucent;
    update();
}

void Toolbar::setBarTintColor(const QColor &color)
{
    m_barTintColor = color;
    update();
}

Image Toolbar::backgroundImage(BarMetrics metrics) const
{
    return m_backgroundImages.value(int(metrics));
}

void Toolbar::setBackgroundImage(const Image &image, BarMetrics metrics)
{
    if (image.isNull())
        m_backgroundImages.remove(int(metrics));
    else
        m_backgroundImages.insert(int(metrics), image);
    update();
}

void Toolbar::setShadowImage(const Image &image)
{
    m_shadowImage = image;
    update();
}

void Toolbar::drawRect(QPainter &painter, const QRectF &rect)
{
    const Image background = backgroundImage();
    if (!background.isNull()) {
        background.draw(painter, rect);
        return;
    }
    QColor fill = m_barTintColor;
    if (!fill.isValid())
        fill = m_barStyle == BarStyle::Default ? QColor(247, 247, 247) : QColor(0, 0, 0);
    // Caps the opacity: an opaque colour drops to 0.85, one at 0.5 stays as it is.
    if (m_translucent)
        fill.setAlphaF(std::min(double(fill.alphaF()), 0.85));
    painter.fillRect(rect, fill);
    painter.fillRect(QRectF(rect.left(), rect.top(), rect.width(), 0.5), QColor(0, 0, 0, 77));
}
