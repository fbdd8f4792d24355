#pragma once

#include "platform/GuardedDelegate.h"
#include "platform/ui/Control.h"
#include "platform/ui/TextRange.h"

#include <QFont>

#include <functional>

class Button;
class QLineEdit;

// A one-line text input. Every change the user makes is put to the delegate before it is
// applied; a change it refuses does not happen. Text being composed by an input method
// (pre-edit text) shows in the field and counts in text() until it is committed, but only
// the commit is put to the delegate, as a replacement of the composed range.
class TextField : public Control
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TextField)

public:
    enum class BorderStyle { None, Line, Bezel, RoundedRect };
    // When the clear button shows (and then only while there is text).
    enum class ViewMode { Never, WhileEditing, UnlessEditing, Always };

    // Optional operations; an empty one does not answer (and the answer counts as yes).
    struct Delegate
    {
        std::function<bool(TextField *)> shouldBeginEditing;
        std::function<void(TextField *)> didBeginEditing;
        std::function<bool(TextField *)> shouldEndEditing;
        std::function<void(TextField *)> didEndEditing;
        std::function<bool(TextField *, const TextRange &range, const QString &replacement)> shouldChangeCharacters;
        std::function<bool(TextField *)> shouldReturn;
        // The clear button was tapped; yes empties the field.
        std::function<bool(TextField *)> shouldClear;
    };

    explicit TextField(const QRectF &frame = QRectF());
    ~TextField() override;

    // The delegate's operations apply while `owner` lives (always with a null owner).
    void setDelegate(QObject *owner, const Delegate &delegate) { m_delegate.set(owner, delegate); }
    QObject *delegate() const { return m_delegate.owner(); }

    // The text with any composed text in place.
    QString text() const;
    // Sets the text without asking the delegate.
    void setText(const QString &text);
    QString placeholder() const;
    void setPlaceholder(const QString &placeholder);
    QFont font() const;
    void setFont(const QFont &font);
    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor &color);
    Qt::Alignment textAlignment() const;
    void setTextAlignment(Qt::Alignment alignment);
    bool isSecureTextEntry() const;
    void setSecureTextEntry(bool secure);
    BorderStyle borderStyle() const { return m_borderStyle; }
    void setBorderStyle(BorderStyle style);
    // The button at the right end that empties the field, named "清除文字"; never by default.
    ViewMode clearButtonMode() const { return m_clearButtonMode; }
    void setClearButtonMode(ViewMode mode);
    Button *clearButton() const { return m_clearButton; }
    // Recorded only.
    int keyboardType() const { return m_keyboardType; }
    void setKeyboardType(int type) { m_keyboardType = type; }
    int returnKeyType() const { return m_returnKeyType; }
    void setReturnKeyType(int type) { m_returnKeyType = type; }

    // The composed text's range in text(), or none.
    std::optional<TextRange> markedTextRange() const;
    bool isEditing() const { return m_editing; }
    TextRange selectedRange() const;
    // Selects a range of the committed text; an empty one puts the cursor there.
    void setSelectedRange(const TextRange &range);

    // The primary language of the current input mode, "en-US" or "zh-Hans"; tests set it.
    static QString inputLanguage();
    static void setInputLanguage(const QString &language);

    bool canBecomeFirstResponder() const override;
    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;
    bool usesKeyboard() const override;

    // The editing widget inside, for sending it keys and input-method events.
    QWidget *editorWidget() const;

    void layoutSubviews() override;
    void drawRect(QPainter &painter, const QRectF &rect) override;

private:
    friend class TextFieldEditor;

    // Asks the delegate about a change of text(); whether it may go ahead.
    bool askChange(const TextRange &range, const QString &replacement);
    bool askReturn();
    void userEdited();
    void showClearButtonIfWanted();
    void clearTapped();
    // The line edit inside takes the focus, so screen readers read its name.
    void nameEditor();

protected:
    void accessibilityLabelDidChange() override;

private:

    QLineEdit *m_editor = nullptr;
    GuardedDelegate<Delegate> m_delegate;
    QColor m_textColor = Qt::black;
    BorderStyle m_borderStyle = BorderStyle::None;
    ViewMode m_clearButtonMode = ViewMode::Never;
    Button *m_clearButton = nullptr;
    int m_keyboardType = 0;
    int m_returnKeyType = 0;
    bool m_editing = false;
    QString m_marked;
};
