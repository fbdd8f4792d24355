#include "platform/ui/TextView.h"

#include "platform/ui/Font.h"
#include "platform/ui/TextInput.h"

#include <QFocusEvent>
#include <QFontMetricsF>
#include <QTextLayout>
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

    // The height of the text scrolled out of sight above.
    double hiddenHeight() const
    {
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

void TextView::setSelectedRange(const TextRange &range)
{
    QTextCursor cursor = m_editor->textCursor();
    const int length = int(text().size());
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
