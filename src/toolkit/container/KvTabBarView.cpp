/*
 * Draws a row of equal-width tab buttons with an indicator bar, and reports taps to a delegate
 * without changing its own selection. Items wait in m_tabItems until the first layout pass turns
 * them into buttons; later passes only set the frames again. The owner answers a tap by calling
 * setSelectedIndex for the button state and setIndicatorIndex for the bar, two separate steps.
 */
#include "toolkit/container/KvTabBarView.h"

#include "platform/AccessibleViews.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "toolkit/color/AppColor.h"
#include "toolkit/view/ViewMetrics.h"
#include "toolkit/widget/ViewBadge.h"

#include <utility>

namespace {

constexpr double indicatorHeight = 5;
// The size of a badge dot.
constexpr double badgeSide = 10;

} // namespace

KvTabBarView::KvTabBarView(const QRectF &frame)
    : View(frame)
{
    setBackgroundColor(QColor(248, 248, 248));
    AccessibleViews::markAsTabList(this);
}

KvTabBarView::KvTabBarView(const QList<KvTabBarItem> &items)
    : KvTabBarView()
{
    m_tabItems = items;
}

KvTabBarView::~KvTabBarView()
{
    // The indicator joins the bar at its first layout; a bar gone before that still owns it.
    if (m_indicator && !m_indicator->superview())
        delete m_indicator.data();
}

QList<Button *> KvTabBarView::tabItemViews() const
{
    QList<Button *> buttons;
    for (const QPointer<Button> &button : m_tabItemViews) {
        if (button)
            buttons.append(button);
    }
    return buttons;
}

View *KvTabBarView::indicator()
{
    if (!m_indicator) {
        m_indicator = new View;
        m_indicator->setBackgroundColor(AppColor::navBgGreenColor());
    }
    return m_indicator;
}

void KvTabBarView::setIndicatorIndex(qint64 index)
{
    const double width = tabItemWidth();
    // With tabs 80 wide in a bar 45 high, index 2 puts the indicator at x 160, y 40, 80 wide and 5
    // high.
    indicator()->setFrame(QRectF(double(index) * width, bounds().height() - indicatorHeight, width, indicatorHeight));
}

void KvTabBarView::setSelectedIndex(qint64 index)
{
    if (index == m_selectedIndex)
        return;
    // The index is stored even while there are no buttons, since buildButtons reads it. The old
    // value is kept to find the button losing the selection; either pointer stays null when its
    // index has no button.
    const qint64 before = std::exchange(m_selectedIndex, index);
    Button *was = nullptr;
    Button *now = nullptr;
    for (qsizetype i = 0; i < m_tabItemViews.size(); ++i) {
        if (Button *button = m_tabItemViews.at(i)) {
            button->setSelected(i == index);
            if (i == before)
                was = button;
            if (i == index)
                now = button;
        }
    }
    AccessibleViews::tabSelectionMoved(was, now);
}

void KvTabBarView::setBadgeValue(qint64 value, qint64 index)
{
    // Before the first layout pass there are no buttons, so a count set that early is dropped.
    if (index < 0 || index >= m_tabItemViews.size() || !m_tabItemViews.at(index))
        return;
    Label *title = m_tabItemViews.at(index)->titleLabel();
    // One dot a tab, however often the count is set.
    ViewBadge::removeBadge(title);
    if (value < 1)
        return;
    // The dot goes just past the text: the title is widened by the dot from its own width,
    // remembered the first time, so that repeated counts never widen it further.
    if (!m_titleBaseWidths.contains(index))
        m_titleBaseWidths.insert(index, title->bounds().width());
    // A title first measured at 40 becomes 50 wide on every call, not 60 on the second.
    ViewMetrics::setWidth(title, m_titleBaseWidths.value(index) + badgeSide);
    ViewBadge::badgeAtPosition(title, 1);
}

float KvTabBarView::tabItemWidth()
{
    // Zero means not computed yet, so with no items or a bar of no width the next call tries
    // again. A bar 320 wide with four items gives 80.
    if (m_tabItemWidth == 0 && !m_tabItems.isEmpty())
        m_tabItemWidth = float(bounds().width() / double(m_tabItems.size()));
    return m_tabItemWidth;
}

void KvTabBarView::layoutSubviews()
{
    View::layoutSubviews();
    // The flag is set even when there were no items, so items given after this pass get no
    // buttons.
    if (!m_ifLoadData) {
        buildButtons();
        m_ifLoadData = true;
    }
    // Only the buttons are framed here; the indicator keeps the frame setIndicatorIndex gave it.
    const double width = tabItemWidth();
    for (qsizetype i = 0; i < m_tabItemViews.size(); ++i) {
        if (Button *button = m_tabItemViews.at(i))
            button->setFrame(QRectF(double(i) * width, 0, width, bounds().height()));
    }
}

void KvTabBarView::buildButtons()
{
    for (qsizetype i = 0; i < m_tabItems.size(); ++i) {
        const KvTabBarItem &item = m_tabItems.at(i);
        auto *button = new Button;
        button->setBackgroundColor(item.backgroundColor.isValid() ? item.backgroundColor : QColor(Qt::transparent));
        button->setTitle(item.title);
        button->setTitleColor(Qt::darkGray);
        button->setTitleColor(Qt::lightGray, Control::Highlighted);
        button->setShowsTouchWhenHighlighted(true);
        // The tag carries the item's index to tabTapped, which passes it to the delegate.
        button->setTag(int(i));
        button->setSelected(i == m_selectedIndex);
        button->addTarget(this, Control::TouchUpInside, [this](Control *sender) {
            tabTapped(static_cast<Button *>(sender));
        });
        addSubview(button);
        m_tabItemViews.append(button);
    }
    addSubview(indicator());
}

void KvTabBarView::tabTapped(Button *button)
{
    if (KvTabBarDelegate *target = delegate())
        target->KvTabBar(this, button->tag());
}
