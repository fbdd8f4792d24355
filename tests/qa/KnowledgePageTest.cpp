/*
 * Taps entries in the learning circle board's header and checks whether the tab bar stays on the
 * window after each push. The fixture shows the board as the root of a navigation controller
 * inside the first of two tabs. Its open() looks an entry up by accessibility label, clicks the
 * middle of its on-screen area and hands back the controller then on top.
 */
#include "qa/QAFixture.h"

#include "platform/AppScoped.h"
#include "platform/controllers/ControllerTestSupport.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/TabBar.h"
#include "platform/controllers/TabBarController.h"
#include "platform/ui/Button.h"
#include "platform/ui/OnWindow.h"
#include "platform/ui/UiTestSupport.h"
#include "platform/ui/table/TableView.h"
#include "qa/screens/KnowledgeController.h"
#include "qa/screens/LearningCircleController.h"
#include "qa/screens/QAHeaderController.h"
#include "qa/screens/RecommendController.h"
#include "toolkit/image/ImageLoader.h"

using ControllerTest::Stage;

namespace {

class QAHeaderEntries : public QATest
{
protected:
    void SetUp() override
    {
        QATest::SetUp();
        resetAppScoped<ImageLoader>();
        board = LearningCircleController::loadFromSB();
        navigation = new NavigationController(board);
        tabs = new TabBarController;
        tabs->setViewControllers({navigation, new ViewController});
        stage.setRoot(tabs);
        stage.settle();
    }
    void TearDown() override
    {
        resetAppScoped<ImageLoader>();
        QATest::TearDown();
    }

    // Taps the header's entry of that title, as a person does, and waits for the push.
    ViewController *open(const QString &title)
    {
        Button *entry = nullptr;
        for (Button *button : board->headerController()->buttons()) {
            if (button->accessibilityLabel() == title)
                entry = button;
        }
        EXPECT_TRUE(entry) << qPrintable(title);
        // EXPECT_TRUE does not stop the function, and ASSERT_TRUE cannot be used where a value is
        // returned, so null goes back and fails the caller's own assertion.
        if (!entry)
            return nullptr;
        EXPECT_TRUE(OnWindow::shown(entry)) << qPrintable(title);
        UiTest::clickOnScreen(OnWindow::areaOf(entry).center());
        stage.settle();
        // When the tap pushes nothing this is still the board, which the caller's qobject_cast
        // turns into null.
        return navigation->topViewController();
    }

    Stage stage;
    LearningCircleController *board = nullptr;
    NavigationController *navigation = nullptr;
    TabBarController *tabs = nullptr;
};

} // namespace

// "知识库" keeps the tab bar on the window, over its list; "热门推荐" takes it away.
TEST_F(QAHeaderEntries, TheKnowledgePageKeepsTheTabBarTheHotListsHideIt)
{
    auto *knowledge = qobject_cast<KnowledgeController *>(open(QStringLiteral("知识库")));
    ASSERT_TRUE(knowledge);
    EXPECT_TRUE(OnWindow::shown(tabs->tabBar()));
    EXPECT_TRUE(OnWindow::shown(knowledge->contentTableView()));
    EXPECT_LE(OnWindow::areaOf(knowledge->view()).bottom(), OnWindow::areaOf(tabs->tabBar()).top())
        << "the page ends above the bar";

    // Back to the board first, because open() needs the header's entry on the window to click it.
    navigation->popViewControllerAnimated(false);
    stage.settle();
    ASSERT_TRUE(qobject_cast<RecommendController *>(open(QStringLiteral("热门推荐"))));
    EXPECT_FALSE(OnWindow::shown(tabs->tabBar()));
    navigation->popViewControllerAnimated(false);
    stage.settle();
    // Hiding lasts only while the pushed page is on top.
    EXPECT_TRUE(OnWindow::shown(tabs->tabBar()));
}
