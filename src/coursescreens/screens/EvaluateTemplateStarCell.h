/*
 * Declares a table cell that is also the star bar's delegate, so touches reach it directly and are
 * passed on to whoever called setDelegate. The cell keeps only a weak link to the row it shows,
 * and the row must be kept alive elsewhere.
 */
#pragma once

#include "platform/GuardedDelegate.h"
#include "platform/ui/table/IndexPath.h"
#include "platform/ui/table/KWCell.h"
#include "platform/ui/table/TableViewCell.h"
#include "toolkit/widget/StarRatingViewDelegate.h"

#include <QPointer>

#include <functional>

class EvaluateTemplateStarCell;
class EvaluateTemplateStarCellObj;
class Label;

// Told the star level, 0 to 5, a learner touched on a rated item.
struct EvaluateTemplateStarCellDelegate
{
    std::function<void(EvaluateTemplateStarCell *cell, float starLevel)> evaluateTemplateStarCell;
};

// One rated item of the course evaluation: its caption and five stars showing the item's
// score.
class EvaluateTemplateStarCell : public TableViewCell, public KWCell, public StarRatingViewDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EvaluateTemplateStarCell)

public:
    // Used both for the initial frame and for the height given to the table, so the two cannot
    // drift apart.
    static constexpr double kRowHeight = 50;

    explicit EvaluateTemplateStarCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~EvaluateTemplateStarCell() override;

    // Static, so the table can be given a height before a cell exists; the row's content plays no
    // part in it.
    static double heightForObject(KWCellObject *, const IndexPath &, TableView *) { return kRowHeight; }
    bool shouldUpdateCellWithObject(KWCellObject *object) override;
    void starRatingView(VRStarRatingView *view, float starLevel) override;

    void setDelegate(QObject *owner, const EvaluateTemplateStarCellDelegate &delegate) { m_delegate.set(owner, delegate); }
    EvaluateTemplateStarCellObj *cellObj() const;
    Label *lblEvaluateItem() const { return m_lblEvaluateItem; }
    VRStarRatingView *vStar() const { return m_vStar; }

private:
    GuardedDelegate<EvaluateTemplateStarCellDelegate> m_delegate;
    // Reads null before the first matching row is shown and again once that row is destroyed, so
    // callers of cellObj() must check it.
    QPointer<EvaluateTemplateStarCellObj> m_cellObj;
    Label *m_lblEvaluateItem = nullptr;
    VRStarRatingView *m_vStar = nullptr;
};
