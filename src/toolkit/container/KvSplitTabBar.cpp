/*
 * Adds thin dividers to the tab row during its layout pass. The base pass runs first, so the
 * buttons have joined the bar before the dividers do, and both take their positions from the same
 * tabItemWidth().
 */
#include "toolkit/container/KvSplitTabBar.h"

KvSplitTabBar::KvSplitTabBar(const QRectF &frame)
    : KvTabBarView(frame)
{
}

KvSplitTabBar::~KvSplitTabBar() = default;

QList<View *> KvSplitTabBar::separators() const
{
    QList<View *> views;
    for (const QPointer<View> &separator : m_separators) {
        if (separator)
            views.append(separator);
    }
    return views;
}

void KvSplitTabBar::layoutSubviews()
{
    KvTabBarView::layoutSubviews();
    const double width = tabItemWidth();
    const double height = bounds().height();
    // Without the floor of 0, a bar with no tabs would ask for -1 dividers.
    const qsizetype gaps = std::max<qsizetype>(0, tabItems().size() - 1);
    // Every pass places the same separators again: one a gap, never more.
    m_separators.removeAll(nullptr);
    while (m_separators.size() < gaps) {
        auto *separator = new View;
        separator->setBackgroundColor(QColor(229, 229, 229));
        addSubview(separator);
        m_separators.append(separator);
    }
    while (m_separators.size() > gaps)
        m_separators.takeLast()->removeFromSuperviewAndRelease();
    // With tabs 80 wide in a bar 45 high, the first divider is at x 80, y 15, and is 15 tall.
    for (qsizetype i = 0; i < gaps; ++i)
        m_separators.at(i)->setFrame(QRectF(double(i + 1) * width, height / 3, 1, height / 3));
}
