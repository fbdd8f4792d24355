#pragma once

#include "mine/screens/InspireRuleCellModel.h"
#include "platform/ui/table/TableViewController.h"
#include "toolkit/controller/ViewControllerAutoBackBarItem.h"

#include <QList>
#include <QPointer>

#include <memory>

class InspireRuleCell;
class InspireRuleModel;

// "激励规则": what each action of the incentive system earns, one row per rewarding rule in a
// fixed order, with the fixed tips row last. Each delivered answer (a stored copy, then the
// network's when it differs) rebuilds the rows; a failure leaves them as they are.
class InspireRuleController : public TableViewController, public AutoBackScreen
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(InspireRuleController)

public:
    explicit InspireRuleController(QObject *parent = nullptr);
    ~InspireRuleController() override;

    static InspireRuleController *loadFromSB() { return new InspireRuleController; }

    const QList<InspireRuleCellModel> &rules() const { return m_rules; }
    // The rows for an answer: a rule only when the answer has it and it awards something,
    // the two task rows always.
    static QList<InspireRuleCellModel> rulesFrom(const InspireRuleModel &answer);

    int numberOfRows(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    std::optional<double> heightForRow(TableView *tableView, const IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;

private:
    QList<InspireRuleCellModel> m_rules;
    // Measures the rule rows; never shown.
    QPointer<InspireRuleCell> m_prototypeCell;
};
