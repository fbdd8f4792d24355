#pragma once

#include "platform/ui/table/TableViewCell.h"

class ImageView;
class Label;
class PlanModel;

// A plan row: its course name, its minute and whether the user or the service made it.
class LearningPlanCell : public TableViewCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LearningPlanCell)

public:
    static constexpr double kRowHeight = 77;

    explicit LearningPlanCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~LearningPlanCell() override;

    Label *lblPlanTitle() const { return m_lblPlanTitle; }
    Label *lblPlanTimeStamp() const { return m_lblPlanTimeStamp; }
    ImageView *ivLearningPlanType() const { return m_ivLearningPlanType; }

    void fillWithPlan(const PlanModel &plan);

private:
    Label *m_lblPlanTitle = nullptr;
    Label *m_lblPlanTimeStamp = nullptr;
    ImageView *m_ivLearningPlanType = nullptr;
};
