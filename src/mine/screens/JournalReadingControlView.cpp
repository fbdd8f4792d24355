/*
 * Builds the reader's bottom bar and passes its input to the owner through two callbacks. The
 * constructor lays out the label, slider and button and wires the two controls to private action
 * methods, which call sliderValueChange and likeMagazine when these are set. The other direction
 * is by call: the owner pushes page numbers, the favour state and visibility in, and the bar keeps
 * no page count of its own.
 */
#include "mine/screens/JournalReadingControlView.h"

#include "mine/screens/MineParts.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"

#include <QPointer>

JournalReadingControlView *JournalReadingControlView::journalReadingControlView()
{
    return new JournalReadingControlView;
}

JournalReadingControlView::JournalReadingControlView(const QRectF &frame)
    : View(frame)
{
    setBackgroundColor(QColor(0, 0, 0, 150));
    setAutoresizingMask(View::FlexibleWidth | View::FlexibleTopMargin);
    m_pageInfoLabel = MineParts::label(QRectF(10, 15, 60, 20), 14, Qt::white);
    // At the default width of 375 the slider spans 75 to 315 and the button 325 to 365; the slider
    // takes up the extra width when the bar grows.
    m_progressSlider = new Slider(QRectF(75, 10, frame.width() - 135, 30));
    m_progressSlider->setAutoresizingMask(View::FlexibleWidth);
    m_progressSlider->setAccessibilityLabel(QStringLiteral("阅读进度"));
    m_btnFavor = new Button(QRectF(frame.width() - 50, 5, 40, 40));
    m_btnFavor->setAutoresizingMask(View::FlexibleLeftMargin);
    m_btnFavor->setImage(Image::named(QStringLiteral("journal_favor_normal")), Control::Normal);
    m_btnFavor->setImage(Image::named(QStringLiteral("journal_favor_selected")), Control::Selected);
    m_btnFavor->setAccessibilityLabel(QStringLiteral("收藏"));
    QPointer<JournalReadingControlView> self(this);
    m_progressSlider->addTarget(this, Control::ValueChanged, [self](Control *) {
        if (self)
            self->actionSliderValueChange();
    });
    m_btnFavor->addTarget(this, Control::TouchUpInside, [self](Control *) {
        if (self)
            self->actionLikeMagazine();
    });
    for (View *part : QList<View *>{m_pageInfoLabel, m_progressSlider, m_btnFavor})
        addSubview(part);
}

JournalReadingControlView::~JournalReadingControlView() = default;

void JournalReadingControlView::updateProgressWithCurrentPage(qint64 currentPage, qint64 totalPage)
{
    m_pageInfoLabel->setText(QStringLiteral("%1/%2").arg(currentPage).arg(totalPage));
    // Page 3 of 12 puts the slider at 0.25. A total of 0 gives 0 instead of a division by zero,
    // and with fewer than two pages there is nothing to slide through, so the slider is hidden.
    m_progressSlider->setValue(totalPage > 0 ? double(currentPage) / double(totalPage) : 0);
    m_progressSlider->setHidden(totalPage < 2);
}

void JournalReadingControlView::hideControlView(bool hide)
{
    QPointer<JournalReadingControlView> self(this);
    Animator::animate(kFadeDuration, [self, hide] {
        if (self)
            self->setAlpha(hide ? 0 : 1);
    }, {}, Animator::Curve::EaseIn);
}

void JournalReadingControlView::likeButtonHighlight(bool selected)
{
    m_btnFavor->setSelected(selected);
    // The spoken label names what the next tap does, so it changes together with the selected
    // state.
    m_btnFavor->setAccessibilityLabel(selected ? QStringLiteral("取消收藏") : QStringLiteral("收藏"));
}

void JournalReadingControlView::actionSliderValueChange()
{
    if (sliderValueChange)
        sliderValueChange(m_progressSlider->value());
}

void JournalReadingControlView::actionLikeMagazine()
{
    // The button's selected state is not touched here; it changes when the owner calls
    // likeButtonHighlight.
    if (likeMagazine)
        likeMagazine();
}
