#pragma once

class AdView;

// What a carousel of advertisements tells its owner. Every operation is optional.
class AdViewDelegate
{
public:
    virtual ~AdViewDelegate() = default;

    // The carousel was closed (0.4 s after its closeAd()).
    virtual void didCloseAdView(AdView *) {}
    // Declared for owners that end with the last advertisement; the carousel never sends it.
    virtual void didEndLoopAdView(AdView *) {}
    // The advertisement at `index` of the carousel's list was tapped.
    virtual void adView(AdView *, int) {}
};
