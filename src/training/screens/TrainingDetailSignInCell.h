/*
 * Declares a list row of constant height that wraps a pager view and reports that height itself
 * instead of measuring its subviews.
 */
#pragma once

#include "toolkit/list/CalculateHeightCell.h"
#include "training/screens/TrainingSignView.h"

#include <QPointer>


// The attendance row of a class in training: the slots' pager, 145 points high.
class TrainingDetailSignInCell : public CalculateHeightCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TrainingDetailSignInCell)

public:
    static constexpr double rowHeight = 145;

    explicit TrainingDetailSignInCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~TrainingDetailSignInCell() override;

    void updateCellWithObject(KWCellObject *object) override;
    TrainingSignView *vContent() const { return m_vContent; }

protected:
    double calculatedContentHeightFromSubviewFrames() override { return rowHeight; }

private:
    // Turns null by itself when the view is destroyed, which is why an update checks it before
    // use.
    QPointer<TrainingSignView> m_vContent;
};
