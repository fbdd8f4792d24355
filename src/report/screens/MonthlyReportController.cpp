#include "report/screens/MonthlyReportController.h"

MonthlyReportController::MonthlyReportController(QObject *parent)
    : ViewController(parent)
{
}

MonthlyReportController::~MonthlyReportController() = default;

