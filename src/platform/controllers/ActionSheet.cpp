#include "platform/controllers/ActionSheet.h"

#include "platform/controllers/AlertOverlay.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "platform/ui/Window.h"

#include <QCoreApplication>

namespace {

constexpr double margin = 8;
const QColor buttonColor(0, 122, 255);
const QColor destructiveColor(255, 59, 48);

View *makeGroup()
{
    auto *group = new View;
    group->setBackgroundColor(QColor(248, 248, 248));
    group->setCornerRadius(13);
    group->setClipsToBounds(true);
    return group;
}

} // namespace

ActionSheet::ActionSheet(const QString &title, const QString &cancelButtonTitle, const QString &destructiveButtonTitle,
                         const QStringList &otherButtonTitles)
{
    m_group = makeGroup();
    addSubview(m_group);
    m_cancelGroup = makeGroup();
    addSubview(m_cancelGroup);
    m_titleLabel = new Label;
    m_titleLabel->setFont(Font::systemFont(13));
    m_titleLabel->setTextColor(QColor(143, 143, 143));
    m_titleLabel->setTextAlignment(Qt::AlignHCenter);
    m_titleLabel->setNumberOfLines(0);
    m_titleLabel->setLineBreakMode(Label::LineBreakMode::WordWrap);
    m_titleLabel->setBackgroundColor(QColor(248, 248, 248));
    m_group->addSubview(m_titleLabel);
    setTitle(title);
    if (!destructiveButtonTitle.isEmpty())
        m_destructiveButtonIndex = addButtonWithTitle(destructiveButtonTitle);
    for (const QString &other : otherButtonTitles)
        addButtonWithTitle(other);
    if (!cancelButtonTitle.isEmpty())
        m_cancelButtonIndex = addButtonWithTitle(cancelButtonTitle);

    QPointer<ActionSheet> guard(this);
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [guard] {
            if (guard && !guard->wasShown() && !guard->parent())
                delete guard.data();
        },
        Qt::QueuedConnection);
}

ActionSheet::~ActionSheet() = default;

void ActionSheet::setTitle(const QString &title)
{
    m_title = title;
    m_titleLabel->setText(title);
    m_titleLabel->setAccessibilityLabel(title);
    setAccessibilityLabel(title);
    setNeedsLayout();
}

void ActionSheet::setDelegate(QObject *owner, const Delegate &delegate)
{
    m_delegateOwner = owner;
    m_hasDelegateOwner = owner != nullptr;
    m_delegate = delegate;
}

const ActionSheet::Delegate *ActionSheet::liveDelegate() const
{
    if (m_hasDelegateOwner && !m_delegateOwner)
        return nullptr;
    return &m_delegate;
}

int ActionSheet::addButtonWithTitle(const QString &title)
{
    m_buttonTitles.append(title);
    if (m_state != State::New)
        build();
    return int(m_buttonTitles.size()) - 1;
}

QString ActionSheet::buttonTitleAtIndex(int index) const
{
    return m_buttonTitles.value(index);
}

void ActionSheet::setCancelButtonIndex(int index)
{
    m_cancelButtonIndex = index >= 0 && index < m_buttonTitles.size() ? index : -1;
    if (m_state != State::New)
        build();
}

void ActionSheet::setDestructiveButtonIndex(int index)
{
    m_destructiveButtonIndex = index >= 0 && index < m_buttonTitles.size() ? index : -1;
    if (m_state != State::New)
        build();
}

int ActionSheet::firstOtherButtonIndex() const
{
    for (int i = 0; i < m_buttonTitles.size(); ++i) {
        if (i != m_cancelButtonIndex && i != m_destructiveButtonIndex)
            return i;
    }
    return -1;
}

Button *ActionSheet::buttonAtIndex(int index) const
{
    return m_buttons.value(index);
}

BarButtonItem *ActionSheet::shownFromItem() const
{
    return qobject_cast<BarButtonItem *>(m_shownFromItem.data());
}

void ActionSheet::showInView(View *view)
{
    if (m_state != State::New)
        return;
    m_shownInView = view;
    present(true);
}

void ActionSheet::showFromBarButtonItem(BarButtonItem *item, bool animated)
{
    if (m_state != State::New)
        return;
    m_shownFromItem = item;
    present(animated);
}

void ActionSheet::present(bool animated)
{
    m_state = State::Shown;
    build();
    AlertOverlay::present(this);
    layoutSubviews();
    if (animated) {
        const QRectF target = frame();
        setFrame(target.translated(0, target.height() + margin));
        Animator::animate(animationDuration, [this, target] { setFrame(target); });
    }
}

void ActionSheet::build()
{
    for (Button *button : std::as_const(m_buttons)) {
        button->setHidden(true);
        button->deleteLater();
    }
    m_buttons.clear();
    for (int i = 0; i < m_buttonTitles.size(); ++i) {
        auto *button = new Button;
        button->setBackgroundColor(QColor(248, 248, 248));
        button->setTitle(m_buttonTitles.at(i));
        const QColor color = i == m_destructiveButtonIndex ? destructiveColor : buttonColor;
        button->setTitleColor(color);
        button->setTitleColor(color.lighter(160), Control::Highlighted);
        button->titleLabel()->setFont(i == m_cancelButtonIndex ? Font::boldSystemFont(20) : Font::systemFont(20));
        button->setAccessibilityLabel(m_buttonTitles.at(i));
        button->addTarget(this, Control::TouchUpInside, [this, i](Control *) { buttonTapped(i); });
        (i == m_cancelButtonIndex ? m_cancelGroup : m_group)->addSubview(button);
        m_buttons.append(button);
    }
    layoutSubviews();
}

void ActionSheet::layoutSubviews()
{
    Window *window = hostWindow();
    const QRectF screen = window ? window->bounds() : QRectF(0, 0, 375, 667);
    const double width = screen.width() - 2 * margin;
    double y = 0;
    if (!m_title.isEmpty()) {
        const QSizeF size = m_titleLabel->sizeThatFits(QSizeF(width - 32, 0));
        y = size.height() + 28;
        m_titleLabel->setFrame(QRectF(0, 0, width, y));
    }
    m_titleLabel->setHidden(m_title.isEmpty());
    for (int i = 0; i < m_buttons.size(); ++i) {
        if (i == m_cancelButtonIndex)
            continue;
        m_buttons.at(i)->setFrame(QRectF(0, y + 0.5, width, rowHeight - 0.5));
        y += rowHeight;
    }
    m_group->setFrame(QRectF(0, 0, width, y));
    m_group->setBackgroundColor(QColor(218, 218, 222));
    double total = y;
    const bool hasCancel = m_cancelButtonIndex >= 0 && m_cancelButtonIndex < m_buttons.size();
    if (hasCancel) {
        total += margin;
        m_buttons.at(m_cancelButtonIndex)->setFrame(QRectF(0, 0, width, rowHeight));
        m_cancelGroup->setFrame(QRectF(0, total, width, rowHeight));
        total += rowHeight;
    }
    m_cancelGroup->setHidden(!hasCancel);
    // While the sheet rises or falls, the animation owns its place.
    if (m_state != State::Dismissing && !Animator::hasAnimations(this))
        setFrame(QRectF(margin, screen.bottom() - margin - total, width, total));
}

void ActionSheet::buttonTapped(int index)
{
    if (m_state != State::Shown)
        return;
    QPointer<ActionSheet> self(this);
    if (const Delegate *delegate = liveDelegate(); delegate && delegate->clickedButtonAtIndex)
        delegate->clickedButtonAtIndex(this, index);
    if (self)
        dismissWithClickedButtonIndex(index, true);
}

void ActionSheet::dismissWithClickedButtonIndex(int index, bool animated)
{
    if (m_state != State::Shown)
        return;
    m_state = State::Dismissing;
    QPointer<ActionSheet> self(this);
    if (const Delegate *delegate = liveDelegate(); delegate && delegate->willDismissWithButtonIndex)
        delegate->willDismissWithButtonIndex(this, index);
    if (!self)
        return;
    auto finish = [self, index](bool) {
        if (!self)
            return;
        self->m_state = State::Dismissed;
        AlertOverlay::remove(self);
        if (const Delegate *delegate = self->liveDelegate(); delegate && delegate->didDismissWithButtonIndex)
            delegate->didDismissWithButtonIndex(self, index);
        if (self)
            self->deleteLater();
    };
    if (animated) {
        const QRectF away = frame().translated(0, frame().height() + margin);
        Animator::animate(animationDuration, [this, away] { setFrame(away); }, finish);
    } else {
        finish(true);
    }
}
