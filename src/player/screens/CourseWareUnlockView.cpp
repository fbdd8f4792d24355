/*
 * Builds a small dark box with a lock and a line of text, and shows it for about 1.4 seconds: 0.5
 * fading in, 0.7 staying and 0.2 fading out. Hints shown at the same time share one window and a
 * counter. Calling show raises the counter, the end of the fade-out lowers it, and the hint that
 * brings it to zero has the window deleted.
 */
#include "player/screens/CourseWareUnlockView.h"

#include "platform/AccessibleViews.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Device.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Window.h"

#include <QPointer>

namespace {

const QString kUnlockHintText = QStringLiteral("完成前面的课件学习后解锁");

// The hints' own layer, made for the first hint shown and gone with the last: above the
// screens and their presentations, below alerts; touches pass through it.
QPointer<Window> &unlockHintWindow()
{
    // The guarded pointer turns null once the window is destroyed, which is how show knows to make
    // a new one.
    static QPointer<Window> window;
    return window;
}

int &unlockHintsShown()
{
    static int shown = 0;
    return shown;
}

} // namespace

CourseWareUnlockView::CourseWareUnlockView()
    : View(QRectF(0, 0, 200, 110))
{
    setBackgroundColor(QColor(0, 0, 0, 190));
    setCornerRadius(8);
    setUserInteractionEnabled(false);
    auto *lock = new ImageView(QRectF(80, 16, 40, 40));
    lock->setImage(Image::named(QStringLiteral("unlock_hint_lock")));
    auto *text = new Label(QRectF(10, 64, 180, 32));
    text->setText(kUnlockHintText);
    text->setAccessibilityLabel(kUnlockHintText);
    text->setTextColor(Qt::white);
    text->setFont(Font::systemFont(14));
    text->setTextAlignment(Qt::AlignCenter);
    addSubview(lock);
    addSubview(text);
    // A hint that shows for a moment and goes: read out as it comes, by its text.
    AccessibleViews::markAsNotification(this);
}

CourseWareUnlockView::~CourseWareUnlockView() = default;

void CourseWareUnlockView::show()
{
    QPointer<Window> &window = unlockHintWindow();
    if (!window) {
        window = new Window(Device::screenBounds());
        window->setWindowLevel((Window::levelNormal + Window::levelAlert) / 2);
        window->setUserInteractionEnabled(false);
        window->setBackgroundColor(Qt::transparent);
    }
    window->setHidden(false);
    ++unlockHintsShown();
    const QRectF area = window->bounds();
    setCenter(QPointF(area.center().x(), area.center().y()));
    window->addSubview(this);
    // Starts transparent so that the first animation has something to fade in from.
    setAlpha(0);
    // The animations may outlive the hint, so their callbacks hold a guarded pointer and test it
    // before touching the view.
    QPointer<CourseWareUnlockView> self(this);
    Animator::animate(
        fadeInSeconds, [self] { if (self) self->setAlpha(1); },
        [self](bool) {
            if (!self)
                return;
            AccessibleViews::announce(self);
            Animator::animate(
                fadeOutSeconds, [self] { if (self) self->setAlpha(0); },
                [self](bool) {
                    if (self)
                        self->removeFromSuperviewAndRelease();
                    // Lowered outside the check above, so a hint destroyed during its fade-out is
                    // still counted off.
                    if (--unlockHintsShown() == 0 && unlockHintWindow())
                        unlockHintWindow()->deleteLater();
                },
                Animator::Curve::EaseIn, staySeconds);
        });
}
