#pragma once

#include "platform/controllers/ViewController.h"

// The manager's staff as a department tree, leading to a learner's report.
class StudentSelectorController : public ViewController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StudentSelectorController)

public:
    explicit StudentSelectorController(QObject *parent = nullptr);
    ~StudentSelectorController() override;

};
