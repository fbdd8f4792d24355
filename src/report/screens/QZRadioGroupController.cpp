/*
 * Lets the base class finish its viewDidLoad() before enabling the automatic back item on the
 * choice list.
 */
#include "report/screens/QZRadioGroupController.h"

#include "toolkit/controller/ViewControllerAutoBackBarItem.h"

QZRadioGroupController::QZRadioGroupController(KWRadioGroup *radioGroup, QObject *parent)
    : KWRadioGroupController(radioGroup, parent)
{
}

QZRadioGroupController::~QZRadioGroupController() = default;

void QZRadioGroupController::viewDidLoad()
{
    KWRadioGroupController::viewDidLoad();
    ViewControllerAutoBackBarItem::enableAutoBack(this);
}
