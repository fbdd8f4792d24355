/*
 * Builds a scrolling page of stacked buttons in code and routes each tap to an action method,
 * where the actions that open a screen share one push helper. loadView lays the buttons out, then
 * viewDidLoad measures them to size the scroll content. The navigation bar is the state to watch:
 * the page hides it while it is the first screen of its stack, and the helper shows it again after
 * a push.
 */
#include "mine/screens/RefuelingController.h"

#include "blog/screens/ColleagueBlogController.h"
#include "exam/screens/LotteryController.h"
#include "mine/screens/MineParts.h"
#include "mine/screens/WelfareController.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/TabBarItem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "qa/screens/LearningCircleController.h"
#include "toolkit/controller/StoryboardFast.h"

#include <functional>

RefuelingController::RefuelingController(QObject *parent)
    : ViewController(parent)
{
    setTitle(QStringLiteral("+油"));
    tabBarItem()->setTitle(QStringLiteral("+油"));
    tabBarItem()->setImage(Image::named(QStringLiteral("refueling")));
    tabBarItem()->setTag(0);
}

RefuelingController::~RefuelingController() = default;

RefuelingController *RefuelingController::loadFromSB()
{
    StoryboardFast::registerScene<RefuelingController>();
    return ::loadFromSB<RefuelingController>();
}

void RefuelingController::loadView()
{
    auto *root = new View(QRectF(0, 0, 375, 667));
    root->setBackgroundColor(MineParts::tableBackground());
    m_scrollview = new KeyboardAvoidingScrollView(root->bounds());
    m_scrollview->setAutoresizingMask(View::FlexibleWidth | View::FlexibleHeight);
    root->addSubview(m_scrollview);
    QPointer<RefuelingController> self(this);
    // One row per button: the caption, the icon name and the action. The weak pointer turns a tap
    // into nothing once the controller is gone.
    const QList<std::tuple<QString, QString, std::function<void()>>> buttons{
        {QStringLiteral("同事圈"), QStringLiteral("my_colleague"), [self] { if (self) self->actionColleagueBlog(); }},
        {QStringLiteral("更多福利"), QStringLiteral("my_welfare"), [self] { if (self) self->actiomMoreWelfare(); }},
        {QStringLiteral("问答社区"), QStringLiteral("app_qa_n"), [self] { if (self) self->actionQA(); }},
        {QStringLiteral("抽奖中心"), QStringLiteral("My_Lottery"), [self] { if (self) self->actionPrize(); }},
        {QStringLiteral("名师讲堂"), QStringLiteral("discovery_books"), [self] { if (self) self->actionTeacher(); }},
    };
    // Tops advance by 84, the 64 of a button plus a gap of 20: 60, 144, 228, 312, 396.
    double top = 60;
    for (const auto &[caption, icon, action] : buttons) {
        auto *button = new Button(QRectF(30, top, 315, 64));
        button->setTitle(caption);
        button->setImage(Image::named(icon));
        button->setTitleColor(QColor(0x33, 0x33, 0x33));
        button->setBackgroundColor(Qt::white);
        button->setCornerRadius(8);
        // buttonTitled() finds a button by this label, so it has to stay equal to the caption.
        button->setAccessibilityLabel(caption);
        // The action is copied into the lambda because the table it comes from is local and ends
        // with loadView.
        button->addTarget(this, Control::TouchUpInside, [action = action](Control *) { action(); });
        m_scrollview->addSubview(button);
        top += 84;
    }
    setView(root);
}

void RefuelingController::viewDidLoad()
{
    ViewController::viewDidLoad();
    // The content ends 20 below the lowest child: with the last button at 396 + 64 = 460 the
    // height becomes 480.
    double bottom = 0;
    for (View *child : m_scrollview->subviews())
        bottom = std::max(bottom, child->frame().bottom());
    m_scrollview->setContentSize(QSizeF(m_scrollview->bounds().width(), bottom + 20));
    if (isStackRoot())
        navigationController()->setNavigationBarHidden(true);
}

void RefuelingController::viewWillAppear(bool animated)
{
    ViewController::viewWillAppear(animated);
    // Needed at every appearance, since pushThenShowBar() has turned the bar on by the time the
    // user comes back.
    if (isStackRoot())
        navigationController()->setNavigationBarHidden(true, true);
}

bool RefuelingController::isStackRoot() const
{
    NavigationController *navigation = navigationController();
    // value(0) gives null for an empty stack, so that case compares as false instead of reading
    // out of range.
    return navigation && navigation->viewControllers().value(0) == this;
}

Button *RefuelingController::buttonTitled(const QString &caption) const
{
    for (View *child : m_scrollview->subviews()) {
        auto *button = qobject_cast<Button *>(child);
        if (button && button->accessibilityLabel() == caption)
            return button;
    }
    return nullptr;
}

void RefuelingController::pushThenShowBar(ViewController *screen, bool hidesBottomBar)
{
    // Takes over the screen it is given: without a navigation controller nothing could adopt it,
    // so it is deleted here.
    NavigationController *navigation = navigationController();
    if (!navigation) {
        delete screen;
        return;
    }
    screen->setHidesBottomBarWhenPushed(hidesBottomBar);
    navigation->pushViewController(screen, true);
    navigation->setNavigationBarHidden(false, true);
}

void RefuelingController::actionColleagueBlog()
{
    pushThenShowBar(ColleagueBlogController::loadFromSB(), true);
}

void RefuelingController::actiomMoreWelfare()
{
    pushThenShowBar(WelfareController::loadFromSB(), true);
}

void RefuelingController::actionQA()
{
    // Unlike the other pushes, this one passes false and so does not ask for the bottom bar to be
    // hidden.
    pushThenShowBar(LearningCircleController::loadFromSB(), false);
}

void RefuelingController::actionPrize()
{
    pushThenShowBar(new LotteryController, true);
}
