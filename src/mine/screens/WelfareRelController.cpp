/*
 * Shows a grid of tiles and opens the screen behind the one tapped. Loading the view builds the
 * grid and a factory for its cells; viewDidLoad then connects the controller as data source and
 * delegate and fills the list of modules. Each module carries a block that creates its screen, so
 * no screen exists before its tile is tapped. The calendar is the exception to pushing: a tap on
 * it is recognised by the type of the created screen and goes to the pop-up.
 */
#include "mine/screens/WelfareRelController.h"

#include "exam/screens/LotteryController.h"
#include "mine/screens/BirthdayWishesController.h"
#include "mine/screens/MineParts.h"
#include "mine/screens/StoreController.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/table/CollectionViewCell.h"
#include "platform/ui/table/CollectionViewFlowLayout.h"
#include "toolkit/controller/ViewControllerAutoBackBarItem.h"

WelfareRelController::WelfareRelController(QObject *parent)
    : ViewController(parent)
{
    setTitle(QStringLiteral("福利"));
}

// The grid holds this controller as data source and delegate, so both are cleared before the
// controller goes. The pointer is null if the view was not loaded or is already destroyed.
WelfareRelController::~WelfareRelController()
{
    if (m_cvWelfare) {
        m_cvWelfare->setDataSource(nullptr);
        m_cvWelfare->setDelegate(nullptr);
    }
}

void WelfareRelController::loadView()
{
    auto *root = new View(QRectF(0, 0, 375, 603));
    auto *layout = new CollectionViewFlowLayout(this);
    // Two columns fit the 375 wide screen: 12 + 170 + 10 + 170 + 12 = 364. A third would need 544
    // + 10 more than the width allows.
    layout->setItemSize(QSizeF(170, 110));
    layout->setMinimumInteritemSpacing(10);
    layout->setMinimumLineSpacing(10);
    layout->setSectionInset(QMarginsF(12, 12, 12, 12));
    m_cvWelfare = new CollectionView(root->bounds(), layout);
    m_cvWelfare->setAutoresizingMask(View::FlexibleWidth | View::FlexibleHeight);
    m_cvWelfare->setBackgroundColor(MineParts::tableBackground());
    m_cvWelfare->setAccessibilityLabel(title());
    m_cvWelfare->registerNib(
        []() -> CollectionViewCell * {
            auto *cell = new CollectionViewCell(QRectF(0, 0, 170, 110));
            cell->setBackgroundColor(Qt::white);
            // Centred in the 170 wide tile (61 + 48 + 61). The tags are the only link between the
            // views made here and cellForItem, which finds them by tag.
            auto *icon = new ImageView(QRectF(61, 14, 48, 48));
            icon->setTag(kIconTag);
            auto *title = MineParts::label(QRectF(0, 72, 170, 22), 14, QColor(0x33, 0x33, 0x33));
            title->setTextAlignment(Qt::AlignCenter);
            title->setTag(kTitleTag);
            cell->contentView()->addSubview(icon);
            cell->contentView()->addSubview(title);
            return cell;
        },
        kWelfareCellIdentifier);
    root->addSubview(m_cvWelfare);
    setView(root);
}

void WelfareRelController::viewDidLoad()
{
    ViewController::viewDidLoad();
    m_cvWelfare->setDataSource(this);
    m_cvWelfare->setDelegate(this);
    // Wraps a maker so that the screen hides the bottom bar, which has to be set before the push.
    // The maker is captured by value because the wrapper outlives this call inside the module, and
    // it must not return null, as the result is used at once.
    auto pushed = [](std::function<ViewController *()> make) {
        return [make]() -> ViewController * {
            ViewController *screen = make();
            screen->setHidesBottomBarWhenPushed(true);
            return screen;
        };
    };
    // The order here is the order of the tiles, as cells and taps both look up the module by row.
    // The calendar's maker is not wrapped, since its screen is not pushed.
    m_arrModules = {
        CommonAppModel::tile(QStringLiteral("Tavenor商城"), QStringLiteral("My_Store"), pushed([] { return StoreController::loadFromSB(); })),
        CommonAppModel::tile(QStringLiteral("抽奖中心"), QStringLiteral("My_Lottery"), pushed([] { return new LotteryController; })),
        CommonAppModel::tile(QStringLiteral("生日祝福"), QStringLiteral("My_Birthday"), pushed([] { return BirthdayWishesController::loadFromSB(); })),
        CommonAppModel::tile(QStringLiteral("签到记录"), QStringLiteral("My_Calendar"), [] { return new CalendarViewController; }),
    };
    ViewControllerAutoBackBarItem::enableAutoBack(this);
}

int WelfareRelController::numberOfItems(CollectionView *, int)
{
    return int(m_arrModules.size());
}

CollectionViewCell *WelfareRelController::cellForItem(CollectionView *collectionView, const IndexPath &indexPath)
{
    CollectionViewCell *cell = collectionView->dequeueReusableCell(kWelfareCellIdentifier, indexPath);
    // value() gives a null pointer for a row outside the list, where at() would assert; the cell
    // is then returned unfilled.
    const CommonAppModel::Ptr module = m_arrModules.value(indexPath.row);
    if (!cell || !module)
        return cell;
    if (auto *icon = qobject_cast<ImageView *>(cell->contentView()->viewWithTag(kIconTag)))
        icon->setImage(Image::named(module->icon));
    if (auto *title = qobject_cast<Label *>(cell->contentView()->viewWithTag(kTitleTag)))
        title->setText(module->title);
    cell->setAccessibilityLabel(module->title);
    return cell;
}

// Owns the screen it creates until it is pushed. Each path that does not push it deletes it.
void WelfareRelController::didSelectItem(CollectionView *, const IndexPath &indexPath)
{
    const CommonAppModel::Ptr module = m_arrModules.value(indexPath.row);
    if (!module || !module->createViewControllerBlock)
        return;
    ViewController *screen = module->createViewControllerBlock();
    // The instance made by the block serves only to tell the calendar tile apart; the pop-up is
    // shown through m_calendar instead.
    if (qobject_cast<CalendarViewController *>(screen)) {
        delete screen;
        actionShowCalendar();
        return;
    }
    if (screen && navigationController())
        navigationController()->pushViewController(screen, true);
    else
        delete screen;
}

void WelfareRelController::actionShowCalendar()
{
    m_calendar.show(this);
}
