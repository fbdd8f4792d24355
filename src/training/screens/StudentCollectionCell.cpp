/*
 * Builds a grid cell with a round photo above a centred name, and fills both from a student. The
 * two views carry tags so that a screen can also find and fill them through the content view.
 */
#include "training/screens/StudentCollectionCell.h"

#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "toolkit/color/AppColor.h"
#include "toolkit/image/ImageViewLoading.h"
#include "training/data/StudentModel.h"
#include "training/screens/TrainingCellParts.h"

#include <QUrl>

StudentCollectionCell::StudentCollectionCell(const QRectF &frame)
    : CollectionViewCell(frame)
{
    // Centred horizontally: in the default width of 80 the photo starts at x (80 - 50) / 2 = 15.
    // The radius of 25 set below is half its side, which makes it a circle.
    m_ivPhoto = new ImageView(QRectF((frame.width() - 50) / 2, 8, 50, 50));
    m_ivPhoto->setTag(1);
    m_ivPhoto->setContentMode(View::ContentMode::ScaleAspectFill);
    m_ivPhoto->setBorderColor(AppColor::colorWithHexString(QStringLiteral("#3f4140")));
    m_ivPhoto->setBorderWidth(1);
    m_ivPhoto->setCornerRadius(25);
    m_ivPhoto->setClipsToBounds(true);
    contentView()->addSubview(m_ivPhoto);
    m_lblName = TrainingCellParts::label(QRectF(0, 62, frame.width(), 18), 12, QColor(0x33, 0x33, 0x33));
    m_lblName->setTag(2);
    m_lblName->setTextAlignment(Qt::AlignCenter);
    contentView()->addSubview(m_lblName);
}

StudentCollectionCell::~StudentCollectionCell() = default;

void StudentCollectionCell::fillStudentData(const std::shared_ptr<StudentModel> &student)
{
    // A null student clears the name and gives an empty URL, so nothing of an earlier student is
    // kept.
    ImageViewLoading::setImageWithURL(m_ivPhoto, QUrl(student ? student->student_img : QString()),
                                      QStringLiteral("user_default_avatar2"));
    m_lblName->setText(student ? student->student_name : QString());
}
