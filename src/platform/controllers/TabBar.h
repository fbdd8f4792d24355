#pragma once

#include "platform/ui/View.h"

#include <QColor>
#include <QList>
#include <QPointer>

#include <functional>

class TabBarItem;

// The bar at the bottom of a tab bar controller: one button per item, the selected one in
// the tint colour, each with its badge.
class TabBar : public View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TabBar)

public:
    static constexpr double height = 49;

    struct Appearance
    {
        QColor tintColor = QColor(40, 155, 98);
        QColor unselectedColor = QColor(146, 146, 146);
        QColor barTintColor = QColor(247, 247, 247);
    };
    static Appearance &appearance();

    explicit TabBar(const QRectF &frame = QRectF());
    ~TabBar() override;

    QList<TabBarItem *> items() const;
    void setItems(const QList<TabBarItem *> &items);
    // -1 when none is selected.
    int selectedIndex() const { return m_selectedIndex; }
    void setSelectedIndex(int index);
    // Invalid: the appearance's.
    QColor barTintColor() const;
    void setBarTintColor(const QColor &color);

    // A tap on the button of an item.
    void setOnTap(std::function<void(int index)> onTap) { m_onTap = std::move(onTap); }
    // The button of an item, for those who drive or inspect the bar.
    View *buttonAt(int index) const;

    void layoutSubviews() override;
    void drawRect(QPainter &painter, const QRectF &rect) override;

private:
    void rebuild();

    QList<QPointer<TabBarItem>> m_items;
    QList<QPointer<View>> m_buttons;
    int m_selectedIndex = -1;
    QColor m_barTintColor;
    std::function<void(int)> m_onTap;
};
