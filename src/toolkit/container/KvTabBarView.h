#pragma once

#include "platform/GuardedRef.h"
#include "platform/ui/View.h"
#include "toolkit/container/KvTabBarDelegate.h"
#include "toolkit/container/KvTabBarItem.h"

#include <QHash>
#include <QList>
#include <QPointer>

class Button;

// The row of tabs over the pages of a top-tab container, with a green bar under the
// selected one. The buttons are made once, at the first layout pass, from the items present
// then; the width of one tab is fixed at its first use. Assistive tools read the bar as a
// list of page tabs, each button a tab, selected while its page is the selected one.
class KvTabBarView : public View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(KvTabBarView)

public:
    explicit KvTabBarView(const QRectF &frame = QRectF());
    explicit KvTabBarView(const QList<KvTabBarItem> &items);
    ~KvTabBarView() override;

    QList<KvTabBarItem> tabItems() const { return m_tabItems; }
    void setTabItems(const QList<KvTabBarItem> &items) { m_tabItems = items; }
    QList<Button *> tabItemViews() const;

    // Held weakly: forgotten when a QObject delegate goes.
    KvTabBarDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(KvTabBarDelegate *delegate) { m_delegate.reset(delegate); }

    // The tab read as selected (its button is selected); assistive tools hear a change.
    qint64 selectedIndex() const { return m_selectedIndex; }
    void setSelectedIndex(qint64 index);

    // The selection bar, made on first use.
    View *indicator();
    void setIndicatorIndex(qint64 index);
    // A value below 1 takes the tab's dot away; any other shows one dot (never the number).
    void setBadgeValue(qint64 value, qint64 index);
    void reload() {}

    // The bar's width over the number of tabs, computed when first needed and then kept.
    float tabItemWidth();

    void layoutSubviews() override;

private:
    void buildButtons();
    void tabTapped(Button *button);

    QList<KvTabBarItem> m_tabItems;
    QList<QPointer<Button>> m_tabItemViews;
    GuardedRef<KvTabBarDelegate> m_delegate;
    QPointer<View> m_indicator;
    float m_tabItemWidth = 0;
    qint64 m_selectedIndex = 0;
    bool m_ifLoadData = false;
    QHash<qint64, double> m_titleBaseWidths;
};
