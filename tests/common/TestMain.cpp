#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Every test program runs on the offscreen platform with the documents folder in a
// temporary folder of its own.
int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("LUMORA_HOME", home.path().toUtf8());
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
