/*
 * Wraps the source sheet and the image picker in two independent calls: a page passes the source
 * it gets from chooseSource on to present. Neither call waits; answers arrive through the
 * callbacks, which first check by QPointer that the page is still there.
 */
#include "home/screens/UserPhotoPicking.h"

#include "toolkit/alert/ActionSheetQBBlockAdditions.h"

#include <QPointer>

namespace UserPhotoPicking {

void chooseSource(View *origin, QObject *context, std::function<void(ImagePicker::SourceType)> chosen)
{
    QPointer<QObject> guard(context);
    ActionSheetQBBlockAdditions::actionSheetWithTitle(
        QStringLiteral("选择方式"), QString(), {QStringLiteral("拍照"), QStringLiteral("从手机相册选择")},
        ActionSheetQBBlockAdditions::Origin(origin),
        [guard, chosen](int index) {
            if (!guard || !chosen)
                return;
            // The index follows the order of the button titles above: 0 is the camera, 1 the
            // album. Any other index is ignored.
            if (index == 0)
                chosen(ImagePicker::SourceType::Camera);
            else if (index == 1)
                chosen(ImagePicker::SourceType::PhotoLibrary);
        },
        {});
}

void present(ViewController *host, ImagePicker::SourceType source, std::function<void(const Image &)> picked)
{
    if (!host)
        return;
    auto *picker = new ImagePicker;
    picker->setSourceType(source);
    picker->setAllowsEditing(true);
    QPointer<ViewController> guard(host);
    ImagePicker::Delegate pickerDelegate;
    pickerDelegate.didFinishPickingMediaWithInfo = [guard, picked](ImagePicker *, const ImagePicker::MediaInfo &info) {
        if (!guard)
            return;
        const Image photo = info.editedImage.isNull() ? info.originalImage : info.editedImage;
        // The photo is captured by value because info is only a reference lent for this call. The
        // host is checked again inside, as it may go away while the dismissal is animated.
        guard->dismissViewControllerAnimated(true, [guard, picked, photo] {
            if (guard && picked)
                picked(photo);
        });
    };
    pickerDelegate.didCancel = [guard](ImagePicker *) {
        if (guard)
            guard->dismissViewControllerAnimated(true);
    };
    picker->setDelegate(host, pickerDelegate);
    host->presentViewController(picker, true);
}

} // namespace UserPhotoPicking
