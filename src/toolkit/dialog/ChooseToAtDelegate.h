#pragma once

#include "core/model/BaseModel.h"

class ViewController;

// What the person chooser for @ mentions tells the screen that opened it. The chooser never
// dismisses itself: the presenting side does, on either answer.
class ChooseToAtDelegate
{
public:
    virtual ~ChooseToAtDelegate() = default;
    virtual void chooseToAtController(ViewController *chooser, const ModelPtr &person) = 0;
    virtual void chooseToAtControllerDidCancel(ViewController *chooser) = 0;
};
