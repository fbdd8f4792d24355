#pragma once

#include "platform/controllers/ViewController.h"
#include "toolkit/controller/ViewControllerAutoBackBarItem.h"

// The welfare page with the everyday tasks; so far its titled page, which the welfare issue fills.
class WelfareController : public ViewController, public AutoBackScreen
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WelfareController)

public:
    explicit WelfareController(QObject *parent = nullptr);
    ~WelfareController() override;

    static WelfareController *loadFromSB() { return new WelfareController; }

protected:
    void viewDidLoad() override;
};
