#pragma once

#include "platform/ui/Image.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class View;

// An item of a navigation bar or a toolbar: a view of the caller's, a title or a picture
// with an action, or a space between items.
//
// A bar or navigation item that takes an item without a parent becomes its owner; an item
// it lets go of again is deleted at the event loop's next turn unless it has found another
// owner by then. The item owns its custom view.
class BarButtonItem : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BarButtonItem)

public:
    enum class Style { Plain, Bordered, Done };
    enum class SystemItem { None, FlexibleSpace, FixedSpace };
    using Action = std::function<void(BarButtonItem *)>;

    explicit BarButtonItem(View *customView, QObject *parent = nullptr);
    // An action with a target runs only while the target lives; one without runs always.
    BarButtonItem(const QString &title, Style style, QObject *target, Action action, QObject *parent = nullptr);
    BarButtonItem(const Image &image, Style style, QObject *target, Action action, QObject *parent = nullptr);
    ~BarButtonItem() override;

    // A space that takes what is left of a toolbar, or one of a fixed width.
    static BarButtonItem *flexibleSpace();
    static BarButtonItem *fixedSpace(double width);

    View *customView() const;
    void setCustomView(View *view);
    QString title() const { return m_title; }
    void setTitle(const QString &title);
    Image image() const { return m_image; }
    void setImage(const Image &image);
    Style style() const { return m_style; }
    void setStyle(Style style);
    SystemItem systemItem() const { return m_systemItem; }
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    // The width of a fixed space, or of a title or picture item when above 0.
    double width() const { return m_width; }
    void setWidth(double width);
    // Invalid: the bar's tint.
    QColor tintColor() const { return m_tintColor; }
    void setTintColor(const QColor &color);

    void setAction(QObject *target, Action action);
    // Runs the action, as a tap on the item does; nothing while disabled.
    void trigger();

Q_SIGNALS:
    // Something the bar draws changed.
    void changed();

private:
    QPointer<View> m_customView;
    QString m_title;
    Image m_image;
    Style m_style = Style::Plain;
    SystemItem m_systemItem = SystemItem::None;
    bool m_enabled = true;
    int m_tag = 0;
    double m_width = 0;
    QColor m_tintColor;
    QPointer<QObject> m_target;
    bool m_hasTarget = false;
    Action m_action;
};
