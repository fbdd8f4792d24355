/*
 * Shows a fixed caption on the left and the experience total on the right, and offers itself to
 * the Xib registry by name. registerNib has to run before the view is requested by that name;
 * updateWithExp then fills in the figure.
 */
#include "mine/screens/MyExpSectionView.h"

#include "mine/screens/MineParts.h"
#include "platform/ui/Label.h"
#include "platform/ui/Xib.h"

MyExpSectionView::MyExpSectionView(const QRectF &frame)
    : View(frame)
{
    setBackgroundColor(MineParts::tableBackground());
    setAutoresizingMask(View::FlexibleWidth);
    Label *caption = MineParts::label(QRectF(15, 0, 120, height), 13, QColor(0x99, 0x99, 0x99));
    caption->setText(QStringLiteral("累计经验"));
    m_lblExp = MineParts::label(QRectF(135, 0, 225, height), 14, QColor(0x28, 0x9b, 0x62), true);
    m_lblExp->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_lblExp->setAutoresizingMask(View::FlexibleLeftMargin);
    addSubview(caption);
    addSubview(m_lblExp);
}

MyExpSectionView::~MyExpSectionView() = default;

void MyExpSectionView::registerNib()
{
    // The check makes repeated calls harmless, which matters because the list screen calls this
    // each time its view loads.
    if (!Xib::contains(QStringLiteral("MyExpSectionView")))
        Xib::registerFactory(QStringLiteral("MyExpSectionView"), [] { return new MyExpSectionView; });
}

void MyExpSectionView::updateWithExp(qint64 exp)
{
    m_lblExp->setText(QStringLiteral("%1 经验").arg(exp));
    // The spoken text reuses the label's new text, so a total of 1200 is read as "累计经验 1200 经验".
    setAccessibilityLabel(QStringLiteral("累计经验 ") + m_lblExp->text());
}
