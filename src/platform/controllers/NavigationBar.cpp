/*
 * Shows the last item of a navigation stack as a title with buttons on both sides. Each change to
 * the items or title attributes ends in rebuild, which takes down the old views, makes new ones
 * from the top item and the one beneath it, and asks for a layout. layoutSubviews then places the
 * side views first and gives the title what is left. The background is painted separately, from an
 * image, a tint or the bar style, and changes to it only repaint. Items and their views are held
 * by guarded pointers, since others may delete them at any time.
 */
#include "platform/controllers/NavigationBar.h"

#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/KeyboardFocus.h"
#include "platform/ui/Label.h"
#include "platform/ui/StringTable.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

constexpr double edgeMargin = 8;
constexpr double itemSpacing = 8;
constexpr double itemFontSize = 17;

// The chevron of the back button, drawn in the bar's tint.
Image backChevron()
{
    // Made once and shared by all bars.
    static const Image image = Image::backChevron(QSize(13, 21), 3);
    return image;
}

// The screen below's own back title, else its title when short, else "Back".
QString backTitle(const NavigationItem *item)
{
    if (BarButtonItem *back = item->backBarButtonItem(); back && !back->title().isEmpty())
        return back->title();
    // The limit counts UTF-16 units: "Settings" with 8 is used as it is, while "Downloads" with 9
    // gives way to the localized "Back".
    if (!item->title().isEmpty() && item->title().size() <= 8)
        return item->title();
    return StringTable::localizedString(QStringLiteral("Back"));
}

} // namespace

NavigationBar::Appearance &NavigationBar::appearance()
{
    // One instance serves all bars. A bar copies the tint when it is constructed but reads the bar
    // tint and title attributes when it needs them, so a later tint change does not reach existing
    // bars.
    static Appearance instance;
    return instance;
}

NavigationBar::NavigationBar(const QRectF &frame)
    : View(frame)
{
    setAutoresizingMask(FlexibleWidth);
    if (appearance().tintColor.isValid())
        setTintColor(appearance().tintColor);
    m_titleLabel = new Label;
    m_titleLabel->setTextAlignment(Qt::AlignHCenter);
    m_titleLabel->setUserInteractionEnabled(false);
    addSubview(m_titleLabel);
    rebuild();
}

NavigationBar::~NavigationBar() = default;

QList<NavigationItem *> NavigationBar::items() const
{
    QList<NavigationItem *> result;
    for (const QPointer<NavigationItem> &item : m_items) {
        if (item)
            result.append(item);
    }
    return result;
}

void NavigationBar::setItems(const QList<NavigationItem *> &items, bool)
{
    // An item that stays in the stack would otherwise be connected twice and rebuild the bar twice
    // for each change.
    for (NavigationItem *item : this->items())
        disconnect(item, nullptr, this, nullptr);
    m_items.clear();
    for (NavigationItem *item : items) {
        if (!item)
            continue;
        m_items.append(item);
        connect(item, &NavigationItem::changed, this, &NavigationBar::rebuild);
        // Qt clears guarded pointers before it emits destroyed, so the rebuild already sees the
        // stack without this item.
        connect(item, &QObject::destroyed, this, &NavigationBar::rebuild);
    }
    rebuild();
}

NavigationItem *NavigationBar::topItem() const
{
    const QList<NavigationItem *> list = items();
    return list.isEmpty() ? nullptr : list.last();
}

NavigationItem *NavigationBar::backItem() const
{
    const QList<NavigationItem *> list = items();
    // With items A, B, C the top is C and this gives B. Deleted items are left out before
    // counting.
    return list.size() < 2 ? nullptr : list.at(list.size() - 2);
}

void NavigationBar::setBarStyle(BarStyle style)
{
    m_barStyle = style;
    update();
    emit backgroundChanged();
}

void NavigationBar::setTranslucent(bool translucent)
{
    m_translucent = translucent;
    update();
    emit backgroundChanged();
}

QColor NavigationBar::barTintColor() const
{
    return m_barTintColor.isValid() ? m_barTintColor : appearance().barTintColor;
}

void NavigationBar::setBarTintColor(const QColor &color)
{
    m_barTintColor = color;
    update();
    emit backgroundChanged();
}

NavigationBar::TitleTextAttributes NavigationBar::titleTextAttributes() const
{
    // The bar's own attributes replace the appearance's as a whole. If they carry only a font, the
    // title colour falls to black in rebuild, not to the appearance's colour.
    return m_titleTextAttributes ? *m_titleTextAttributes : appearance().titleTextAttributes;
}

void NavigationBar::setTitleTextAttributes(const TitleTextAttributes &attributes)
{
    m_titleTextAttributes = attributes;
    rebuild();
}

Image NavigationBar::backgroundImage(BarMetrics metrics) const
{
    return m_backgroundImages.value(int(metrics));
}

void NavigationBar::setBackgroundImage(const Image &image, BarMetrics metrics)
{
    // A null image is removed rather than stored, so the lookup yields a default Image and
    // drawBackground goes on to the tint.
    if (image.isNull())
        m_backgroundImages.remove(int(metrics));
    else
        m_backgroundImages.insert(int(metrics), image);
    update();
    emit backgroundChanged();
}

void NavigationBar::setShadowImage(const std::optional<Image> &image)
{
    m_shadowImage = image;
    update();
}

QColor NavigationBar::effectiveTint() const
{
    return tintColor();
}

View *NavigationBar::viewForItem(BarButtonItem *item) const
{
    for (const auto &entry : m_leftViews + m_rightViews) {
        if (entry.first == item)
            return entry.second;
    }
    return nullptr;
}

void NavigationBar::clearItemViews()
{
    for (const auto &entry : m_leftViews + m_rightViews) {
        // Custom views are only taken off the bar, not deleted, because makeItemView hands out the
        // same view again when the item is next shown.
        if (entry.second && entry.first && entry.second == entry.first->customView())
            entry.second->removeFromSuperview();
    }
    m_leftViews.clear();
    m_rightViews.clear();
    // Another parent may have taken the title view meanwhile; it is then left where it is.
    if (m_titleView && m_titleView->superview() == this)
        m_titleView->removeFromSuperview();
    m_titleView = nullptr;
    // Made views may be handling the tap that led here; they go at the next turn.
    for (const QPointer<View> &view : std::as_const(m_madeViews)) {
        if (view) {
            // Deletion waits for the event loop, so hiding keeps the old button from showing
            // beside its replacement.
            view->setHidden(true);
            view->deleteLater();
        }
    }
    m_madeViews.clear();
    m_backButton = nullptr;
}

View *NavigationBar::makeItemView(BarButtonItem *item)
{
    // A custom view keeps its own look and size, and stays out of m_madeViews so that
    // clearItemViews does not delete it.
    if (View *custom = item->customView())
        return custom;
    auto *button = new Button;
    // The item's own tint wins over the bar's. The pressed title uses the same colour at 30
    // percent opacity.
    const QColor tint = item->tintColor().isValid() ? item->tintColor() : effectiveTint();
    if (!item->image().isNull())
        button->setImage(item->image());
    if (!item->title().isEmpty()) {
        button->setTitle(item->title());
        button->setTitleColor(tint);
        QColor pressed = tint;
        pressed.setAlphaF(0.3);
        button->setTitleColor(pressed, Button::Highlighted);
        button->titleLabel()->setFont(item->style() == BarButtonItem::Style::Done ? Font::boldSystemFont(itemFontSize)
                                                                                : Font::systemFont(itemFontSize));
        button->setAccessibilityLabel(item->title());
    }
    if (item->tintColor().isValid())
        button->setTintColor(item->tintColor());
    button->setEnabled(item->isEnabled());
    // backControl looks at the views on the bar, so a mark set on the item has to be carried over
    // to its button.
    if (isMarkedAsBack(item))
        markAsBack(button);
    QSizeF size = button->sizeThatFits(QSizeF());
    // A positive item width replaces the measured one, but the button is at least 30 wide: a width
    // of 20 still gives 30. The height is that of the standard bar.
    if (item->width() > 0)
        size.setWidth(item->width());
    button->setFrame(QRectF(QPointF(0, 0), QSizeF(std::max(size.width(), 30.0), height)));
    // Made anew each time the bar shows the item: the focus finds the new button by its item.
    KeyboardFocus::setStandsFor(button, item);
    // The button can outlive its item until its deferred deletion, so the tap checks that the item
    // still exists.
    QPointer<BarButtonItem> guard(item);
    button->addTarget(item, Control::TouchUpInside, [guard](Control *) {
        if (guard)
            guard->trigger();
    });
    m_madeViews.append(button);
    return button;
}

void NavigationBar::rebuild()
{
    // Runs first because it empties the lists that are filled below and lets go of the old title
    // view before a new one is taken.
    clearItemViews();
    NavigationItem *top = topItem();
    const TitleTextAttributes attributes = titleTextAttributes();
    m_titleLabel->setFont(attributes.font ? *attributes.font : Font::boldSystemFont(17));
    m_titleLabel->setTextColor(attributes.color.isValid() ? attributes.color : QColor(Qt::black));
    m_titleLabel->setText(top ? top->title() : QString());
    m_titleLabel->setAccessibilityLabel(m_titleLabel->text());
    // With an empty stack there are no side views to make, but the layout still runs.
    if (!top) {
        m_titleLabel->setHidden(true);
        layOutNowOrBeforeDrawn();
        return;
    }
    if (View *titleView = top->titleView()) {
        m_titleView = titleView;
        addSubview(titleView);
        m_titleLabel->setHidden(true);
    } else {
        m_titleLabel->setHidden(false);
    }
    const QList<BarButtonItem *> left = top->leftBarButtonItems();
    for (BarButtonItem *item : left) {
        View *view = makeItemView(item);
        addSubview(view);
        view->setHidden(false);
        m_leftViews.append({item, view});
    }
    // Any left item takes the place of the default back button, as does the top item's wish to
    // hide it.
    if (left.isEmpty() && !top->hidesBackButton()) {
        if (NavigationItem *back = backItem()) {
            auto *button = new Button;
            const QString title = backTitle(back);
            button->setImage(backChevron());
            button->setTitle(title);
            button->setTitleColor(effectiveTint());
            QColor pressed = effectiveTint();
            pressed.setAlphaF(0.3);
            button->setTitleColor(pressed, Button::Highlighted);
            button->titleLabel()->setFont(Font::systemFont(itemFontSize));
            button->setTitleEdgeInsets(QMarginsF(6, 0, 0, 0));
            button->setAccessibilityLabel(title);
            const QSizeF size = button->sizeThatFits(QSizeF());
            // The title is shifted right by 6, so the frame is widened by the same 6 beyond the
            // measured size: 70 becomes 76.
            button->setFrame(QRectF(0, 0, size.width() + 6, height));
            button->addTarget(this, Control::TouchUpInside, [this](Control *) {
                if (m_onBack)
                    m_onBack();
            });
            // The button is replaced at each rebuild, so the focus is tied to the item it leads
            // back to.
            KeyboardFocus::setStandsFor(button, back);
            addSubview(button);
            m_madeViews.append(button);
            m_backButton = button;
        }
    }
    for (BarButtonItem *item : top->rightBarButtonItems()) {
        View *view = makeItemView(item);
        addSubview(view);
        view->setHidden(false);
        m_rightViews.append({item, view});
    }
    layOutNowOrBeforeDrawn();
}

void NavigationBar::layOutNowOrBeforeDrawn()
{
    // A bar on screen is laid out at once. One built where nothing shows it (the main scene's,
    // behind the login screen) waits for the next layout pass, still before anything is drawn:
    // its bold title is then measured after the first window shows, not before.
    if (isVisible())
        layoutSubviews();
    else
        setNeedsLayout();
}

void NavigationBar::layoutSubviews()
{
    const QRectF b = bounds();
    const double middle = b.height() / 2;
    double left = edgeMargin;
    // Keeps the view's size and centres it vertically: a view 30 high in a bar of 44 gets y 7.
    auto place = [middle](View *view, double x) {
        const QRectF frame = view->frame();
        view->setFrame(QRectF(x, middle - frame.height() / 2, frame.width(), frame.height()));
    };
    if (m_backButton) {
        place(m_backButton, left);
        // left is the first free x after the views placed so far: a back button 76 wide moves it
        // from 8 to 92.
        left += m_backButton->frame().width() + itemSpacing;
    }
    for (const auto &entry : std::as_const(m_leftViews)) {
        if (!entry.second)
            continue;
        place(entry.second, left);
        left += entry.second->frame().width() + itemSpacing;
    }
    // Right items are placed from the edge inwards, so the first in the list is the outermost. One
    // item 40 wide in a bar of 375 sits at 327 and leaves right at 319.
    double right = b.width() - edgeMargin;
    for (const auto &entry : std::as_const(m_rightViews)) {
        if (!entry.second)
            continue;
        right -= entry.second->frame().width();
        place(entry.second, right);
        right -= itemSpacing;
    }
    // The title keeps to the middle of the bar, as wide as the items on both sides allow.
    const double side = std::max(left, b.width() - right);
    // The wider side counts twice to keep the label centred. With left at 92 and right at 319 in a
    // bar of 375, the sides are 92 and 56, so the room is 375 - 184 = 191.
    const double room = std::max(0.0, b.width() - 2 * side);
    if (m_titleView) {
        QSizeF size = m_titleView->frame().size();
        // A title view may use all the space between the sides, 375 - 92 - 56 = 227 in the same
        // case, and gives up the exact centre for it.
        size.setWidth(std::min(size.width(), b.width() - left - (b.width() - right)));
        double x = (b.width() - size.width()) / 2;
        // The centred x of a view 227 wide would be 74, which is moved to 92 to clear the left
        // items. The inner max keeps the upper bound from falling below the lower one, which
        // std::clamp requires.
        x = std::clamp(x, left, std::max(left, right - size.width()));
        m_titleView->setFrame(QRectF(x, middle - size.height() / 2, size.width(), size.height()));
    }
    const QSizeF text = m_titleLabel->sizeThatFits(QSizeF());
    const double width = std::min(text.width(), room);
    m_titleLabel->setFrame(QRectF((b.width() - width) / 2, middle - text.height() / 2, width, text.height()));
}

void NavigationBar::drawBackground(QPainter &painter, const QRectF &rect) const
{
    // The image comes first, then the bar's or the appearance's tint. The bar style decides only
    // when both tints are invalid.
    const Image image = backgroundImage(BarMetrics::Default);
    if (!image.isNull()) {
        image.draw(painter, rect);
        return;
    }
    QColor color = barTintColor();
    if (!color.isValid())
        color = m_barStyle == BarStyle::Black ? QColor(0, 0, 0) : QColor(247, 247, 247);
    painter.fillRect(rect, color);
}

void NavigationBar::drawRect(QPainter &painter, const QRectF &rect)
{
    drawBackground(painter, rect);
    // Three cases: nothing set draws a half-point line, a null image draws nothing, and any other
    // image is drawn inside the bar, its lower edge on the bar's.
    if (!m_shadowImage) {
        painter.fillRect(QRectF(rect.left(), rect.bottom() - 0.5, rect.width(), 0.5), QColor(0, 0, 0, 77));
    } else if (!m_shadowImage->isNull()) {
        m_shadowImage->draw(painter, QRectF(rect.left(), rect.bottom() - m_shadowImage->size().height(), rect.width(),
                                            m_shadowImage->size().height()));
    }
}

Button *NavigationBar::backButton() const
{
    return m_backButton;
}

namespace {

// A dynamic Qt property carries the mark, so views and bar button items can both bear it without a
// member of their own.
constexpr char kBackProperty[] = "navigationBack";

} // namespace

Control *NavigationBar::backControl() const
{
    if (m_backButton && !m_backButton->isHidden())
        return m_backButton;
    // Left views come before right ones. A marked view that is not a Control, or is hidden, is
    // passed over.
    for (const auto &item : m_leftViews + m_rightViews) {
        auto *control = qobject_cast<Control *>(item.second.data());
        if (control && !control->isHidden() && isMarkedAsBack(control))
            return control;
    }
    return nullptr;
}

bool NavigationBar::isMarkedAsBack(const QObject *view)
{
    // An object that was never marked has no such property, and the empty QVariant reads as false.
    return view && view->property(kBackProperty).toBool();
}

void NavigationBar::markAsBack(QObject *viewOrItem)
{
    // For an item, the mark reaches the button when makeItemView runs, so it belongs on the item
    // before the bar shows it.
    if (viewOrItem)
        viewOrItem->setProperty(kBackProperty, true);
}
