/*
 * Builds one list row of fixed captions and three labels whose text comes from the training
 * record. The constructor lays the subviews out at their design positions and calls
 * storeSubViewFrame() last, once they are all in place. Each update then fills the labels from top
 * to bottom, fits the multi-line ones to their text and resizes the white background to match. The
 * row's height is taken from the subview frames, so it depends on the update having run first.
 */
#include "training/screens/TrainingDetailDescCell.h"

#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "toolkit/foundation/StringContent.h"
#include "training/screens/TrainingCellParts.h"

namespace {

const QColor kDescCaption = QColor(0x66, 0x66, 0x66);
const QColor kDescText = QColor(0x33, 0x33, 0x33);

} // namespace

TrainingDetailDescCell::TrainingDetailDescCell(CellStyle style, const QString &reuseIdentifier)
    : CalculateHeightCell(style, reuseIdentifier)
{
    using namespace TrainingCellParts;
    setFrame(QRectF(0, 0, 375, 120));
    setSelectionStyle(SelectionStyle::None);
    View *content = contentView();
    m_vWhiteBg = whiteBackground(QRectF(0, 8, 375, 100));
    content->addSubview(m_vWhiteBg);
    auto *timeCaption = label(QRectF(10, 18, 75, 20), 14, kDescCaption);
    timeCaption->setText(QStringLiteral("培训时间："));
    content->addSubview(timeCaption);
    m_lblTrainingTime = label(QRectF(85, 18, 280, 20), 14, kDescText);
    content->addSubview(m_lblTrainingTime);
    m_vLine = dottedLine(QRectF(10, 44, 355, 1));
    content->addSubview(m_vLine);
    auto *addressCaption = label(QRectF(10, 52, 75, 20), 14, kDescCaption);
    addressCaption->setText(QStringLiteral("培训地点："));
    content->addSubview(addressCaption);
    m_lblTrainingAddress = label(QRectF(85, 52, 280, 20), 14, kDescText);
    m_lblTrainingAddress->setNumberOfLines(0);
    content->addSubview(m_lblTrainingAddress);
    m_lblTrainingDesc = label(QRectF(10, 80, 355, 20), 14, kDescText);
    m_lblTrainingDesc->setNumberOfLines(0);
    content->addSubview(m_lblTrainingDesc);
    storeSubViewFrame();
}

TrainingDetailDescCell::~TrainingDetailDescCell() = default;

// Each position depends on the fitted height of the label above it, so the order of the steps
// matters. An object without a detail record leaves the row as it was.
void TrainingDetailDescCell::updateCellWithObject(KWCellObject *object)
{
    const TrainingDetailModel::Ptr model = TrainingCellParts::detailOf(object);
    if (!model)
        return;
    m_vLine->setBackgroundPattern(Image::named(QStringLiteral("dot_line")));
    m_lblTrainingTime->setText(TrainingCellParts::dayPeriod(model->begin_training_time, model->end_training_time));
    m_lblTrainingAddress->setText(model->address);
    TrainingCellParts::fitHeight(m_lblTrainingAddress, 20);
    double bottom = m_lblTrainingAddress->frame().bottom();
    const bool hasRemark = !StringContent::isEmpty(model->remark);
    m_lblTrainingDesc->setHidden(!hasRemark);
    if (hasRemark) {
        QRectF desc = m_lblTrainingDesc->frame();
        // moveTop() shifts the rectangle and keeps its height, where setTop() would resize it.
        // With an address label 20 high, bottom is 72 and the description starts at 79.
        desc.moveTop(bottom + 7);
        m_lblTrainingDesc->setFrame(desc);
        m_lblTrainingDesc->setText(model->remark);
        TrainingCellParts::fitHeight(m_lblTrainingDesc, 20);
        bottom = m_lblTrainingDesc->frame().bottom();
    }
    QRectF background = m_vWhiteBg->frame();
    // The height is the end position less the background's own top: when the last label ends at
    // 72, it is 72 + 10 - 8 = 74.
    background.setHeight(bottom + 10 - background.top());
    m_vWhiteBg->setFrame(background);
}

double TrainingDetailDescCell::calculatedContentHeightFromSubviewFrames()
{
    return double(minHeightFromSubViewFrames());
}
