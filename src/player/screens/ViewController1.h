#pragma once

#include "player/screens/ProcessorDemoController.h"

// A demonstration screen of the storyboard "Main": its button hands the browser a new
// document processor.
class ViewController1 : public ProcessorDemoController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ViewController1)

public:
    explicit ViewController1(QObject *parent = nullptr);
    ~ViewController1() override;

    static ViewController1 *loadSB();
};
