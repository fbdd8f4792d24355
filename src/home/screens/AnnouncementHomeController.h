#pragma once

#include "platform/controllers/ViewController.h"
#include "toolkit/controller/ViewControllerAutoBackBarItem.h"

// The announcements home; so far its titled page, which the message centre fills.
class AnnouncementHomeController : public ViewController, public AutoBackScreen
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AnnouncementHomeController)

public:
    explicit AnnouncementHomeController(QObject *parent = nullptr);
    ~AnnouncementHomeController() override;

    static AnnouncementHomeController *loadFromSB() { return new AnnouncementHomeController; }

protected:
    void viewDidLoad() override;
};
