#pragma once

#include "toolkit/photo/VQPhotoBrowser.h"

// The photo viewer for screens that embed it and keep their own bars: the same paging,
// zooming, loading and sharing, but a single tap goes to the delegate instead of toggling the
// bars, no timer hides the bars, the navigation bar is left as the host has it (no image back
// button), and a photo that fails to load is reported as a failure rather than as loaded.
class BrowserVQPhotoBrowser : public VQPhotoBrowser
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BrowserVQPhotoBrowser)

public:
    BrowserVQPhotoBrowser();
    explicit BrowserVQPhotoBrowser(const QList<VQPhoto *> &photos);
    ~BrowserVQPhotoBrowser() override;

    void toggleControls() override;
    void hideControlsAfterDelay() override;

protected:
    bool showsImageBackButton() const override { return false; }
    bool styleNavigationBar() const override { return false; }
    void photoDidFinishLoading(VQZoomingScrollView *page, VQPhoto *photo) override;
};
