/*
 * Builds a tab bar, navigation stack and pushed detail screen on a test stage, then lays an alert,
 * an action sheet and two message boxes over it in turn. After each step the main widget is
 * grabbed into an image and saved as a PNG. All but the action sheet's picture are also probed at
 * chosen pixels or areas. The overlays share one stage, so each is dismissed before the next is
 * shown, and the message box backend is set back to null at the end.
 */
#include "platform/controllers/ControllerTestSupport.h"

#include "platform/VXProgressHUD.h"
#include "platform/controllers/ActionSheet.h"
#include "platform/controllers/AlertView.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/controllers/ProgressHUDView.h"
#include "platform/controllers/TabBarController.h"
#include "platform/controllers/TabBarItem.h"
#include "platform/ui/Application.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiTestSupport.h"

#include <gtest/gtest.h>

namespace {

// A screen with a few lines of text, as a list would show.
class TextScreen : public ViewController
{
public:
    TextScreen(const QString &title, const QStringList &lines)
        : m_lines(lines)
    {
        setTitle(title);
    }

protected:
    void viewDidLoad() override
    {
        double y = 0;
        // Rows are 44 points high and the view adds a label and a thin rule for each. The rule
        // starts at y + 43.5 and is 0.5 high, so it ends exactly where the next row begins. An
        // empty list, as the second tab passes, leaves the view blank.
        for (const QString &line : std::as_const(m_lines)) {
            auto *label = new Label(QRectF(15, y, 345, 44));
            label->setText(line);
            label->setFont(Font::systemFont(15));
            view()->addSubview(label);
            auto *rule = new View(QRectF(15, y + 43.5, 360, 0.5));
            rule->setBackgroundColor(QColor(200, 199, 204));
            view()->addSubview(rule);
            y += 44;
        }
    }

private:
    QStringList m_lines;
};

// Pending events are processed first, so that queued layout and paint work is done before the
// widget is grabbed.
QImage composed()
{
    QCoreApplication::processEvents();
    QWidget *main = Application::shared()->mainWidget();
    return main->grab().toImage();
}

} // namespace

// Pictures of composed screens for review: bin/screens/*.png beside the test program.
TEST(ScreensPicture, NavigationStackAlertAndMessageBox)
{
    ControllerTest::Stage stage;
    auto *home = new TextScreen(QStringLiteral("首页"), {QStringLiteral("我的课程"), QStringLiteral("学习计划")});
    auto *stack = new NavigationController(home);
    auto *tabs = new TabBarController;
    auto *mine = new TextScreen(QStringLiteral("我的"), {});
    tabs->setViewControllers({stack, mine});
    stage.setRoot(tabs);
    auto *detail = new TextScreen(QStringLiteral("课程详情"),
                                  {QStringLiteral("课程简介"), QStringLiteral("课程目录"), QStringLiteral("课程评论")});
    detail->navigationItem()->setRightBarButtonItem(
        new BarButtonItem(QStringLiteral("下载"), BarButtonItem::Style::Plain, nullptr, {}));
    stack->pushViewController(detail, false);
    stage.settle();

    const QImage navigation = composed();
    // One image pixel per point: the checks below use view coordinates directly as pixel
    // positions, which holds only while the grab has this size.
    EXPECT_EQ(navigation.size(), QSize(375, 667));
    EXPECT_EQ(navigation.pixelColor(200, 10), QColor(40, 155, 98)) << "the bar's colour reaches behind the status bar";
    EXPECT_EQ(navigation.pixelColor(200, 30), QColor(40, 155, 98));
    // Three rows of 44 points take 132 points, so y 300 lies below the text and rules and shows
    // plain background. The alert check reuses this same point to prove dimming.
    EXPECT_EQ(navigation.pixelColor(200, 300), QColor(Qt::white));
    EXPECT_TRUE(navigation.save(UiTest::screenFile(QStringLiteral("navigation.png"))));

    QPointer<AlertView> alert = new AlertView(QStringLiteral("提示"), QStringLiteral("确定要删除这门课程吗？"),
                                              QStringLiteral("取消"), {QStringLiteral("确定")});
    alert->show();
    const QImage withAlert = composed();
    EXPECT_NE(withAlert.pixelColor(200, 300), QColor(Qt::white)) << "dimmed under the alert";
    EXPECT_TRUE(withAlert.save(UiTest::screenFile(QStringLiteral("alert.png"))));
    alert->dismissWithClickedButtonIndex(0, false);

    QPointer<ActionSheet> sheet = new ActionSheet(QStringLiteral("选择头像"), QStringLiteral("取消"), {},
                                                  {QStringLiteral("拍照"), QStringLiteral("从手机相册选择")});
    sheet->showInView(detail->view());
    stage.settle();
    EXPECT_TRUE(composed().save(UiTest::screenFile(QStringLiteral("action_sheet.png"))));
    // The sheet is asked for its cancel index, so the test does not depend on how the buttons are
    // numbered.
    sheet->dismissWithClickedButtonIndex(sheet->cancelButtonIndex(), false);

    ProgressHUDView::install();
    VXProgressHUD::showErrorNowWithStatus(QStringLiteral("网络连接失败，请稍后再试"));
    const QImage withBox = composed();
    const QRectF box = ProgressHUDView::sharedView()->hudView()->frame();
    // Four points in from the left edge at mid-height should hit the box's fill rather than its
    // text. The frame is used as picture coordinates, so the box's parent has to start at the
    // picture's origin.
    EXPECT_EQ(withBox.pixelColor(int(box.left()) + 4, int(box.center().y())), QColor(65, 65, 65));
    EXPECT_TRUE(withBox.save(UiTest::screenFile(QStringLiteral("message_box.png"))));
    VXProgressHUD::dismiss();
    stage.settle();

    // The busy box's success look: the bundle's tick, in the box's white.
    VXProgressHUD::showSuccessWithStatus(QStringLiteral("登录成功"));
    const QImage withTick = composed();
    const QRectF mark = ProgressHUDView::sharedView()->hudView()->frame();
    // Counts pure white pixels in the upper half of the box only, which keeps text in the lower
    // half out of the sum. Blended edge pixels do not match exactly, so the limit of 20 is a low
    // floor and not the size of the mark.
    int white = 0;
    for (int y = int(mark.top()); y < int(mark.center().y()); ++y) {
        for (int x = int(mark.left()); x < int(mark.right()); ++x)
            white += withTick.pixelColor(x, y) == QColor(Qt::white) ? 1 : 0;
    }
    EXPECT_GT(white, 20) << "the tick is drawn above the text";
    EXPECT_TRUE(withTick.save(UiTest::screenFile(QStringLiteral("success_box.png"))));
    VXProgressHUD::dismiss();
    // The backend is static state that outlives this test, so it is cleared here, after the
    // dismiss that still needs it.
    VXProgressHUD::setBackend(nullptr);
    stage.settle();
}
