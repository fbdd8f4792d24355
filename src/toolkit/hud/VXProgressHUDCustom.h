#pragma once

#include <QString>

// A success box with a chosen mask type: 1 lets touches through to the screen and labels the
// inner box for assistive tools; any other type takes the touches and labels the whole box.
namespace VXProgressHUDCustom {

void showSuccessWithMsg(const QString &message, int maskType);

} // namespace VXProgressHUDCustom
