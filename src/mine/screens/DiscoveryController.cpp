#include "mine/screens/DiscoveryController.h"

#include "blog/screens/ColleagueBlogController.h"
#include "exam/screens/LotteryController.h"
#include "mine/screens/MineParts.h"
#include "mine/screens/Rule21Controller.h"
#include "mine/screens/StoreController.h"
#include "platform/controllers/TabBarItem.h"
#include "platform/ui/Image.h"
#include "platform/ui/table/TableView.h"
#include "platform/ui/table/TableViewCell.h"
#include "report/screens/BookRecommendListControllerViewController.h"
#include "toolkit/controller/StoryboardFast.h"

namespace {

struct DiscoveryRow
{
    QString identifier;
    QString icon;
    QString caption;
};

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
    : StaticTableController(TableView::Style::Grouped, parent)
{
    setTitle(QStringLiteral("发现"));
    tabBarItem()->setTitle(QStringLiteral("发现"));
    tabBarItem()->setImage(Image::named(QStringLiteral("icon_find")));
    tabBarItem()->setTag(0);
}

DiscoveryController::~DiscoveryController() = default;

DiscoveryController *DiscoveryController::loadFromSB()
{
    StoryboardFast::registerScene<DiscoveryController>();
    return ::loadFromSB<DiscoveryController>();
}

void DiscoveryController::viewDidLoad()
{
    StaticTableController::viewDidLoad();
    tableView()->setBackgroundColor(MineParts::tableBackground());
    tableView()->setAccessibilityLabel(title());
    const QList<QList<DiscoveryRow>> &sections = discoveryRowSections();
    for (int section = 0; section < sections.size(); ++section) {
        for (const DiscoveryRow &row : sections.at(section)) {
            auto *cell = new TableViewCell;
            cell->setFrame(QRectF(0, 0, 375, 48));
            cell->imageView()->setImage(Image::named(row.icon));
            cell->textLabel()->setText(row.caption);
            cell->setAccessoryType(TableViewCell::AccessoryType::DisclosureIndicator);
            cell->setAccessibilityLabel(row.caption);
            addStaticRow(section, cell)->setReuseIdentifier(row.identifier);
        }
    }
    QPointer<DiscoveryController> self(this);
    auto show = [self](std::function<ViewController *()> make) {
        return [self, make] {
            if (self)
                self->showModel(make());
        };
    };
    registModel(DiscoveryModelColleague, show([] { return ColleagueBlogController::loadFromSB(); }));
    registModel(DiscoveryModelBooks, show([] { return BookRecommendListControllerViewController::loadFromSB(); }));
    registModel(DiscoveryModel21Learn, show([] { return Rule21Controller::loadFromSB(); }));
    registModel(DiscoveryModelFullwork, [self] {
        if (self)
            self->actionShowCalendar();
    });
    // The birthday wishes join when their screen exists.
    registModel(DiscoveryModelDraw, show([] { return new LotteryController; }));
    registModel(DiscoveryModelMall, show([] { return StoreController::loadFromSB(); }));
}

void DiscoveryController::registModel(const QString &identifier, MenuRowActions::Action action)
{
    m_selectCallBacks.registModel(identifier, std::move(action));
}

MenuRowActions::Action DiscoveryController::callbackForModel(const QString &identifier) const
{
    return m_selectCallBacks.callbackForModel(identifier);
}

void DiscoveryController::showModel(ViewController *screen)
{
    MenuRowActions::showModel(this, screen);
}

void DiscoveryController::actionShowCalendar()
{
    m_calendar.show(this);
}

IndexPath DiscoveryController::indexPathOfModel(const QString &identifier) const
{
    for (int section = 0; section < discoveryRowSections().size(); ++section) {
        for (int row = 0; row < staticRowCount(section); ++row) {
            const IndexPath path = IndexPath::forRow(row, section);
            if (TableViewCell *cell = staticCell(path); cell && cell->reuseIdentifier() == identifier)
                return path;
        }
    }
    return IndexPath::forRow(-1, -1);
}

void DiscoveryController::didSelectRow(TableView *tableView, const IndexPath &indexPath)
{
    tableView->deselectRow(indexPath, true);
    if (const TableViewCell *cell = staticCell(indexPath))
        m_selectCallBacks.run(cell->reuseIdentifier());
}
