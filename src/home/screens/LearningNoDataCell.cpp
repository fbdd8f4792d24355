/*
 * Builds a fixed-height row from shared parts, adds a button and forwards its tap to
 * gotoLookBlock, which the row's owner sets.
 */
#include "home/screens/LearningNoDataCell.h"

#include "home/screens/NoDataRowParts.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

LearningNoDataCell::LearningNoDataCell(CellStyle style, const QString &reuseIdentifier)
    : TableViewCell(style, reuseIdentifier)
    , m_lblMessage(NoDataRowParts::build(this, rowHeight, QStringLiteral("icon_no_task"),
                                         QStringLiteral("暂时没有学习安排，去选修课看看吧")))
{
    m_btnLook = new Button(QRectF(287, 38, 72, 28));
    // The flexible left margin keeps the button's distance to the right edge when the row gets
    // wider.
    m_btnLook->setAutoresizingMask(View::FlexibleLeftMargin);
    m_btnLook->setBackgroundImage(Image::named(QStringLiteral("button_green")));
    m_btnLook->setTitle(QStringLiteral("去看看"));
    m_btnLook->setTitleColor(Qt::white);
    m_btnLook->titleLabel()->setFont(Font::systemFont(13));
    m_btnLook->addTarget(this, Control::TouchUpInside, [this](Control *) { actionLook(); });
    // Goes beside the message, into whatever view build placed that label in.
    m_lblMessage->superview()->addSubview(m_btnLook);
}

LearningNoDataCell::~LearningNoDataCell() = default;

void LearningNoDataCell::actionLook()
{
    if (gotoLookBlock) {
        // Runs a copy, so the function stays alive even if it replaces gotoLookBlock or deletes
        // the cell.
        const auto block = gotoLookBlock;
        block();
    }
}
