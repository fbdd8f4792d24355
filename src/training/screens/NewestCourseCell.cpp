/*
 * Lays out a white strip with a fixed caption, the course name and an arrow, then fills in the
 * name from a NewestCourseCellObj. Only the name and the accessibility label change when the cell
 * is reused.
 */
#include "training/screens/NewestCourseCell.h"

#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "toolkit/foundation/StringContent.h"
#include "training/screens/NewestCourseCellObj.h"
#include "training/screens/TrainingCellParts.h"

NewestCourseCell::NewestCourseCell(CellStyle style, const QString &reuseIdentifier)
    : TableViewCell(style, reuseIdentifier)
{
    setFrame(QRectF(0, 0, 375, rowHeight));
    setBackgroundColor(QColor(235, 235, 241));
    // The strip is 53 - 8 = 45 high, so 8 of the grey cell background shows below it as a gap
    // between rows.
    m_vBackground = TrainingCellParts::whiteBackground(QRectF(0, 0, 375, rowHeight - 8));
    auto *caption = TrainingCellParts::label(QRectF(12, 0, 70, rowHeight - 8), 15, QColor(0x28, 0x9b, 0x62));
    caption->setText(QStringLiteral("最新上架"));
    m_lblCourseName = TrainingCellParts::label(QRectF(84, 0, 260, rowHeight - 8), 15, QColor(0x33, 0x33, 0x33));
    m_lblCourseName->setAutoresizingMask(View::FlexibleWidth);
    // The arrow sits at x = 375 - 24 = 351 and keeps its distance from the right edge while the
    // name label takes up extra width.
    auto *arrow = new ImageView(QRectF(375 - 12 - 12, (rowHeight - 8 - 12) / 2, 12, 12));
    arrow->setImage(Image::named(QStringLiteral("training_more_point")));
    arrow->setAutoresizingMask(View::FlexibleLeftMargin);
    m_vBackground->addSubview(caption);
    m_vBackground->addSubview(m_lblCourseName);
    m_vBackground->addSubview(arrow);
    contentView()->addSubview(m_vBackground);
}

NewestCourseCell::~NewestCourseCell() = default;

bool NewestCourseCell::shouldUpdateCellWithObject(KWCellObject *object)
{
    auto *row = qobject_cast<NewestCourseCellObj *>(object);
    if (!row)
        return true;
    // An empty name clears the label, so a reused cell does not keep the previous course.
    const bool named = !StringContent::isEmpty(row->newestCourseName);
    m_lblCourseName->setText(named ? QStringLiteral("《 %1 》").arg(row->newestCourseName) : QString());
    setAccessibilityLabel(QStringLiteral("最新上架 ") + m_lblCourseName->text());
    return true;
}
