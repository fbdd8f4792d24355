/*
 * Lays out two keyword buttons in one table row and reports a tap to the delegate with the tapped
 * button's title. The titles are the only place the keywords are kept, so setupLeftKeyword()
 * decides both what is shown and what is searched.
 */
#include "qa/screens/QASearchHotKeyCell.h"

#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "toolkit/color/AppColor.h"

QASearchHotKeyCell::QASearchHotKeyCell(CellStyle style, const QString &reuseIdentifier)
    : TableViewCell(style, reuseIdentifier)
{
    // The buttons take the taps, so the row itself shows no selection.
    setSelectionStyle(SelectionStyle::None);
    const auto keywordButton = [this](double x) {
        auto *button = new Button(QRectF(x, 3, 165, 29));
        button->setTitleColor(AppColor::colorWithHexString(QStringLiteral("#289b62")));
        button->titleLabel()->setFont(Font::systemFont(14));
        button->setBackgroundColor(AppColor::colorWithHexString(QStringLiteral("#f5f5f5")));
        button->setCornerRadius(3);
        button->addTarget(this, Control::TouchUpInside, [this, button](Control *) { searchKeyWord(button); });
        contentView()->addSubview(button);
        return button;
    };
    // The buttons span 15 to 180 and 195 to 360, which leaves 15 between them.
    m_leftKeywordButton = keywordButton(15);
    m_rightKeywordButton = keywordButton(195);
}

QASearchHotKeyCell::~QASearchHotKeyCell() = default;

void QASearchHotKeyCell::setupLeftKeyword(const QString &left, const QString &right)
{
    m_leftKeywordButton->setTitle(left);
    m_leftKeywordButton->setAccessibilityLabel(left);
    // Cells are reused, so the right button is set either way; otherwise one hidden for an odd
    // last keyword would stay hidden in a full row.
    const bool hasRight = !right.isEmpty();
    m_rightKeywordButton->setTitle(hasRight ? right : QString());
    m_rightKeywordButton->setAccessibilityLabel(hasRight ? right : QString());
    m_rightKeywordButton->setUserInteractionEnabled(hasRight);
    m_rightKeywordButton->setHidden(!hasRight);
}

void QASearchHotKeyCell::searchKeyWord(Button *button)
{
    if (!button)
        return;
    const QString keyword = button->title();
    if (QASearchHotKeyCellDelegate *target = delegate(); target && !keyword.isEmpty())
        target->startSearchWithKeyWord(keyword);
}
