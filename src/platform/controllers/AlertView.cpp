#include "platform/controllers/AlertView.h"

#include "platform/controllers/AlertOverlay.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "platform/ui/Window.h"

#include <QCoreApplication>
#include <QPainter>

namespace {

constexpr double padding = 16;
const QColor buttonColor(0, 122, 255);
const QColor separatorColor(0, 0, 0, 46);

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
    setTitle(title);
    setMessage(message);
    if (!cancelButtonTitle.isEmpty()) {
        m_cancelButtonIndex = addButtonWithTitle(cancelButtonTitle);
    }
    for (const QString &other : otherButtonTitles)
        addButtonWithTitle(other);

    QPointer<AlertView> guard(this);
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [guard] {
            if (guard && !guard->wasShown() && !guard->parent())
                delete guard.data();
        },
        Qt::QueuedConnection);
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
    m_delegateOwner = owner;
    m_hasDelegateOwner = owner != nullptr;
    m_delegate = delegate;
}

const AlertView::Delegate *AlertView::liveDelegate() const
{
    if (m_hasDelegateOwner && !m_delegateOwner)
        return nullptr;
    return &m_delegate;
}

int AlertView::addButtonWithTitle(const QString &title)
{
    m_buttonTitles.append(title);
    if (m_state != State::New)
        build();
    return int(m_buttonTitles.size()) - 1;
}

QString AlertView::buttonTitleAtIndex(int index) const
{
    return m_buttonTitles.value(index);
}

void AlertView::setCancelButtonIndex(int index)
{
    m_cancelButtonIndex = index >= 0 && index < m_buttonTitles.size() ? index : -1;
    if (m_state != State::New)
        build();
}

int AlertView::firstOtherButtonIndex() const
{
    for (int i = 0; i < m_buttonTitles.size(); ++i) {
        if (i != m_cancelButtonIndex)
            return i;
    }
    return -1;
}

Button *AlertView::buttonAtIndex(int index) const
{
    return m_buttons.value(index);
}

void AlertView::setPreShowHook(PreShowHook hook)
{
    hookSlot() = std::move(hook);
}

AlertView::PreShowHook AlertView::preShowHook()
{
    return hookSlot();
}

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
    if (m_state != State::New)
        return;
    QPointer<AlertView> self(this);
    if (PreShowHook hook = hookSlot()) {
        if (!hook(this) || !self)
            return;
    }
    if (m_state != State::New)
        return;
    m_state = State::Shown;
    AlertOverlay::present(this);
    build();
}

void AlertView::build()
{
    // Old parts may be handling the tap that led here; they go at the next turn.
    for (Button *button : std::as_const(m_buttons)) {
        button->setHidden(true);
        button->deleteLater();
    }
    m_buttons.clear();
    for (View *subview : subviews()) {
        if (dynamic_cast<Separator *>(subview)) {
            subview->setHidden(true);
            subview->deleteLater();
        }
    }
    for (int i = 0; i < m_buttonTitles.size(); ++i) {
        auto *button = new Button;
        button->setTitle(m_buttonTitles.at(i));
        button->setTitleColor(buttonColor);
        button->setTitleColor(buttonColor.lighter(160), Control::Highlighted);
        button->titleLabel()->setFont(i == m_cancelButtonIndex ? Font::boldSystemFont(17) : Font::systemFont(17));
        button->setAccessibilityLabel(m_buttonTitles.at(i));
        button->addTarget(this, Control::TouchUpInside, [this, i](Control *) { buttonTapped(i); });
        addSubview(button);
        m_buttons.append(button);
        addSubview(new Separator);
    }
    layoutSubviews();
}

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
    QList<int> order;
    for (int i = 0; i < m_buttons.size(); ++i) {
        if (i != m_cancelButtonIndex)
            order.append(i);
    }
    if (m_cancelButtonIndex >= 0 && m_cancelButtonIndex < m_buttons.size()) {
        if (m_buttons.size() == 2)
            order.prepend(m_cancelButtonIndex);
        else
            order.append(m_cancelButtonIndex);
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
            m_buttons.at(order.at(k))->setFrame(QRectF(k * width / 2, y, width / 2, buttonHeight));
        separator(QRectF(width / 2, y, 0.5, buttonHeight));
        y += buttonHeight;
    } else {
        for (int index : std::as_const(order)) {
            separator(QRectF(0, y, width, 0.5));
            m_buttons.at(index)->setFrame(QRectF(0, y, width, buttonHeight));
            y += buttonHeight;
        }
    }
    if (Window *window = hostWindow()) {
        const QRectF b = window->bounds();
        setFrame(QRectF(b.center().x() - width / 2, b.center().y() - y / 2, width, y));
    } else {
        setFrame(QRectF(frame().topLeft(), QSizeF(width, y)));
    }
}

void AlertView::buttonTapped(int index)
{
    if (m_state != State::Shown)
        return;
    QPointer<AlertView> self(this);
    if (const Delegate *delegate = liveDelegate(); delegate && delegate->clickedButtonAtIndex)
        delegate->clickedButtonAtIndex(this, index);
    if (self)
        dismissWithClickedButtonIndex(index, true);
}

void AlertView::dismissWithClickedButtonIndex(int index, bool animated)
{
    close(index, animated, true);
}

void AlertView::dismissQuietly(bool animated)
{
    close(-1, animated, false);
}

void AlertView::close(int index, bool animated, bool tell)
{
    if (m_state != State::Shown)
        return;
    m_state = State::Dismissing;
    QPointer<AlertView> self(this);
    if (tell) {
        if (const Delegate *delegate = liveDelegate(); delegate && delegate->willDismissWithButtonIndex)
            delegate->willDismissWithButtonIndex(this, index);
        if (!self)
            return;
    }
    auto finish = [self, index, tell](bool) {
        if (!self)
            return;
        self->m_state = State::Dismissed;
        AlertOverlay::remove(self);
        if (tell) {
            if (const Delegate *delegate = self->liveDelegate(); delegate && delegate->didDismissWithButtonIndex)
                delegate->didDismissWithButtonIndex(self, index);
        }
        if (self)
            self->deleteLater();
    };
    if (animated)
        Animator::animate(dismissDuration, [this] { setAlpha(0); }, finish);
    else
        finish(true);
}
