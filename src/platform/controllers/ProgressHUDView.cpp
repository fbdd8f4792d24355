/*
 * Runs one shared progress box in a window of its own. The backend hands each call to the shared
 * view, where the show variants all end in present(): it stops the old timer, fills in the
 * contents, applies the mask, lays out the box, brings up the window and, for boxes that close
 * themselves, sets a timer for dismiss(). Dismissing fades the box and then hides the window,
 * keeping both for the next use. The visible flag links the two: a fade that ends after a new box
 * came up must leave the window alone.
 */
#include "platform/controllers/ProgressHUDView.h"

#include "platform/AccessibleViews.h"
#include "platform/ui/ActivityIndicator.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Application.h"
#include "platform/ui/Window.h"

#include <algorithm>

namespace {

constexpr double boxMinimum = 100;
constexpr double textMaximumWidth = 200;
constexpr double boxPadding = 12;

// Holds the view weakly: once the view is deleted the slot reads null, and sharedView() builds a
// new window and view.
QPointer<ProgressHUDView> &sharedSlot()
{
    static QPointer<ProgressHUDView> view;
    return view;
}

double &minimumDismiss()
{
    static double seconds = 1.5;
    return seconds;
}

// Showing creates the shared view when there is none; dismissing and changing the mask act only on
// one that exists, so neither builds a window just to have nothing to show.
class Backend final : public VXProgressHUD::Backend
{
public:
    void show(const QString &status) override { ProgressHUDView::sharedView()->show(status); }
    void showSuccessWithStatus(const QString &status) override
    {
        ProgressHUDView::sharedView()->showSuccessWithStatus(status);
    }
    void showErrorWithStatus(const QString &status) override
    {
        ProgressHUDView::sharedView()->showErrorWithStatus(status);
    }
    void dismiss() override
    {
        if (ProgressHUDView *view = sharedSlot())
            view->dismiss();
    }
    void showImage(const Image &image, const QString &status) override
    {
        ProgressHUDView::sharedView()->showImage(image, status);
    }
    void setMaskType(VXProgressHUD::MaskType type) override
    {
        // Nothing is needed without a view, as sharedView() reads VXProgressHUD::maskType() when
        // it makes one.
        if (ProgressHUDView *view = sharedSlot())
            view->setMaskType(type);
    }
};

} // namespace

ProgressHUDView::Appearance &ProgressHUDView::appearance()
{
    static Appearance instance;
    return instance;
}

ProgressHUDView *ProgressHUDView::sharedView()
{
    QPointer<ProgressHUDView> &slot = sharedSlot();
    if (!slot) {
        auto *window = new Window;
        window->setWindowLevel(Window::levelHUD);
        auto *view = new ProgressHUDView;
        view->setFrame(window->bounds());
        view->setAutoresizingMask(FlexibleWidth | FlexibleHeight);
        window->addSubview(view);
        slot = view;
        // Comes after the view is in its window, because applyMask() also switches the window's
        // interaction.
        view->setMaskType(VXProgressHUD::maskType());
    }
    return slot;
}

ProgressHUDView *ProgressHUDView::existingSharedView()
{
    return sharedSlot();
}

void ProgressHUDView::install()
{
    VXProgressHUD::setBackend(std::make_shared<Backend>());
}

double ProgressHUDView::minimumDismissTimeInterval()
{
    return minimumDismiss();
}

void ProgressHUDView::setMinimumDismissTimeInterval(double seconds)
{
    // A negative time counts as 0, which leaves the text's length alone to decide.
    minimumDismiss() = std::max(0.0, seconds);
}

double ProgressHUDView::displayDurationForString(const QString &text)
{
    // With the 1.5 s minimum, 10 characters give 1.1 and so stay 1.5 s, 50 characters stay 3.5 s,
    // and from 75 on the length counts for 5 s. The minimum is applied last, so one above 5 s wins
    // over that cap.
    const double byLength = std::min(0.5 + 0.06 * double(text.size()), 5.0);
    return std::max(byLength, minimumDismissTimeInterval());
}

ProgressHUDView::ProgressHUDView()
{
    m_hudView = new View;
    m_hudView->setCornerRadius(14);
    m_hudView->setClipsToBounds(true);
    addSubview(m_hudView);
    m_spinner = new ActivityIndicator(ActivityIndicator::Style::WhiteLarge);
    m_hudView->addSubview(m_spinner);
    m_imageView = new ImageView;
    m_imageView->setContentMode(ContentMode::ScaleAspectFit);
    m_hudView->addSubview(m_imageView);
    m_statusLabel = new Label;
    m_statusLabel->setFont(Font::systemFont(16));
    m_statusLabel->setTextAlignment(Qt::AlignHCenter);
    // No line limit, so a long status wraps within the maximum text width and the box grows in
    // height.
    m_statusLabel->setNumberOfLines(0);
    m_statusLabel->setLineBreakMode(Label::LineBreakMode::WordWrap);
    m_hudView->addSubview(m_statusLabel);
}

Window *ProgressHUDView::overlayWindow() const
{
    return hostWindow();
}

bool ProgressHUDView::isShowingBox() const
{
    Window *window = overlayWindow();
    return m_visible && window && !window->isHidden();
}

QString ProgressHUDView::status() const
{
    return m_statusLabel->text();
}

void ProgressHUDView::setMaskType(MaskType type)
{
    m_maskType = type;
    applyMask();
}

void ProgressHUDView::applyMask()
{
    // Without a mask both the view and its window stop taking input, so touches are left to the
    // screen below. Any other type blocks them, but only Black and Gradient dim the screen, both
    // with the same flat colour.
    const bool blocks = m_maskType != MaskType::None;
    setBackgroundColor(m_maskType == MaskType::Black || m_maskType == MaskType::Gradient ? QColor(0, 0, 0, 128)
                                                                                          : QColor(Qt::transparent));
    setUserInteractionEnabled(blocks);
    if (Window *window = overlayWindow())
        window->setUserInteractionEnabled(blocks);
}

void ProgressHUDView::show(const QString &status)
{
    // A spinner box sets no timer and stays until dismiss() or until another box replaces it.
    present(status, {}, true, false);
}

void ProgressHUDView::showSuccessWithStatus(const QString &status)
{
    present(status, VXProgressHUD::successImage(), false, true);
}

void ProgressHUDView::showErrorWithStatus(const QString &status)
{
    present(status, VXProgressHUD::errorImage(), false, true);
}

void ProgressHUDView::showImage(const Image &image, const QString &status)
{
    present(status, image, false, true);
}

// Reuses the same views for each box, so every part is set or hidden again here and nothing of the
// previous box remains.
void ProgressHUDView::present(const QString &status, const Image &image, bool spinner, bool closesItself)
{
    const Appearance &look = appearance();
    // The previous box's timer would otherwise close this one early.
    if (m_dismissTimer) {
        Clock::current()->cancel(m_dismissTimer);
        m_dismissTimer = 0;
    }
    // A box fading out comes back rather than going away under the new one.
    m_visible = true;
    Animator::removeAllAnimations(m_hudView);
    m_hudView->setAlpha(1);
    // The appearance is read at each showing, so a change to it reaches the next box and not the
    // one already up.
    m_hudView->setBackgroundColor(look.backgroundColor);
    m_statusLabel->setTextColor(look.foregroundColor);
    m_statusLabel->setText(status);
    m_statusLabel->setHidden(status.isEmpty());
    m_imageView->setTintColor(look.foregroundColor);
    m_imageView->setImage(image);
    // A null image with no spinner leaves a box of text alone.
    m_imageView->setHidden(spinner || image.isNull());
    m_spinner->setColor(look.foregroundColor);
    if (spinner)
        m_spinner->startAnimating();
    else
        m_spinner->stopAnimating();
    // The texts are what assistive tools read out.
    m_hudView->setAccessibilityLabel(status);
    setAccessibilityLabel(status);
    applyMask();
    // Layout measures whichever of the spinner and the picture is not hidden, so it has to follow
    // the changes above.
    layoutSubviews();
    // The box floats over the screen without becoming its key window: what the screen shows
    // next (a dialog after a busy box) belongs to the window below, as do the keys.
    // Unhiding brings a window forward; one already shown is brought forward over what came since.
    if (Window *window = overlayWindow()) {
        if (window->isHidden())
            window->setHidden(false);
        else
            Application::shared()->windowCameForward(window);
    }
    if (!status.isEmpty())
        AccessibleViews::announce(this);
    if (closesItself) {
        QPointer<ProgressHUDView> self(this);
        m_dismissTimer = Clock::current()->schedule(displayDurationForString(status), this, [self] {
            if (!self)
                return;
            // The timer has fired, so its id is cleared first and dismiss() does not try to cancel
            // it.
            self->m_dismissTimer = 0;
            self->dismiss();
        });
    }
}

void ProgressHUDView::dismiss()
{
    if (m_dismissTimer) {
        Clock::current()->cancel(m_dismissTimer);
        m_dismissTimer = 0;
    }
    if (!m_visible)
        return;
    // Dropped before the fade starts, so a second dismiss() during the fade does nothing and
    // present() can raise it again.
    m_visible = false;
    QPointer<ProgressHUDView> self(this);
    Animator::animate(
        fadeDuration, [this] { m_hudView->setAlpha(0); },
        [self](bool) {
            // A box presented during the fade has taken over the window, which must then stay up.
            if (!self || self->m_visible)
                return;
            self->m_spinner->stopAnimating();
            if (Window *window = self->overlayWindow())
                window->setHidden(true);
        });
}

void ProgressHUDView::layoutSubviews()
{
    const QRectF b = bounds();
    const bool hasText = !m_statusLabel->text().isEmpty();
    const QSizeF text = hasText ? m_statusLabel->sizeThatFits(QSizeF(textMaximumWidth, 0)) : QSizeF();
    QSizeF top(0, 0);
    // The spinner keeps the size of its style; only its place follows the box.
    if (!m_spinner->isHidden())
        top = m_spinner->frame().size();
    else if (!m_imageView->isHidden())
        top = m_imageView->image().size().boundedTo(QSizeF(28, 28)).expandedTo(QSizeF(28, 28));
    const double width = std::max({boxMinimum, text.width() + 2 * boxPadding, top.width() + 2 * boxPadding});
    double height = boxPadding * 2 + top.height() + text.height() + (hasText && !top.isEmpty() ? 8 : 0);
    // The minimum height holds only with a spinner or picture. A 28 × 28 picture over a 150 × 20
    // text gives a width of 174 and a height of 80, raised to 100; the 56 of content then starts
    // at y = 22 and the label at 58. The same text alone makes a box 44 high.
    height = std::max(height, top.isEmpty() ? 0.0 : boxMinimum);
    const QRectF box(b.center().x() - width / 2, b.center().y() - height / 2, width, height);
    m_hudView->setFrame(box);
    const double contentHeight = top.height() + text.height() + (hasText && !top.isEmpty() ? 8 : 0);
    double y = (height - contentHeight) / 2;
    const QRectF topRect((width - top.width()) / 2, y, top.width(), top.height());
    m_spinner->setCenter(topRect.center());
    m_imageView->setFrame(topRect);
    if (!top.isEmpty())
        y += top.height() + 8;
    m_statusLabel->setFrame(QRectF((width - text.width()) / 2, y, text.width(), text.height()));
}
