#pragma once

#include "platform/controllers/ViewController.h"
#include "toolkit/controller/ViewControllerAutoBackBarItem.h"

// One open course, "课程详情". So far its titled page for the course the opener names; the
// detail itself comes with the open courses.
class OpenCourseDetailController : public ViewController, public AutoBackScreen
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OpenCourseDetailController)

public:
    explicit OpenCourseDetailController(QObject *parent = nullptr);
    ~OpenCourseDetailController() override;

    static OpenCourseDetailController *loadFromSB();

    // The course id in decimal, set by the opener.
    QString courseId;

protected:
    void viewDidLoad() override;
};
