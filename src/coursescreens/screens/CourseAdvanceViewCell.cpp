/*
 * Wraps a CourseAdvanceView in a collection cell and passes the task, the enabled flag and the two
 * blocks on to it.
 */
#include "coursescreens/screens/CourseAdvanceViewCell.h"

#include "coursescreens/screens/CourseAdvanceView.h"

CourseAdvanceViewCell::CourseAdvanceViewCell(const QRectF &frame)
    : CollectionViewCell(frame)
{
    // Insets the card by 10 at the sides and 5 above and below: a 320 by 190 cell holds a 300 by
    // 180 card.
    m_adTaskView = new CourseAdvanceView(QRectF(10, 5, frame.width() - 20, frame.height() - 10));
    m_adTaskView->setAutoresizingMask(View::FlexibleWidth | View::FlexibleHeight);
    contentView()->addSubview(m_adTaskView);
}

CourseAdvanceViewCell::~CourseAdvanceViewCell() = default;

void CourseAdvanceViewCell::setEnabled(bool enabled)
{
    m_enabled = enabled;
    m_adTaskView->setEnabled(enabled);
}

void CourseAdvanceViewCell::setOnChallengeBlock(const Block &block)
{
    if (block)
        m_adTaskView->setActionChallengeBlock(block);
}

void CourseAdvanceViewCell::setOnEnterBlock(const Block &block)
{
    if (block)
        m_adTaskView->setActionEnterAdTaskBlock(block);
}

void CourseAdvanceViewCell::configWithTask(const NewTaskModel::Ptr &task)
{
    m_adTaskView->configWithNewTask(task);
}
