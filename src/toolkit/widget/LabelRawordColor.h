#pragma once

class Label;
class QColor;

// Colouring of reward and task texts in place. A null label takes nothing.
namespace LabelRawordColor {

// After the prefix "奖励：", "奖励:" or "获得" (the text's start without one): the coin amount
// before "金币" and the experience amount before "经验" in their colours, and "已通过".
// A span that would run backwards (the words in another order) is left uncoloured.
void enableRawordColor(Label *label);
// Only the text's first decimal digit in the colour; a text without digits is left alone.
void coloringNumber(Label *label, const QColor &color);

} // namespace LabelRawordColor
