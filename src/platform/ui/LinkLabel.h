#pragma once

#include "platform/GuardedDelegate.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextRange.h"

#include <QPointer>

#include <functional>
#include <optional>

class QMouseEvent;

// A label whose text carries links over ranges: they are drawn with the link attributes and
// a tap on one is reported to the delegate. A press that hits no link goes on to whatever
// lies below the label in the window (the button or row under the text), as if the label
// were not there. The text is always plain text; nothing in it is read as markup.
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
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    // Hands a copy of the event to `target`, at the same place of the window.
    void passOn(QMouseEvent *event, QWidget *target) const;

    QList<Link> m_links;
    AttributedString::Attributes m_linkAttributes;
    std::optional<Link> m_pressed;
    // The press under way hit no link: it and the rest of it go to the widget below.
    bool m_passing = false;
    QPointer<QWidget> m_passedTo;
    GuardedDelegate<Delegate> m_delegate;
};
