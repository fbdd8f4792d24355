#pragma once

#include "platform/GuardedDelegate.h"
#include "platform/controllers/ViewController.h"
#include "platform/ui/Image.h"

#include <QList>
#include <QMap>
#include <QPointer>
#include <QRectF>

#include <functional>
#include <limits>

class ActionSheet;
class QKeyEvent;
class BarButtonItem;
class Button;
class ProgressBoxView;
class ScrollView;
class Timer;
class Toolbar;
class View;
class VQPhoto;
class VQZoomingScrollView;
struct Notification;

// A full-screen screen that pages sideways through photos, one zoomable page each, with a
// navigation bar on top, a toolbar below, optional captions and selection ticks, and an
// action button that shares, saves or copies the photo shown. Photos are asked from the
// delegate one index at a time, and only the photo shown and its neighbours keep their
// pictures, so long lists of large photos stay within memory. By the keyboard, any key brings
// faded bars back, Right and Left turn the photos and Escape leaves, as the back button does.
class VQPhotoBrowser : public ViewController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(VQPhotoBrowser)

public:
    // Data source and events; every operation is optional (an empty one does not answer).
    struct Delegate
    {
        std::function<int(VQPhotoBrowser *)> numberOfPhotosInPhotoBrowser;
        std::function<VQPhoto *(VQPhotoBrowser *, int)> photoAtIndex;
        // Without it there is no grid.
        std::function<VQPhoto *(VQPhotoBrowser *, int)> thumbPhotoAtIndex;
        std::function<View *(VQPhotoBrowser *, int)> captionViewForPhotoAtIndex;
        // Replaces the built-in "3 of 7".
        std::function<QString(VQPhotoBrowser *, int)> titleForPhotoAtIndex;
        std::function<void(VQPhotoBrowser *, int)> didDisplayPhotoAtIndex;
        // Replaces the built-in share chooser.
        std::function<void(VQPhotoBrowser *, int)> actionButtonPressedForPhotoAtIndex;
        std::function<bool(VQPhotoBrowser *, int)> isPhotoSelectedAtIndex;
        std::function<void(VQPhotoBrowser *, int, bool)> photoAtIndexSelectedChanged;
        // Replaces the built-in dismissal on Done and the back button.
        std::function<void(VQPhotoBrowser *)> photoBrowserDidFinishModalPresentation;
        // A photo on a visible page finished loading (the browsing variant: only with a picture).
        std::function<void(VQPhotoBrowser *, int)> didLoadPhotoAtIndex;
        // Heard only by the browsing variant (BrowserVQPhotoBrowser).
        std::function<void(VQPhotoBrowser *)> singleTapInPhotoBrowser;
        std::function<void(VQPhotoBrowser *, int)> didFailedLoadPhotoAtIndex;
    };

    static constexpr int noIndex = -1;
    static constexpr double pagePadding = 10;
    static constexpr double controlsAnimationDuration = 0.35;
    static constexpr double completeMessageDuration = 1.5;
    static inline const QString reuseExceptionName = QStringLiteral("VQPhotoBrowser Instance Reuse");
    static inline const QString reuseExceptionReason = QStringLiteral("VQPhotoBrowser instances cannot be reused.");

    VQPhotoBrowser();
    // The browser takes the photos (the delegate is asked first when it answers).
    explicit VQPhotoBrowser(const QList<VQPhoto *> &photos);
    ~VQPhotoBrowser() override;

    // The delegate's operations apply while `owner` lives (always with a null owner).
    void setDelegate(QObject *owner, const Delegate &delegate);
    QObject *delegate() const { return m_delegate.owner(); }

    // Options, set before the view loads.
    bool displayActionButton() const { return m_displayActionButton; }
    void setDisplayActionButton(bool display) { m_displayActionButton = display; }
    bool displayNavArrows() const { return m_displayNavArrows; }
    void setDisplayNavArrows(bool display) { m_displayNavArrows = display; }
    bool displaySelectionButtons() const { return m_displaySelectionButtons; }
    void setDisplaySelectionButtons(bool display) { m_displaySelectionButtons = display; }
    bool alwaysShowControls() const { return m_alwaysShowControls; }
    void setAlwaysShowControls(bool always) { m_alwaysShowControls = always; }
    bool zoomPhotosToFill() const { return m_zoomPhotosToFill; }
    void setZoomPhotosToFill(bool fill) { m_zoomPhotosToFill = fill; }
    bool enableGrid() const { return m_enableGrid; }
    void setEnableGrid(bool enable) { m_enableGrid = enable; }
    bool startOnGrid() const { return m_startOnGrid; }
    void setStartOnGrid(bool start) { m_startOnGrid = start; }
    bool enableSwipeToDismiss() const { return m_enableSwipeToDismiss; }
    void setEnableSwipeToDismiss(bool enable) { m_enableSwipeToDismiss = enable; }
    unsigned delayToHideElements() const { return m_delayToHideElements; }
    void setDelayToHideElements(unsigned seconds) { m_delayToHideElements = seconds; }
    bool enableVerticalScroll() const { return m_enableVerticalScroll; }
    void setEnableVerticalScroll(bool enable) { m_enableVerticalScroll = enable; }
    // The share chooser while it is shown.
    ActionSheet *activityViewController() const;

    // Data.
    void reloadData();
    // Reloads and shows `index` (taken as setCurrentPhotoIndex takes it) in the one layout,
    // rather than laying out the old index and jumping.
    void reloadDataAtIndex(int index);
    int numberOfPhotos();
    VQPhoto *photoAtIndex(int index);
    VQPhoto *thumbPhotoAtIndex(int index);
    // Past the end selects the last photo; none selects 0.
    void setCurrentPhotoIndex(int index);
    void setInitialPageIndex(int index) { setCurrentPhotoIndex(index); }
    int currentIndex() const { return m_currentPageIndex; }
    void showNextPhotoAnimated(bool animated);
    void showPreviousPhotoAnimated(bool animated);

    // What subclasses may change.
    virtual void updateNavigation();
    virtual void toggleControls();
    virtual void setControlsHidden(bool hidden, bool animated, bool permanent);
    virtual void hideControlsAfterDelay();
    void cancelControlHiding();
    bool areControlsHidden() const;

    // Buttons and gestures.
    void back();
    void doneButtonPressed();
    void actionButtonPressed();
    void gotoPreviousPage();
    void gotoNextPage();
    void selectedButtonTapped(Button *button);
    // What a key does on the screen; whether it was the screen's.
    bool keyPressed(QKeyEvent *event);

    // For the pages: the photo's picture, or null after starting to load it.
    Image imageForPhoto(VQPhoto *photo);
    bool photoIsSelectedAtIndex(int index);
    void setPhotoSelected(bool selected, int index);

    // Saving and copying the photo shown, with the progress box.
    void savePhoto();
    void copyPhoto();
    void actuallySavePhoto(VQPhoto *photo);
    void actuallyCopyPhoto(VQPhoto *photo);
    void showProgressHUDWithMessage(const QString &message);
    void showProgressHUDCompleteMessage(const QString &message);
    void hideProgressHUD(bool animated);

    // What the screen shows, for callers and tests.
    ScrollView *pagingScrollView() const;
    Toolbar *toolbar() const;
    BarButtonItem *actionButton() const;
    BarButtonItem *previousButton() const;
    BarButtonItem *nextButton() const;
    BarButtonItem *doneButton() const;
    ProgressBoxView *progressHUD() const;
    QList<VQZoomingScrollView *> visiblePages() const;
    // The visible page of an index, if any.
    VQZoomingScrollView *pageDisplayedAtIndex(int index) const;
    // Photos whose picture is loaded or loading.
    int loadedPhotoCount() const;

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidLayoutSubviews() override;
    void didReceiveMemoryWarning() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    // Where the browsing variant differs.
    virtual bool showsImageBackButton() const { return true; }
    virtual bool styleNavigationBar() const { return true; }
    // A photo on a visible page finished loading.
    virtual void photoDidFinishLoading(VQZoomingScrollView *page, VQPhoto *photo);
    const GuardedDelegate<Delegate> &delegateRef() const { return m_delegate; }
    void loadAdjacentPhotosIfNecessary(VQPhoto *photo);

private:
    void performLayout();
    void layoutVisiblePages();
    void tilePages();
    bool isDisplayingPageForIndex(int index) const;
    void configurePage(VQZoomingScrollView *page, int index);
    void didStartViewingPageAtIndex(int index);
    void handlePhotoLoadingDidEnd(const Notification &notification);
    void jumpToPageAtIndex(int index, bool animated);
    void releaseAllUnderlyingPhotos(bool preserveCurrent);
    void pagingViewDidScroll();
    View *captionViewForPhotoAtIndex(int index);
    // "3 / 7", or the delegate's title; none for a single photo.
    QString titleForPhotoAtIndex(int index);
    // The focus leaves bars that fade out (or a page that goes) for the photo shown, so that
    // it never falls to what the user cannot see.
    void keepFocusOnPhoto();
    bool focusIsInBars() const;
    void updateSelectionButtons();
    void noteParent();
    void shareCompleted(const QString &activityType, bool completed);

    QRectF frameForPagingScrollView() const;
    QRectF frameForPageAtIndex(int index) const;
    QSizeF contentSizeForPagingScrollView() const;
    QPointF contentOffsetForPageAtIndex(int index) const;
    QRectF frameForToolbar() const;
    QRectF frameForCaptionView(View *caption, int index) const;
    QRectF frameForSelectedButton(View *button, int index) const;

    GuardedDelegate<Delegate> m_delegate;
    bool m_displayActionButton = true;
    bool m_displayNavArrows = false;
    bool m_displaySelectionButtons = false;
    bool m_alwaysShowControls = false;
    bool m_zoomPhotosToFill = true;
    bool m_enableGrid = true;
    bool m_startOnGrid = false;
    bool m_enableSwipeToDismiss = true;
    unsigned m_delayToHideElements = 5;
    bool m_enableVerticalScroll = false;

    int m_photoCount = -1;
    QList<QPointer<VQPhoto>> m_photos;
    QList<QPointer<VQPhoto>> m_thumbPhotos;
    QList<QPointer<VQPhoto>> m_fixedPhotos;
    bool m_hasFixedPhotos = false;

    // The view owns them; they go when it is released.
    QPointer<ScrollView> m_pagingScrollView;
    QList<VQZoomingScrollView *> m_visiblePages;
    QList<VQZoomingScrollView *> m_recycledPages;
    int m_currentPageIndex = 0;
    int m_previousPageIndex = std::numeric_limits<int>::max();
    QRectF m_previousLayoutBounds;

    QPointer<Toolbar> m_toolbar;
    QPointer<Timer> m_controlVisibilityTimer;
    QPointer<BarButtonItem> m_previousButton;
    QPointer<BarButtonItem> m_nextButton;
    QPointer<BarButtonItem> m_actionButton;
    QPointer<BarButtonItem> m_doneButton;
    QPointer<ProgressBoxView> m_progressHUD;
    QPointer<ActionSheet> m_activityViewController;

    struct BarLook;
    std::unique_ptr<BarLook> m_savedBarLook;
    bool m_hasBelongedToParent = false;
    QPointer<ViewController> m_firstParent;
    bool m_performingLayout = false;
    bool m_viewIsActive = false;
    bool m_viewHasAppearedInitially = false;
    bool m_controlsHidden = false;
    // The navigation bar was taken away with the other bars, and comes back with them.
    bool m_navigationBarHiddenWithControls = false;
};
