#include "training/screens/RecommandCourseCell.h"

#include "training/data/OpenCourseModel.h"
#include "training/screens/RecommandCourseCellObj.h"
#include "training/screens/SubCourseCell.h"
#include "training/screens/TrainingCellParts.h"

#include <utility>

RecommandCourseCell::RecommandCourseCell(CellStyle style, const QString &reuseIdentifier)
    : TableViewCell(style, reuseIdentifier)
{
    setFrame(QRectF(0, 0, 375, rowHeight));
    setSelectionStyle(SelectionStyle::None);
    setBackgroundColor(QColor(235, 235, 241));
    m_vBackground = TrainingCellParts::whiteBackground(QRectF(0, 0, 375, rowHeight));
    const double cardWidth = (375 - 3 * 8) / 2.0;
    m_vCourseCell1 = new SubCourseCell(QRectF(8, 0, cardWidth, rowHeight - 8));
    m_vCourseCell2 = new SubCourseCell(QRectF(16 + cardWidth, 0, cardWidth, rowHeight - 8));
    m_vBackground->addSubview(m_vCourseCell1);
    m_vBackground->addSubview(m_vCourseCell2);
    contentView()->addSubview(m_vBackground);
}

RecommandCourseCell::~RecommandCourseCell() = default;

bool RecommandCourseCell::shouldUpdateCellWithObject(KWCellObject *object)
{
    auto *row = qobject_cast<RecommandCourseCellObj *>(object);
    if (!row)
        return true;
    // A row may be filled again without being reused first: each card shows its course or
    // goes back to the empty card.
    for (auto [card, course] : {std::pair{m_vCourseCell1, row->course1.get()}, std::pair{m_vCourseCell2, row->course2.get()}}) {
        if (course)
            card->configWithCourse(*course);
        else
            card->reset();
    }
    m_vCourseCell2->setHidden(!row->course2);
    setEndOffSection(row->endOffSection);
    return true;
}

void RecommandCourseCell::prepareForReuse()
{
    TableViewCell::prepareForReuse();
    m_vCourseCell1->reset();
    m_vCourseCell2->reset();
}
