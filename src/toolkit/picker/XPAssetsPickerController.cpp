/*
 * Starts the picker on the album list and ends it through cancel or finishPicking, which both tell
 * the delegate and ask the presenting controller, if there is one, for the dismissal.
 */
#include "toolkit/picker/XPAssetsPickerController.h"

#include "toolkit/picker/XPAssetsGroupViewController.h"

#include <algorithm>

XPAssetsPickerController::XPAssetsPickerController(QObject *parent)
    : NavigationController(nullptr, parent)
{
    setViewControllers({new XPAssetsGroupViewController});
}

XPAssetsPickerController::~XPAssetsPickerController() = default;

void XPAssetsPickerController::setMaximumNumberOfSelection(qint64 maximum)
{
    // Kept at zero or above because shouldSelectItem casts the maximum to unsigned, where -2 would
    // become a huge limit.
    m_maximum = std::max<qint64>(0, maximum);
}

void XPAssetsPickerController::cancel()
{
    m_pickerDelegate.tell(&Delegate::didCancel, this);
    if (ViewController *presenting = presentingViewController())
        presenting->dismissViewControllerAnimated(true);
}

void XPAssetsPickerController::finishPicking(const QList<XPAssetPtr> &assets)
{
    if (ViewController *presenting = presentingViewController())
        presenting->dismissViewControllerAnimated(true);
    m_pickerDelegate.tell(&Delegate::didFinishPickingAssets, this, assets);
}
