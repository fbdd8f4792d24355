/*
 * Installs the delegate shared by the entry points without additions.
 */
#include "toolkit/photo/PhotoBrowserController.h"

PhotoBrowserController::PhotoBrowserController()
    : VQPhotoBrowser()
{
    setDelegate(this, entryDelegate());
}

PhotoBrowserController::~PhotoBrowserController() = default;
