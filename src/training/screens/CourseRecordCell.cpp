/*
 * Lays out and fills one row of the open-course lists in code. Both ways in, a row object from the
 * table model and a record handed over directly, end in fill, which sets the picture, title and
 * date. They differ in where the date and its pattern come from.
 */
#include "training/screens/CourseRecordCell.h"

#include "platform/ui/Font.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "toolkit/foundation/StringDate.h"
#include "toolkit/image/ImageViewLoading.h"
#include "toolkit/photo/PhotoBrowserInputs.h"
#include "training/data/OpenCourseNewModel.h"
#include "training/screens/CourseRecordCellObj.h"
#include "training/screens/TrainingCellParts.h"

#include <QUrl>

CourseRecordCell::CourseRecordCell(CellStyle style, const QString &reuseIdentifier)
    : TableViewCell(style, reuseIdentifier)
{
    using namespace TrainingCellParts;
    setFrame(QRectF(0, 0, 375, rowHeight));
    setBackgroundColor(QColor(235, 235, 241));
    View *content = contentView();
    // The white card is 88 high in a row of 93, which leaves a strip of 5 in the grey background
    // as the gap between rows.
    content->addSubview(whiteBackground(QRectF(0, 0, 375, rowHeight - 5)));
    m_ivPic = new ImageView(QRectF(12, 10, 92, 68));
    m_ivPic->setContentMode(View::ContentMode::ScaleAspectFill);
    m_ivPic->setClipsToBounds(true);
    content->addSubview(m_ivPic);
    m_lblTitle = label(QRectF(116, 10, titleWidth, titleMaxHeight), 15, QColor(0x33, 0x33, 0x33));
    m_lblTitle->setNumberOfLines(0);
    content->addSubview(m_lblTitle);
    m_lblDate = label(QRectF(116, 60, 200, 18), 12, QColor(0x99, 0x99, 0x99));
    content->addSubview(m_lblDate);
}

CourseRecordCell::~CourseRecordCell() = default;

bool CourseRecordCell::shouldUpdateCellWithObject(KWCellObject *object)
{
    const auto *row = qobject_cast<CourseRecordCellObj *>(object);
    if (row && row->courseRecord())
        fill(*row->courseRecord(), row->recordDate(), row->dateFormat());
    // Returns true even for an object it can't use; the cell then keeps its contents.
    return true;
}

void CourseRecordCell::setupCellWithOpenCourseNew(const std::shared_ptr<OpenCourseNewModel> &record)
{
    // The date here is the record's update time with a fixed pattern, whereas a row object
    // supplies both itself.
    if (record)
        fill(*record, record->update_time, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

void CourseRecordCell::fill(const OpenCourseModel &record, const QString &date, const QString &format)
{
    // Without a picture the placeholder stays; no address is made of the size suffix alone.
    const QUrl picture = record.thumbnail_url.isEmpty() ? QUrl()
                                                        : PhotoBrowserInputs::thumb154(QUrl(record.thumbnail_url));
    ImageViewLoading::setImageWithURL(m_ivPic, picture, TrainingCellParts::coursePlaceholder());
    m_lblTitle->setText(record.course_name);
    // Measured against the full title width, not the label's current one, which an earlier,
    // shorter title may have narrowed. A text measuring 160 by 50 gets a frame of 160 by 35, so it
    // ends at 45 and stays clear of the date at 60. A single line gets a low frame and so sits at
    // the top.
    const QSizeF fits = m_lblTitle->sizeThatFits(QSizeF(titleWidth, 0));
    QRectF title = m_lblTitle->frame();
    title.setSize(QSizeF(fits.width(), std::min(fits.height(), titleMaxHeight)));
    m_lblTitle->setFrame(title);
    m_lblDate->setText(StringDate::convertRuleAByFormatter(date, format));
    setAccessibilityLabel(record.course_name);
}

void CourseRecordCell::prepareForReuse()
{
    TableViewCell::prepareForReuse();
    // Drops the picture of the course shown before; fill writes the texts anew.
    ImageViewLoading::clear(m_ivPic);
}
