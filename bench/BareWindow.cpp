// The peer of the start-up benchmark: a bare Qt Widgets window showing a label, at the app's
// window size. The label is in the app's language: any window of this app loads a font for
// Chinese text before it can show, which a window with a Latin label never does. The label sits
// in a layout, as the contents of any window do: the layout measures its text before the window
// is mapped, which loads the font there. A label only resized by hand is first measured at the
// first paint, after the window is mapped, so that window showed before any font work.
#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    QVBoxLayout layout(&window);
    QLabel label(QStringLiteral("登录"));
    layout.addWidget(&label);
    window.resize(375, 667);
    window.show();
    return app.exec();
}
