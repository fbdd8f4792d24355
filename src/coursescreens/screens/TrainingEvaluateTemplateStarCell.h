#pragma once

#include "platform/GuardedDelegate.h"
#include "platform/ui/table/IndexPath.h"
#include "platform/ui/table/KWCell.h"
#include "platform/ui/table/TableViewCell.h"
#include "toolkit/widget/StarRatingViewDelegate.h"

#include <QPointer>

#include <functional>

class EvaluateTemplateStarCellObj;
class Label;
class TrainingEvaluateTemplateStarCell;

// Told the star level a learner touched on a rated item.
struct TrainingEvaluateTemplateStarCellDelegate
{
    std::function<void(TrainingEvaluateTemplateStarCell *cell, float starLevel)> evaluateTemplateStarCell;
};

// One rated item of a training's evaluation: "caption:" and a row of stars showing the level
// the item holds, so that what is shown is what is sent.
class TrainingEvaluateTemplateStarCell : public TableViewCell, public KWCell, public StarRatingViewDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TrainingEvaluateTemplateStarCell)

public:
    static constexpr double rowHeight = 44;

    explicit TrainingEvaluateTemplateStarCell(CellStyle style = CellStyle::Default,
                                              const QString &reuseIdentifier = QString());
    ~TrainingEvaluateTemplateStarCell() override;

    static double heightForObject(KWCellObject *, const IndexPath &, TableView *) { return rowHeight; }

    // Takes an EvaluateTemplateStarCellObj; anything else leaves the row as it is.
    bool shouldUpdateCellWithObject(KWCellObject *object) override;
    void starRatingView(VRStarRatingView *view, float starLevel) override;

    void setDelegate(QObject *owner, const TrainingEvaluateTemplateStarCellDelegate &delegate)
    {
        m_delegate.set(owner, delegate);
    }
    EvaluateTemplateStarCellObj *cellObj() const;
    Label *lblEvaluateItem() const { return m_lblEvaluateItem; }
    VRStarRatingView *vStar() const { return m_vStar; }

private:
    GuardedDelegate<TrainingEvaluateTemplateStarCellDelegate> m_delegate;
    QPointer<KWCellObject> m_cellObj;
    Label *m_lblEvaluateItem = nullptr;
    VRStarRatingView *m_vStar = nullptr;
};
