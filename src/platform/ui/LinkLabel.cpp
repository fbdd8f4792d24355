#include "platform/ui/LinkLabel.h"

#include <QCoreApplication>
#include <QMouseEvent>

#include <algorithm>
#include <utility>

LinkLabel::LinkLabel(const QRectF &frame)
    : Label(frame)
{
    setUserInteractionEnabled(true);
    m_linkAttributes.foregroundColor = QColor(0, 122, 255);
    m_linkAttributes.underline = true;
}

LinkLabel::~LinkLabel() = default;

void LinkLabel::setText(const QString &text)
{
    m_links.clear();
    Label::setText(text);
}

void LinkLabel::setText(const QString &text, const std::function<void(AttributedString &)> &configure)
{
    AttributedString attributed(text);
    AttributedString::Attributes base;
    base.font = font();
    base.foregroundColor = textColor();
    attributed.addAttributes(0, attributed.length(), base);
    if (configure)
        configure(attributed);
    setAttributedText(attributed);
}

void LinkLabel::setAttributedText(const AttributedString &text)
{
    m_links.clear();
    Label::setAttributedText(text);
}

void LinkLabel::addLink(const QString &url, const TextRange &range)
{
    const qsizetype length = text().size();
    const qsizetype start = std::clamp<qsizetype>(range.location, 0, length);
    const qsizetype end = std::clamp<qsizetype>(range.end(), start, length);
    if (end <= start)
        return;
    m_links.append(Link{TextRange{start, end - start}, url});
    textChanged();
}

void LinkLabel::setLinkAttributes(const AttributedString::Attributes &attributes)
{
    m_linkAttributes = attributes;
    textChanged();
}

AttributedString LinkLabel::textForDrawing() const
{
    AttributedString text = attributedText();
    for (const Link &link : m_links) {
        AttributedString::Attributes attributes = m_linkAttributes;
        attributes.link = link.url;
        text.addAttributes(link.range.location, link.range.length, attributes);
    }
    return text;
}

std::optional<LinkLabel::Link> LinkLabel::linkAtPoint(const QPointF &point) const
{
    const qsizetype index = characterIndexAt(point);
    if (index < 0)
        return std::nullopt;
    // The link added last lies on top.
    for (auto it = m_links.crbegin(); it != m_links.crend(); ++it) {
        if (index >= it->range.location && index < it->range.end())
            return *it;
    }
    return std::nullopt;
}

void LinkLabel::touchesBegan(const Touch &touch)
{
    m_pressed = linkAtPoint(touch.locationInView(this));
    if (!m_pressed)
        Label::touchesBegan(touch);
}

void LinkLabel::touchesEnded(const Touch &touch)
{
    const std::optional<Link> pressed = m_pressed;
    m_pressed.reset();
    if (!pressed) {
        Label::touchesEnded(touch);
        return;
    }
    const std::optional<Link> released = linkAtPoint(touch.locationInView(this));
    if (released && *released == *pressed)
        m_delegate.tell(&Delegate::didSelectLink, this, released->url);
}

void LinkLabel::touchesCancelled(const Touch &touch)
{
    const bool pressed = m_pressed.has_value();
    m_pressed.reset();
    if (!pressed)
        Label::touchesCancelled(touch);
}

void LinkLabel::mousePressEvent(QMouseEvent *event)
{
    m_passing = false;
    m_passedTo = nullptr;
    if (event->button() != Qt::LeftButton) {
        Label::mousePressEvent(event);
        return;
    }
    const double scale = bounds().width() > 0 && width() > 0 ? width() / bounds().width() : 1.0;
    if (linkAtPoint(event->position() / scale + bounds().topLeft())) {
        Label::mousePressEvent(event);
        return;
    }
    // Only a link keeps the press: the label's text lies over the row or button it belongs
    // to, and a tap on the text is a tap on that. The label stays out of the way while the
    // press is handed on, so that labels lying over each other pass it down, not around.
    m_passing = true;
    QWidget *top = window();
    const bool transparent = testAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    QWidget *below = top->childAt(mapTo(top, event->position()).toPoint());
    m_passedTo = below ? below : top;
    const QPointer<LinkLabel> self(this);
    passOn(event, m_passedTo);
    if (self)
        setAttribute(Qt::WA_TransparentForMouseEvents, transparent);
}

void LinkLabel::mouseMoveEvent(QMouseEvent *event)
{
    if (m_passing)
        passOn(event, m_passedTo);
    else
        Label::mouseMoveEvent(event);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_passing) {
        Label::mouseReleaseEvent(event);
        return;
    }
    // The press is over before the release is handed on: what the release does may delete
    // the label or start a new press.
    m_passing = false;
    const QPointer<QWidget> target = std::exchange(m_passedTo, nullptr);
    passOn(event, target);
}

void LinkLabel::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (m_passing)
        passOn(event, m_passedTo);
    else
        Label::mouseDoubleClickEvent(event);
}

void LinkLabel::passOn(QMouseEvent *event, QWidget *target) const
{
    event->accept();
    if (!target)
        return;
    QWidget *top = window();
    const QPointF inTop = mapTo(top, event->position());
    const QPointF local = target == top ? inTop : target->mapFrom(top, inTop);
    // The same event for the rest of the application: same time and place on the screen, so
    // the touch that began on the label is not counted twice.
    QMouseEvent copy(event->type(), local, event->scenePosition(), event->globalPosition(), event->button(),
                     event->buttons(), event->modifiers(), event->pointingDevice());
    copy.setTimestamp(event->timestamp());
    QCoreApplication::sendEvent(target, &copy);
}
