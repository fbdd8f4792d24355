#pragma once

#include "platform/controllers/ViewController.h"

// "奖品": the prize page of the lottery's prize screens, with nothing of its own to show yet.
class PrizeController : public ViewController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PrizeController)

public:
    explicit PrizeController(QObject *parent = nullptr);
    ~PrizeController() override;

    static PrizeController *loadFromSB() { return new PrizeController; }

protected:
    void loadView() override;
    void viewDidLoad() override;
};
