/*
 * Lays out a course card, a picture with the name under it, as one tappable control. The
 * constructor builds both views once and ends in the empty state; after that configWithCourse and
 * reset switch the same two views between a course and the placeholder card. Both also set the
 * accessibility label, so the spoken name follows the visible title.
 */
#include "training/screens/SubCourseCell.h"

#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "toolkit/image/ImageViewLoading.h"
#include "toolkit/photo/PhotoBrowserInputs.h"
#include "training/data/OpenCourseModel.h"
#include "training/screens/TrainingCellParts.h"

#include <QUrl>

namespace {

const QString kNoCourse = QStringLiteral("请管理员上传更多课程");

} // namespace

SubCourseCell::SubCourseCell(const QRectF &frame)
    : Control(frame)
{
    setBackgroundColor(Qt::white);
    const double width = frame.width();
    // The picture stops 4 points above the title: in a card 120 high it runs from 8 to 88 and the
    // title from 92 to 112.
    m_imgCourse = new ImageView(QRectF(8, 8, width - 16, frame.height() - 40));
    m_imgCourse->setContentMode(View::ContentMode::ScaleAspectFill);
    m_imgCourse->setClipsToBounds(true);
    // Picture and title take no touches of their own, so a tap on either counts as a tap on the
    // card.
    m_imgCourse->setUserInteractionEnabled(false);
    m_lblCourseTitle = TrainingCellParts::label(QRectF(8, frame.height() - 28, width - 16, 20), 13,
                                                QColor(0x33, 0x33, 0x33));
    m_lblCourseTitle->setUserInteractionEnabled(false);
    addSubview(m_imgCourse);
    addSubview(m_lblCourseTitle);
    addTarget(this, TouchUpInside, [this](Control *) {
        if (m_tapBlock) {
            // The block runs from a copy, because it may call setTapBlock on this card and so
            // replace the stored function while it is still running.
            const auto block = m_tapBlock;
            block(this);
        }
    });
    reset();
}

SubCourseCell::~SubCourseCell() = default;

void SubCourseCell::configWithCourse(const OpenCourseModel &course)
{
    // A course without a thumbnail gets an empty URL and skips the thumb154 step.
    const QUrl picture = course.thumbnail_url.isEmpty() ? QUrl() : PhotoBrowserInputs::thumb154(QUrl(course.thumbnail_url));
    ImageViewLoading::setImageWithURL(m_imgCourse, picture, TrainingCellParts::coursePlaceholder());
    m_lblCourseTitle->setText(course.course_name);
    setAccessibilityLabel(course.course_name);
}

void SubCourseCell::reset()
{
    ImageViewLoading::clear(m_imgCourse);
    m_imgCourse->setImage(Image::named(TrainingCellParts::coursePlaceholder()));
    m_lblCourseTitle->setText(kNoCourse);
    setAccessibilityLabel(kNoCourse);
}
