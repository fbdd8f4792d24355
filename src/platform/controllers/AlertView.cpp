/*
 * Builds a centred alert box and takes it onto the shared alert layer. The constructor makes the
 * two labels and registers the button titles, while the buttons themselves are made in build,
 * which show runs once the hook has agreed and the panel is in the overlay's window.
 * layoutSubviews then measures the texts, places buttons and separators, and derives the box's
 * height and position from the result. The pre-show hook is a single slot shared by all alerts.
 */
#include "platform/controllers/AlertView.h"

#include "platform/controllers/AlertOverlay.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "platform/ui/Window.h"

#include <QPointer>

namespace {

constexpr double padding = 16;
const QColor buttonColor(0, 122, 255);
const QColor separatorColor(0, 0, 0, 46);

// A function-local static is constructed on first use, so a hook can be set even while other
// static objects are still being initialised.
AlertView::PreShowHook &hookSlot()
{
    static AlertView::PreShowHook hook;
    return hook;
}

// A thin line between the text and the buttons, and between buttons.
class Separator final : public View
{
public:
    Separator()
    {
        setBackgroundColor(separatorColor);
        setUserInteractionEnabled(false);
    }
};

} // namespace

AlertView::AlertView(const QString &title, const QString &message, const QString &cancelButtonTitle,
                     const QStringList &otherButtonTitles)
    : m_title(title)
    , m_message(message)
{
    setBackgroundColor(QColor(248, 248, 248));
    setCornerRadius(7);
    setClipsToBounds(true);
    m_titleLabel = new Label;
    m_titleLabel->setFont(Font::boldSystemFont(17));
    m_titleLabel->setTextAlignment(Qt::AlignHCenter);
    m_titleLabel->setNumberOfLines(0);
    m_titleLabel->setLineBreakMode(Label::LineBreakMode::WordWrap);
    addSubview(m_titleLabel);
    m_messageLabel = new Label;
    m_messageLabel->setFont(Font::systemFont(13));
    m_messageLabel->setTextAlignment(Qt::AlignHCenter);
    m_messageLabel->setNumberOfLines(0);
    m_messageLabel->setLineBreakMode(Label::LineBreakMode::WordWrap);
    addSubview(m_messageLabel);
    // Both members are already set in the initialiser list, so with an empty title setTitle can
    // fall back to the message for the accessibility label.
    setTitle(title);
    setMessage(message);
    // Cancel is added before the others so that it gets index 0: "Cancel" with {"A", "B"} gives 0,
    // 1 and 2. With an empty cancel title the others start at 0.
    if (!cancelButtonTitle.isEmpty())
        setCancelButtonIndex(addButtonWithTitle(cancelButtonTitle));
    for (const QString &other : otherButtonTitles)
        addButtonWithTitle(other);
}

AlertView::~AlertView() = default;

void AlertView::setTitle(const QString &title)
{
    m_title = title;
    m_titleLabel->setText(title);
    m_titleLabel->setAccessibilityLabel(title);
    setAccessibilityLabel(title.isEmpty() ? m_message : title);
    setNeedsLayout();
}

void AlertView::setMessage(const QString &message)
{
    m_message = message;
    m_messageLabel->setText(message);
    m_messageLabel->setAccessibilityLabel(message);
    setAccessibilityLabel(m_title.isEmpty() ? message : m_title);
    setAccessibleDescription(message);
    setNeedsLayout();
}

void AlertView::setDelegate(QObject *owner, const Delegate &delegate)
{
    setPanelDelegate(owner, delegate);
}

void AlertView::setPreShowHook(PreShowHook hook)
{
    hookSlot() = std::move(hook);
}

AlertView::PreShowHook AlertView::preShowHook()
{
    return hookSlot();
}

// The overlay holds action sheets too, so the cast picks out the alerts; its order, oldest first,
// is kept.
QList<AlertView *> AlertView::visibleAlerts()
{
    QList<AlertView *> result;
    for (View *panel : AlertOverlay::panels()) {
        if (auto *alert = qobject_cast<AlertView *>(panel); alert && alert->isShowing())
            result.append(alert);
    }
    return result;
}

void AlertView::show()
{
    if (state() != State::New)
        return;
    QPointer<AlertView> self(this);
    // The hook is copied, so it may replace itself through setPreShowHook while it runs. It may
    // also delete the alert, hence the guard pointer, or show it, hence the second look at the
    // state below.
    if (PreShowHook hook = hookSlot()) {
        if (!hook(this) || !self)
            return;
    }
    if (state() != State::New)
        return;
    setShown();
    // The panel must be in the window before build lays it out, because the layout centres it in
    // the host window.
    AlertOverlay::present(this);
    build();
}

void AlertView::build()
{
    dropButtons();
    // The lines go with the buttons they were drawn for.
    for (View *subview : subviews()) {
        // deleteLater leaves the old lines among the subviews until the event loop runs, so they
        // are hidden as well: layoutSubviews takes visible separators only.
        if (dynamic_cast<Separator *>(subview)) {
            subview->setHidden(true);
            subview->deleteLater();
        }
    }
    // One separator per button is enough for both arrangements: a stack draws one above each
    // button, a pair uses one across and one between.
    for (int i = 0; i < numberOfButtons(); ++i) {
        addSubview(makeButton(i, buttonColor, 17));
        addSubview(new Separator);
    }
    layoutSubviews();
}

// Works downwards with y as the running height. A title 20 high and no message give 20 + 20 + 4 +
// 20 = 64; a pair of buttons adds 44, so the box is 108 high.
void AlertView::layoutSubviews()
{
    const double inner = width - 2 * padding;
    double y = 20;
    const QSizeF titleSize = m_title.isEmpty() ? QSizeF() : m_titleLabel->sizeThatFits(QSizeF(inner, 0));
    m_titleLabel->setFrame(QRectF(padding, y, inner, titleSize.height()));
    m_titleLabel->setHidden(m_title.isEmpty());
    if (!m_title.isEmpty())
        y += titleSize.height() + 4;
    const QSizeF messageSize = m_message.isEmpty() ? QSizeF() : m_messageLabel->sizeThatFits(QSizeF(inner, 0));
    m_messageLabel->setFrame(QRectF(padding, y, inner, messageSize.height()));
    m_messageLabel->setHidden(m_message.isEmpty());
    y += messageSize.height() + 20;

    // Two buttons sit side by side, cancel on the left; any other number stack, cancel last.
    const QList<Button *> &buttons = this->buttons();
    const int cancel = cancelButtonIndex();
    QList<int> order;
    for (int i = 0; i < buttons.size(); ++i) {
        if (i != cancel)
            order.append(i);
    }
    // The cancel index is known from construction but the buttons exist only after build, so the
    // range is checked. With cancel at 0, three buttons are ordered 1, 2, 0 and two are ordered 0,
    // 1.
    if (cancel >= 0 && cancel < buttons.size()) {
        if (buttons.size() == 2)
            order.prepend(cancel);
        else
            order.append(cancel);
    }
    QList<View *> separators;
    for (View *subview : subviews()) {
        if (dynamic_cast<Separator *>(subview) && !subview->isHidden())
            separators.append(subview);
    }
    int line = 0;
    auto separator = [&](const QRectF &rect) {
        if (line < separators.size())
            separators.at(line++)->setFrame(rect);
    };
    if (order.size() == 2) {
        separator(QRectF(0, y, width, 0.5));
        for (int k = 0; k < 2; ++k)
            buttons.at(order.at(k))->setFrame(QRectF(k * width / 2, y, width / 2, buttonHeight));
        separator(QRectF(width / 2, y, 0.5, buttonHeight));
        y += buttonHeight;
    } else {
        for (int index : std::as_const(order)) {
            separator(QRectF(0, y, width, 0.5));
            buttons.at(index)->setFrame(QRectF(0, y, width, buttonHeight));
            y += buttonHeight;
        }
    }
    if (Window *window = hostWindow()) {
        const QRectF b = window->bounds();
        // In a 320 by 480 window, a box 108 high lands at x = 160 - 135 = 25 and y = 240 - 54 =
        // 186.
        setFrame(QRectF(b.center().x() - width / 2, b.center().y() - y / 2, width, y));
    } else {
        setFrame(QRectF(frame().topLeft(), QSizeF(width, y)));
    }
}

void AlertView::dismissQuietly(bool animated)
{
    // -1 stands for no button, as indexes start at 0.
    close(-1, animated, false);
}

void AlertView::animateAway(const std::function<void(bool)> &done)
{
    Animator::animate(dismissDuration, [this] { setAlpha(0); }, done);
}
