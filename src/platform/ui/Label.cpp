#include "platform/ui/Label.h"

#include "platform/ui/Font.h"
#include "platform/ui/LabelLineSpacing.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>

namespace {

constexpr double unlimited = 1e7;

QList<QTextLayout::FormatRange> formatsFor(const AttributedString &text, qsizetype from, qsizetype length)
{
    QList<QTextLayout::FormatRange> formats;
    const qsizetype end = from + length;
    for (const AttributedString::Run &run : text.runs()) {
        if (run.attributes.isEmpty())
            continue;
        const qsizetype start = std::max(run.location, from);
        const qsizetype stop = std::min(run.location + run.length, end);
        if (stop <= start)
            continue;
        QTextCharFormat format;
        if (run.attributes.font)
            format.setFont(*run.attributes.font);
        if (run.attributes.foregroundColor)
            format.setForeground(*run.attributes.foregroundColor);
        if (run.attributes.underline)
            format.setFontUnderline(*run.attributes.underline);
        formats.append(QTextLayout::FormatRange{int(start - from), int(stop - start), format});
    }
    return formats;
}

double singleLineWidth(const QString &text, const QFont &font, const QList<QTextLayout::FormatRange> &formats)
{
    if (text.isEmpty())
        return 0;
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.setFormats(formats);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(unlimited);
    layout.endLayout();
    return line.naturalTextWidth();
}

// The text laid out in lines, as measured and drawn.
struct Block
{
    std::unique_ptr<QTextLayout> main;
    int lines = 0;
    // The last line drawn shortened, in place of the main layout's last line.
    std::unique_ptr<QTextLayout> tail;
    double tailY = 0;
    QSizeF size;
    bool truncated = false;
};

std::unique_ptr<QTextLayout> oneLine(const QString &text, const QFont &font,
                                     const QList<QTextLayout::FormatRange> &formats, Qt::Alignment alignment,
                                     double width)
{
    auto layout = std::make_unique<QTextLayout>(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setAlignment(alignment);
    layout->setTextOption(option);
    layout->setFormats(formats);
    layout->beginLayout();
    QTextLine line = layout->createLine();
    line.setLineWidth(width);
    line.setLeadingIncluded(true);
    line.setPosition(QPointF(0, 0));
    layout->endLayout();
    return layout;
}

// Line breaks as the layout engine knows them, keeping every index where it was.
QString withLineSeparators(const QString &text)
{
    QString result = text;
    for (qsizetype i = 0; i < result.size(); ++i) {
        if (result.at(i) == QLatin1Char('\n'))
            result[i] = QChar::LineSeparator;
        else if (result.at(i) == QLatin1Char('\r'))
            result[i] = (i + 1 < result.size() && result.at(i + 1) == QLatin1Char('\n')) ? QChar(0x200B) : QChar::LineSeparator;
    }
    return result;
}

// What a layout is for: drawing needs the shortened last line; a size of several lines does
// not, as the lines keep their height and the width is that of the widest.
enum class Purpose { Draw, Measure };

// How much of a text to lay out for the lines a cap lets it show. The layout engine shapes a
// run of text whole, so a long answer shown in three lines would cost as much as shown whole:
// a start that holds the lines shown and one more lays them out as the whole text does, and
// the start grows until it does. A text that may well show whole is laid out whole.
qsizetype startToLayOut(const QString &string, const QFont &font, double width, int maxLines, double maxHeight,
                        double lineSpacing)
{
    constexpr qsizetype kShortText = 96;
    const qsizetype length = string.size();
    if (length <= kShortText || width <= 0 || maxLines == 1 || (maxLines <= 0 && maxHeight <= 0))
        return length;
    const QFontMetricsF metrics(font);
    qsizetype lines = maxLines > 0 ? maxLines : length;
    if (maxHeight > 0)
        lines = std::min<qsizetype>(lines, std::max<qsizetype>(1, qsizetype(maxHeight / std::max(1.0, metrics.lineSpacing() + lineSpacing))));
    // The characters a line holds, guessed from the text's start: the Chinese, Japanese and
    // Korean ones an em wide, the others as wide as the font's average.
    const double em = font.pixelSize() > 0 ? double(font.pixelSize()) : metrics.height() * 0.8;
    const qsizetype sampled = std::min<qsizetype>(length, kShortText);
    qsizetype wide = 0;
    for (qsizetype i = 0; i < sampled; ++i)
        wide += string.at(i).unicode() >= 0x2E80 ? 1 : 0;
    const double average = (double(wide) * em + double(sampled - wide) * metrics.averageCharWidth()) / double(sampled);
    const qsizetype perLine = qsizetype(std::ceil(width / std::max(1.0, average)));
    const qsizetype start = (lines + 1) * perLine + 8;
    return length > start + start / 2 ? start : length;
}

// `lineSpacing` is added below every line, the last one included, so that n lines measure n
// times what one line does.
Block layOut(const AttributedString &text, const QFont &font, Qt::Alignment alignment, double width, int maxLines,
             double maxHeight, Label::LineBreakMode mode, double lineSpacing = 0, Purpose purpose = Purpose::Draw)
{
    Block block;
    const QString string = withLineSeparators(text.string());
    if (string.isEmpty())
        return block;
    const double lineWidth = width > 0 ? width : unlimited;
    const bool singleLine = maxLines == 1;

    QTextOption option;
    option.setAlignment(alignment);
    // Lines break where the Unicode line-breaking rules allow, in every mode: never before
    // closing punctuation ("，" "。" "）") or after opening punctuation. Chinese text may break
    // between any two characters anyway, and a word wider than the line still breaks inside.
    option.setWrapMode(singleLine ? QTextOption::NoWrap : QTextOption::WrapAtWordBoundaryOrAnywhere);

    double y = 0;
    double natural = 0;
    for (qsizetype laidOut = startToLayOut(string, font, width, maxLines, maxHeight, lineSpacing);;) {
        block = Block();
        y = 0;
        natural = 0;
        // Whether a line after the ones shown ends inside the start laid out: then the cut
        // did not move a break of the lines shown.
        bool endsBeyond = false;
        block.main = std::make_unique<QTextLayout>(laidOut < string.size() ? string.left(laidOut) : string, font);
        block.main->setTextOption(option);
        block.main->setFormats(formatsFor(text, 0, laidOut));
        block.main->beginLayout();
        for (;;) {
            QTextLine line = block.main->createLine();
            if (!line.isValid())
                break;
            line.setLineWidth(lineWidth);
            line.setLeadingIncluded(true);
            if (maxHeight > 0 && block.lines > 0 && y + line.height() + lineSpacing > maxHeight + 0.01) {
                block.truncated = true;
                endsBeyond = line.textStart() + line.textLength() < laidOut;
                break;
            }
            line.setPosition(QPointF(0, y));
            y += line.height() + lineSpacing;
            ++block.lines;
            natural = std::max(natural, line.naturalTextWidth());
            if (maxLines > 0 && block.lines >= maxLines) {
                if (line.textStart() + line.textLength() < string.size())
                    block.truncated = true;
                if (laidOut < string.size()) {
                    QTextLine next = block.main->createLine();
                    if (next.isValid()) {
                        next.setLineWidth(lineWidth);
                        endsBeyond = next.textStart() + next.textLength() < laidOut;
                    }
                }
                break;
            }
        }
        block.main->endLayout();
        if (laidOut == string.size() || endsBeyond)
            break;
        laidOut = std::min(string.size(), 2 * laidOut);
    }
    if (singleLine && natural > lineWidth + 0.01)
        block.truncated = true;

    block.size = QSizeF(std::min(natural, lineWidth), y);
    if (!block.truncated || block.lines == 0)
        return block;
    if (mode == Label::LineBreakMode::Clip || mode == Label::LineBreakMode::WordWrap
        || mode == Label::LineBreakMode::CharWrap)
        return block;
    // Finding where the last line is shortened takes a layout per try; only a single line's
    // size depends on it.
    if (purpose == Purpose::Measure && !singleLine)
        return block;

    const QTextLine last = block.main->lineAt(block.lines - 1);
    block.tailY = last.y();
    const QString ellipsis(QChar(0x2026));
    if (singleLine && (mode == Label::LineBreakMode::TruncateHead || mode == Label::LineBreakMode::TruncateMiddle)) {
        const QString elided = QFontMetricsF(font).elidedText(
            string, mode == Label::LineBreakMode::TruncateHead ? Qt::ElideLeft : Qt::ElideMiddle, lineWidth);
        block.tail = oneLine(elided, font, {}, alignment, lineWidth);
        block.size.setWidth(std::min(lineWidth, block.tail->lineAt(0).naturalTextWidth()));
        return block;
    }

    // The longest start of the rest that fits with the ellipsis after it.
    const qsizetype start = last.textStart();
    QString rest = string.mid(start);
    // The shortened line ends at the first line break.
    const qsizetype lineEnd = rest.indexOf(QChar::LineSeparator);
    if (lineEnd >= 0)
        rest.truncate(lineEnd);
    auto candidate = [&](qsizetype keep) {
        QString shown = rest.left(keep);
        while (shown.endsWith(QLatin1Char(' ')))
            shown.chop(1);
        return shown;
    };
    auto formatsWithEllipsis = [&](const QString &shown) {
        QList<QTextLayout::FormatRange> formats = formatsFor(text, start, shown.size());
        const qsizetype at = start + std::max<qsizetype>(0, shown.size() - 1);
        const AttributedString::Attributes attributes = text.attributesAt(at);
        if (!attributes.isEmpty()) {
            QTextCharFormat format;
            if (attributes.font)
                format.setFont(*attributes.font);
            if (attributes.foregroundColor)
                format.setForeground(*attributes.foregroundColor);
            formats.append(QTextLayout::FormatRange{int(shown.size()), 1, format});
        }
        return formats;
    };
    auto fits = [&](qsizetype keep) {
        const QString kept = candidate(keep);
        return singleLineWidth(kept + ellipsis, font, formatsWithEllipsis(kept)) <= lineWidth + 0.01;
    };
    // The longest start that fits lies in [low, high]. Each try lays out a line, so the search
    // starts from what the last line holds, where the answer nearly always is a character or
    // two below, and widens its steps from there before halving.
    qsizetype low = 0;
    qsizetype high = rest.size();
    const qsizetype guess = std::clamp<qsizetype>(last.textLength(), 0, high);
    if (guess > 0) {
        if (fits(guess)) {
            low = guess;
            for (qsizetype step = 1; low < high; step *= 2) {
                const qsizetype probe = std::min(high, low + step);
                if (!fits(probe)) {
                    high = probe - 1;
                    break;
                }
                low = probe;
            }
        } else {
            high = guess - 1;
            for (qsizetype step = 1; low < high; step *= 2) {
                const qsizetype probe = std::max(low + 1, high - step + 1);
                if (fits(probe)) {
                    low = probe;
                    break;
                }
                high = probe - 1;
            }
        }
    }
    while (low < high) {
        const qsizetype middle = (low + high + 1) / 2;
        if (fits(middle))
            low = middle;
        else
            high = middle - 1;
    }
    if (low > 0 && low < rest.size() && rest.at(low - 1).isHighSurrogate())
        --low;
    const QString kept = candidate(low);
    block.tail = oneLine(kept + ellipsis, font, formatsWithEllipsis(kept), alignment, lineWidth);
    const double tailWidth = block.tail->lineAt(0).naturalTextWidth();
    if (singleLine)
        block.size.setWidth(std::min(lineWidth, tailWidth));
    return block;
}

void drawBlock(QPainter &painter, const Block &block, const QPointF &origin)
{
    if (!block.main)
        return;
    for (int i = 0; i < block.lines; ++i) {
        if (block.tail && i == block.lines - 1)
            continue;
        block.main->lineAt(i).draw(&painter, origin);
    }
    if (block.tail)
        block.tail->lineAt(0).draw(&painter, origin + QPointF(0, block.tailY));
}

AttributedString scaled(const AttributedString &text, double factor)
{
    AttributedString result(text.string());
    for (AttributedString::Run run : text.runs()) {
        if (run.attributes.font)
            run.attributes.font = Font::withSize(*run.attributes.font, Font::pointSize(*run.attributes.font) * factor);
        result.addAttributes(run.location, run.length, run.attributes);
    }
    return result;
}

} // namespace

Label::Label(const QRectF &frame)
    : View(frame)
    , m_font(Font::systemFont(17))
{
    setUserInteractionEnabled(false);
}

Label::~Label() = default;

void Label::textChanged()
{
    update();
    Q_EMIT contentChanged();
}

void Label::setText(const QString &text)
{
    m_text = AttributedString(text);
    textChanged();
}

void Label::setAttributedText(const AttributedString &text)
{
    m_text = text;
    textChanged();
}

void Label::setFont(const QFont &font)
{
    m_font = font;
    textChanged();
}

void Label::setTextColor(const QColor &color)
{
    m_textColor = color;
    textChanged();
}

void Label::setTextAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment & Qt::AlignHorizontal_Mask;
    textChanged();
}

void Label::setNumberOfLines(int lines)
{
    m_numberOfLines = std::max(0, lines);
    textChanged();
}

void Label::setLineBreakMode(LineBreakMode mode)
{
    m_lineBreakMode = mode;
    textChanged();
}

void Label::setAdjustsFontSizeToFitWidth(bool adjusts)
{
    m_adjustsFontSize = adjusts;
    textChanged();
}

void Label::setMinimumScaleFactor(double factor)
{
    m_minimumScaleFactor = std::clamp(factor, 0.0, 1.0);
    textChanged();
}

void Label::setShadowColor(const QColor &color)
{
    m_shadowColor = color;
    update();
}

void Label::setShadowOffset(const QSizeF &offset)
{
    m_shadowOffset = offset;
    update();
}

void Label::setVerticalAlignment(VerticalAlignment alignment)
{
    m_verticalAlignment = alignment;
    update();
}

AttributedString Label::textForDrawing() const
{
    return m_text;
}

QSizeF Label::sizeWithFont(const QString &text, const QFont &font, const QSizeF &maxSize, LineBreakMode mode)
{
    const Block block = layOut(AttributedString(text), font, Qt::AlignLeft, maxSize.width(), 0,
                               maxSize.height() > 0 ? maxSize.height() : 0, mode, 0, Purpose::Measure);
    return QSizeF(std::ceil(block.size.width()), std::ceil(block.size.height()));
}

namespace {

// The sizes of the last long texts measured. A list measures each row on its prototype and
// again on the row shown, and again at every reload: for a long description the text's
// layout is most of the row's cost, while the comparison is a fraction of it.
struct MeasuredText
{
    AttributedString text;
    QFont font;
    double width = 0;
    int lines = 0;
    Label::LineBreakMode mode = Label::LineBreakMode::TruncateTail;
    double spacing = 0;
    QSizeF size;
};

constexpr qsizetype kLongText = 256;
constexpr int kMeasuredTexts = 8;

struct MeasuredTexts
{
    std::array<std::optional<MeasuredText>, kMeasuredTexts> entries;
    int next = 0;
};

} // namespace

QSizeF Label::sizeThatFits(const QSizeF &size) const
{
    const AttributedString text = textForDrawing();
    const double width = size.width() > 0 ? size.width() : 0;
    const double spacing = LabelLineSpacing::lineSpacing(this);
    const bool memo = text.length() >= kLongText;
    thread_local MeasuredTexts measured;
    if (memo) {
        for (const std::optional<MeasuredText> &entry : measured.entries) {
            if (entry && entry->width == width && entry->lines == m_numberOfLines && entry->mode == m_lineBreakMode
                && entry->spacing == spacing && entry->font == m_font && entry->text == text)
                return entry->size;
        }
    }
    const Block block = layOut(text, m_font, Qt::AlignLeft, width, m_numberOfLines, 0, m_lineBreakMode, spacing,
                               Purpose::Measure);
    const QSizeF fitted(std::ceil(block.size.width()), std::ceil(block.size.height()));
    if (memo) {
        measured.entries[size_t(measured.next)] = MeasuredText{text, m_font, width, m_numberOfLines, m_lineBreakMode, spacing, fitted};
        measured.next = (measured.next + 1) % kMeasuredTexts;
    }
    return fitted;
}

void Label::drawRect(QPainter &painter, const QRectF &rect)
{
    drawTextInRect(painter, rect);
}

struct Label::DrawnText
{
    // What the text was laid out for.
    struct For
    {
        AttributedString text;
        QFont font;
        Qt::Alignment alignment;
        QSizeF size;
        int lines = 0;
        LineBreakMode mode = LineBreakMode::TruncateTail;
        double lineSpacing = 0;
        bool operator==(const For &other) const = default;
    };
    For laidOutFor;
    Block block;
};

void Label::drawTextInRect(QPainter &painter, const QRectF &rect)
{
    AttributedString text = textForDrawing();
    if (text.length() == 0)
        return;
    QFont font = m_font;
    if (m_adjustsFontSize && m_numberOfLines == 1) {
        const double natural = singleLineWidth(text.string(), font, formatsFor(text, 0, text.length()));
        if (natural > rect.width() && natural > 0) {
            double factor = rect.width() / natural;
            if (m_minimumScaleFactor > 0)
                factor = std::max(factor, m_minimumScaleFactor);
            font = Font::withSize(m_font, std::floor(Font::pointSize(m_font) * factor));
            text = scaled(text, factor);
        }
    }
    DrawnText::For wanted{std::move(text), font, m_alignment, rect.size(), m_numberOfLines, m_lineBreakMode,
                          LabelLineSpacing::lineSpacing(this)};
    if (!m_drawn || !(m_drawn->laidOutFor == wanted)) {
        auto drawn = std::make_shared<DrawnText>();
        drawn->block = layOut(wanted.text, wanted.font, wanted.alignment, wanted.size.width(), wanted.lines,
                              wanted.size.height(), wanted.mode, wanted.lineSpacing);
        drawn->laidOutFor = std::move(wanted);
        m_drawn = std::move(drawn);
    }
    // Held while drawing, whatever the drawing does to the label.
    const std::shared_ptr<const DrawnText> drawn = m_drawn;
    const Block &block = drawn->block;
    double top = rect.top() + (rect.height() - block.size.height()) / 2;
    if (m_verticalAlignment == VerticalAlignment::Top)
        top = rect.top();
    else if (m_verticalAlignment == VerticalAlignment::Bottom)
        top = rect.bottom() - block.size.height();
    const QPointF origin(rect.left(), top);

    painter.save();
    if (m_shadowColor.isValid() && m_shadowColor.alpha() > 0) {
        const QSize size(int(std::ceil(rect.width())) + 2, int(std::ceil(block.size.height())) + 2);
        QImage shadow(size, QImage::Format_ARGB32_Premultiplied);
        shadow.fill(Qt::transparent);
        {
            QPainter shadowPainter(&shadow);
            shadowPainter.setPen(m_textColor);
            drawBlock(shadowPainter, block, QPointF(0, 0));
            shadowPainter.setCompositionMode(QPainter::CompositionMode_SourceIn);
            shadowPainter.fillRect(shadow.rect(), m_shadowColor);
        }
        painter.drawImage(origin + QPointF(m_shadowOffset.width(), m_shadowOffset.height()), shadow);
    }
    painter.setPen(m_textColor);
    drawBlock(painter, block, origin);
    painter.restore();
}

qsizetype Label::characterIndexAt(const QPointF &point) const
{
    const QRectF rect = bounds();
    const AttributedString text = textForDrawing();
    const Block block = layOut(text, m_font, m_alignment, rect.width(), m_numberOfLines, rect.height(), m_lineBreakMode,
                               LabelLineSpacing::lineSpacing(this));
    if (!block.main)
        return -1;
    double top = rect.top() + (rect.height() - block.size.height()) / 2;
    if (m_verticalAlignment == VerticalAlignment::Top)
        top = rect.top();
    else if (m_verticalAlignment == VerticalAlignment::Bottom)
        top = rect.bottom() - block.size.height();
    const QPointF local = point - QPointF(rect.left(), top);
    for (int i = 0; i < block.lines; ++i) {
        const QTextLine line = block.main->lineAt(i);
        if (local.y() < line.y() || local.y() >= line.y() + line.height())
            continue;
        const double left = line.cursorToX(line.textStart());
        const double right = line.cursorToX(line.textStart() + line.textLength());
        if (local.x() < std::min(left, right) || local.x() > std::max(left, right))
            return -1;
        const int cursor = line.xToCursor(local.x(), QTextLine::CursorOnCharacter);
        if (cursor < line.textStart() || cursor >= line.textStart() + line.textLength())
            return -1;
        return cursor;
    }
    return -1;
}
