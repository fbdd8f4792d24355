#pragma once

#include "platform/GuardedDelegate.h"
#include "platform/ui/table/IndexPath.h"
#include "platform/ui/table/KWCell.h"
#include "platform/ui/table/KWCellObject.h"
#include "platform/ui/table/TableViewCell.h"
#include "toolkit/widget/StarRatingViewDelegate.h"

#include <QPointer>

#include <functional>

class Label;
class TrainingEvaluateTemplateStarCell;

// Told the star level a learner touched on a rated item.
struct TrainingEvaluateTemplateStarCellDelegate
{
    std::function<void(TrainingEvaluateTemplateStarCell *cell, float starLevel)> evaluateTemplateStarCell;
};

// One rated item of a training's evaluation: "name:" and a row of stars, empty at each update.
// Its row object carries the item (a DimensionItemModel) as user info.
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

    bool shouldUpdateCellWithObject(KWCellObject *object) override;
    void starRatingView(VRStarRatingView *view, float starLevel) override;

    void setDelegate(QObject *owner, const TrainingEvaluateTemplateStarCellDelegate &delegate)
    {
        m_delegate.set(owner, delegate);
    }
    KWCellObject *cellObject() const { return m_cellObject; }
    Label *lblName() const { return m_lblName; }
    VRStarRatingView *vStarRating() const { return m_vStarRating; }

private:
    GuardedDelegate<TrainingEvaluateTemplateStarCellDelegate> m_delegate;
    QPointer<KWCellObject> m_cellObject;
    Label *m_lblName = nullptr;
    VRStarRatingView *m_vStarRating = nullptr;
};
