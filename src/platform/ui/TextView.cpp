#include "platform/ui/TextView.h"

#include "platform/ui/Font.h"

#include <QFocusEvent>
#include <QFontMetricsF>
#include <QTextLayout>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

#include <algorithm>

// The editor inside the text view: it tells the view when it gets the focus.
class TextViewEditor final : public QPlainTextEdit
{
public:
    explicit TextViewEditor(TextView *view)
        : QPlainTextEdit(view)
        , m_view(view)
    {
        setFrameShape(QFrame::NoFrame);
        setAutoFillBackground(false);
        viewport()->setAutoFillBackground(false);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        QPalette palette = this->palette();
        palette.setColor(QPalette::Base, Qt::transparent);
        palette.setColor(QPalette::PlaceholderText, QColor(199, 199, 205));
        setPalette(palette);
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

protected:
    void focusInEvent(QFocusEvent *event) override
    {
        QPlainTextEdit::focusInEvent(event);
        m_view->editorGotFocus();
    }

    void mousePressEvent(QMouseEvent *event) override
    {
        if (!m_view->isFirstResponder() && !m_view->becomeFirstResponder()) {
            event->accept();
            return;
        }
        QPlainTextEdit::mousePressEvent(event);
    }

private:
    TextView *m_view;
};

TextView::TextView(const QRectF &frame)
    : View(frame)
{
    m_editor = new TextViewEditor(this);
    m_editor->setFont(Font::systemFont(12));
    connect(m_editor, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_settingText)
            userChanged();
    });
    setTextColor(m_textColor);
    m_editor->show();
    setNeedsLayout();
}

TextView::~TextView() = default;

void TextView::setDelegate(QObject *owner, const Delegate &delegate)
{
    m_delegateOwner = owner;
    m_hasDelegateOwner = owner != nullptr;
    m_delegate = delegate;
}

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
    QPalette palette = m_editor->palette();
    palette.setColor(QPalette::Text, color);
    m_editor->setPalette(palette);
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
    if (isFirstResponder())
        return true;
    if (!canBecomeFirstResponder())
        return false;
    const bool answers = m_delegate.shouldBeginEditing && (!m_hasDelegateOwner || m_delegateOwner);
    if (answers && !m_delegate.shouldBeginEditing(this))
        return false;
    if (!View::becomeFirstResponder())
        return false;
    m_editor->setFocus(Qt::OtherFocusReason);
    if (m_delegate.didBeginEditing && (!m_hasDelegateOwner || m_delegateOwner))
        m_delegate.didBeginEditing(this);
    return true;
}

bool TextView::resignFirstResponder()
{
    if (!isFirstResponder())
        return true;
    const bool answers = m_delegate.shouldEndEditing && (!m_hasDelegateOwner || m_delegateOwner);
    if (answers && !m_delegate.shouldEndEditing(this))
        return false;
    View::resignFirstResponder();
    m_editor->clearFocus();
    if (m_delegate.didEndEditing && (!m_hasDelegateOwner || m_delegateOwner))
        m_delegate.didEndEditing(this);
    return true;
}

bool TextView::usesKeyboard() const
{
    return true;
}

QWidget *TextView::editorWidget() const
{
    return m_editor;
}

void TextView::editorGotFocus()
{
    if (!isFirstResponder() && !becomeFirstResponder())
        m_editor->clearFocus();
}

void TextView::userChanged()
{
    if (m_delegate.didChange && (!m_hasDelegateOwner || m_delegateOwner))
        m_delegate.didChange(this);
}

void TextView::layoutSubviews()
{
    m_editor->setGeometry(QRect(QPoint(0, 0), geometry().size()));
}
