/*
 * Lays out a label and a button, fills the label from the row object and reports taps. A tap runs
 * from the button's handler through actionBegnDiscuss to the delegate, if one is set.
 */
#include "coursescreens/screens/CourseAddDiscussCell.h"

#include "coursescreens/screens/CourseAddDiscussCellObj.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "toolkit/view/ViewStretchable.h"

#include <QPointer>

CourseAddDiscussCell::CourseAddDiscussCell(CellStyle style, const QString &reuseIdentifier)
    : TableViewCell(style, reuseIdentifier)
{
    // The offsets below assume this 375 by 53 frame: the button ends at 270 + 90 = 360, which
    // leaves 15 on the right like the label's left margin, and has 11 above and below.
    setFrame(QRectF(0, 0, 375, kRowHeight));
    setSelectionStyle(SelectionStyle::None);
    m_lblStudentCount = new Label(QRectF(15, 16, 230, 20));
    m_lblStudentCount->setFont(Font::systemFont(14));
    m_lblStudentCount->setTextColor(QColor(0x66, 0x66, 0x66));
    contentView()->addSubview(m_lblStudentCount);
    m_btnDiscuss = new Button(QRectF(270, 11, 90, 31));
    m_btnDiscuss->setTitle(QStringLiteral("我要讨论"));
    m_btnDiscuss->setTitleColor(QColor(0x28, 0x9b, 0x62));
    m_btnDiscuss->setAccessibilityLabel(QStringLiteral("我要讨论"));
    // Becomes null when the cell is destroyed, so a handler that outlives the cell does nothing.
    QPointer<CourseAddDiscussCell> self(this);
    m_btnDiscuss->addTarget(this, Control::TouchUpInside, [self](Control *) {
        if (self)
            self->actionBegnDiscuss();
    });
    contentView()->addSubview(m_btnDiscuss);
    ViewStretchable::enableButtonStretch(this);
}

CourseAddDiscussCell::~CourseAddDiscussCell() = default;

bool CourseAddDiscussCell::shouldUpdateCellWithObject(KWCellObject *object)
{
    auto *row = qobject_cast<CourseAddDiscussCellObj *>(object);
    // An object of another type leaves the old text in place, yet still returns true.
    if (!row)
        return true;
    m_lblStudentCount->setText(QStringLiteral("共%1人学习了该课程").arg(row->studyCount()));
    setAccessibilityLabel(m_lblStudentCount->text());
    return true;
}

void CourseAddDiscussCell::actionBegnDiscuss()
{
    if (CourseAddDiscussCellDelegate *delegate = m_delegate.get())
        delegate->courseAddDiscussCellDidDiscuss(nullptr);
}
