#pragma once

#include "platform/ui/Image.h"
#include "platform/ui/View.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QList>
#include <QPointer>

#include <functional>
#include <optional>

class BarButtonItem;
class Button;
class Control;
class Label;
class NavigationItem;

// The bar at the top of a navigation stack (y 20 to 64): the top item's title or title view
// with its left and right items, and a back button when the top item has no left item and
// an item lies below it.
class NavigationBar : public View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NavigationBar)

public:
    enum class BarStyle { Default = 0, Black = 1 };
    enum class BarMetrics { Default = 0, Compact = 1 };

    struct TitleTextAttributes
    {
        // Invalid: the bar's default.
        QColor color;
        std::optional<QFont> font;
    };

    // What every bar starts with unless it is given its own.
    struct Appearance
    {
        QColor barTintColor = QColor(40, 155, 98);
        QColor tintColor = Qt::white;
        TitleTextAttributes titleTextAttributes{Qt::white, std::nullopt};
    };
    static Appearance &appearance();

    static constexpr double height = 44;

    explicit NavigationBar(const QRectF &frame = QRectF(0, 20, 375, height));
    ~NavigationBar() override;

    // The items of the stack, bottom first; the bar shows the last.
    QList<NavigationItem *> items() const;
    void setItems(const QList<NavigationItem *> &items, bool animated = false);
    NavigationItem *topItem() const;
    NavigationItem *backItem() const;

    BarStyle barStyle() const { return m_barStyle; }
    void setBarStyle(BarStyle style);
    bool isTranslucent() const { return m_translucent; }
    void setTranslucent(bool translucent);
    // Invalid: the appearance's.
    QColor barTintColor() const;
    void setBarTintColor(const QColor &color);
    TitleTextAttributes titleTextAttributes() const;
    void setTitleTextAttributes(const TitleTextAttributes &attributes);
    // Drawn over the bar in place of the bar tint; a null image takes it away.
    Image backgroundImage(BarMetrics metrics = BarMetrics::Default) const;
    void setBackgroundImage(const Image &image, BarMetrics metrics = BarMetrics::Default);
    // The line under the bar: the platform's hairline until one is set; a null image draws none.
    std::optional<Image> shadowImage() const { return m_shadowImage; }
    void setShadowImage(const std::optional<Image> &image);

    // Runs when the default back button is tapped.
    void setOnBack(std::function<void()> onBack) { m_onBack = std::move(onBack); }

    // What the bar shows now, for those who drive or inspect it.
    Label *titleLabel() const { return m_titleLabel; }
    Button *backButton() const;
    // What goes back on this bar, as Escape does: the default back button, else an item's
    // view marked as the screen's way back (a left one first); null when the bar offers none.
    Control *backControl() const;
    // Marks an item's own view (a screen's back look), or an item whose button the bar makes (a
    // "取消" that closes a composer or a picker), as the screen's way back.
    static void markAsBack(QObject *viewOrItem);
    static bool isMarkedAsBack(const QObject *view);
    // The view that stands for an item on the bar: its custom view or the button made for it.
    View *viewForItem(BarButtonItem *item) const;

    // Paints the bar's background into `rect` of another view, as if the bar reached there
    // (the strip behind the status bar).
    void drawBackground(QPainter &painter, const QRectF &rect) const;

    void layoutSubviews() override;
    void drawRect(QPainter &painter, const QRectF &rect) override;

Q_SIGNALS:
    // The background's look changed.
    void backgroundChanged();

private:
    void rebuild();
    void layOutNowOrBeforeDrawn();
    View *makeItemView(BarButtonItem *item);
    void clearItemViews();
    QColor effectiveTint() const;

    QList<QPointer<NavigationItem>> m_items;
    BarStyle m_barStyle = BarStyle::Default;
    bool m_translucent = true;
    QColor m_barTintColor;
    std::optional<TitleTextAttributes> m_titleTextAttributes;
    QHash<int, Image> m_backgroundImages;
    std::optional<Image> m_shadowImage;
    std::function<void()> m_onBack;

    Label *m_titleLabel = nullptr;
    QPointer<Button> m_backButton;
    QPointer<View> m_titleView;
    QList<QPair<QPointer<BarButtonItem>, QPointer<View>>> m_leftViews;
    QList<QPair<QPointer<BarButtonItem>, QPointer<View>>> m_rightViews;
    QList<QPointer<View>> m_madeViews;
};
