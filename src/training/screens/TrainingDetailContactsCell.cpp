/*
 * Shows a class's contact person and a tappable phone area. The constructor builds both parts;
 * updateCellWithObject fills them, hides the phone part when there is no number and then resizes
 * the white background to end below the last visible part. The tap goes out through telBlock.
 */
#include "training/screens/TrainingDetailContactsCell.h"

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "toolkit/foundation/StringContent.h"
#include "training/screens/TrainingCellParts.h"

TrainingDetailContactsCell::TrainingDetailContactsCell(CellStyle style, const QString &reuseIdentifier)
    : CalculateHeightCell(style, reuseIdentifier)
{
    using namespace TrainingCellParts;
    setFrame(QRectF(0, 0, 375, 84));
    setSelectionStyle(SelectionStyle::None);
    View *content = contentView();
    // Starts 8 points down, which leaves a gap above the white area.
    m_vWhiteBg = whiteBackground(QRectF(0, 8, 375, 76));
    content->addSubview(m_vWhiteBg);
    auto *caption = label(QRectF(10, 16, 62, 20), 14, QColor(0x66, 0x66, 0x66));
    caption->setText(QStringLiteral("联系人："));
    content->addSubview(caption);
    m_lblContactsPerson = label(QRectF(72, 16, 290, 20), 14, QColor(0x33, 0x33, 0x33));
    content->addSubview(m_lblContactsPerson);
    m_vLine = dottedLine(QRectF(10, 42, 355, 1));
    content->addSubview(m_vLine);
    // The whole phone area is the control; the number lies on it.
    m_vTel = new Button(QRectF(0, 44, 375, 30));
    m_vTel->setAutoresizingMask(View::FlexibleWidth);
    m_vTel->setImage(Image::named(QStringLiteral("training_phone")));
    m_vTel->setContentEdgeInsets(QMarginsF(10, 0, 0, 0));
    m_vTel->addTarget(this, Control::TouchUpInside, [this](Control *) {
        // The block gets no number, so its owner has to take it from the record.
        if (telBlock)
            telBlock();
    });
    content->addSubview(m_vTel);
    m_lblTel = label(QRectF(40, 49, 320, 20), 14, QColor(0x28, 0x9b, 0x62));
    // The label lies over the button; with its touches off, a tap on the number reaches the button
    // beneath.
    m_lblTel->setUserInteractionEnabled(false);
    content->addSubview(m_lblTel);
    storeSubViewFrame();
}

TrainingDetailContactsCell::~TrainingDetailContactsCell() = default;

void TrainingDetailContactsCell::updateCellWithObject(KWCellObject *object)
{
    const TrainingDetailModel::Ptr model = TrainingCellParts::detailOf(object);
    if (!model)
        return;
    m_vLine->setBackgroundPattern(Image::named(QStringLiteral("dot_line")));
    m_lblTel->setText(model->principal_phone);
    m_lblContactsPerson->setText(model->principal);
    // Only the spoken label is trimmed; the visible number is shown as the record has it.
    m_vTel->setAccessibilityLabel(QStringLiteral("拨打电话 %1").arg(model->principal_phone.trimmed()));
    // Hidden rather than taken out, so that a reused row with a phone shows it again.
    const bool noPhone = StringContent::isEmpty(model->principal_phone);
    m_lblTel->setHidden(noPhone);
    m_vTel->setHidden(noPhone);
    // Measures to the button rather than to the number label, because the button reaches lower, to
    // 74 against 69.
    const double bottom = noPhone ? m_lblContactsPerson->frame().bottom() : m_vTel->frame().bottom();
    QRectF background = m_vWhiteBg->frame();
    // Leaves 10 points below the last part. With a phone this is 74 + 10 - 8 = 76, the built
    // height; without one it is 36 + 10 - 8 = 38. Setting it on both paths lets a reused row grow
    // back.
    background.setHeight(bottom + 10 - background.top());
    m_vWhiteBg->setFrame(background);
}

double TrainingDetailContactsCell::calculatedContentHeightFromSubviewFrames()
{
    return double(minHeightFromSubViewFrames());
}
