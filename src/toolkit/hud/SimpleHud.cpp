/*
 * Puts a dark translucent layer with a centred two-button box over a window or a view, and runs
 * the callback of the button that is tapped. The constructor builds the box and wires the buttons;
 * show() also records the prompt in a slot shared by the whole process, which showOnView() leaves
 * untouched. Both buttons end in close(), which fades the prompt and then releases it, so a prompt
 * serves for one showing.
 */
#include "toolkit/hud/SimpleHud.h"

#include "platform/ui/Animator.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Device.h"
#include "platform/ui/Label.h"
#include "platform/ui/Window.h"
#include "platform/ui/Xib.h"
#include "toolkit/dialog/DialogParts.h"
#include "toolkit/hud/SpHudContainView.h"
#include "toolkit/view/ViewXib.h"

namespace {

// The constant exists for its initialiser, which registers the factory while the program's statics
// are set up. The factory sizes a new prompt to the screen.
const bool kSimpleHudRegistered = [] {
    Xib::registerFactory(QStringLiteral("SimpleHud"), [] { return new SimpleHud(Device::screenBounds()); });
    return true;
}();

constexpr double boxWidth = 280;
constexpr double boxHeight = 170;

// The slot is a guarded pointer, so it empties by itself when the prompt is destroyed and close()
// has no need to clear it.
QPointer<SimpleHud> &currentHud()
{
    static QPointer<SimpleHud> hud;
    return hud;
}

} // namespace

SimpleHud::SimpleHud(const QRectF &frame)
    : View(frame)
{
    setBackgroundColor(QColor(0, 0, 0, 97));
    setAutoresizingMask(View::FlexibleWidth | View::FlexibleHeight);
    auto *box = new SpHudContainView(QRectF(0, 0, boxWidth, boxHeight));
    // With all four margins flexible the box keeps its size and stays centred when show() or
    // showOnView() resizes the prompt.
    box->setAutoresizingMask(View::FlexibleLeftMargin | View::FlexibleRightMargin | View::FlexibleTopMargin
                             | View::FlexibleBottomMargin);
    box->setCenter(QPointF(frame.width() / 2, frame.height() / 2));
    m_btnNextTime = DialogParts::button(QRectF(0, boxHeight - 45, boxWidth / 2, 45), QStringLiteral("下次再说"), false);
    m_btnGoEvaluate = DialogParts::button(QRectF(boxWidth / 2, boxHeight - 45, boxWidth / 2, 45), QStringLiteral("去评价"), true);
    m_btnNextTime->addTarget(this, Control::TouchUpInside, [this](Control *sender) { actionNextTime(sender); });
    m_btnGoEvaluate->addTarget(this, Control::TouchUpInside, [this](Control *sender) { actionGoEvaluate(sender); });
    // Half a unit high, from 124.5 to 125, so it ends exactly where the buttons begin.
    box->addSubview(DialogParts::rule(QRectF(0, boxHeight - 45.5, boxWidth, 0.5)));
    box->addSubview(m_btnNextTime);
    box->addSubview(m_btnGoEvaluate);
    addSubview(box);
    m_containView = box;
}

SimpleHud::~SimpleHud() = default;

SimpleHud *SimpleHud::hud()
{
    return ViewXib::viewFromDefaultXib<SimpleHud>();
}

SimpleHud *SimpleHud::current()
{
    return currentHud();
}

SpHudContainView *SimpleHud::containView() const
{
    return m_containView;
}

Button *SimpleHud::btnNextTime() const
{
    return m_btnNextTime;
}

Button *SimpleHud::btnGoEvaluate() const
{
    return m_btnGoEvaluate;
}

void SimpleHud::setTitle(const QString &title)
{
    m_containView->lblTitle()->setText(title);
}

void SimpleHud::setDesc(const QString &desc)
{
    m_containView->lblText()->setText(desc);
}

void SimpleHud::show()
{
    // The earlier prompt only starts its fade here, so both are on screen for a moment. This
    // happens before the window is looked up: with no window, the old prompt still goes and the
    // new one is not attached.
    if (SimpleHud *previous = currentHud(); previous && previous != this)
        previous->close();
    Application *application = Application::shared();
    Window *window = application->delegateWindow() ? application->delegateWindow() : application->keyWindow();
    if (!window)
        return;
    window->addSubview(this);
    setFrame(window->bounds());
    currentHud() = this;
}

void SimpleHud::showOnView(View *view)
{
    if (!view)
        return;
    view->addSubview(this);
    setFrame(view->bounds());
}

void SimpleHud::close()
{
    // The flag is never reset, so a second tap during the fade cannot start another one. A prompt
    // that was never attached is left as it is, and not released.
    if (m_closing || !superview())
        return;
    m_closing = true;
    QPointer<SimpleHud> self(this);
    Animator::animate(fadeDuration, [this] { setAlpha(0); }, [self](bool) {
        // Nothing else keeps a prompt that has left.
        if (self)
            self->removeFromSuperviewAndRelease();
    });
}

void SimpleHud::actionNextTime(Control *)
{
    // The callback runs while the prompt is still in place. If it shows another prompt through
    // show(), that call already closes this one when it is current, and the close() below then
    // finds it closing and does nothing.
    if (onCancel)
        onCancel();
    close();
}

void SimpleHud::actionGoEvaluate(Control *)
{
    if (onConfirm)
        onConfirm();
    close();
}

void SimpleHud::awakeFromNib()
{
    View::awakeFromNib();
    if (View *box = m_containView) {
        box->setBorderColor(QColor(211, 211, 211));
        box->setBorderWidth(1);
        box->setCornerRadius(10);
        // The buttons reach the box's bottom corners, so without clipping they would cover the
        // rounding.
        box->setClipsToBounds(true);
    }
}
