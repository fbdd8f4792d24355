/*
 * Shows one history keyword in a single label; setContent() updates the stored string, the label
 * and the accessibility text together, so a reused cell keeps nothing of its former row.
 */
#include "qa/screens/QASearchHistoryCell.h"

#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "toolkit/color/AppColor.h"

QASearchHistoryCell::QASearchHistoryCell(CellStyle style, const QString &reuseIdentifier)
    : TableViewCell(style, reuseIdentifier)
{
    // In a row 375 wide this leaves 15 free on either side.
    m_lblContent = new Label(QRectF(15, 0, 345, rowHeight));
    m_lblContent->setFont(Font::systemFont(15));
    m_lblContent->setTextColor(AppColor::colorWithHexString(QStringLiteral("#333333")));
    contentView()->addSubview(m_lblContent);
}

QASearchHistoryCell::~QASearchHistoryCell() = default;

void QASearchHistoryCell::setContent(const QString &content)
{
    m_content = content;
    m_lblContent->setText(content);
    setAccessibilityLabel(content);
}
