#pragma once

#include "platform/controllers/ViewController.h"

// The Q&A community screen, root of the main scene's second tab.
class LearningCircleController : public ViewController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LearningCircleController)

public:
    explicit LearningCircleController(QObject *parent = nullptr);
    ~LearningCircleController() override;

    static LearningCircleController *loadFromSB();
};
