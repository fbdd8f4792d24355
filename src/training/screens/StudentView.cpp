/*
 * Shows one participant as a photo over a name. The constructor places both for a badge 80 wide,
 * and fillContent places them again for the actual width before setting the border, photo and
 * text, so a badge may be resized before it is filled.
 */
#include "training/screens/StudentView.h"

#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "toolkit/color/AppColor.h"
#include "toolkit/image/ImageViewLoading.h"
#include "training/data/StudentModel.h"
#include "training/screens/TrainingCellParts.h"

#include <QUrl>

StudentView::StudentView(const QRectF &frame)
    : View(frame)
{
    m_ivPhoto = new ImageView(QRectF(20, 8, 40, 40));
    m_ivPhoto->setContentMode(View::ContentMode::ScaleAspectFill);
    addSubview(m_ivPhoto);
    m_lblName = TrainingCellParts::label(QRectF(0, 54, 80, 18), 12, QColor(0x66, 0x66, 0x66));
    m_lblName->setTextAlignment(Qt::AlignCenter);
    addSubview(m_lblName);
}

StudentView::~StudentView() = default;

void StudentView::fillContent(const std::shared_ptr<StudentModel> &student)
{
    // The photo is centred in the current width: at 80 it starts at x 20, at 100 at x 30. The name
    // takes the full width and keeps its own height and top.
    const double width = frame().width();
    m_ivPhoto->setFrame(QRectF((width - 40) / 2, 8, 40, 40));
    QRectF name = m_lblName->frame();
    name.setWidth(width);
    m_lblName->setFrame(name);
    m_ivPhoto->setBorderColor(AppColor::colorWithHexString(QStringLiteral("#E7E8E7")));
    m_ivPhoto->setBorderWidth(1);
    // Half of the height, 20 for a photo of 40, makes it round.
    m_ivPhoto->setCornerRadius(m_ivPhoto->frame().height() / 2);
    m_ivPhoto->setClipsToBounds(true);
    ImageViewLoading::setImageWithURL(m_ivPhoto, QUrl(student ? student->student_img : QString()),
                                      QStringLiteral("user_default_avatar2"));
    m_lblName->setText(student ? student->student_name : QString());
    // Read back from the label, so the spoken text matches the name shown, also when a null
    // student leaves it empty.
    setAccessibilityLabel(m_lblName->text());
}
