#pragma once

#include "player/screens/ProcessorDemoController.h"

// A demonstration screen of the storyboard "Main": its button hands the browser a new
// video processor.
class ViewController2 : public ProcessorDemoController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ViewController2)

public:
    explicit ViewController2(QObject *parent = nullptr);
    ~ViewController2() override;

    static ViewController2 *loadSB();
};
