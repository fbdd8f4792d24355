/*
 * Hands the controller's view to ViewStretchable, which treats the buttons below it and not the
 * view itself.
 */
#include "toolkit/view/ViewControllerStretchableButton.h"

#include "platform/controllers/ViewController.h"
#include "toolkit/view/ViewStretchable.h"

namespace ViewControllerStretchableButton {

void enableButtonStretch(ViewController *controller)
{
    if (controller)
        ViewStretchable::enableButtonStretchInView(controller->view());
}

} // namespace ViewControllerStretchableButton
