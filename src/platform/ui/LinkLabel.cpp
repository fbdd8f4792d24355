#include "platform/ui/LinkLabel.h"

#include <algorithm>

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
