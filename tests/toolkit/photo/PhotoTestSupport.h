#pragma once

// A window with a navigation stack to show the photo viewers in, on a manual clock, and
// pictures made in code.

#include "common/TestSupport.h"
#include "platform/AppScoped.h"
#include "platform/controllers/ControllerTestSupport.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/Application.h"
#include "toolkit/image/ImageLoader.h"

#include <QColor>
#include <QImage>
#include <QWidget>

namespace PhotoTest {

// The application's window as drawn, overlays included, for pictures under review.
inline QImage composedPicture()
{
    QCoreApplication::processEvents();
    return Application::shared()->mainWidget()->grab().toImage();
}

inline QImage picture(int width, int height, const QColor &colour = QColor(40, 155, 98))
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// The viewer pushed above a plain screen (so it is not the first of its stack), or as the
// window's root screen; a fresh documents folder and image loader for each.
class Viewing
{
public:
    Viewing() { resetAppScoped<ImageLoader>(); }
    ~Viewing() { resetAppScoped<ImageLoader>(); }

    NavigationController *push(ViewController *viewer)
    {
        auto *navigation = new NavigationController(new ViewController);
        stage.setRoot(navigation);
        stage.settle();
        navigation->pushViewController(viewer, false);
        stage.settle();
        return navigation;
    }
    void showAsRoot(ViewController *viewer)
    {
        stage.setRoot(viewer);
        stage.settle();
    }

    TempHome home;
    ControllerTest::Stage stage;
};

} // namespace PhotoTest
