/*
 * Lays out three controls side by side and turns their taps into delegate calls. The types of the
 * step buttons are fixed here, while their status is set from outside through btnPre and btnNext.
 * As EBFastButton passes a tap on only at status 2, the previous and next calls come for an open
 * neighbour alone; the catalogue button has no such condition. The delegate is looked up at each
 * tap, and without one the tap is dropped.
 */
#include "player/screens/EBToolBar.h"

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "player/screens/EBFastButton.h"

EBToolBar::EBToolBar(const QRectF &frame)
    : View(frame)
{
    setBackgroundColor(QColor(0xf7, 0xf7, 0xf7));
    m_btnPre = new EBFastButton;
    m_btnNext = new EBFastButton;
    m_btnCatagory = new Button;
    m_btnCatagory->setImage(Image::named(QStringLiteral("eb_catalog")));
    m_btnCatagory->setTitle(QStringLiteral("目录"));
    m_btnCatagory->setTitleColor(QColor(0x28, 0x9b, 0x62));
    addSubview(m_btnPre);
    addSubview(m_btnCatagory);
    addSubview(m_btnNext);
    m_btnPre->setButtonType(EBFastButton::Previous);
    m_btnNext->setButtonType(EBFastButton::Next);
    m_btnPre->setOnTapBlock([this](EBFastButton *) {
        if (EBToolBarDelegate *delegate = m_delegate.get())
            delegate->EBToolBarDidPref(this);
    });
    m_btnNext->setOnTapBlock([this](EBFastButton *) {
        if (EBToolBarDelegate *delegate = m_delegate.get())
            delegate->EBToolBarDidNext(this);
    });
    m_btnCatagory->addTarget(this, Control::TouchUpInside, [this](Control *sender) { actionCatagory(sender); });
}

EBToolBar::~EBToolBar() = default;

void EBToolBar::actionCatagory(QObject *)
{
    if (EBToolBarDelegate *delegate = m_delegate.get())
        delegate->EBToolBarDidOpenCatalog(this);
}

void EBToolBar::layoutSubviews()
{
    const QRectF b = bounds();
    const double third = b.width() / 3;
    m_btnPre->setFrame(QRectF(0, 0, third, b.height()));
    m_btnCatagory->setFrame(QRectF(third, 0, third, b.height()));
    // Takes what the first two thirds leave over, so the bar is filled to its right edge whatever
    // the division rounds to.
    m_btnNext->setFrame(QRectF(2 * third, 0, b.width() - 2 * third, b.height()));
}
