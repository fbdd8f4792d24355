#pragma once

class MaskController;

// Told when a tap outside the panel closes a mask dialog.
class MaskControllerDelegate
{
public:
    virtual ~MaskControllerDelegate() = default;
    virtual void closeMaskController(MaskController *controller) = 0;
};
