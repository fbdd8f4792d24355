/*
 * Draws the tab bar and turns taps on it into callbacks carrying an item's index. The items are
 * the source of truth: a new list or a change signalled by an item throws the buttons away and
 * builds new ones, after which the selection is applied again and the frames are laid out. Items,
 * buttons and the selected index share the same positions, so an item that is gone still keeps its
 * slot. The bar does not change its own selection on a tap; whoever set the callback decides that.
 */
#include "platform/controllers/TabBar.h"

#include "platform/AccessibleViews.h"
#include "platform/controllers/TabBarItem.h"
#include "platform/ui/Control.h"
#include "platform/ui/Font.h"

#include <QFontMetricsF>
#include <QPainter>

#include <utility>

namespace {

// One item of the bar: its picture above its title, and the badge at the picture's corner.
class TabButton final : public Control
{
public:
    explicit TabButton(TabBarItem *item)
        : m_item(item)
    {
        // Set once from the title; a later title reaches the label when the item's change signal
        // makes the bar build a new button.
        setAccessibilityLabel(item->title());
    }

    void setSelectedLook(bool selected)
    {
        setSelected(selected);
        update();
    }

    void drawRect(QPainter &painter, const QRectF &rect) override
    {
        if (!m_item)
            return;
        const TabBar::Appearance &look = TabBar::appearance();
        const QColor color = isSelected() ? look.tintColor : look.unselectedColor;
        Image image = isSelected() ? m_item->selectedImage() : m_item->image();
        // An automatic picture is drawn as a template so that it follows the selection colour; a
        // rendering mode chosen explicitly is kept.
        if (!image.isNull() && image.renderingMode() == Image::RenderingMode::Automatic)
            image = image.withRenderingMode(Image::RenderingMode::AlwaysTemplate);
        QSizeF size = image.size();
        // Larger pictures shrink to fit 30 by 30 and smaller ones keep their size. A 60 by 40
        // picture becomes 30 by 20 and, centred in the 30 point band that starts 4 below the top,
        // is drawn from 9 to 29.
        if (size.width() > 30 || size.height() > 30)
            size.scale(30, 30, Qt::KeepAspectRatio);
        const QRectF imageRect(rect.center().x() - size.width() / 2, rect.top() + 4 + (30 - size.height()) / 2,
                               size.width(), size.height());
        if (!image.isNull())
            image.draw(painter, imageRect, color);
        const QFont font = Font::systemFont(10);
        painter.setFont(font);
        painter.setPen(color);
        // In a bar 49 high the title takes 34 to 47, starting just where the picture's band ends.
        painter.drawText(QRectF(rect.left(), rect.bottom() - 15, rect.width(), 13), Qt::AlignHCenter | Qt::AlignVCenter,
                         m_item->title());
        const QString badge = m_item->badgeValue();
        if (!badge.isEmpty()) {
            const QFont badgeFont = Font::systemFont(13);
            // The badge is at least as wide as it is high, so a short text gives a circle: text 6
            // wide gives 18, text 20 wide gives 30 with round ends.
            const double width = std::max(18.0, QFontMetricsF(badgeFont).horizontalAdvance(badge) + 10);
            const QRectF badgeRect(rect.center().x() + 7, rect.top() + 2, width, 18);
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(255, 59, 48));
            painter.drawRoundedRect(badgeRect, 9, 9);
            painter.setFont(badgeFont);
            painter.setPen(Qt::white);
            painter.drawText(badgeRect, Qt::AlignCenter, badge);
        }
    }

private:
    // Guarded, because the item can be destroyed before its button; the button then draws nothing.
    QPointer<TabBarItem> m_item;
};

} // namespace

TabBar::Appearance &TabBar::appearance()
{
    static Appearance instance;
    return instance;
}

TabBar::TabBar(const QRectF &frame)
    : View(frame)
{
    setAutoresizingMask(FlexibleWidth | FlexibleTopMargin);
}

TabBar::~TabBar() = default;

QList<TabBarItem *> TabBar::items() const
{
    QList<TabBarItem *> result;
    for (const QPointer<TabBarItem> &item : m_items) {
        if (item)
            result.append(item);
    }
    return result;
}

void TabBar::setItems(const QList<TabBarItem *> &items)
{
    // Only this bar's connections are cut. Without this, an item kept in the new list would be
    // connected twice and rebuild the bar twice per change.
    for (TabBarItem *item : this->items())
        disconnect(item, nullptr, this, nullptr);
    m_items.clear();
    for (TabBarItem *item : items) {
        m_items.append(item);
        if (item)
            connect(item, &TabBarItem::changed, this, [this] { rebuild(); });
    }
    rebuild();
}

void TabBar::setSelectedIndex(int index)
{
    // The index is stored even when no button matches it, so it takes effect once enough items are
    // set. Any index without a button leaves no button selected.
    const int before = std::exchange(m_selectedIndex, index);
    for (int i = 0; i < m_buttons.size(); ++i) {
        // The cast holds because rebuild() puts only TabButton objects or null in the list.
        if (auto *button = static_cast<TabButton *>(m_buttons.at(i).data()))
            button->setSelectedLook(i == index);
    }
    // A reader hears the switch, whether a tap, a key or the application made it.
    if (before != index)
        AccessibleViews::tabSelectionMoved(buttonAt(before), buttonAt(index));
}

QColor TabBar::barTintColor() const
{
    return m_barTintColor.isValid() ? m_barTintColor : appearance().barTintColor;
}

void TabBar::setBarTintColor(const QColor &color)
{
    m_barTintColor = color;
    update();
}

View *TabBar::buttonAt(int index) const
{
    return index >= 0 && index < m_buttons.size() ? m_buttons.at(index).data() : nullptr;
}

void TabBar::rebuild()
{
    for (const QPointer<View> &button : std::as_const(m_buttons)) {
        if (button) {
            // Deletion is deferred because a tap on this very button may have led here, and its
            // handler must be able to return. Hiding it keeps it from showing beside its
            // replacement until then.
            button->setHidden(true);
            button->deleteLater();
        }
    }
    m_buttons.clear();
    for (int i = 0; i < m_items.size(); ++i) {
        TabBarItem *item = m_items.at(i);
        if (!item) {
            // A null placeholder keeps button positions equal to item positions.
            m_buttons.append(nullptr);
            continue;
        }
        auto *button = new TabButton(item);
        button->addTarget(this, Control::TouchUpInside, [this, i](Control *) {
            if (m_onTap)
                m_onTap(i);
        });
        addSubview(button);
        m_buttons.append(button);
    }
    // Gives the new buttons their selected look. The index is unchanged, so nothing is announced
    // to a reader.
    setSelectedIndex(m_selectedIndex);
    layoutSubviews();
}

void TabBar::layoutSubviews()
{
    const QRectF b = bounds();
    const int count = int(m_buttons.size());
    if (count == 0)
        return;
    // Empty slots count too: a bar 320 wide with 5 items gives each 64, whether or not all 5 still
    // exist.
    const double width = b.width() / count;
    for (int i = 0; i < count; ++i) {
        if (View *button = m_buttons.at(i))
            button->setFrame(QRectF(b.left() + i * width, b.top(), width, b.height()));
    }
}

void TabBar::drawRect(QPainter &painter, const QRectF &rect)
{
    painter.fillRect(rect, barTintColor());
    painter.fillRect(QRectF(rect.left(), rect.top(), rect.width(), 0.5), QColor(0, 0, 0, 77));
}
