#pragma once

class PractiseController;

// Told when a practice is finished or given up; closing the practice is the delegate's.
class PractiseControllerDelegate
{
public:
    virtual ~PractiseControllerDelegate() = default;
    virtual void practiseControllerDidFinish(PractiseController *controller) = 0;
    virtual void practiseControllerDidCancel(PractiseController *controller) = 0;
};
