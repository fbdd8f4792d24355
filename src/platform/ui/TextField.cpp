/*
 * Wraps a line edit so that user edits are put to the field's delegate before they stay. The inner
 * editor catches keys, paste, cut and input-method commits, asks through askChange(), applies what
 * is allowed and reports it with userEdited(). Edits that the line edit makes by itself are
 * noticed afterwards, rolled back and sent along the same path. The field keeps the composed text
 * in m_marked, beside the editor's committed text, and handles focus, the clear button, layout and
 * border.
 */
#include "platform/ui/TextField.h"

#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/TextInput.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace {

constexpr double kTextFieldClearButtonSide = 28;

// One language for the whole process, shared by all fields.
QString &currentInputLanguage()
{
    static QString language = QStringLiteral("en-US");
    return language;
}

// The range a backspace or a forward delete takes away: the selection, else one character
// (a whole surrogate pair or cluster) before or after the cursor.
TextRange deletionRange(const QString &text, int cursor, int selectionStart, int selectionLength, bool forward)
{
    if (selectionLength > 0)
        return TextRange{selectionStart, selectionLength};
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    // With the cursor at 2 after an emoji of two UTF-16 units, the previous boundary is 0, so
    // backspace gives {0, 2}. At either end of the text the finder returns -1 and the range is
    // empty, which callers take as nothing to delete.
    finder.setPosition(cursor);
    if (forward) {
        const qsizetype next = finder.toNextBoundary();
        return next < 0 ? TextRange{cursor, 0} : TextRange{cursor, next - cursor};
    }
    const qsizetype previous = finder.toPreviousBoundary();
    return previous < 0 ? TextRange{cursor, 0} : TextRange{previous, cursor - previous};
}

} // namespace

// The line edit inside the field: it puts each change to the field before making it.
class TextFieldEditor final : public TextInput::Editor<QLineEdit, TextField>
{
public:
    explicit TextFieldEditor(TextField *field)
        : Editor(field)
    {
        setFrame(false);
        connect(this, &QLineEdit::textEdited, this, [this] { afterQtEdit(); });
        // Text set from code becomes the new baseline for afterQtEdit(). Changes made under
        // m_applying are left out here, because the code that makes them updates the baseline when
        // it is done.
        connect(this, &QLineEdit::textChanged, this, [this] {
            if (!m_applying)
                m_lastText = text();
        });
    }

    // Replaces a range of the committed text, as asked and allowed.
    void replace(const TextRange &range, const QString &replacement)
    {
        m_applying = true;
        setSelection(int(range.location), int(range.length));
        insert(replacement);
        // Covers a pure deletion in which inserting an empty string has left the selection
        // standing.
        if (range.length > 0 && replacement.isEmpty() && hasSelectedText())
            del();
        m_applying = false;
        m_lastText = text();
        // Comes last, so that a receiver that reads or sets the text finds the flag cleared and
        // the baseline up to date.
        m_input->userEdited();
    }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        // Shift and the keypad flag are ignored, so Shift+Backspace deletes like a plain
        // Backspace.
        const Qt::KeyboardModifiers modifiers = event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
        const int cursor = cursorPosition();
        const int selectionStart = hasSelectedText() ? this->selectionStart() : cursor;
        const int selectionLength = int(selectedText().size());
        const TextRange selection{selectionStart, selectionLength};

        // The key stops here whatever the delegate answers, so the line edit never handles Return
        // itself.
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            m_input->askReturn();
            return;
        }
        if (event->matches(QKeySequence::Paste)) {
            QString clip = QGuiApplication::clipboard()->text();
            // Keeps the pasted text on one line: "a\r\nb" becomes "a b".
            clip.remove(QLatin1Char('\r'));
            clip.replace(QLatin1Char('\n'), QLatin1Char(' '));
            // Pasting an empty clipboard over a selection still counts as a change, one that
            // deletes the selection.
            if ((!clip.isEmpty() || selectionLength > 0) && m_input->askChange(selection, clip))
                replace(selection, clip);
            return;
        }
        // Tested before the deletion keys, since some platforms bind Shift+Delete to cut.
        if (event->matches(QKeySequence::Cut)) {
            // Hidden text must not reach the clipboard, so cut does nothing in a secure field. The
            // copy has to precede the replacement, which removes the selection.
            if (selectionLength > 0 && echoMode() == Normal && m_input->askChange(selection, QString())) {
                copy();
                replace(selection, QString());
            }
            return;
        }
        if ((event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete) && modifiers == Qt::NoModifier) {
            const TextRange range =
                deletionRange(text(), cursor, selectionStart, selectionLength, event->key() == Qt::Key_Delete);
            if (range.length > 0 && m_input->askChange(range, QString()))
                replace(range, QString());
            return;
        }
        const QString typed = event->text();
        // Key combinations with Ctrl, Alt or Meta go on to the line edit; if one of them edits the
        // text, afterQtEdit() picks that up.
        if (!typed.isEmpty() && typed.at(0).isPrint() && !(modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
            if (m_input->askChange(selection, typed))
                replace(selection, typed);
            return;
        }
        QLineEdit::keyPressEvent(event);
    }

    void inputMethodEvent(QInputMethodEvent *event) override
    {
        const QString commit = event->commitString();
        if (commit.isEmpty() && event->replacementLength() == 0) {
            // Composing: shown, not asked about.
            m_input->m_marked = event->preeditString();
            m_applying = true;
            QLineEdit::inputMethodEvent(event);
            m_applying = false;
            return;
        }
        // The range counts in the field's text(), where the composed text sits at the cursor. With
        // "ab" committed, the cursor at 2 and "ni" being composed, text() is "abni" and the commit
        // replaces {2, 2}.
        const int at = hasSelectedText() ? selectionStart() : cursorPosition();
        const TextRange range{at, m_input->m_marked.size() + selectedText().size()};
        if (m_input->askChange(range, commit)) {
            // One event can commit text and start the next composition. This is set before the
            // line edit changes, because text() is read while its change signal is handled.
            m_input->m_marked = event->preeditString();
            m_applying = true;
            QLineEdit::inputMethodEvent(event);
            m_applying = false;
            m_lastText = text();
            m_input->userEdited();
            return;
        }
        // Refused: the composed text goes, nothing is committed.
        m_input->m_marked.clear();
        // An event without preedit or commit text makes the line edit drop what it was showing as
        // composed.
        QInputMethodEvent clear;
        m_applying = true;
        QLineEdit::inputMethodEvent(&clear);
        m_applying = false;
        m_lastText = text();
    }

private:
    // A change Qt made by itself (undo, redo, a drop): put back, asked about, then redone.
    void afterQtEdit()
    {
        // Edits made by replace() or the input method were already asked about, and asking again
        // would put the same change to the delegate twice.
        if (m_applying)
            return;
        const QString now = text();
        const QString before = m_lastText;
        qsizetype prefix = 0;
        // Strips the common start and end to find the smallest change: "abcd" turned into "abXd"
        // gives prefix 2 and suffix 1, so the range is {2, 1} and the replacement "X".
        while (prefix < before.size() && prefix < now.size() && before.at(prefix) == now.at(prefix))
            ++prefix;
        qsizetype suffix = 0;
        // The suffix may only use what the prefix left over, or repeated letters would count
        // twice. From "aa" to "aaa" the prefix is 2 and the suffix 0, which gives an insertion of
        // "a" at 2.
        while (suffix < before.size() - prefix && suffix < now.size() - prefix
               && before.at(before.size() - 1 - suffix) == now.at(now.size() - 1 - suffix))
            ++suffix;
        const TextRange range{prefix, before.size() - prefix - suffix};
        const QString replacement = now.mid(prefix, now.size() - prefix - suffix);
        m_applying = true;
        // The old text goes back first, so the delegate sees the field as it was before the
        // change, and a refusal needs no further work.
        setText(before);
        m_applying = false;
        if (m_input->askChange(range, replacement))
            replace(range, replacement);
    }

    // The committed text after the last settled change, which afterQtEdit() compares with and
    // restores.
    QString m_lastText;
    // True while this class changes the line edit itself, so that the signal handlers above stand
    // aside.
    bool m_applying = false;
};

TextField::TextField(const QRectF &frame)
    : Control(frame)
{
    // The line edit inside takes the keyboard focus, not the field around it.
    setFocusPolicy(Qt::NoFocus);
    // Has to exist before the font and colour are set, since the field stores the font only in the
    // editor.
    m_editor = new TextFieldEditor(this);
    setFont(Font::systemFont(17));
    TextInput::setTextColor(m_editor, m_textColor);
    m_editor->show();
    // The slot uses m_clearButton, so the text must not change before the button is created below.
    connect(m_editor, &QLineEdit::textChanged, this, [this] { showClearButtonIfWanted(); });
    m_clearButton = new Button(QRectF(0, 0, kTextFieldClearButtonSide, kTextFieldClearButtonSide));
    m_clearButton->setTitle(QStringLiteral("×"));
    m_clearButton->setTitleColor(QColor(0x8d, 0x8d, 0x8c));
    m_clearButton->setAccessibilityLabel(QStringLiteral("清除文字"));
    m_clearButton->setHidden(true);
    m_clearButton->addTarget(this, Control::TouchUpInside, [this](Control *) { clearTapped(); });
    addSubview(m_clearButton);
    setNeedsLayout();
}

TextField::~TextField() = default;

QString TextField::text() const
{
    QString text = m_editor->text();
    // The line edit's own text leaves out the preedit, so it is put in at the cursor.
    if (!m_marked.isEmpty())
        text.insert(m_editor->cursorPosition(), m_marked);
    return text;
}

void TextField::setText(const QString &text)
{
    // Dropped first, so that text() is already right for whoever reacts to the editor's change
    // signal.
    m_marked.clear();
    m_editor->setText(text);
}

QString TextField::placeholder() const
{
    return m_editor->placeholderText();
}

void TextField::setPlaceholder(const QString &placeholder)
{
    m_editor->setPlaceholderText(placeholder);
    // The placeholder serves as the name while there is no accessibility label, so the name has to
    // follow it.
    nameEditor();
}

void TextField::accessibilityLabelDidChange()
{
    nameEditor();
}

void TextField::nameEditor()
{
    m_editor->setAccessibleName(accessibilityLabel().isEmpty() ? placeholder() : accessibilityLabel());
}

QFont TextField::font() const
{
    return m_editor->font();
}

void TextField::setFont(const QFont &font)
{
    m_editor->setFont(font);
}

void TextField::setTextColor(const QColor &color)
{
    m_textColor = color;
    TextInput::setTextColor(m_editor, color);
}

Qt::Alignment TextField::textAlignment() const
{
    return m_editor->alignment() & Qt::AlignHorizontal_Mask;
}

void TextField::setTextAlignment(Qt::Alignment alignment)
{
    // Only the horizontal part is the caller's choice; the text is always centred vertically.
    m_editor->setAlignment((alignment & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter);
}

bool TextField::isSecureTextEntry() const
{
    return m_editor->echoMode() == QLineEdit::Password;
}

void TextField::setSecureTextEntry(bool secure)
{
    m_editor->setEchoMode(secure ? QLineEdit::Password : QLineEdit::Normal);
}

void TextField::setBorderStyle(BorderStyle style)
{
    m_borderStyle = style;
    setNeedsLayout();
    update();
}

void TextField::setClearButtonMode(ViewMode mode)
{
    m_clearButtonMode = mode;
    showClearButtonIfWanted();
}

void TextField::showClearButtonIfWanted()
{
    bool wanted = false;
    switch (m_clearButtonMode) {
    case ViewMode::Never: wanted = false; break;
    case ViewMode::WhileEditing: wanted = m_editing; break;
    case ViewMode::UnlessEditing: wanted = !m_editing; break;
    case ViewMode::Always: wanted = true; break;
    }
    // Composed text counts here too, since text() includes it.
    wanted = wanted && !text().isEmpty();
    // Without a change in visibility there is no need for a new layout.
    if (wanted == !m_clearButton->isHidden())
        return;
    m_clearButton->setHidden(!wanted);
    setNeedsLayout();
}

void TextField::clearTapped()
{
    // Clearing has its own question to the delegate; shouldChangeCharacters isn't asked.
    if (!m_delegate.allows(&Delegate::shouldClear, this))
        return;
    setText(QString());
    // setText() sends no event, so the edit is reported here as typing would be.
    userEdited();
}

std::optional<TextRange> TextField::markedTextRange() const
{
    if (m_marked.isEmpty())
        return std::nullopt;
    return TextRange{m_editor->cursorPosition(), m_marked.size()};
}

TextRange TextField::selectedRange() const
{
    // These positions count in the committed text, without any text being composed.
    if (m_editor->hasSelectedText())
        return TextRange{m_editor->selectionStart(), m_editor->selectedText().size()};
    return TextRange{m_editor->cursorPosition(), 0};
}

void TextField::setSelectedRange(const TextRange &range)
{
    const qsizetype length = m_editor->text().size();
    // Out-of-range values are pulled in: with five characters, a range from 3 to 13 selects the
    // last two, and one starting at 9 puts the cursor at the end.
    const qsizetype start = std::clamp<qsizetype>(range.location, 0, length);
    const qsizetype end = std::clamp<qsizetype>(range.end(), start, length);
    if (end == start) {
        m_editor->deselect();
        m_editor->setCursorPosition(int(start));
    } else {
        m_editor->setSelection(int(start), int(end - start));
    }
}

QString TextField::inputLanguage()
{
    return currentInputLanguage();
}

void TextField::setInputLanguage(const QString &language)
{
    currentInputLanguage() = language;
}

bool TextField::canBecomeFirstResponder() const
{
    return isEnabled();
}

bool TextField::becomeFirstResponder()
{
    return TextInput::beginEditing(
        this, m_editor, m_delegate,
        [this] {
            if (!Control::becomeFirstResponder())
                return false;
            // Set before the clear button is updated, as two of its modes depend on it. If the
            // base class refuses the focus, the field doesn't count as editing.
            m_editing = true;
            showClearButtonIfWanted();
            return true;
        },
        [this] { sendActionsForControlEvents(EditingDidBegin); });
}

bool TextField::resignFirstResponder()
{
    return TextInput::endEditing(
        this, m_editor, m_delegate,
        [this] {
            Control::resignFirstResponder();
            // The reverse of becomeFirstResponder(): the flag falls first, so that a WhileEditing
            // button goes away.
            m_editing = false;
            showClearButtonIfWanted();
        },
        [this] { sendActionsForControlEvents(EditingDidEnd); });
}

bool TextField::usesKeyboard() const
{
    return true;
}

QWidget *TextField::editorWidget() const
{
    return m_editor;
}

bool TextField::askChange(const TextRange &range, const QString &replacement)
{
    return m_delegate.allows(&Delegate::shouldChangeCharacters, this, range, replacement);
}

bool TextField::askReturn()
{
    // Without a shouldReturn operation the answer is yes and the event is sent. This function
    // doesn't end the editing itself.
    const bool yes = m_delegate.allows(&Delegate::shouldReturn, this);
    if (yes)
        sendActionsForControlEvents(EditingDidEndOnExit);
    return yes;
}

void TextField::userEdited()
{
    sendActionsForControlEvents(EditingChanged);
}

void TextField::layoutSubviews()
{
    // For a bordered field 200 wide with the clear button showing, the text area starts at 7 and
    // ends at 165, and the button fills 165 to 193. Without the button the text reaches 193.
    const double inset = m_borderStyle == BorderStyle::None ? 0 : 7;
    QRectF area = bounds().adjusted(inset, 0, -inset, 0);
    if (!m_clearButton->isHidden()) {
        area.setRight(area.right() - kTextFieldClearButtonSide);
        m_clearButton->setFrame(QRectF(area.right(), bounds().center().y() - kTextFieldClearButtonSide / 2, kTextFieldClearButtonSide,
                                       kTextFieldClearButtonSide));
    }
    // The editor is placed in whole pixels relative to the field's left edge, so the origin of the
    // bounds is taken off.
    m_editor->setGeometry(QRect(int(std::lround(area.left() - bounds().left())), 0, int(std::lround(area.width())),
                                int(std::lround(area.height()))));
}

void TextField::drawRect(QPainter &painter, const QRectF &rect)
{
    switch (m_borderStyle) {
    case BorderStyle::None:
        return;
    case BorderStyle::RoundedRect:
        painter.setPen(QPen(QColor(204, 204, 204), 1));
        painter.setBrush(Qt::white);
        // The half-unit inset keeps the one-wide outline wholly inside the rectangle.
        painter.drawRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
        return;
    case BorderStyle::Line:
    case BorderStyle::Bezel:
        painter.setPen(QPen(QColor(128, 128, 128), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect.adjusted(0.5, 0.5, -0.5, -0.5));
        return;
    }
}
