/*
 * Turns the incentive answer into table rows and sizes each rule row by measuring it in a cell
 * that is never shown. viewDidLoad registers the cells, builds the measuring cell and then asks
 * for the answer. Each answer delivered replaces m_rules through rulesFrom and reloads the table,
 * which reads the new list back through the row callbacks. Those callbacks share one convention:
 * an index below the size of m_rules is a rule, and the index equal to it is the tips row.
 */
#include "mine/screens/InspireRuleController.h"

#include "mine/data/InspireRuleManager.h"
#include "mine/data/InspireRuleModel.h"
#include "mine/screens/InspireRuleCell.h"
#include "mine/screens/InspireRuleTipsCell.h"
#include "mine/screens/MineParts.h"
#include "platform/ui/table/TableView.h"

namespace {

const QString kRuleCell = QStringLiteral("InspireRuleCell");
const QString kTipsCell = QStringLiteral("TipsCell");
constexpr double kEstimatedRowHeight = 44;

} // namespace

InspireRuleController::InspireRuleController(QObject *parent)
    : TableViewController(TableView::Style::Plain, parent)
{
    setTitle(QStringLiteral("激励规则"));
    setHidesBottomBarWhenPushed(true);
}

InspireRuleController::~InspireRuleController()
{
    // The prototype is never added to a view here, so the controller deletes it itself; the
    // QPointer is null if it has already gone, and deleting null does nothing.
    delete m_prototypeCell.data();
}

QList<InspireRuleCellModel> InspireRuleController::rulesFrom(const InspireRuleModel &answer)
{
    QList<InspireRuleCellModel> rules;
    const auto rule = [&rules](const InspireRuleItemModel::Ptr &item, const QString &title, const QString &content) {
        if (!item || item->noReward())
            return;
        rules.append(InspireRuleCellModel{title, content, item->lottery, item->gold, item->exp});
    };
    const auto task = [&rules](const QString &title, const QString &content) {
        // Zero figures keep the rewards out of the sentence, as the amounts of these two rows are
        // not in the answer.
        rules.append(InspireRuleCellModel{title, content, 0, 0, 0});
    };
    rule(answer.upgrade, QStringLiteral("升级"), QStringLiteral("奖励"));
    rule(answer.signin, QStringLiteral("每日签到"), QStringLiteral("奖励"));
    rule(answer.signinAll, QStringLiteral("签到满勤"), QStringLiteral("当月满勤签到，奖励"));
    task(QStringLiteral("完成任务"), QStringLiteral("完成学习任务，即可获得配置的奖励"));
    task(QStringLiteral("任务评价"), QStringLiteral("评价完成的任务，即可获得配置的奖励"));
    rule(answer.birthdayBless, QStringLiteral("生日祝福"), QStringLiteral("完成祝福任务，奖励"));
    rule(answer.birthdayWelfare, QStringLiteral("寿星福利"), QStringLiteral("生日时给予寿星 奖励"));
    rule(answer.entryAnniversary, QStringLiteral("入司周年"), QStringLiteral("入司满周年 奖励"));
    return rules;
}

void InspireRuleController::viewDidLoad()
{
    TableViewController::viewDidLoad();
    TableView *table = tableView();
    table->setBackgroundColor(MineParts::tableBackground());
    table->setAccessibilityLabel(title());
    table->setEstimatedRowHeight(kEstimatedRowHeight);
    table->registerNib(TableView::nibOfClass<InspireRuleCell>(), kRuleCell);
    table->registerNib(TableView::nibOfClass<InspireRuleTipsCell>(), kTipsCell);
    ViewControllerAutoBackBarItem::enableAutoBack(this);
    // Made before the fetch, because heightForRow falls back to the tips height while there is no
    // prototype.
    m_prototypeCell = qobject_cast<InspireRuleCell *>(TableView::nibOfClass<InspireRuleCell>()());
    QPointer<InspireRuleController> self(this);
    InspireRuleManager::shareInstance()->fetchInspireOnSuccess([self](RequestOperation *, const InspireRuleModel::Ptr &answer) {
        if (!self || !answer)
            return;
        self->m_rules = rulesFrom(*answer);
        self->tableView()->reloadData();
    });
}

int InspireRuleController::numberOfRows(TableView *, int section)
{
    // Five rules give six rows, with the tips at index 5; before an answer the tips row stands
    // alone.
    return section == 0 ? int(m_rules.size()) + 1 : 0;
}

TableViewCell *InspireRuleController::cellForRow(TableView *tableView, const IndexPath &indexPath)
{
    if (indexPath.row >= m_rules.size())
        return tableView->dequeueReusableCell(kTipsCell, indexPath);
    auto *cell = static_cast<InspireRuleCell *>(tableView->dequeueReusableCell(kRuleCell, indexPath));
    cell->setModel(m_rules.at(indexPath.row));
    cell->layoutIfNeeded();
    return cell;
}

std::optional<double> InspireRuleController::heightForRow(TableView *tableView, const IndexPath &indexPath)
{
    if (indexPath.row >= m_rules.size() || !m_prototypeCell)
        return InspireRuleTipsCell::rowHeight;
    // The prototype takes the table's width, so that it wraps as the row will.
    QRectF frame = m_prototypeCell->frame();
    frame.setWidth(tableView->bounds().width());
    m_prototypeCell->setFrame(frame);
    // The order matters: width first, then the text, then the layout, and only then is the height
    // read.
    m_prototypeCell->setModel(m_rules.at(indexPath.row));
    m_prototypeCell->layoutIfNeeded();
    return m_prototypeCell->fittingHeight();
}
