#include "platform/ui/PointerActivity.h"

#include "platform/ui/Application.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

// A move or a press of the mouse over the application's window is told once, whatever widget
// lies under it; a move that leaves the pointer where it was is not, nor the pointer over
// another window, and nothing is told once the watch has gone.
TEST(PointerActivity, TellsOfTheMouseOverTheAppsWindowOnly)
{
    QWidget *main = Application::shared()->mainWidget();
    main->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main));
    QWidget other;
    other.resize(100, 100);
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));

    int told = 0;
    auto watch = std::make_unique<PointerActivity>();
    QObject::connect(watch.get(), &PointerActivity::acted, [&told] { ++told; });

    QTest::mouseMove(main->windowHandle(), QPoint(40, 60));
    EXPECT_EQ(told, 1);
    // Qt's own move where the pointer already is (sent when what lies under it changes) is
    // no act of the user's: bars that fade would come back at once, for good.
    const QPointF global = main->windowHandle()->mapToGlobal(QPointF(40, 60));
    QMouseEvent same(QEvent::MouseMove, QPointF(40, 60), global, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(main->windowHandle(), &same);
    EXPECT_EQ(told, 1);
    QTest::mousePress(main->windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(40, 60));
    QTest::mouseRelease(main->windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(40, 60));
    EXPECT_EQ(told, 2) << "a press, and no more for its release";
    QTest::mouseMove(other.windowHandle(), QPoint(10, 10));
    EXPECT_EQ(told, 2);

    watch.reset();
    QTest::mouseMove(main->windowHandle(), QPoint(50, 70));
    EXPECT_EQ(told, 2);
}
