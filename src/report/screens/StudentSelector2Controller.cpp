#include "report/screens/StudentSelector2Controller.h"

StudentSelector2Controller::StudentSelector2Controller(QObject *parent)
    : ViewController(parent)
{
}

StudentSelector2Controller::~StudentSelector2Controller() = default;

StudentSelector2Controller *StudentSelector2Controller::loadFromSB()
{
    return new StudentSelector2Controller;
}
