/*
 * Shows an item's name beside a star rating and passes touches on the stars to a delegate. An
 * update takes the item from the row object's user info and resets the stars; a touched level is
 * reported but not stored here.
 */
#include "training/screens/TrainingEvaluateTemplateStarCell.h"

#include "course/data/records/DimensionItemModel.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "platform/ui/table/KWCellObject.h"
#include "toolkit/widget/VRStarRatingView.h"

TrainingEvaluateTemplateStarCell::TrainingEvaluateTemplateStarCell(CellStyle style, const QString &reuseIdentifier)
    : TableViewCell(style, reuseIdentifier)
{
    setFrame(QRectF(0, 0, defaultWidth, rowHeight));
    m_lblName = new Label(QRectF(15, 0, 120, rowHeight));
    m_lblName->setFont(Font::systemFont(15));
    m_vStarRating = new VRStarRatingView(QRectF(140, 10, 130, 24));
    m_vStarRating->setDelegate(this);
    contentView()->addSubview(m_lblName);
    contentView()->addSubview(m_vStarRating);
    setSelectionStyle(SelectionStyle::None);
}

TrainingEvaluateTemplateStarCell::~TrainingEvaluateTemplateStarCell()
{
    // Detaches the cell before its own members are destroyed, so the rating view cannot call back
    // into a half-destroyed delegate.
    m_vStarRating->setDelegate(nullptr);
}

bool TrainingEvaluateTemplateStarCell::shouldUpdateCellWithObject(KWCellObject *object)
{
    m_cellObject = object;
    // A reused cell would otherwise still show the stars of its previous item.
    m_vStarRating->setRating(0, false);
    // Null when there is no object or its user info holds another type; the label then reads just
    // ":".
    const auto item = object ? object->userInfo().value<DimensionItemModel::Ptr>() : nullptr;
    m_lblName->setText(QStringLiteral("%1:").arg(item ? item->content_name : QString()));
    m_lblName->setAccessibilityLabel(m_lblName->text());
    return true;
}

void TrainingEvaluateTemplateStarCell::starRatingView(VRStarRatingView *, float starLevel)
{
    m_delegate.tell(&TrainingEvaluateTemplateStarCellDelegate::evaluateTemplateStarCell, this, starLevel);
}
