#pragma once

#include "platform/controllers/ViewController.h"

// The course completion of the manager's staff.
class StudentSelector2Controller : public ViewController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StudentSelector2Controller)

public:
    explicit StudentSelector2Controller(QObject *parent = nullptr);
    ~StudentSelector2Controller() override;

    // A new screen, as the report home opens it.
    static StudentSelector2Controller *loadFromSB();
};
