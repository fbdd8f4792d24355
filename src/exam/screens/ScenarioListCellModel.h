#pragma once

#include <QDateTime>
#include <QStringList>

#include <memory>

class ScenarioModel;

// One record as the list shows it, with whether its text is unfolded. The list keeps these
// between reloads of the table, so a record stays unfolded until the list is fetched again.
class ScenarioListCellModel final
{
public:
    using Ptr = std::shared_ptr<ScenarioListCellModel>;

    qint64 itemId = 0;
    QString content;
    QDateTime publishTime;
    QStringList images;
    bool extended = false;

    static Ptr initWithScenario(const ScenarioModel &scenario);
};
