#pragma once

// Helpers for driving views in tests: clicks and drags at points given in a view's own
// coordinates, and a folder for pictures of composed screens. Header only, so that every
// test program can use it.

#include "platform/ui/Application.h"
#include "platform/ui/View.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <cmath>

namespace UiTest {

// The widget pixel of a point in the view's coordinates.
inline QPoint pixelOf(View *view, const QPointF &point)
{
    const double scale = view->bounds().width() > 0 ? view->width() / view->bounds().width() : 1.0;
    const QPointF local = (point - view->bounds().topLeft()) * scale;
    return QPoint(int(std::floor(local.x())), int(std::floor(local.y())));
}

inline void press(View *view, const QPointF &point)
{
    QTest::mousePress(view, Qt::LeftButton, {}, pixelOf(view, point));
}

inline void move(View *view, const QPointF &point)
{
    QTest::mouseMove(view, pixelOf(view, point));
}

inline void release(View *view, const QPointF &point)
{
    QTest::mouseRelease(view, Qt::LeftButton, {}, pixelOf(view, point));
}

inline void click(View *view, const QPointF &point)
{
    press(view, point);
    release(view, point);
}

inline void click(View *view)
{
    click(view, view->bounds().center());
}

// Presses at `from`, moves through `steps` points to `to` and releases there; the events go
// to the view, as a real drag's do to the view it began on.
inline void drag(View *view, const QPointF &from, const QPointF &to, int steps = 5)
{
    press(view, from);
    for (int i = 1; i <= steps; ++i)
        move(view, from + (to - from) * (double(i) / steps));
    release(view, to);
}

// A click on the application's top-level window at a point in top-level coordinates: the
// window system finds the widget under it, as for a real click.
inline void clickOnScreen(const QPointF &point)
{
    QWidget *main = Application::shared()->mainWidget();
    main->show();
    QTest::mouseClick(main->windowHandle(), Qt::LeftButton, {}, point.toPoint());
}

// Where pictures of composed views go for review: "screens" beside the test program.
inline QString screenFile(const QString &name)
{
    QDir dir(QCoreApplication::applicationDirPath());
    dir.mkpath(QStringLiteral("screens"));
    return dir.filePath(QStringLiteral("screens/") + name);
}

} // namespace UiTest
