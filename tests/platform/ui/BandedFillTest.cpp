/*
 * Each fill case is drawn on a fresh image, either through BandedFill or with the plain QPainter
 * call, and the two images must match exactly. The case table drives both tests: the first
 * compares all the cases, while the second runs just those marked as banded, inside
 * HeldThreadPool.
 */
#include "platform/ui/BandedFill.h"

#include "common/HeldThreadPool.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <gtest/gtest.h>

#include <functional>

namespace {

struct FillCase
{
    const char *name;
    QRectF rect;
    QBrush brush;
    // Set on the painter before the fill.
    std::function<void(QPainter &)> prepare;
    // Cut in bands: a painter that turns the picture fills at once.
    bool banded = true;
    // Filled as this path in place of the rectangle.
    QPainterPath path = {};
};

QPainterPath roundedBox()
{
    QPainterPath box;
    box.addRoundedRect(QRectF(5.5, 20.25, 97, 290), 10, 10);
    return box;
}

// The brushes are translucent so that a pixel painted twice shows up: black at alpha 51 covers
// 20%, but two coats cover 36%.
QList<FillCase> fillCases()
{
    QLinearGradient shade(10, 0, 60, 0);
    shade.setColorAt(0, QColor(0, 0, 0, 153));
    shade.setColorAt(1, Qt::transparent);
    const auto none = [](QPainter &) {};
    return {
        {"translucent colour on whole pixels", QRectF(4, 3, 90, 300), QColor(0, 0, 0, 51), none},
        {"translucent colour between pixels", QRectF(4.3, 2.6, 90.4, 301.7), QColor(255, 255, 255, 204), none},
        {"gradient", QRectF(10.5, 0, 50, 320), shade, none},
        {"moved and scaled painter", QRectF(1.25, 1.5, 40, 150), QColor(20, 40, 200, 100),
         [](QPainter &p) {
             // The scale applies to coordinates before the shift, so the rectangle's top lands at
             // 1.5 * 2 + 7.25 = 10.25 and its height becomes 300 pixels, still inside the
             // 340-pixel image.
             p.translate(3.5, 7.25);
             p.scale(2, 2);
         }},
        {"within a clip of the painter's own", QRectF(0, 0, 100, 330), QColor(0, 120, 0, 90),
         [](QPainter &p) { p.setClipRect(QRectF(20.5, 40, 30, 200)); }},
        {"turned painter", QRectF(30, 10, 40, 200), QColor(0, 0, 0, 80), [](QPainter &p) { p.rotate(10); }, false},
        {"rounded box", QRectF(), QColor(0, 0, 0, 204), none, true, roundedBox()},
    };
}

QImage filled(const FillCase &fill, bool banded)
{
    QImage image(110, 340, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(250, 240, 230));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    fill.prepare(painter);
    // A non-empty path wins over the rectangle, which is why the rounded box can leave its
    // rectangle empty.
    if (!fill.path.isEmpty() && banded)
        BandedFill::fillPath(painter, fill.path, fill.brush);
    else if (!fill.path.isEmpty())
        painter.fillPath(fill.path, fill.brush);
    else if (banded)
        BandedFill::fillRect(painter, fill.rect, fill.brush);
    else
        painter.fillRect(fill.rect, fill.brush);
    return image;
}

} // namespace

TEST(BandedFill, FillsTheSamePixelsAsOneFill)
{
    for (const FillCase &fill : fillCases())
        EXPECT_EQ(filled(fill, true), filled(fill, false)) << fill.name;
}

TEST(BandedFill, NeverWaitsForThePoolsThreads)
{
    EXPECT_TRUE(HeldThreadPool::finishesAlone([] {
        for (const FillCase &fill : fillCases()) {
            // The turned case is left out here, though the pixel comparison above still includes
            // it.
            if (fill.banded)
                (void)filled(fill, true);
        }
    }));
}
