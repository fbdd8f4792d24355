#pragma once

// What a person sees of a widget on its window: whether it is shown, inside the window and
// not covered, and how its text reads against what lies around it. Header only, so that
// every test program can use it.

#include <QColor>
#include <QCoreApplication>
#include <QImage>
#include <QList>
#include <QRect>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <map>

namespace OnWindow {

// The widget's area in its window's coordinates.
inline QRect areaOf(const QWidget *widget)
{
    return QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
}

inline bool insideWindow(const QWidget *widget)
{
    return widget->window()->rect().contains(areaOf(widget));
}

// Whether what the window has at a point of its own is the widget or inside it. Views that
// take no touches are passed over, as a tap passes through them.
inline bool onTopAt(const QWidget *widget, const QPoint &windowPoint)
{
    QWidget *hit = widget->window()->childAt(windowPoint);
    return hit && (hit == widget || widget->isAncestorOf(hit));
}

// Shown, inside its window and on top at its centre.
inline bool shown(const QWidget *widget)
{
    return widget && widget->isVisible() && !widget->size().isEmpty() && insideWindow(widget)
        && onTopAt(widget, areaOf(widget).center());
}

// The window as drawn now.
inline QImage windowPicture(QWidget *any)
{
    QCoreApplication::processEvents();
    return any->window()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

inline double luminance(const QColor &color)
{
    const auto channel = [](double value) {
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) + 0.0722 * channel(color.blueF());
}

inline double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// How well text drawn in a region of a picture stands out: the contrast between the region's
// most common colour (its ground) and the colour that differs most from it (the ink). 1 when
// the region holds one colour only, as text drawn in the colour of its ground does.
inline double textContrast(const QImage &picture, const QRect &region)
{
    std::map<QRgb, int> counts;
    const QRect area = region.intersected(picture.rect());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[picture.pixel(x, y)];
    }
    if (counts.empty())
        return 1;
    const QColor ground(std::max_element(counts.begin(), counts.end(), [](const auto &a, const auto &b) {
                            return a.second < b.second;
                        })->first);
    double best = 1;
    for (const auto &[rgb, count] : counts)
        best = std::max(best, contrast(ground, QColor(rgb)));
    return best;
}

// The text contrast of each of `columns` equal columns of a widget as drawn on its window
// (the segments of a segmented control), each taken inside its rounded outline.
inline QList<double> columnTextContrasts(QWidget *widget, int columns)
{
    QList<double> contrasts;
    const QImage picture = windowPicture(widget);
    const QRect area = areaOf(widget);
    for (int i = 0; i < columns; ++i) {
        const int left = area.left() + area.width() * i / columns;
        const int right = area.left() + area.width() * (i + 1) / columns;
        contrasts.append(textContrast(picture, QRect(QPoint(left, area.top()), QPoint(right - 1, area.bottom())).adjusted(5, 5, -5, -5)));
    }
    return contrasts;
}

} // namespace OnWindow
