#include "report/screens/RecentLoginTimeController.h"

RecentLoginTimeController::RecentLoginTimeController(QObject *parent)
    : ViewController(parent)
{
}

RecentLoginTimeController::~RecentLoginTimeController() = default;

