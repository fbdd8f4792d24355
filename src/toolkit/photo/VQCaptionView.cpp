/*
 * Shows a photo's caption in white on a translucent black strip. The padding that insets the label
 * at the sides is also what sizeThatFits takes off the width before measuring, so the two must
 * stay in step.
 */
#include "toolkit/photo/VQCaptionView.h"

#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "toolkit/photo/VQPhoto.h"

VQCaptionView::VQCaptionView(VQPhoto *photo)
    : View(QRectF(0, 0, 320, 44))
{
    setBackgroundColor(QColor(0, 0, 0, 128));
    setUserInteractionEnabled(false);
    m_label = new Label(bounds().adjusted(padding, 0, -padding, 0));
    m_label->setNumberOfLines(0);
    m_label->setTextColor(Qt::white);
    m_label->setFont(Font::systemFont(17));
    m_label->setTextAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    // The caption is read once, here; a null photo leaves the label without text.
    if (photo)
        m_label->setText(photo->caption());
    addSubview(m_label);
}

VQCaptionView::~VQCaptionView() = default;

QSizeF VQCaptionView::sizeThatFits(const QSizeF &size) const
{
    const double width = size.width() - padding * 2;
    // The height of 10000 leaves room for the text to wrap; a text measured 40 high gives 40 plus
    // the padding above and below.
    const QSizeF text = Label::sizeWithFont(m_label->text(), m_label->font(), QSizeF(width, 10000), Label::LineBreakMode::WordWrap);
    return QSizeF(size.width(), text.height() + padding * 2);
}

void VQCaptionView::layoutSubviews()
{
    m_label->setFrame(bounds().adjusted(padding, 0, -padding, 0));
}
