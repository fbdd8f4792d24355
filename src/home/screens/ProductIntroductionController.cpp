/*
 * Shows the product brief above two help rows and the app's name below them. viewDidLoad creates
 * both labels and then has setupProductDesc and setupNameInfo fill them, so neither may be called
 * before the view has loaded. A tap on a row goes through didSelectRow to openHelpPage, which
 * turns the configured address into a full one and pushes a web page.
 */
#include "home/screens/ProductIntroductionController.h"

#include "core/config/AppEnvironment.h"
#include "core/config/AppInfo.h"
#include "core/config/QZCustomConfig.h"
#include "home/screens/HtmlController.h"
#include "home/screens/PersonalParts.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/Label.h"
#include "platform/ui/table/TableView.h"
#include "toolkit/controller/ViewControllerAutoBackBarItem.h"

#include <QUrl>

ProductIntroductionController::ProductIntroductionController(QObject *parent)
    : StaticTableController(TableView::Style::Grouped, parent)
{
    setTitle(QStringLiteral("产品介绍"));
    setHidesBottomBarWhenPushed(true);
}

ProductIntroductionController::~ProductIntroductionController() = default;

Label *ProductIntroductionController::lblDesp() const
{
    return m_lblDesp;
}

Label *ProductIntroductionController::lblName() const
{
    return m_lblName;
}

void ProductIntroductionController::viewDidLoad()
{
    StaticTableController::viewDidLoad();
    TableView *table = tableView();
    table->setBackgroundColor(PersonalParts::tableBackground());
    table->setAccessibilityLabel(title());
    ViewControllerAutoBackBarItem::enableAutoBack(this);
    // The order counts: didSelectRow tells the rows apart by index alone, so a row added or moved
    // here needs the same change there.
    for (const QString &caption : {QStringLiteral("常见问题"), QStringLiteral("操作手册")}) {
        TableViewCell *row = addStaticRow(0, captionRow(caption, 44));
        row->setAccessoryType(TableViewCell::AccessoryType::DisclosureIndicator);
        row->setAccessibilityLabel(caption);
    }
    auto *header = new View(QRectF(0, 0, 375, 35));
    header->setAutoresizingMask(View::FlexibleWidth);
    // The height starts at 0 and is set by setupProductDesc once the text is known.
    m_lblDesp = PersonalParts::label(QRectF(15, 0, 345, 0), 15, PersonalParts::darkText());
    m_lblDesp->setNumberOfLines(0);
    m_lblDesp->setLineBreakMode(Label::LineBreakMode::CharWrap);
    header->addSubview(m_lblDesp);
    // Sized before the table takes it, which places its header at the height it has then.
    setupProductDesc();
    table->setTableHeaderView(header);
    auto *footer = new View(QRectF(0, 0, 375, 60));
    footer->setAutoresizingMask(View::FlexibleWidth);
    m_lblName = PersonalParts::label(QRectF(0, 20, 375, 20), 14, PersonalParts::greyText());
    m_lblName->setAutoresizingMask(View::FlexibleWidth);
    m_lblName->setTextAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    footer->addSubview(m_lblName);
    table->setTableFooterView(footer);
    // The name label keeps its frame whatever the text, so unlike the brief it can be filled after
    // the table has taken the footer.
    setupNameInfo();
}

void ProductIntroductionController::setupProductDesc()
{
    const QString brief = QZCustomConfig::ProductBrief();
    m_lblDesp->setText(brief);
    QRectF frame = m_lblDesp->frame();
    // The text wraps at the label's width, with 10000 points offered as height. An empty brief is
    // given 0 outright, so that it takes no room whatever the label would measure.
    frame.setHeight(brief.isEmpty() ? 0 : m_lblDesp->sizeThatFits(QSizeF(frame.width(), 10000)).height());
    m_lblDesp->setFrame(frame);
    if (View *header = m_lblDesp->superview()) {
        QRectF bounds = header->frame();
        // The header ends 35 points below the text: a brief 40 points high gives 75, an empty one
        // 35. The label must already be in the header, or this step is skipped.
        bounds.setHeight(frame.bottom() + 35);
        header->setFrame(bounds);
    }
}

void ProductIntroductionController::setupNameInfo()
{
    m_lblName->setText(AppInfo::displayName());
}

QUrl ProductIntroductionController::helpAddress(const QString &configured)
{
    const QUrl address(configured);
    // An empty QUrl counts as relative, and resolving it would give the service's base address. It
    // is returned empty here so that an unset address does not open that page.
    if (configured.isEmpty() || !address.isRelative())
        return address;
    // Follows the usual URL rules: against a base path of /app/, "help/faq" becomes /app/help/faq,
    // while "/help/faq" replaces the whole path.
    return AppEnvironment::baseAddress(AppEnvironment::Service::Account).resolved(address);
}

void ProductIntroductionController::openHelpPage(const QString &title, const QString &configured)
{
    NavigationController *navigation = navigationController();
    // Checked before the page is created, so no page is left without an owner.
    if (!navigation)
        return;
    auto *page = new HtmlController;
    page->setTitle(title);
    page->setHtmlUrl(helpAddress(configured).toString());
    navigation->pushViewController(page, true);
}

void ProductIntroductionController::didSelectRow(TableView *tableView, const IndexPath &indexPath)
{
    tableView->deselectRow(indexPath, true);
    // The section needs no check, since both rows are in section 0.
    if (indexPath.row == 0)
        openHelpPage(QStringLiteral("常见问题"), QZCustomConfig::FAQUrl());
    else if (indexPath.row == 1)
        openHelpPage(QStringLiteral("操作手册"), QZCustomConfig::OperationManualUrl());
}
