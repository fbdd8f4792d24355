/*
 * Lays out a row of fixed height once in the constructor, then refills it for each row object it
 * is given. shouldUpdateCellWithObject takes the texts and the picture from the row's course and
 * asks the shared CourseManager for that course's addition, which decides what the second text
 * line says. The type label is also given a new frame at each refill, because its width follows
 * its text.
 */
#include "coursescreens/screens/CourseCell.h"

#include "course/data/CourseManager.h"
#include "coursescreens/screens/CourseCellObj.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "toolkit/color/AppColor.h"
#include "toolkit/image/ImageViewLoading.h"

#include <QUrl>

CourseCell::CourseCell(CellStyle style, const QString &reuseIdentifier)
    : TableViewCell(style, reuseIdentifier)
{
    setFrame(QRectF(0, 0, defaultWidth, rowHeight));
    m_mgvThumbnail = new ImageView(QRectF(10, 10, defaultWidth - 20, 140));
    m_mgvThumbnail->setAutoresizingMask(View::FlexibleWidth);
    m_mgvThumbnail->setContentMode(View::ContentMode::ScaleAspectFill);
    m_mgvThumbnail->setClipsToBounds(true);
    // A starting frame at the greatest width; each refill narrows it to the text.
    m_lblCourseTypeName = new Label(QRectF(defaultWidth - 10 - typeLabelMaxWidth, 10, typeLabelMaxWidth, 20));
    m_lblCourseTypeName->setFont(Font::systemFont(12));
    m_lblCourseTypeName->setTextColor(Qt::white);
    m_lblCourseTypeName->setBackgroundColor(QColor(0, 0, 0, 120));
    m_lblCourseTypeName->setTextAlignment(Qt::AlignCenter);
    m_lblCourseTitle = new Label(QRectF(10, 156, defaultWidth - 20, 22));
    m_lblCourseTitle->setFont(Font::boldSystemFont(16));
    m_lblCourseInfo = new Label(QRectF(10, 180, defaultWidth - 20, 20));
    m_lblCourseInfo->setFont(Font::systemFont(13));
    m_lblCourseInfo->setTextColor(AppColor::colorWithHexString(QStringLiteral("#888888")));
    for (Label *label : {m_lblCourseTitle, m_lblCourseInfo})
        label->setAutoresizingMask(View::FlexibleWidth);
    contentView()->addSubview(m_mgvThumbnail);
    contentView()->addSubview(m_lblCourseTypeName);
    contentView()->addSubview(m_lblCourseTitle);
    contentView()->addSubview(m_lblCourseInfo);
}

CourseCell::~CourseCell() = default;

bool CourseCell::shouldUpdateCellWithObject(KWCellObject *object)
{
    // An object of another class, or one without a course, leaves the cell's contents as they are.
    auto *row = qobject_cast<CourseCellObj *>(object);
    if (!row || !row->course())
        return true;
    const CourseModel::Ptr course = row->course();
    m_lblCourseTitle->setText(course->course_name);
    // The courseware line needs three things: an addition, not yet examined, with a last
    // courseware. If one is missing, the course's description is shown instead.
    const auto addition = CourseManager::shareCourseManager()->additionOfCourseId(course->course_id);
    if (addition && !addition->examined && addition->lastCourseWare)
        m_lblCourseInfo->setText(QStringLiteral("正在学习: %1").arg(addition->lastCourseWare->courseware_name));
    else
        m_lblCourseInfo->setText(course->course_info);
    m_lblCourseTypeName->setText(course->course_type_name);
    const QSizeF fitting = m_lblCourseTypeName->sizeThatFits(QSizeF(0, 0));
    // Adds 8 to the text's width and stops at 100: a text 40 wide gives a label of 48, one 97 wide
    // gives 100 rather than 105.
    const double width = std::min(typeLabelMaxWidth, fitting.width() + 8);
    // Read at each refill because the picture stretches with the cell; the label keeps to its
    // current right edge and grows leftwards.
    const QRectF picture = m_mgvThumbnail->frame();
    m_lblCourseTypeName->setFrame(QRectF(picture.right() - width, picture.top(), width, 20));
    for (Label *label : {m_lblCourseTitle, m_lblCourseInfo, m_lblCourseTypeName})
        label->setAccessibilityLabel(label->text());
    ImageViewLoading::setImageWithURL(m_mgvThumbnail, QUrl(course->thumbnail_url), QString());
    return true;
}
