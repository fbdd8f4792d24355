#pragma once

#include "platform/GuardedDelegate.h"
#include "platform/ui/TextRange.h"
#include "platform/ui/View.h"

#include <QFont>

#include <functional>
#include <optional>

class QPlainTextEdit;

// A multi-line text input that scrolls, with a placeholder shown while it is empty.
class TextView : public View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TextView)

public:
    // Optional operations; an empty one does not answer (and the answer counts as yes).
    struct Delegate
    {
        std::function<bool(TextView *)> shouldBeginEditing;
        std::function<void(TextView *)> didBeginEditing;
        std::function<bool(TextView *)> shouldEndEditing;
        std::function<void(TextView *)> didEndEditing;
        // Before a change the user makes (typing, deleting, pasting, committing composed
        // text): the range of text() it replaces and what it puts there; no refuses it.
        std::function<bool(TextView *, const TextRange &range, const QString &replacement)> shouldChangeText;
        // After every change the user made; not after setText.
        std::function<void(TextView *)> didChange;
    };

    explicit TextView(const QRectF &frame = QRectF());
    ~TextView() override;

    // The delegate's operations apply while `owner` lives (always with a null owner).
    void setDelegate(QObject *owner, const Delegate &delegate) { m_delegate.set(owner, delegate); }
    QObject *delegate() const { return m_delegate.owner(); }

    QString text() const;
    void setText(const QString &text);
    QString placeholder() const;
    void setPlaceholder(const QString &placeholder);
    QFont font() const;
    void setFont(const QFont &font);
    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor &color);
    bool isEditable() const;
    void setEditable(bool editable);
    TextRange selectedRange() const;
    // The range of the text an input method is still composing, or none.
    std::optional<TextRange> markedTextRange() const;
    void setSelectedRange(const TextRange &range);
    // Scrolls so that the range shows.
    void scrollRangeToVisible(const TextRange &range);
    // How far the text is scrolled down, in points.
    double verticalScrollOffset() const;

    bool canBecomeFirstResponder() const override;
    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;
    bool usesKeyboard() const override;

    QWidget *editorWidget() const;
    void layoutSubviews() override;

private:
    friend class TextViewEditor;
    void userChanged();
    bool askChange(const TextRange &range, const QString &replacement);

    QPlainTextEdit *m_editor = nullptr;
    GuardedDelegate<Delegate> m_delegate;
    QColor m_textColor = Qt::black;
    bool m_settingText = false;
    QString m_marked;
};
