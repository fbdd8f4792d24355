/*
 * Shows a sheet of three buttons that slides up over a dimmed background, in an overlay window of
 * its own at alert level. show adds the dim view and the sheet to that window and counts the
 * sheet; cancel slides it out, releases both views and closes the window with the last sheet. The
 * two picture buttons tell the delegate first and then cancel, while the close button just
 * cancels. Window and count are shared by all sheets, so each show must be matched by one cancel.
 */
#include "toolkit/dialog/AvatarChooseView.h"

#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Device.h"
#include "platform/ui/Window.h"
#include "platform/ui/Xib.h"
#include "toolkit/dialog/DialogParts.h"
#include "toolkit/view/ViewXib.h"

namespace {

// The constant exists so that this lambda runs during static initialisation and registers the
// sheet under its name.
const bool kAvatarChooseViewRegistered = [] {
    Xib::registerFactory(QStringLiteral("AvatarChooseView"), [] { return new AvatarChooseView(Device::screenBounds()); });
    return true;
}();

constexpr double rowHeight = 50;

// The overlay window and how many sheets are in it: it goes with the last of them.
QPointer<Window> &overlay()
{
    static QPointer<Window> window;
    return window;
}

// Raised once in show and lowered once when the closing slide ends.
int &sheetsShown()
{
    static int count = 0;
    return count;
}

} // namespace

AvatarChooseView::AvatarChooseView(const QRectF &frame)
    : View(frame)
{
    // The buttons sit at the bottom of a full-size sheet; the rest of it is clear.
    const double width = frame.width();
    // Three rows and a gap of 8 above the last one. On a sheet 667 high, top is 667 - 150 - 8 =
    // 509, the second row starts at 559.5 below its rule, and the cancel row runs from 617 to 667.
    const double top = frame.height() - 3 * rowHeight - 8;
    m_btnTakePicture = DialogParts::button(QRectF(0, top, width, rowHeight), QStringLiteral("拍照"), false);
    m_btnAlbum = DialogParts::button(QRectF(0, top + rowHeight + 0.5, width, rowHeight - 0.5),
                                     QStringLiteral("从手机相册选择"), false);
    m_btnClose = DialogParts::button(QRectF(0, top + 2 * rowHeight + 8, width, rowHeight), QStringLiteral("取消"), false);
    for (Button *button : {m_btnTakePicture.data(), m_btnAlbum.data(), m_btnClose.data()}) {
        button->setBackgroundColor(Qt::white);
        addSubview(button);
    }
    addSubview(DialogParts::rule(QRectF(0, top + rowHeight, width, 0.5)));
    m_btnTakePicture->addTarget(this, Control::TouchUpInside, [this](Control *sender) { actionTakeAPicture(sender); });
    m_btnAlbum->addTarget(this, Control::TouchUpInside, [this](Control *sender) { actionAlbum(sender); });
    m_btnClose->addTarget(this, Control::TouchUpInside, [this](Control *sender) { actionClose(sender); });

    // Made without a parent; it joins the window in show.
    auto *dim = new View;
    dim->setBackgroundColor(Qt::gray);
    dim->setAlpha(0);
    m_maskView = dim;
}

AvatarChooseView::~AvatarChooseView()
{
    // A dim view that is in no superview belongs to the sheet alone and is deleted here. Once it
    // has a superview it is left to that side.
    if (m_maskView && !m_maskView->superview())
        delete m_maskView.data();
}

// The view passed in is not used: the sheet goes into the overlay window whatever the caller's
// view is.
AvatarChooseView *AvatarChooseView::showInView(View *)
{
    auto *sheet = ViewXib::viewFromDefaultXib<AvatarChooseView>();
    sheet->show();
    return sheet;
}

// Creates the overlay window on demand, whereas existingMaskWindow returns null when there is
// none.
Window *AvatarChooseView::maskWindow()
{
    QPointer<Window> &window = overlay();
    if (!window) {
        window = new Window(Device::screenBounds());
        window->setBackgroundColor(Qt::transparent);
        window->setWindowLevel(Window::levelAlert);
    }
    return window;
}

Window *AvatarChooseView::existingMaskWindow()
{
    return overlay();
}

View *AvatarChooseView::maskView() const
{
    return m_maskView;
}

Button *AvatarChooseView::btnTakePicture() const
{
    return m_btnTakePicture;
}

Button *AvatarChooseView::btnAlbum() const
{
    return m_btnAlbum;
}

Button *AvatarChooseView::btnClose() const
{
    return m_btnClose;
}

void AvatarChooseView::show()
{
    // A second call would count the sheet twice, and the window would then outlast it.
    if (m_shown)
        return;
    m_shown = true;
    ++sheetsShown();
    Window *window = maskWindow();
    View *dim = m_maskView;
    dim->setFrame(window->bounds());
    // Added before the sheet, so that it lies beneath the buttons.
    window->addSubview(dim);
    dim->setAlpha(0);
    Animator::animate(slideDuration, [dim] { dim->setAlpha(dimAlpha); });

    window->addSubview(this);
    const QPointF centre = window->bounds().center();
    // Starts with the centre on the window's bottom edge. At a height of 667 the centre goes from
    // 333.5 to 667, which puts the first row at 333.5 + 509 = 842.5, out of sight.
    setCenter(QPointF(centre.x(), 2 * centre.y()));
    Animator::animate(slideDuration, [this, centre] { setCenter(centre); });
    window->makeKeyAndVisible();
}

void AvatarChooseView::cancel()
{
    // Ignores a sheet that was not shown or is already sliding out, which keeps the count from
    // dropping twice.
    if (!m_shown || m_closing)
        return;
    m_closing = true;
    // Guarded, because the window may be gone before the slide ends; the count is still lowered in
    // that case.
    QPointer<Window> window = overlay();
    const QPointF centre = window ? window->bounds().center() : bounds().center();
    QPointer<AvatarChooseView> self(this);
    QPointer<View> dim = m_maskView;
    Animator::animate(slideDuration, [this, centre] { setCenter(QPointF(centre.x(), 2 * centre.y())); }, [self, dim, window](bool) {
        if (dim)
            dim->removeFromSuperviewAndRelease();
        if (self)
            self->removeFromSuperviewAndRelease();
        // A sheet shown over this one keeps the window until it closes too.
        if (--sheetsShown() > 0 || !window)
            return;
        window->resignKeyWindow();
        window->setHidden(true);
        window->deleteLater();
        // Cleared at once, since deleteLater keeps the old window alive for a while and the next
        // sheet must get a new one.
        overlay() = nullptr;
    });
    if (dim)
        Animator::animate(slideDuration, [dim] { dim->setAlpha(0); });
}

void AvatarChooseView::actionTakeAPicture(Control *)
{
    if (AvatarChooseViewDelegate *target = delegate())
        target->avatarTakePicture(this);
    // Does nothing if the delegate has already cancelled the sheet in its callback.
    cancel();
}

void AvatarChooseView::actionAlbum(Control *)
{
    if (AvatarChooseViewDelegate *target = delegate())
        target->avatarChooseAlbum(this);
    cancel();
}

void AvatarChooseView::actionClose(Control *)
{
    cancel();
}
