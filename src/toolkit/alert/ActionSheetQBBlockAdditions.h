#pragma once

#include "platform/ui/Image.h"

#include <QString>
#include <QStringList>

#include <functional>

class ActionSheet;
class BarButtonItem;
class View;
class ViewController;

// Action sheets shown in one call, answering through callbacks kept on each sheet (a second
// sheet never runs the first one's). The sheet comes back shown; hold it in a QPointer.
namespace ActionSheetQBBlockAdditions {

// Takes the raw button index: the destructive button, when there is one, is 0.
using DismissBlock = std::function<void(int index)>;
using CancelBlock = std::function<void()>;
using PhotoPickedBlock = std::function<void(const Image &image)>;

// Where a sheet is shown from: a view, or a bar button item (animated).
struct Origin
{
    Origin(View *view)
        : view(view)
    {
    }
    Origin(BarButtonItem *item)
        : item(item)
    {
    }
    View *view = nullptr;
    BarButtonItem *item = nullptr;
};

// The tag of the photo-picker sheet.
inline constexpr int photoPickerTag = 10000;

// The message is accepted and not shown. Buttons: the destructive one when given, the
// list's, then "取消" from the string table.
ActionSheet *actionSheetWithTitle(const QString &title, const QString &message, const QString &destructiveButtonTitle,
                                  const QStringList &buttons, Origin origin, DismissBlock onDismiss,
                                  CancelBlock onCancel);
ActionSheet *actionSheetWithTitle(const QString &title, const QString &message, const QStringList &buttons,
                                  Origin origin, DismissBlock onDismiss, CancelBlock onCancel);
// A sheet offering the camera (when there is one) and the album; the chosen source opens the
// image picker from `presentingController`, and the picked picture (edited when there is
// one) goes to `onPhotoPicked`.
ActionSheet *photoPickerWithTitle(const QString &title, Origin origin, ViewController *presentingController,
                                  PhotoPickedBlock onPhotoPicked, CancelBlock onCancel);

// What every block sheet does when it closes.
void actionSheetDidDismissWithButtonIndex(ActionSheet *sheet, int buttonIndex);

} // namespace ActionSheetQBBlockAdditions
