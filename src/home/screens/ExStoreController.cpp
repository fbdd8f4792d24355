/*
 * Fills a table with fixed rows from a list of sections written in place. Each section gets its
 * caption row first and then one row per item. The height method relies on that order, since it
 * takes row 0 of a section for the caption. None of the rows shows a selection.
 */
#include "home/screens/ExStoreController.h"

#include "home/screens/PersonalParts.h"
#include "platform/ui/Label.h"
#include "platform/ui/table/TableView.h"
#include "toolkit/controller/ViewControllerBackground.h"
#include "toolkit/controller/ViewControllerLeftDrawButton.h"

ExStoreController::ExStoreController(QObject *parent)
    : StaticTableController(TableView::Style::Plain, parent)
{
}

ExStoreController::~ExStoreController() = default;

void ExStoreController::viewDidLoad()
{
    StaticTableController::viewDidLoad();
    setTitle(QStringLiteral("Tavenor商城"));
    ViewControllerLeftDrawButton::setupLeftMenuButton(this);
    ViewControllerBackground::setupNavBackground(this);
    tableView()->setBackgroundColor(PersonalParts::tableBackground());
    tableView()->setAccessibilityLabel(title());
    const QList<std::pair<QString, QStringList>> sections{
        {QStringLiteral("金币兑换"), {QStringLiteral("话费充值卡"), QStringLiteral("精美礼品")}},
        {QStringLiteral("福利活动"), {QStringLiteral("幸运抽奖"), QStringLiteral("积分换购")}},
    };
    for (int section = 0; section < sections.size(); ++section) {
        Label *caption = nullptr;
        // Added before the goods so that it becomes row 0 of its section; the label comes back
        // through the last argument to be recoloured.
        TableViewCell *captionCell = addStaticRow(section, captionRow(sections.at(section).first, captionRowHeight, &caption));
        captionCell->setBackgroundColor(PersonalParts::tableBackground());
        captionCell->setSelectionStyle(TableViewCell::SelectionStyle::None);
        caption->setTextColor(PersonalParts::greyText());
        for (const QString &goods : sections.at(section).second)
            addStaticRow(section, captionRow(goods, goodsRowHeight))->setSelectionStyle(TableViewCell::SelectionStyle::None);
    }
}

std::optional<double> ExStoreController::heightForRow(TableView *, const IndexPath &indexPath)
{
    // A section with two goods has rows 0, 1 and 2, which gives 25 + 60 + 60 = 145 points.
    return indexPath.row == 0 ? captionRowHeight : goodsRowHeight;
}
