/*
 * Fills the cell with a single clipped image view.
 */
#include "home/screens/LearningTaskTypeCell.h"

#include "platform/ui/ImageView.h"

LearningTaskTypeCell::LearningTaskTypeCell(const QRectF &frame, const QString &reuseIdentifier)
    : ExpandCell(frame, reuseIdentifier)
{
    m_vTaskType = new ImageView(QRectF(QPointF(0, 0), frame.size()));
    m_vTaskType->setContentMode(View::ContentMode::ScaleAspectFill);
    m_vTaskType->setClipsToBounds(true);
    // The adapter makes these cells with an empty frame, so the picture has to grow along when the
    // cell is sized.
    m_vTaskType->setAutoresizingMask(View::FlexibleWidth | View::FlexibleHeight);
    addSubview(m_vTaskType);
}

LearningTaskTypeCell::~LearningTaskTypeCell() = default;
