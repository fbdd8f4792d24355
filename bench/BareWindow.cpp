// The peer of the start-up benchmark: a bare Qt Widgets window showing a label, at the app's
// window size. The label is in the app's language: any window of this app loads a font for
// Chinese text before it can show, which a window with a Latin label never does.
#include <QApplication>
#include <QLabel>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("登录"));
    label.resize(375, 667);
    label.show();
    return app.exec();
}
