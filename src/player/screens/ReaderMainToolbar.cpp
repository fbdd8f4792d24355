/*
 * Builds the reader's top bar and passes its taps on. The constructor decides once, from the
 * document it is given, which buttons exist, so a bar made without a document has to be replaced
 * when one arrives. A tap runs from the button through the matching tapped method to the delegate,
 * which does the work; with no delegate the tap has no effect. Hiding and showing fade the whole
 * bar, and m_hidden keeps a finished hide from being repeated and lets a show start.
 */
#include "player/screens/ReaderMainToolbar.h"

#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Device.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"

#include <QFileInfo>
#include <QPointer>

namespace {
constexpr double kButtonWidth = 40;
constexpr double kButtonHeight = 30;
constexpr double kButtonSpace = 8;
constexpr double kMailLimitMiB = 14;
} // namespace

ReaderMainToolbar::ReaderMainToolbar(const QRectF &frame, const PdfFileDocument::Ptr &document, const QString &fileName)
    : PdfToolbarBase(frame)
{
    const double width = bounds().width();
    const bool tablet = Device::isPad();
    m_doneButton = imageButton(QRectF(0, 0, 60, 64), QStringLiteral("Reader_Back"), QStringLiteral("返回"),
                               &ReaderMainToolbar::doneButtonTapped);
    // Without a document the bar is just the way back and the name, which is what the reader shows
    // while it downloads.
    if (document) {
        m_thumbsButton = imageButton(QRectF(width - 62, 0, 60, 64), QStringLiteral("Reader-Thumbs"),
                                     QStringLiteral("缩略图"), &ReaderMainToolbar::thumbsButtonTapped);
        // Keeps the button at the right edge when the bar changes width.
        m_thumbsButton->setAutoresizingMask(FlexibleLeftMargin);
        double right = width - 62;
        double titleWidth = width - 112;
        // Hands out places from right to left, so a button that is not offered leaves no gap. With
        // a width of 1024 the first slot starts at 914 and the next at 866, while the title width
        // falls from 912 to 864 and then 816.
        const auto nextSlot = [&] {
            right -= kButtonWidth + kButtonSpace;
            titleWidth -= kButtonWidth + kButtonSpace;
            return QRectF(right, 13, kButtonWidth, kButtonHeight);
        };
        // Mail needs both the document's consent and a file within the size limit; a larger file
        // simply gets no button and the next one takes its slot.
        if (document->canEmail() && document->fileSize() / (1024 * 1024) <= kMailLimitMiB)
            m_emailButton = imageButton(nextSlot(), QStringLiteral("Reader-Email"), QStringLiteral("邮件"),
                                        &ReaderMainToolbar::emailButtonTapped);
        // A document opened with a password gets no print button, even when it allows printing.
        if (document->canPrint() && document->password().isEmpty())
            m_printButton = imageButton(nextSlot(), QStringLiteral("Reader-Print"), QStringLiteral("打印"),
                                        &ReaderMainToolbar::printButtonTapped);
        if (document->canExport())
            m_exportButton = imageButton(nextSlot(), QStringLiteral("Reader-Export"), QStringLiteral("导出"),
                                         &ReaderMainToolbar::exportButtonTapped);
        if (document->canGoHome()) {
            const QString home = QStringLiteral("回到首页");
            const QFont font = Font::systemFont(15);
            // The button is as wide as its text plus 24, so the caption can change without a new
            // fixed width.
            const double buttonWidth = Label::sizeWithFont(home, font, QSizeF(), Label::LineBreakMode::Clip).width() + 24;
            m_goHomeButton = addBarButton(QRectF(width - 10 - buttonWidth, 13, buttonWidth, kButtonHeight), home);
            m_goHomeButton->setTitle(home);
            m_goHomeButton->titleLabel()->setFont(font);
            m_goHomeButton->setTitleColor(QColor(0, 0, 0), Control::Normal);
            m_goHomeButton->setTitleColor(QColor(255, 255, 255), Control::Highlighted);
            m_goHomeButton->addTarget(this, Control::TouchUpInside, [this](Control *) { goHomePageButtonTapped(m_goHomeButton); });
            titleWidth -= kButtonWidth + kButtonSpace;
        }
        if (tablet) {
            m_titleLabel = new Label(QRectF(104, 13, titleWidth, 28));
            m_titleLabel->setTextAlignment(Qt::AlignCenter);
            m_titleLabel->setFont(Font::systemFont(14));
            m_titleLabel->setAutoresizingMask(FlexibleWidth);
            m_titleLabel->setBaselineAdjustment(Label::BaselineAdjustment::AlignCenters);
            m_titleLabel->setTextColor(Qt::black);
            m_titleLabel->setAdjustsFontSizeToFitWidth(true);
            m_titleLabel->setMinimumScaleFactor(0.75);
            // Just the last suffix is dropped: "notes.v2.pdf" shows as "notes.v2". This comes from
            // the document, whereas the name label below shows the name passed in.
            m_titleLabel->setText(QFileInfo(document->fileName()).completeBaseName());
            addSubview(m_titleLabel);
        }
    }
    m_nameLabel = new Label(QRectF(0, 25, width, 28));
    m_nameLabel->setFont(Font::systemFont(14));
    m_nameLabel->setTextAlignment(Qt::AlignCenter);
    m_nameLabel->setBaselineAdjustment(Label::BaselineAdjustment::AlignCenters);
    m_nameLabel->setTextColor(Qt::black);
    m_nameLabel->setMinimumScaleFactor(0.75);
    // The label spans the whole width, so it must not take touches meant for what shares its area.
    m_nameLabel->setUserInteractionEnabled(false);
    m_nameLabel->setAutoresizingMask(FlexibleWidth);
    m_nameLabel->setText(shownName(fileName));
    // Under the buttons, so that they keep their taps.
    insertSubview(m_nameLabel, 0);
}

ReaderMainToolbar::~ReaderMainToolbar() = default;

QString ReaderMainToolbar::shownName(const QString &name)
{
    return name.size() > kNameLength ? QStringLiteral("%1...").arg(name.left(kNameLength)) : name;
}

// The member pointer lets one helper wire any of the tapped methods; the handler receives the
// button itself, which is then passed to the delegate as the source of the tap.
Button *ReaderMainToolbar::imageButton(const QRectF &frame, const QString &image, const QString &name,
                                       void (ReaderMainToolbar::*action)(Button *))
{
    Button *button = addBarButton(frame, name);
    button->setImage(Image::named(image));
    button->addTarget(this, Control::TouchUpInside, [this, button, action](Control *) { (this->*action)(button); });
    return button;
}

void ReaderMainToolbar::hideToolbar()
{
    if (m_hidden)
        return;
    // The completion runs after the fade, when the bar may already have been deleted, for instance
    // because the reader swapped it for another; the guarded pointer then turns it into nothing.
    QPointer<ReaderMainToolbar> self(this);
    Animator::animate(
        kAnimationSeconds, [this] { setAlpha(0); },
        [self](bool) {
            if (self)
                self->m_hidden = true;
        },
        Animator::Curve::Linear);
}

void ReaderMainToolbar::showToolbar()
{
    // A bar counts as hidden once its fade out has finished, so on a visible bar this returns
    // without starting an animation.
    if (!m_hidden)
        return;
    updateBookmarkImage();
    Animator::animate(
        kAnimationSeconds,
        [this] {
            m_hidden = false;
            setAlpha(1);
        },
        {}, Animator::Curve::Linear);
}

void ReaderMainToolbar::doneButtonTapped(Button *button)
{
    if (auto *d = m_delegate.get())
        d->tappedInToolbarDoneButton(this, button);
}

void ReaderMainToolbar::thumbsButtonTapped(Button *button)
{
    if (auto *d = m_delegate.get())
        d->tappedInToolbarThumbsButton(this, button);
}

void ReaderMainToolbar::emailButtonTapped(Button *button)
{
    if (auto *d = m_delegate.get())
        d->tappedInToolbarEmailButton(this, button);
}

void ReaderMainToolbar::printButtonTapped(Button *button)
{
    if (auto *d = m_delegate.get())
        d->tappedInToolbarPrintButton(this, button);
}

void ReaderMainToolbar::exportButtonTapped(Button *button)
{
    if (auto *d = m_delegate.get())
        d->tappedInToolbarExportButton(this, button);
}

void ReaderMainToolbar::markButtonTapped(Button *button)
{
    if (auto *d = m_delegate.get())
        d->tappedInToolbarMarkButton(this, button);
}

void ReaderMainToolbar::goHomePageButtonTapped(Button *button)
{
    if (auto *d = m_delegate.get())
        d->tappedInToolbarGoHomePageButton(this, button);
}
