#pragma once

#include "toolkit/widget/ExpandCell.h"

class ImageView;

// One icon of the pass-stage strip: a picture filling the cell.
class LearningTaskTypeCell : public ExpandCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LearningTaskTypeCell)

public:
    LearningTaskTypeCell(const QRectF &frame, const QString &reuseIdentifier);
    ~LearningTaskTypeCell() override;

    ImageView *vTaskType() const { return m_vTaskType; }

private:
    ImageView *m_vTaskType = nullptr;
};
