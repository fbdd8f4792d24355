#pragma once

class View;

// The common look of the screens.
namespace ViewConfigUI {

// YES: the screens' light grey-blue background; NO: nothing.
void setCommonBackgroundColor(View *view, bool common);
// YES, on a label: the screens' dark grey text; otherwise nothing.
void setCommonFontColorGray(View *view, bool gray);

} // namespace ViewConfigUI
