/*
 * Checks the thumbnail grid of MultiImageView: how its size follows from the number of pictures,
 * where each thumbnail lies, who hears a tap, and what is shown when a grid is reused. The grid
 * helper wakes a view, gives it a list, sizes it from that same list and lays it out, so the tests
 * can read frames straight away. Tests that build a grid first reset the app-wide ImageLoader, so
 * that no state from an earlier test reaches them. Taps and file reads finish through the event
 * loop, so those results are waited for.
 */
#include "common/TestSupport.h"
#include "platform/AppScoped.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/UiTestSupport.h"
#include "platform/ui/table/TableView.h"
#include "toolkit/image/ImageLoader.h"
#include "toolkit/view/MultiImageView.h"

#include <QImage>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// The index goes into each address, so two lists compare equal only if they hold the same pictures
// in the same order. The addresses point at the local machine, so no outside host is asked for a
// picture.
QVariantList addresses(int count)
{
    QVariantList list;
    for (int i = 0; i < count; ++i)
        list.append(QStringLiteral("http://127.0.0.1:1/p/%1.jpg").arg(i));
    return list;
}

// The frame comes from sizeForContent for the same list, and layoutIfNeeded runs last because the
// thumbnails' frames are read right after this returns.
std::unique_ptr<MultiImageView> grid(const QVariantList &images)
{
    auto view = std::make_unique<MultiImageView>();
    TableView::awakeTree(view.get());
    view->setImages(images);
    view->setFrame(QRectF(QPointF(0, 0), MultiImageView::sizeForContent(images)));
    view->layoutIfNeeded();
    return view;
}

} // namespace

TEST(MultiImageViewTest, SizeFollowsFromTheNumberOfPictures)
{
    // A thumbnail is 75 wide with gaps of 5 and a margin of 10 on each side, so three columns need
    // 3 * 75 + 2 * 5 + 2 * 10 = 255. Four pictures start a second row: 2 * 75 + 5 + 20 = 175. From
    // seven on the size stays at three rows, so twelve pictures measure the same as nine.
    const QList<std::pair<int, QSizeF>> cases{{0, {0, 0}},     {1, {95, 95}},   {2, {175, 95}},   {3, {255, 95}},
                                              {4, {255, 175}}, {6, {255, 175}}, {7, {255, 255}}, {9, {255, 255}},
                                              {12, {255, 255}}};
    for (const auto &[count, size] : cases)
        EXPECT_EQ(MultiImageView::sizeForContent(addresses(count)), size) << count;
    // The container is the content without the margin of 10 on each side: 255 - 20 by 175 - 20.
    EXPECT_EQ(MultiImageView::sizeForContainer(addresses(4)), QSizeF(235, 155));
}

TEST(MultiImageViewTest, ShowsAtMostNineThumbnailsThreeToARow)
{
    resetAppScoped<ImageLoader>();
    auto four = grid(addresses(4));
    EXPECT_EQ(four->containerView()->frame(), QRectF(10, 10, 235, 155));
    // Index 3 is the first of the second row, at x 0 and y 75 + 5 = 80, in the container's
    // coordinates.
    EXPECT_EQ(four->thumbnail(3)->frame(), QRectF(0, 80, 75, 75));
    EXPECT_EQ(four->thumbnail(2)->frame(), QRectF(160, 0, 75, 75));
    EXPECT_FALSE(four->thumbnail(3)->isHidden());
    EXPECT_TRUE(four->thumbnail(4)->isHidden());

    auto twelve = grid(addresses(12));
    // The list itself is cut to nine, not only what is drawn.
    EXPECT_EQ(twelve->images(), addresses(9));
    for (int i = 0; i < MultiImageView::maxImages; ++i)
        EXPECT_FALSE(twelve->thumbnail(i)->isHidden()) << i;

    auto none = grid({});
    for (int i = 0; i < MultiImageView::maxImages; ++i)
        EXPECT_TRUE(none->thumbnail(i)->isHidden()) << i;
    EXPECT_EQ(MultiImageView::thumbnailUrl(QUrl(QStringLiteral("http://h/a.jpg"))),
              QUrl(QStringLiteral("http://h/a.jpg?154_154")));
}

TEST(MultiImageViewTest, TapReportsTheThumbnailToTheDelegateThenTheBlock)
{
    resetAppScoped<ImageLoader>();
    auto view = grid(addresses(3));
    view->show();
    QObject owner;
    QStringList heard;
    view->setDelegate(&owner, MultiImageViewDelegate{[&](MultiImageView *, ImageView *thumb, int index) {
                          heard.append(QStringLiteral("delegate %1 %2").arg(index).arg(thumb->tag()));
                      }});
    view->setTapImageBlock([&](MultiImageView *, ImageView *, int index) { heard.append(QStringLiteral("block %1").arg(index)); });
    UiTest::click(view->thumbnail(2));
    // Both listeners write to one list, so its order shows that the delegate is told before the
    // block.
    ASSERT_TRUE(waitUntil([&] { return heard.size() == 2; }));
    EXPECT_EQ(heard, QStringList({QStringLiteral("delegate 2 2"), QStringLiteral("block 2")}));
}

// A reused grid must not show the picture of a list it no longer shows once a slow file read
// ends; after reuse no old picture shows while the new ones load.
TEST(MultiImageViewTest, LocalPicturesLandOnlyWhereTheirEntryIsStillShown)
{
    resetAppScoped<ImageLoader>();
    QTemporaryDir dir;
    QImage red(300, 300, QImage::Format_RGB32);
    red.fill(Qt::red);
    const QString file = dir.filePath(QStringLiteral("red.png"));
    ASSERT_TRUE(red.save(file));
    // The second picture differs in colour, so one pixel tells which of the two files was shown.
    QImage blue(40, 40, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    const QString other = dir.filePath(QStringLiteral("blue.png"));
    ASSERT_TRUE(blue.save(other));

    auto view = grid({QUrl::fromLocalFile(file)});
    // Before the read ends the grid moves on to another picture.
    view->setImages({QUrl::fromLocalFile(other)});
    view->layoutIfNeeded();
    ASSERT_TRUE(waitUntil([&] { return !view->thumbnail(0)->image().isNull(); }));
    // One more pass of the event loop gives a late result for the red file the chance to land
    // before the pixel is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(view->thumbnail(0)->image().toImage().pixelColor(5, 5), QColor(Qt::blue));

    view->prepareForReuse();
    EXPECT_TRUE(view->thumbnail(0)->image().isNull());
}
