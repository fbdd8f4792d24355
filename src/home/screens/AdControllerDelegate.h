#pragma once

class AdController;

// Told when the start-up advertisement has finished.
class AdControllerDelegate
{
public:
    virtual ~AdControllerDelegate() = default;

    virtual void didCloseAd(AdController *controller) {}
};
