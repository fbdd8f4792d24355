/*
 * Lays out a bold title and a smaller description on white, both inset by 15 on each side, and
 * leaves their text empty for the owner to fill.
 */
#include "toolkit/hud/SpHudContainView.h"

#include "platform/ui/Label.h"
#include "toolkit/dialog/DialogParts.h"

SpHudContainView::SpHudContainView(const QRectF &frame)
    : View(frame)
{
    setBackgroundColor(Qt::white);
    // In a box 280 wide both labels are 250 wide. The title takes 20 to 70 and the description 75
    // to 100.
    m_lblTitle = DialogParts::label(QRectF(15, 20, frame.width() - 30, 50), QString(), 16, true);
    m_lblText = DialogParts::label(QRectF(15, 75, frame.width() - 30, 25), QString(), 14);
    addSubview(m_lblTitle);
    addSubview(m_lblText);
}

SpHudContainView::~SpHudContainView() = default;

Label *SpHudContainView::lblTitle() const
{
    return m_lblTitle;
}

Label *SpHudContainView::lblText() const
{
    return m_lblText;
}
