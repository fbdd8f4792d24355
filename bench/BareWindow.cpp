// The peer of the start-up benchmark: a bare Qt Widgets window showing a label, at the app's
// window size.
#include <QApplication>
#include <QLabel>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Lumora"));
    label.resize(375, 667);
    label.show();
    return app.exec();
}
