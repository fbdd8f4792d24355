/*
 * Builds a fixed, grouped table once the view has loaded: section 0 holds a transparent row with
 * the round avatar, section 1 three plain caption rows. Nothing is fetched here, and no row gets a
 * tap handler. The avatar starts as a bundled placeholder, and `vUserIcon()` hands the image view
 * out.
 */
#include "home/screens/UserWealsController.h"

#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/table/TableView.h"
#include "toolkit/controller/ViewControllerBackground.h"
#include "toolkit/controller/ViewControllerLeftDrawButton.h"
#include "toolkit/view/ViewRoundCorner.h"

UserWealsController::UserWealsController(QObject *parent)
    : StaticTableController(TableView::Style::Grouped, parent)
{
}

UserWealsController::~UserWealsController() = default;

// Null until `viewDidLoad` has built the icon row, and null again once the image view is
// destroyed.
ImageView *UserWealsController::vUserIcon() const
{
    return m_vUserIcon;
}

void UserWealsController::viewDidLoad()
{
    StaticTableController::viewDidLoad();
    ViewControllerLeftDrawButton::setupLeftMenuButton(this);
    ViewControllerBackground::setupNavBackground(this);
    TableView *table = tableView();
    table->setBackgroundView(ViewControllerBackground::backgroundImageView(this));
    setTitle(QStringLiteral("我的福利"));
    table->setAccessibilityLabel(title());

    auto *iconRow = new TableViewCell;
    iconRow->setFrame(QRectF(0, 0, 375, 100));
    iconRow->setSelectionStyle(TableViewCell::SelectionStyle::None);
    iconRow->setBackgroundColor(Qt::transparent);
    iconRow->contentView()->setBackgroundColor(Qt::transparent);
    m_vUserIcon = new ImageView(QRectF(152, 15, 70, 70));
    // In the 375-wide row the icon has 152 points to its left and 153 to its right; letting both
    // margins flex keeps it centred at other widths.
    m_vUserIcon->setAutoresizingMask(View::FlexibleLeftMargin | View::FlexibleRightMargin);
    m_vUserIcon->setContentMode(View::ContentMode::ScaleAspectFill);
    m_vUserIcon->setImage(Image::named(QStringLiteral("user_default_avatar2")));
    iconRow->contentView()->addSubview(m_vUserIcon);
    addStaticRow(0, iconRow);
    ViewRoundCorner::enableRoundCorner(m_vUserIcon);
    for (const QString &caption : {QStringLiteral("我的金币"), QStringLiteral("我的奖品"), QStringLiteral("我的经验")})
        addStaticRow(1, captionRow(caption, 44))->setSelectionStyle(TableViewCell::SelectionStyle::None);
}
