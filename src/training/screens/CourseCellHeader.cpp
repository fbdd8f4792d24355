/*
 * Shows a section's title and, if its object has a button title, a button at the right. The
 * constructor builds both views and connects the button once. Each shouldUpdateCellWithObject then
 * copies title, button title and action from the row object, and a tap runs the action held at
 * that moment.
 */
#include "training/screens/CourseCellHeader.h"

#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "toolkit/foundation/StringContent.h"
#include "toolkit/view/ViewAlign.h"
#include "training/screens/CourseCellHeaderObj.h"
#include "training/screens/TrainingCellParts.h"

CourseCellHeader::CourseCellHeader(CellStyle style, const QString &reuseIdentifier)
    : TableViewCell(style, reuseIdentifier)
{
    setFrame(QRectF(0, 0, 375, rowHeight));
    setSelectionStyle(SelectionStyle::None);
    contentView()->setBackgroundColor(Qt::white);
    m_lblTitle = TrainingCellParts::label(QRectF(12, 0, 220, rowHeight), 15, QColor(0x33, 0x33, 0x33));
    m_lblTitle->setFont(Font::boldSystemFont(15));
    m_btnAction = new Button(QRectF(300, 0, 67, rowHeight));
    m_btnAction->setTitleColor(QColor(0x28, 0x9b, 0x62));
    m_btnAction->titleLabel()->setFont(Font::systemFont(13));
    m_btnAction->setAutoresizingMask(View::FlexibleLeftMargin);
    // Reads actionBlock at the tap, so this one target serves each object the cell shows later.
    // The copy stays valid if the block causes an update that replaces actionBlock.
    m_btnAction->addTarget(this, Control::TouchUpInside, [this](Control *) {
        if (actionBlock) {
            const auto block = actionBlock;
            block();
        }
    });
    contentView()->addSubview(m_lblTitle);
    contentView()->addSubview(m_btnAction);
}

CourseCellHeader::~CourseCellHeader() = default;

bool CourseCellHeader::shouldUpdateCellWithObject(KWCellObject *object)
{
    // Gives null for a null object or one of another type; the cell then keeps its former content.
    auto *header = qobject_cast<CourseCellHeaderObj *>(object);
    if (!header)
        return true;
    m_lblTitle->setText(header->title);
    const bool hasButton = !StringContent::isEmpty(header->btnTitle);
    m_btnAction->setHidden(!hasButton);
    m_btnAction->setTitle(hasButton ? header->btnTitle : QString());
    // Copied even when empty, so a reused cell does not run the action of its former row.
    actionBlock = header->actionBlock;
    if (hasButton) {
        // The order matters: sizeToFit finds the width for the new title, the frame gets the full
        // row height back, and only then can the right edge be aligned. The gap of 8 is that of
        // the first frame: 375 - 300 - 67 = 8.
        m_btnAction->sizeToFit();
        const QRectF fitted = m_btnAction->frame();
        m_btnAction->setFrame(QRectF(fitted.x(), 0, fitted.width(), rowHeight));
        ViewAlign::alignSuperRight(m_btnAction, 8);
    }
    return true;
}
