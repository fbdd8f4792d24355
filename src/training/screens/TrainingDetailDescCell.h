#pragma once

#include "toolkit/list/CalculateHeightCell.h"

class Label;

// The description row: the training period, the place and the description, on a white
// background that ends 10 points below the last text shown.
class TrainingDetailDescCell : public CalculateHeightCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TrainingDetailDescCell)

public:
    explicit TrainingDetailDescCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~TrainingDetailDescCell() override;

    void updateCellWithObject(KWCellObject *object) override;

    Label *lblTrainingTime() const { return m_lblTrainingTime; }
    Label *lblTrainingAddress() const { return m_lblTrainingAddress; }
    Label *lblTrainingDesc() const { return m_lblTrainingDesc; }
    View *vWhiteBg() const { return m_vWhiteBg; }
    View *vLine() const { return m_vLine; }

protected:
    double calculatedContentHeightFromSubviewFrames() override;

private:
    Label *m_lblTrainingTime = nullptr;
    Label *m_lblTrainingAddress = nullptr;
    Label *m_lblTrainingDesc = nullptr;
    View *m_vWhiteBg = nullptr;
    View *m_vLine = nullptr;
};
