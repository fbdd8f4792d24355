#pragma once

#include "platform/ui/Image.h"
#include "platform/ui/View.h"

#include <QList>
#include <QMap>
#include <QPointer>

class BarButtonItem;

// A bar of items along the bottom of a screen, laid out from the left: flexible spaces share
// what the other items leave, fixed spaces keep their width. A title or picture item shows
// as a button that triggers it; an item's own view is shown as it is. The toolbar adopts
// items that have no owner.
class Toolbar : public View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Toolbar)

public:
    enum class BarStyle { Default, Black, BlackTranslucent };
    enum class BarMetrics { Default = 0, Compact = 1 };

    static constexpr double defaultHeight = 44;
    // Room at each end and between two items.
    static constexpr double edgeMargin = 12;
    static constexpr double itemSpacing = 8;

    explicit Toolbar(const QRectF &frame = QRectF(0, 0, 375, defaultHeight));
    ~Toolbar() override;

    QList<BarButtonItem *> items() const;
    void setItems(const QList<BarButtonItem *> &items, bool animated = false);
    // The view showing an item, or none for a space.
    View *viewForItem(BarButtonItem *item) const;

    BarStyle barStyle() const { return m_barStyle; }
    void setBarStyle(BarStyle style);
    bool isTranslucent() const { return m_translucent; }
    void setTranslucent(bool translucent);
    // The bar's own colour; invalid gives the style's.
    QColor barTintColor() const { return m_barTintColor; }
    void setBarTintColor(const QColor &color);
    Image backgroundImage(BarMetrics metrics = BarMetrics::Default) const;
    // A null image removes it.
    void setBackgroundImage(const Image &image, BarMetrics metrics = BarMetrics::Default);
    Image shadowImage() const { return m_shadowImage; }
    void setShadowImage(const Image &image);

    void layoutSubviews() override;
    void drawRect(QPainter &painter, const QRectF &rect) override;

private:
    void rebuild();
    View *makeItemView(BarButtonItem *item);

    QList<QPointer<BarButtonItem>> m_items;
    QList<QPair<QPointer<BarButtonItem>, QPointer<View>>> m_views;
    QList<QPointer<View>> m_madeViews;
    BarStyle m_barStyle = BarStyle::Default;
    bool m_translucent = true;
    QColor m_barTintColor;
    QMap<int, Image> m_backgroundImages;
    Image m_shadowImage;
};
