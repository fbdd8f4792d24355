#pragma once

#include "platform/AttributedString.h"
#include "platform/ui/View.h"

#include <QFont>

#include <memory>

// A view that draws a text: plain with one font and colour, or attributed by ranges.
class Label : public View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Label)

public:
    // Lines break by the Unicode line-breaking rules in every mode; the modes differ in what
    // the last line shown does with the rest.
    enum class LineBreakMode { WordWrap, CharWrap, Clip, TruncateHead, TruncateTail, TruncateMiddle };
    enum class BaselineAdjustment { AlignBaselines, AlignCenters, None };

    explicit Label(const QRectF &frame = QRectF());
    ~Label() override;

    QString text() const { return m_text.string(); }
    // Sets a plain text, dropping any attributes.
    void setText(const QString &text);
    AttributedString attributedText() const { return m_text; }
    void setAttributedText(const AttributedString &text);

    // For the whole text where no range sets its own.
    QFont font() const { return m_font; }
    void setFont(const QFont &font);
    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor &color);
    // Horizontal: Qt::AlignLeft, Qt::AlignHCenter or Qt::AlignRight.
    Qt::Alignment textAlignment() const { return m_alignment; }
    void setTextAlignment(Qt::Alignment alignment);
    // 0 for as many lines as the height takes.
    int numberOfLines() const { return m_numberOfLines; }
    void setNumberOfLines(int lines);
    LineBreakMode lineBreakMode() const { return m_lineBreakMode; }
    void setLineBreakMode(LineBreakMode mode);
    // On one line, a text too wide is drawn smaller, down to the minimum scale (0: no limit).
    bool adjustsFontSizeToFitWidth() const { return m_adjustsFontSize; }
    void setAdjustsFontSizeToFitWidth(bool adjusts);
    double minimumScaleFactor() const { return m_minimumScaleFactor; }
    void setMinimumScaleFactor(double factor);
    BaselineAdjustment baselineAdjustment() const { return m_baselineAdjustment; }
    void setBaselineAdjustment(BaselineAdjustment adjustment) { m_baselineAdjustment = adjustment; }
    // No shadow while the colour is invalid.
    QColor shadowColor() const { return m_shadowColor; }
    void setShadowColor(const QColor &color);
    QSizeF shadowOffset() const { return m_shadowOffset; }
    void setShadowOffset(const QSizeF &offset);

    // The size a text takes in a font within `maxSize` (a side of 0 or less is unlimited),
    // rounded up to whole points.
    static QSizeF sizeWithFont(const QString &text, const QFont &font, const QSizeF &maxSize,
                               LineBreakMode mode = LineBreakMode::WordWrap);

    QSizeF sizeThatFits(const QSizeF &size) const override;
    void drawRect(QPainter &painter, const QRectF &rect) override;
    // Draws the text into `rect`; subclasses add to the drawing.
    virtual void drawTextInRect(QPainter &painter, const QRectF &rect);

Q_SIGNALS:
    // The text or its look changed.
    void contentChanged();

protected:
    enum class VerticalAlignment { Center, Top, Bottom };
    VerticalAlignment verticalAlignment() const { return m_verticalAlignment; }
    void setVerticalAlignment(VerticalAlignment alignment);

    // The text as drawn; subclasses may add attributes.
    virtual AttributedString textForDrawing() const;
    // The index of the character drawn at a point of the view, or -1.
    qsizetype characterIndexAt(const QPointF &point) const;
    void textChanged();

private:
    AttributedString m_text;
    QFont m_font;
    QColor m_textColor = Qt::black;
    Qt::Alignment m_alignment = Qt::AlignLeft;
    int m_numberOfLines = 1;
    LineBreakMode m_lineBreakMode = LineBreakMode::TruncateTail;
    bool m_adjustsFontSize = false;
    double m_minimumScaleFactor = 0;
    BaselineAdjustment m_baselineAdjustment = BaselineAdjustment::AlignBaselines;
    QColor m_shadowColor;
    QSizeF m_shadowOffset = QSizeF(0, -1);
    VerticalAlignment m_verticalAlignment = VerticalAlignment::Center;
    // The text last laid out for drawing, with what it was laid out for: a label drawn again
    // unchanged (each frame of a scroll that moves it) is drawn without shaping its text anew.
    struct DrawnText;
    std::shared_ptr<const DrawnText> m_drawn;
};
