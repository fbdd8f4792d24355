#pragma once

#include "platform/GuardedDelegate.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextRange.h"

#include <functional>
#include <optional>

// A label whose text carries links over ranges: they are drawn with the link attributes and
// a tap on one is reported to the delegate. The text is always plain text; nothing in it is
// read as markup.
class LinkLabel : public Label
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LinkLabel)

public:
    struct Link
    {
        TextRange range;
        QString url;
        bool operator==(const Link &other) const = default;
    };

    // Optional operations; an empty one does not answer.
    struct Delegate
    {
        std::function<void(LinkLabel *, const QString &url)> didSelectLink;
    };

    using Label::VerticalAlignment;
    using Label::setVerticalAlignment;
    using Label::verticalAlignment;

    explicit LinkLabel(const QRectF &frame = QRectF());
    ~LinkLabel() override;

    void setDelegate(QObject *owner, const Delegate &delegate) { m_delegate.set(owner, delegate); }
    QObject *delegate() const { return m_delegate.owner(); }

    // Setting a text removes the links.
    void setText(const QString &text);
    // Sets the text, then lets `configure` change its attributes before it is shown.
    void setText(const QString &text, const std::function<void(AttributedString &)> &configure);
    void setAttributedText(const AttributedString &text);

    // A link over a range of the text; the part outside the text is ignored.
    void addLink(const QString &url, const TextRange &range);
    QList<Link> links() const { return m_links; }
    AttributedString::Attributes linkAttributes() const { return m_linkAttributes; }
    void setLinkAttributes(const AttributedString::Attributes &attributes);

    // The link drawn at a point of the label, if any.
    std::optional<Link> linkAtPoint(const QPointF &point) const;

    void touchesBegan(const Touch &touch) override;
    void touchesEnded(const Touch &touch) override;
    void touchesCancelled(const Touch &touch) override;

protected:
    AttributedString textForDrawing() const override;

private:
    QList<Link> m_links;
    AttributedString::Attributes m_linkAttributes;
    std::optional<Link> m_pressed;
    GuardedDelegate<Delegate> m_delegate;
};
