/*
 * Lays out a row of two labels above a thin line. The constructor gives the labels starting
 * frames; setupCellWithTitle() then sizes the title to its text and centres the content on it.
 * MyLearningReportController calls the static titleHeight() to choose a row height without having
 * a cell, so the font, width and wrapping used there must stay equal to those of the title label.
 */
#include "report/screens/MyLearningReportCell.h"

#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "toolkit/color/AppColor.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

MyLearningReportCell::MyLearningReportCell(CellStyle style, const QString &reuseIdentifier)
    : TableViewCell(style, reuseIdentifier)
{
    m_lblTitle = new Label(QRectF(15, 12, titleWidth, 20));
    m_lblTitle->setFont(Font::systemFont(14));
    m_lblTitle->setTextColor(AppColor::colorWithHexString(QStringLiteral("#333333")));
    m_lblTitle->setNumberOfLines(0);
    m_lblTitle->setLineBreakMode(Label::LineBreakMode::CharWrap);
    m_lblContent = new Label(QRectF(defaultWidth - 150, 12, 135, 20));
    m_lblContent->setFont(Font::systemFont(14));
    m_lblContent->setTextColor(AppColor::colorWithHexString(QStringLiteral("#666666")));
    m_lblContent->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_lblContent->setAutoresizingMask(View::FlexibleLeftMargin);
    // The line ends at 43.5 + 0.5 = 44, the bottom of a 44 point row. The flexible top margin
    // keeps it at the bottom when the row is higher.
    m_vLine = new View(QRectF(15, 43.5, defaultWidth - 15, 0.5));
    m_vLine->setBackgroundColor(AppColor::colorWithHexString(QStringLiteral("#e1e1e1")));
    m_vLine->setAutoresizingMask(View::FlexibleWidth | View::FlexibleTopMargin);
    contentView()->addSubview(m_lblTitle);
    contentView()->addSubview(m_lblContent);
    contentView()->addSubview(m_vLine);
    setSelectionStyle(SelectionStyle::None);
}

MyLearningReportCell::~MyLearningReportCell() = default;

double MyLearningReportCell::titleHeight(const QString &text)
{
    // Measured as the title label lays it out.
    return Label::sizeWithFont(text, Font::systemFont(14), QSizeF(titleWidth, 0), Label::LineBreakMode::CharWrap).height();
}

void MyLearningReportCell::setupCellWithTitle(const QString &title, const QString &content)
{
    m_lblTitle->setText(title);
    m_lblContent->setText(content);
    setAccessibilityLabel(title + QLatin1Char(' ') + content);
    // The height of 100000 stands for no limit, so only the width makes the text wrap. The frame
    // then takes the greater of the two measured heights, so that the last line is not cut off,
    // and is never wider than titleWidth.
    const QSizeF fitted = m_lblTitle->sizeThatFits(QSizeF(titleWidth, 100000));
    const double width = std::min(titleWidth, fitted.width());
    const double height = std::max(titleHeight(title), fitted.height());
    const QRectF titleFrame = m_lblTitle->frame();
    m_lblTitle->setFrame(QRectF(titleFrame.x(), titleFrame.y(), width, height));
    QRectF contentFrame = m_lblContent->frame();
    // Moves the content only vertically and keeps its horizontal place. A title 40 high starting
    // at y 12 has its centre at 32, so a content label 20 high moves to y 22.
    contentFrame.moveCenter(QPointF(contentFrame.center().x(), m_lblTitle->frame().center().y()));
    m_lblContent->setFrame(contentFrame);
}

void MyLearningReportCell::hideBottomLine(bool hide)
{
    m_vLine->setHidden(hide);
}
