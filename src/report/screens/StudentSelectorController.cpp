#include "report/screens/StudentSelectorController.h"

StudentSelectorController::StudentSelectorController(QObject *parent)
    : ViewController(parent)
{
}

StudentSelectorController::~StudentSelectorController() = default;

