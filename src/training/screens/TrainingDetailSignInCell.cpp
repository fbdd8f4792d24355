/*
 * Fills an attendance row with a single pager view: the constructor creates it at a fixed size,
 * and each update hands it the class id and then the sign-in slots.
 */
#include "training/screens/TrainingDetailSignInCell.h"

#include "training/screens/TrainingCellParts.h"
#include "training/screens/TrainingSignView.h"

TrainingDetailSignInCell::TrainingDetailSignInCell(CellStyle style, const QString &reuseIdentifier)
    : CalculateHeightCell(style, reuseIdentifier)
{
    setFrame(QRectF(0, 0, 375, rowHeight));
    setSelectionStyle(SelectionStyle::None);
    // 137 points high in the 145-point row, which leaves 8 points free below the pager.
    m_vContent = new TrainingSignView(QRectF(0, 0, 375, rowHeight - 8));
    m_vContent->setAutoresizingMask(View::FlexibleWidth);
    contentView()->addSubview(m_vContent);
    storeSubViewFrame();
}

TrainingDetailSignInCell::~TrainingDetailSignInCell() = default;

void TrainingDetailSignInCell::updateCellWithObject(KWCellObject *object)
{
    const TrainingDetailModel::Ptr model = TrainingCellParts::detailOf(object);
    if (!model || !m_vContent)
        return;
    m_vContent->trainId = model->training_id;
    m_vContent->setSignings(model->signings);
}
