/*
 * Fills the discovery tab's menu from a fixed table and ties each row to what a tap on it does.
 * The table has three sections of one, two and four rows. A row and its action are joined only by
 * the identifier, so a new row needs both a table entry and a registModel call in viewDidLoad. Six
 * rows go through pushing with a factory for their screen; the seventh opens the sign-in calendar
 * as a pop-up.
 */
#include "mine/screens/DiscoveryController.h"

#include "blog/screens/ColleagueBlogController.h"
#include "exam/screens/LotteryController.h"
#include "mine/screens/BirthdayWishesController.h"
#include "mine/screens/MineParts.h"
#include "mine/screens/Rule21Controller.h"
#include "mine/screens/StoreController.h"
#include "platform/controllers/TabBarItem.h"
#include "platform/ui/Image.h"
#include "platform/ui/table/TableView.h"
#include "report/screens/BookRecommendListControllerViewController.h"
#include "toolkit/controller/StoryboardFast.h"

namespace {

struct DiscoveryRow
{
    QString identifier;
    QString icon;
    QString caption;
};

// The outer position is the section number passed to addMenuRow, and the inner order is the order
// in which rows are added. The table is built on the first call and then reused.
const QList<QList<DiscoveryRow>> &discoveryRowSections()
{
    static const QList<QList<DiscoveryRow>> sections{
        {{DiscoveryModelColleague, QStringLiteral("my_colleague"), QStringLiteral("同事圈")}},
        {{DiscoveryModelBooks, QStringLiteral("discovery_books"), QStringLiteral("好书推荐")},
         {DiscoveryModel21Learn, QStringLiteral("discovery_21learn"), QStringLiteral("21次法则")}},
        {{DiscoveryModelFullwork, QStringLiteral("My_Calendar"), QStringLiteral("全勤奖")},
         {DiscoveryModelBirthday, QStringLiteral("My_Birthday"), QStringLiteral("生日祝福")},
         {DiscoveryModelDraw, QStringLiteral("My_Lottery"), QStringLiteral("抽奖中心")},
         {DiscoveryModelMall, QStringLiteral("My_Store"), QStringLiteral("Tavenor商城")}},
    };
    return sections;
}

} // namespace

DiscoveryController::DiscoveryController(QObject *parent)
    : MenuTableController(parent)
{
    setTitle(QStringLiteral("发现"));
    tabBarItem()->setTitle(QStringLiteral("发现"));
    tabBarItem()->setImage(Image::named(QStringLiteral("icon_find")));
    tabBarItem()->setTag(0);
}

DiscoveryController::~DiscoveryController() = default;

DiscoveryController *DiscoveryController::loadFromSB()
{
    // The scene is registered before it is loaded, so callers need no set-up of their own.
    StoryboardFast::registerScene<DiscoveryController>();
    return ::loadFromSB<DiscoveryController>();
}

void DiscoveryController::viewDidLoad()
{
    MenuTableController::viewDidLoad();
    tableView()->setBackgroundColor(MineParts::tableBackground());
    tableView()->setAccessibilityLabel(title());
    const QList<QList<DiscoveryRow>> &sections = discoveryRowSections();
    for (int section = 0; section < sections.size(); ++section) {
        for (const DiscoveryRow &row : sections.at(section))
            addMenuRow(section, row.identifier, row.icon, row.caption);
    }
    // Each screen is handed over as a factory, not as an instance, so opening this menu creates
    // none of them.
    registModel(DiscoveryModelColleague, pushing([] { return ColleagueBlogController::loadFromSB(); }));
    registModel(DiscoveryModelBooks, pushing([] { return BookRecommendListControllerViewController::loadFromSB(); }));
    registModel(DiscoveryModel21Learn, pushing([] { return Rule21Controller::loadFromSB(); }));
    QPointer<DiscoveryController> self(this);
    // The calendar lies over the current screen instead of being pushed, so this row has its own
    // handler, which does nothing once the controller is gone.
    registModel(DiscoveryModelFullwork, [self] {
        if (self)
            self->actionShowCalendar();
    });
    registModel(DiscoveryModelBirthday, pushing([] { return BirthdayWishesController::loadFromSB(); }));
    registModel(DiscoveryModelDraw, pushing([] { return new LotteryController; }));
    registModel(DiscoveryModelMall, pushing([] { return StoreController::loadFromSB(); }));
}

void DiscoveryController::actionShowCalendar()
{
    // A further call while the calendar is open has no effect, because show returns early when it
    // already holds one.
    m_calendar.show(this);
}
