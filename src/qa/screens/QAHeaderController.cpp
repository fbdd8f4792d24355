/*
 * Builds the strip of three buttons above the board and pushes the page behind the one tapped.
 * loadView() lays out a fixed 375-wide root from a small table of title, image and action, and
 * each tap calls its action on this controller. The pages open on this controller's navigation
 * stack, so it must be inside one for the first two taps to do anything.
 */
#include "qa/screens/QAHeaderController.h"

#include "platform/controllers/ControllerView.h"
#include "platform/controllers/NavigationController.h"
#include "qa/data/QACurrentUser.h"
#include "qa/screens/IndividualCenterController.h"
#include "qa/screens/KnowledgeController.h"
#include "qa/screens/RecommendController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "toolkit/color/AppColor.h"

QAHeaderController::QAHeaderController(QObject *parent)
    : ViewController(parent)
{
}

QAHeaderController::~QAHeaderController() = default;

void QAHeaderController::loadView()
{
    auto *root = new ControllerView(QRectF(0, 0, 375, headerHeight));
    root->setBackgroundColor(Qt::white);
    const struct
    {
        QString title;
        QString image;
        void (QAHeaderController::*action)();
    } entries[] = {
        {QStringLiteral("热门推荐"), QStringLiteral("qa_hot"), &QAHeaderController::actionRecommend},
        {QStringLiteral("知识库"), QStringLiteral("qa_knowledge"), &QAHeaderController::actionKnowledge},
        {QStringLiteral("我的问答"), QStringLiteral("qa_mine"), &QAHeaderController::actionINdividualCenter},
    };
    // 375 / 3 gives 125, so the buttons start at x 0, 125 and 250.
    const double width = 375.0 / 3;
    double x = 0;
    for (const auto &entry : entries) {
        auto *button = new Button(QRectF(x, 0, width, headerHeight - 8));
        button->setImage(Image::named(entry.image));
        button->setTitle(entry.title);
        button->setTitleColor(AppColor::colorWithHexString(QStringLiteral("#333333")));
        button->titleLabel()->setFont(Font::systemFont(13));
        // The picture above its title.
        button->setImageEdgeInsets(QMarginsF(0, 0, 0, 22));
        // A button is 82 high: the bottom inset of 22 leaves the picture the upper 60, and this
        // top inset of 44 leaves the title the lower 38.
        button->setTitleEdgeInsets(QMarginsF(0, 44, 0, 0));
        button->setAccessibilityLabel(entry.title);
        // Copied because the lambda outlives both the loop variable and the local table.
        const auto action = entry.action;
        button->addTarget(this, Control::TouchUpInside, [this, action](Control *) { (this->*action)(); });
        root->addSubview(button);
        x += width;
    }
    // The last 8 of the 90 points, from y 82, form a grey band that parts the header from what
    // follows.
    auto *gap = new View(QRectF(0, headerHeight - 8, 375, 8));
    gap->setBackgroundColor(AppColor::colorWithHexString(QStringLiteral("#f0f0f0")));
    root->addSubview(gap);
    setView(root);
}

void QAHeaderController::viewDidLoad()
{
    ViewController::viewDidLoad();
    loadData();
}

void QAHeaderController::actionRecommend()
{
    NavigationController *stack = navigationController();
    if (!stack)
        return;
    auto *hot = new RecommendController;
    hot->setHidesBottomBarWhenPushed(true);
    stack->pushViewController(hot, true);
}

void QAHeaderController::actionKnowledge()
{
    NavigationController *stack = navigationController();
    if (!stack)
        return;
    // The knowledge page keeps the tab bar, unlike the other two.
    stack->pushViewController(KnowledgeController::loadFromSB(), true);
}

void QAHeaderController::actionINdividualCenter()
{
    IndividualCenterController::showSpace(navigationController(), QACurrentUser::idText());
}

// Picks the buttons out of the root's children in the order they were added and skips the grey
// band. It returns an empty list before the view is loaded and doesn't cause it to load.
QList<Button *> QAHeaderController::buttons() const
{
    QList<Button *> found;
    if (View *root = viewIfLoaded()) {
        for (View *child : root->subviews()) {
            if (auto *button = qobject_cast<Button *>(child))
                found.append(button);
        }
    }
    return found;
}
