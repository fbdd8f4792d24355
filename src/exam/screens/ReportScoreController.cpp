/*
 * Shows the score ranking page and adds a help button to the navigation bar. viewDidLoad creates
 * the button after the base class has done its part, and a tap runs help, which lays a dialog over
 * the screen.
 */
#include "exam/screens/ReportScoreController.h"

#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "toolkit/dialog/ConfirmViewController2.h"

ReportScoreController::ReportScoreController(QObject *parent)
    : HtmlBaseController(parent)
{
    setHtmlPath(modulePagePath(QStringLiteral("report/score")));
    setTitle(QStringLiteral("综合得分排名"));
}

ReportScoreController::~ReportScoreController() = default;

void ReportScoreController::viewDidLoad()
{
    HtmlBaseController::viewDidLoad();
    auto *button = new Button(QRectF(0, 0, 30, 44));
    button->setImage(Image::named(QStringLiteral("help")), Control::Normal);
    button->setBackgroundColor(Qt::transparent);
    button->setAccessibilityLabel(QStringLiteral("帮助"));
    // Held weakly, so a tap that comes after the screen is gone does nothing.
    QPointer<ReportScoreController> self(this);
    button->addTarget(this, Control::TouchUpInside, [self](Control *) {
        if (self)
            self->help();
    });
    navigationItem()->setRightBarButtonItem(new BarButtonItem(button));
}

void ReportScoreController::help()
{
    auto *dialog = new ConfirmViewController2;
    // The statistics have no combined score of their own: the page ranks by the figure the
    // reader picks, which is what the help has to say.
    dialog->lblMessage()->setText(QStringLiteral("按所选的排名依据（如学分、学习完成率）由高到低排列本单位人员，图表显示前10名。"));
    // The dialog goes over the navigation controller when there is one, and otherwise over this
    // screen alone.
    ViewController *host = navigationController();
    dialog->maskOnViewController(host ? host : static_cast<ViewController *>(this));
}
