#pragma once

#include "platform/controllers/ViewController.h"

// The electives centre, "选修课". So far its titled page; the centre's courses come with the
// open courses.
class CourseCenterController : public ViewController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CourseCenterController)

public:
    explicit CourseCenterController(QObject *parent = nullptr);
    ~CourseCenterController() override;

    static CourseCenterController *loadFromSB();

protected:
    void viewDidLoad() override;
};
