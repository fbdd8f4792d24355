#pragma once

#include <QColor>

// The look the account forms (login and password retrieval) share: text fields in rows of
// equal height, each over a thin rule, and a red line for errors.
namespace AccountFormLook {

inline const QColor ruleColor(221, 221, 221);
inline const QColor errorColor(230, 67, 64);
constexpr double rowHeight = 54;
constexpr double fieldHeight = 44;

} // namespace AccountFormLook
