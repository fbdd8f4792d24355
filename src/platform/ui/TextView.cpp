/*
 * Lets a delegate refuse typed, pasted and committed text and plain deletions in a multi-line
 * editor widget wrapped as a view. Key presses, pasted data and input method events reach the
 * editor's handlers, which work out the range being replaced and ask through askChange before the
 * base class applies the change. An applied change comes back as textChanged and is told to the
 * delegate, unless m_settingText marks it as coming from setText. Text still being composed is not
 * in the document, so m_marked mirrors it for markedTextRange.
 */
#include "platform/ui/TextView.h"

#include "platform/ui/Font.h"
#include "platform/ui/TextInput.h"

#include <QFocusEvent>
#include <QFontMetricsF>
#include <QTextLayout>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

#include <algorithm>

// The editor inside the text view; the view scrolls its text itself.
class TextViewEditor final : public TextInput::Editor<QPlainTextEdit, TextView>
{
public:
    explicit TextViewEditor(TextView *view)
        : Editor(view)
    {
        setFrameShape(QFrame::NoFrame);
        viewport()->setAutoFillBackground(false);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }

    // Every change the user makes is asked about first; a refused one leaves the text as it was.
    void keyPressEvent(QKeyEvent *event) override
    {
        const QTextCursor cursor = textCursor();
        const TextRange selection{cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart()};
        // Shift and the keypad flag do not make a key a different command here, so Shift+Backspace
        // is asked about like Backspace.
        const Qt::KeyboardModifiers modifiers = event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
        if ((event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete) && modifiers == Qt::NoModifier) {
            TextRange range = selection;
            // Without a selection one character goes, which is two units for a surrogate pair:
            // after one plain letter and a pair, Backspace at 3 gives location 1 and length 2. At
            // either end of the text the length stays 0 and the delegate is not asked.
            if (range.length == 0) {
                const QString text = toPlainText();
                const bool forward = event->key() == Qt::Key_Delete;
                const qsizetype at = range.location;
                qsizetype length = 0;
                if (forward && at < text.size())
                    length = (text.at(at).isHighSurrogate() && at + 1 < text.size()) ? 2 : 1;
                if (!forward && at > 0)
                    length = (text.at(at - 1).isLowSurrogate() && at > 1) ? 2 : 1;
                range = TextRange{forward ? at : at - length, length};
            }
            if (range.length > 0 && !m_input->askChange(range, QString()))
                return;
            QPlainTextEdit::keyPressEvent(event);
            return;
        }
        QString typed = event->text();
        // The event's own text for these keys is a carriage return, while toPlainText() separates
        // lines with a newline.
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            typed = QStringLiteral("\n");
        // Shortcuts and cursor keys fall through unasked; a paste shortcut is still asked about,
        // in insertFromMimeData.
        if (!typed.isEmpty() && (typed.at(0).isPrint() || typed == QStringLiteral("\n"))
            && !(modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
            if (!m_input->askChange(selection, typed))
                return;
        }
        QPlainTextEdit::keyPressEvent(event);
    }

    // Pasting and dropping.
    void insertFromMimeData(const QMimeData *source) override
    {
        const QTextCursor cursor = textCursor();
        const TextRange selection{cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart()};
        if (source && !m_input->askChange(selection, source->text()))
            return;
        QPlainTextEdit::insertFromMimeData(source);
    }

    // An event that only updates the composition passes straight on; one that commits or replaces
    // text is put to the delegate first, with the selection as the range. After an accepted commit
    // m_marked takes the new preedit string, which is empty when composing is over.
    void inputMethodEvent(QInputMethodEvent *event) override
    {
        const QString commit = event->commitString();
        if (commit.isEmpty() && event->replacementLength() == 0) {
            // Composing: shown, not asked about.
            m_input->m_marked = event->preeditString();
            QPlainTextEdit::inputMethodEvent(event);
            return;
        }
        const QTextCursor cursor = textCursor();
        const TextRange range{cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart()};
        if (m_input->askChange(range, commit)) {
            m_input->m_marked = event->preeditString();
            QPlainTextEdit::inputMethodEvent(event);
            return;
        }
        // Refused: the composed text goes, nothing is committed.
        m_input->m_marked.clear();
        // A default event has neither preedit nor commit text, so it takes the composition off the
        // screen and inserts nothing.
        QInputMethodEvent clear;
        QPlainTextEdit::inputMethodEvent(&clear);
    }

    // The height of the text scrolled out of sight above.
    double hiddenHeight() const
    {
        // Adds up the blocks before the first visible one, so the result is 0 while the first
        // block is still showing.
        const QTextBlock first = firstVisibleBlock();
        double height = 0;
        for (QTextBlock block = document()->firstBlock(); block.isValid() && block != first; block = block.next())
            height += blockBoundingRect(block).height();
        return height;
    }
};

TextView::TextView(const QRectF &frame)
    : View(frame)
{
    m_editor = new TextViewEditor(this);
    m_editor->setFont(Font::systemFont(12));
    // Tab moves on to the next control, as in every form, instead of typing a tab.
    m_editor->setTabChangesFocus(true);
    // setPlainText emits textChanged before it returns, so the flag set around it in setText is
    // enough to tell the two sources apart.
    connect(m_editor, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_settingText)
            userChanged();
    });
    setTextColor(m_textColor);
    m_editor->show();
    setNeedsLayout();
}

TextView::~TextView() = default;

QString TextView::text() const
{
    return m_editor->toPlainText();
}

void TextView::setText(const QString &text)
{
    m_marked.clear();
    m_settingText = true;
    m_editor->setPlainText(text);
    m_editor->moveCursor(QTextCursor::End);
    m_settingText = false;
}

QString TextView::placeholder() const
{
    return m_editor->placeholderText();
}

void TextView::setPlaceholder(const QString &placeholder)
{
    m_editor->setPlaceholderText(placeholder);
}

QFont TextView::font() const
{
    return m_editor->font();
}

void TextView::setFont(const QFont &font)
{
    m_editor->setFont(font);
}

void TextView::setTextColor(const QColor &color)
{
    m_textColor = color;
    TextInput::setTextColor(m_editor, color);
}

bool TextView::isEditable() const
{
    return !m_editor->isReadOnly();
}

void TextView::setEditable(bool editable)
{
    m_editor->setReadOnly(!editable);
}

TextRange TextView::selectedRange() const
{
    const QTextCursor cursor = m_editor->textCursor();
    return TextRange{cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart()};
}

std::optional<TextRange> TextView::markedTextRange() const
{
    if (m_marked.isEmpty())
        return std::nullopt;
    // The composed text is not in text() yet: the location is the caret where it would go in, and
    // only the length comes from the composition.
    return TextRange{m_editor->textCursor().position(), m_marked.size()};
}

bool TextView::askChange(const TextRange &range, const QString &replacement)
{
    return m_delegate.allows(&Delegate::shouldChangeText, this, range, replacement);
}

void TextView::setSelectedRange(const TextRange &range)
{
    QTextCursor cursor = m_editor->textCursor();
    const int length = int(text().size());
    // Both ends are clamped, as a cursor refuses positions outside the document: with 5 units,
    // location 3 and length 10 select 3 to 5. The first call sets the anchor, the second moves
    // only the caret.
    cursor.setPosition(int(std::clamp<qsizetype>(range.location, 0, length)));
    cursor.setPosition(int(std::clamp<qsizetype>(range.end(), 0, length)), QTextCursor::KeepAnchor);
    m_editor->setTextCursor(cursor);
}

void TextView::scrollRangeToVisible(const TextRange &range)
{
    // The editor scrolls by lines: find the lines of both ends and bring them into view,
    // the end winning when the range is taller than the view.
    const int length = int(text().size());
    auto lineOf = [this](int position) {
        const QTextBlock block = m_editor->document()->findBlock(position);
        if (!block.isValid())
            return 0;
        int line = block.firstLineNumber();
        if (QTextLayout *layout = block.layout()) {
            const QTextLine inBlock = layout->lineForTextPosition(position - block.position());
            if (inBlock.isValid())
                line += inBlock.lineNumber();
        }
        return line;
    };
    const int first = lineOf(int(std::clamp<qsizetype>(range.location, 0, length)));
    const int last = lineOf(int(std::clamp<qsizetype>(range.end(), 0, length)));
    QScrollBar *bar = m_editor->verticalScrollBar();
    const int visible = std::max(1, int(m_editor->viewport()->height() / QFontMetricsF(m_editor->font()).lineSpacing()));
    if (first < bar->value())
        bar->setValue(first);
    if (last >= bar->value() + visible)
        bar->setValue(last - visible + 1);
}

double TextView::verticalScrollOffset() const
{
    return static_cast<TextViewEditor *>(m_editor)->hiddenHeight();
}

bool TextView::canBecomeFirstResponder() const
{
    return isEnabled();
}

bool TextView::becomeFirstResponder()
{
    // The base class takes the first responder before the editor gets the focus, so the editor's
    // focusInEvent finds it taken and does not call back here.
    return TextInput::beginEditing(this, m_editor, m_delegate, [this] { return View::becomeFirstResponder(); });
}

bool TextView::resignFirstResponder()
{
    return TextInput::endEditing(this, m_editor, m_delegate, [this] { View::resignFirstResponder(); });
}

bool TextView::usesKeyboard() const
{
    return true;
}

QWidget *TextView::editorWidget() const
{
    return m_editor;
}

void TextView::userChanged()
{
    m_delegate.tell(&Delegate::didChange, this);
}

void TextView::layoutSubviews()
{
    m_editor->setGeometry(QRect(QPoint(0, 0), geometry().size()));
}
