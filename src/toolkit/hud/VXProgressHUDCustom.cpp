/*
 * Shows a success message through the shared message box, then adjusts the window that box lies
 * in. The mask type is set before the box is shown, and touches and the spoken label are set
 * afterwards, on the view that the showing leaves in place.
 */
#include "toolkit/hud/VXProgressHUDCustom.h"

#include "platform/VXProgressHUD.h"
#include "platform/controllers/ProgressHUDView.h"
#include "platform/ui/Window.h"

namespace VXProgressHUDCustom {

void showSuccessWithMsg(const QString &message, int maskType)
{
    using MaskType = VXProgressHUD::MaskType;
    // Any number other than 1, 3 and 4, such as 2, 0 or a negative one, gives Clear.
    const MaskType type = maskType == 1 ? MaskType::None
                          : maskType == 3 ? MaskType::Black
                          : maskType == 4 ? MaskType::Gradient
                                          : MaskType::Clear;
    VXProgressHUD::setMaskType(type);
    VXProgressHUD::showSuccessWithStatus(message);
    ProgressHUDView *view = ProgressHUDView::existingSharedView();
    Window *window = view ? view->overlayWindow() : nullptr;
    if (!window)
        return;
    if (maskType == 1) {
        window->setUserInteractionEnabled(false);
        view->hudView()->setAccessibilityLabel(message);
    } else {
        window->setUserInteractionEnabled(true);
        view->setAccessibilityLabel(message);
    }
}

} // namespace VXProgressHUDCustom
