#pragma once

#include <QWidget>

// The widget an object is, or null, asked of the meta-object system alone. An application-wide
// event filter is handed the objects of every library, the web engine's among them, which are
// built without run-time type information: a call on such an object (isWidgetType(), which
// qobject_cast<QWidget *> makes) is one the undefined-behaviour sanitizer cannot check, and it
// stops the program at the first key or click into a page.
inline QWidget *widgetOf(QObject *object)
{
    return static_cast<QWidget *>(QWidget::staticMetaObject.cast(object));
}
