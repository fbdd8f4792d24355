/*
 * Builds action sheets, keeps their callbacks in side storage on the sheet itself, and routes
 * every closing through one handler. The builders store the callbacks, add the buttons with cancel
 * last, and then call show, which installs that handler. When a sheet closes, the handler first
 * sorts out cancel, then uses the tag to tell a photo sheet, for which it opens an image picker,
 * from a plain one, for which it reports the index. The picker's answer goes to callbacks copied
 * from the sheet.
 */
#include "toolkit/alert/ActionSheetQBBlockAdditions.h"

#include "platform/controllers/ActionSheet.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/ImagePicker.h"
#include "platform/ui/Device.h"
#include "platform/ui/SideStorage.h"
#include "platform/ui/StringTable.h"

#include <QPointer>

namespace {

const QString callbacksKey = QStringLiteral("toolkit.sheet.callbacks");

// One record serves both kinds of sheet: a plain one leaves onPhotoPicked and presenting empty, a
// photo one leaves onDismiss empty.
struct Callbacks
{
    ActionSheetQBBlockAdditions::DismissBlock onDismiss;
    ActionSheetQBBlockAdditions::CancelBlock onCancel;
    ActionSheetQBBlockAdditions::PhotoPickedBlock onPhotoPicked;
    // Guarded, because the presenting screen may be destroyed while the sheet is still up;
    // openPicker then does nothing.
    QPointer<ViewController> presenting;
};

// Returns a copy, so the callbacks stay usable even if running one of them destroys the sheet. A
// sheet with nothing stored gives empty callbacks, which the callers test for.
Callbacks callbacksOf(const ActionSheet *sheet)
{
    if (auto *stored = SideStorage::find<Callbacks>(sheet, callbacksKey))
        return *stored;
    return {};
}

void show(ActionSheet *sheet, const ActionSheetQBBlockAdditions::Origin &origin)
{
    ActionSheet::Delegate delegate;
    delegate.didDismissWithButtonIndex = &ActionSheetQBBlockAdditions::actionSheetDidDismissWithButtonIndex;
    sheet->setDelegate(nullptr, delegate);
    // Origin's constructors set either the item or the view, so a missing item means the view is
    // to be used.
    if (origin.item)
        sheet->showFromBarButtonItem(origin.item, true);
    else
        sheet->showInView(origin.view);
}

QString cancelTitle()
{
    return StringTable::localizedString(QStringLiteral("取消"));
}

void openPicker(const Callbacks &callbacks, ImagePicker::SourceType source)
{
    ViewController *presenting = callbacks.presenting;
    if (!presenting)
        return;
    auto *picker = new ImagePicker;
    picker->setAllowsEditing(true);
    picker->setSourceType(source);
    ImagePicker::Delegate delegate;
    // Copied for the lambdas below, which run long after this function returns. The callbacks
    // parameter refers to a local of the dismissal handler and would dangle by then.
    const ActionSheetQBBlockAdditions::PhotoPickedBlock picked = callbacks.onPhotoPicked;
    const ActionSheetQBBlockAdditions::CancelBlock cancelled = callbacks.onCancel;
    QPointer<ViewController> presenter(presenting);
    delegate.didFinishPickingMediaWithInfo = [picked](ImagePicker *picker, const ImagePicker::MediaInfo &info) {
        const Image image = info.editedImage.isNull() ? info.originalImage : info.editedImage;
        // The picture is handed over before the picker is dismissed, whereas cancelling dismisses
        // first and calls back afterwards.
        if (picked)
            picked(image);
        picker->dismissViewControllerAnimated(true);
    };
    delegate.didCancel = [presenter, cancelled](ImagePicker *picker) {
        // Dismissal goes through the presenting screen while it exists, and otherwise through the
        // picker itself.
        if (presenter)
            presenter->dismissViewControllerAnimated(true);
        else
            picker->dismissViewControllerAnimated(true);
        if (cancelled)
            cancelled();
    };
    picker->setDelegate(nullptr, delegate);
    presenting->presentViewController(picker, true);
}

} // namespace

namespace ActionSheetQBBlockAdditions {

ActionSheet *actionSheetWithTitle(const QString &title, const QString &, const QString &destructiveButtonTitle,
                                  const QStringList &buttons, Origin origin, DismissBlock onDismiss,
                                  CancelBlock onCancel)
{
    auto *sheet = new ActionSheet(title, {}, destructiveButtonTitle);
    SideStorage::setValue(sheet, callbacksKey, Callbacks{std::move(onDismiss), std::move(onCancel), {}, {}});
    for (const QString &button : buttons)
        sheet->addButtonWithTitle(button);
    // Cancel is added last, so it does not shift the other indexes. With a destructive button and
    // two others, destructive is 0, the others are 1 and 2, and cancel is 3.
    sheet->setCancelButtonIndex(sheet->addButtonWithTitle(cancelTitle()));
    show(sheet, origin);
    return sheet;
}

ActionSheet *actionSheetWithTitle(const QString &title, const QString &message, const QStringList &buttons,
                                  Origin origin, DismissBlock onDismiss, CancelBlock onCancel)
{
    // With no destructive title the list's first button has index 0, so the index passed to
    // onDismiss matches the position in the list.
    return actionSheetWithTitle(title, message, {}, buttons, origin, std::move(onDismiss), std::move(onCancel));
}

ActionSheet *photoPickerWithTitle(const QString &title, Origin origin, ViewController *presentingController,
                                  PhotoPickedBlock onPhotoPicked, CancelBlock onCancel)
{
    auto *sheet = new ActionSheet(title);
    SideStorage::setValue(sheet, callbacksKey,
                          Callbacks{{}, std::move(onCancel), std::move(onPhotoPicked), presentingController});
    if (Device::isCameraAvailable())
        sheet->addButtonWithTitle(QStringLiteral("照像机"));
    if (ImagePicker::isSourceTypeAvailable(ImagePicker::SourceType::PhotoLibrary))
        sheet->addButtonWithTitle(QStringLiteral("从相册选择"));
    sheet->setCancelButtonIndex(sheet->addButtonWithTitle(cancelTitle()));
    // Set before the sheet is shown, because the handler recognises a photo sheet by this tag
    // alone.
    sheet->setTag(photoPickerTag);
    show(sheet, origin);
    return sheet;
}

void actionSheetDidDismissWithButtonIndex(ActionSheet *sheet, int buttonIndex)
{
    if (!sheet)
        return;
    const Callbacks callbacks = callbacksOf(sheet);
    // Cancel is tested first for both kinds of sheet, and it ends the handling even when no cancel
    // callback was given.
    if (buttonIndex == sheet->cancelButtonIndex()) {
        if (callbacks.onCancel)
            callbacks.onCancel();
        return;
    }
    if (sheet->tag() == photoPickerTag) {
        // The choice is read from the title because the index varies: the album is button 1 after
        // a camera button but button 0 without one. The literal compared here must stay the same
        // as the one photoPickerWithTitle adds.
        const QString title = sheet->buttonTitleAtIndex(buttonIndex);
        if (title == QStringLiteral("照像机"))
            openPicker(callbacks, ImagePicker::SourceType::Camera);
        else if (Device::isCameraAvailable())
            openPicker(callbacks, ImagePicker::SourceType::PhotoLibrary);
        else
            openPicker(callbacks, ImagePicker::SourceType::SavedPhotosAlbum);
        return;
    }
    if (callbacks.onDismiss)
        callbacks.onDismiss(buttonIndex);
}

} // namespace ActionSheetQBBlockAdditions
