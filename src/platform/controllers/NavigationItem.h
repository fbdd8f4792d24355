#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class BarButtonItem;
class View;

// What a navigation bar shows for one screen: its title or title view and the items on
// either side. The navigation item owns its title view; items follow BarButtonItem's rule.
class NavigationItem : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NavigationItem)

public:
    explicit NavigationItem(const QString &title = {}, QObject *parent = nullptr);
    ~NavigationItem() override;

    QString title() const { return m_title; }
    void setTitle(const QString &title);
    // Shown in place of the title; a replaced title view is deleted.
    View *titleView() const;
    void setTitleView(View *view);

    // The first of the left items, or none.
    BarButtonItem *leftBarButtonItem() const;
    void setLeftBarButtonItem(BarButtonItem *item, bool animated = false);
    // From the left edge inwards.
    QList<BarButtonItem *> leftBarButtonItems() const;
    void setLeftBarButtonItems(const QList<BarButtonItem *> &items, bool animated = false);
    BarButtonItem *rightBarButtonItem() const;
    void setRightBarButtonItem(BarButtonItem *item, bool animated = false);
    // From the right edge inwards.
    QList<BarButtonItem *> rightBarButtonItems() const;
    void setRightBarButtonItems(const QList<BarButtonItem *> &items, bool animated = false);

    // The item that leads back to this screen from the one above it.
    BarButtonItem *backBarButtonItem() const;
    void setBackBarButtonItem(BarButtonItem *item);
    bool hidesBackButton() const { return m_hidesBackButton; }
    void setHidesBackButton(bool hides, bool animated = false);

Q_SIGNALS:
    void changed();

private:
    void replaceItems(QList<QPointer<BarButtonItem>> &slot, const QList<BarButtonItem *> &items);
    void watch(BarButtonItem *item);

    QString m_title;
    QPointer<View> m_titleView;
    QList<QPointer<BarButtonItem>> m_leftItems;
    QList<QPointer<BarButtonItem>> m_rightItems;
    QPointer<BarButtonItem> m_backBarButtonItem;
    bool m_hidesBackButton = false;
};
