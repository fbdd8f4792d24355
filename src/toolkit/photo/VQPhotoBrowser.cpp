/*
 * Shows photos side by side in a horizontally paged scroll view, with bars and captions that fade
 * over them. reloadData sizes the photo lists and, once the view exists, performLayout rebuilds
 * the bars and pages. Scrolling then drives the rest: tilePages builds and recycles pages around
 * the visible strip, and didStartViewingPageAtIndex drops distant pictures and loads near ones.
 * Pictures arrive by the load-end notice, which is matched to a visible page. The current index is
 * shared by paging, title, buttons and saving, and m_performingLayout keeps the scroll callback
 * from changing it during a layout.
 */
#include "toolkit/photo/VQPhotoBrowser.h"

#include "core/log/LogUtil.h"
#include "platform/NotificationCenter.h"
#include "platform/controllers/ActionSheet.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/NavigationBar.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/controllers/ProgressBoxView.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Delayed.h"
#include "platform/ui/Device.h"
#include "platform/ui/KeyboardFocus.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/StringTable.h"
#include "platform/ui/SwipeGestureRecognizer.h"
#include "platform/ui/Timer.h"
#include "platform/ui/Toolbar.h"
#include "toolkit/controller/BarButtonItemCommonBack.h"
#include "toolkit/image/ImageLoader.h"
#include "toolkit/photo/PhotoAlbum.h"
#include "toolkit/photo/PhotoClipboard.h"
#include "toolkit/photo/PhotoShareChooser.h"
#include "toolkit/photo/VQCaptionView.h"
#include "toolkit/photo/VQPhoto.h"
#include "toolkit/photo/VQZoomingScrollView.h"

#include <QApplication>
#include <QKeyEvent>

#include <algorithm>
#include <cmath>

namespace {

QString word(const QString &key)
{
    return StringTable::localizedString(key);
}

// How far the toolbar and the captions slide while the bars fade.
constexpr double barSlide = 20;
// Pages scrolled out of sight are kept for reuse up to this number; tilePages deletes the surplus.
constexpr int maxRecycledPages = 2;

// The delegate's answer to a question, or `fallback` when it does not answer.
template<class Result, class Function, class... Arguments>
Result ask(const GuardedDelegate<VQPhotoBrowser::Delegate> &delegate, Function VQPhotoBrowser::Delegate::*operation,
           Result fallback, Arguments &&...arguments)
{
    if (!delegate.answers(operation))
        return fallback;
    return (delegate.live()->*operation)(std::forward<Arguments>(arguments)...);
}

} // namespace

// What the navigation bar looked like before the viewer styled it, to be given back when the
// viewer is popped.
struct VQPhotoBrowser::BarLook
{
    // Held weakly, since the stack may be gone by the time the look is to be given back. It is
    // also needed because a popped viewer may no longer reach the stack through
    // navigationController().
    QPointer<NavigationController> navigation;
    QColor barTintColor;
    bool translucent = true;
    QColor tintColor;
    bool hidden = false;
    NavigationBar::BarStyle barStyle = NavigationBar::BarStyle::Default;
    Image background;
    Image compactBackground;
    // Optional, so that a bar without a shadow image of its own can be told from one given an
    // empty image.
    std::optional<Image> shadow;
};

VQPhotoBrowser::VQPhotoBrowser()
    : ViewController()
{
    setHidesBottomBarWhenPushed(true);
    setAutomaticallyAdjustsScrollViewInsets(false);
    // The photo fills the screen; the bars float over it and fade away.
    setWantsFullScreenLayout(true);
    // The notice is taken from any photo, not just from those of this viewer;
    // handlePhotoLoadingDidEnd sorts out the sender.
    NotificationCenter::defaultCenter()->observe(this, VQPhoto::loadingDidEndNotification,
                                                 [this](const Notification &n) { handlePhotoLoadingDidEnd(n); });
}

VQPhotoBrowser::VQPhotoBrowser(const QList<VQPhoto *> &photos)
    : VQPhotoBrowser()
{
    // Set even for an empty list, so that numberOfPhotos answers from the list and not as if no
    // source were known. A delegate that answers still goes before the list.
    m_hasFixedPhotos = true;
    for (VQPhoto *photo : photos) {
        // A photo without a parent is adopted and dies with the viewer; one that has a parent
        // stays with it. Null entries are kept in the list, so that the indexes match those of the
        // caller.
        if (photo && !photo->parent())
            photo->setParent(this);
        m_fixedPhotos.append(photo);
    }
}

VQPhotoBrowser::~VQPhotoBrowser()
{
    // The scroll callbacks hold a bare this, so they are taken off before the members they use are
    // torn down.
    if (m_pagingScrollView)
        m_pagingScrollView->setDelegate(nullptr, {});
    // A toolbar with nothing to show was never put in the view.
    if (m_toolbar && !m_toolbar->superview())
        delete m_toolbar.data();
    NotificationCenter::defaultCenter()->removeObserver(this);
    releaseAllUnderlyingPhotos(false);
    // Recycled pages have been taken out of the paging view, so no view deletes them and the
    // viewer must.
    qDeleteAll(m_recycledPages);
    if (auto *loader = ImageLoader::shared())
        loader->clearMemory();
}

void VQPhotoBrowser::setDelegate(QObject *owner, const Delegate &delegate)
{
    m_delegate.set(owner, delegate);
}

ScrollView *VQPhotoBrowser::pagingScrollView() const
{
    return m_pagingScrollView;
}

Toolbar *VQPhotoBrowser::toolbar() const
{
    return m_toolbar;
}

ActionSheet *VQPhotoBrowser::activityViewController() const
{
    return m_activityViewController;
}

BarButtonItem *VQPhotoBrowser::actionButton() const
{
    return m_actionButton;
}

BarButtonItem *VQPhotoBrowser::previousButton() const
{
    return m_previousButton;
}

BarButtonItem *VQPhotoBrowser::nextButton() const
{
    return m_nextButton;
}

BarButtonItem *VQPhotoBrowser::doneButton() const
{
    return m_doneButton;
}

ProgressBoxView *VQPhotoBrowser::progressHUD() const
{
    return m_progressHUD;
}

// ---- data

int VQPhotoBrowser::numberOfPhotos()
{
    // A negative count means not yet asked. The answer is kept until reloadData sets it back to
    // -1, so a source whose number of photos changes must be followed by a reload. With neither a
    // delegate's answer nor a fixed list the count stays -1, which callers see as 0.
    if (m_photoCount < 0) {
        if (m_delegate.answers(&Delegate::numberOfPhotosInPhotoBrowser))
            m_photoCount = std::max(0, ask(m_delegate, &Delegate::numberOfPhotosInPhotoBrowser, 0, this));
        else if (m_hasFixedPhotos)
            m_photoCount = int(m_fixedPhotos.size());
    }
    return std::max(0, m_photoCount);
}

VQPhoto *VQPhotoBrowser::photoAtIndex(int index)
{
    // The bound is the size of the list made by reloadData, not the count of the source, so before
    // the first reload each index gives null.
    if (index < 0 || index >= m_photos.size())
        return nullptr;
    // The list holds weak pointers that fill on demand. A null entry, whether never asked for,
    // cleared by didStartViewingPageAtIndex or left by a deleted photo, makes the source be asked
    // again.
    if (!m_photos[index]) {
        VQPhoto *photo = nullptr;
        if (m_delegate.answers(&Delegate::photoAtIndex))
            photo = ask(m_delegate, &Delegate::photoAtIndex, static_cast<VQPhoto *>(nullptr), this, index);
        else if (m_hasFixedPhotos && index < m_fixedPhotos.size())
            photo = m_fixedPhotos[index];
        m_photos[index] = photo;
    }
    return m_photos[index];
}

VQPhoto *VQPhotoBrowser::thumbPhotoAtIndex(int index)
{
    if (index < 0 || index >= m_thumbPhotos.size())
        return nullptr;
    // Thumbnails come from the delegate alone; the fixed list is no fallback here, so without an
    // answer the result stays null.
    if (!m_thumbPhotos[index] && m_delegate.answers(&Delegate::thumbPhotoAtIndex))
        m_thumbPhotos[index] = ask(m_delegate, &Delegate::thumbPhotoAtIndex, static_cast<VQPhoto *>(nullptr), this, index);
    return m_thumbPhotos[index];
}

void VQPhotoBrowser::reloadData()
{
    // The cached count must go first, or numberOfPhotos would return the old one and the lists
    // would be made with the wrong size.
    m_photoCount = -1;
    const int count = numberOfPhotos();
    // This walks the old lists, so it has to run before they are replaced. The current photo keeps
    // its picture, which can then be shown again without a load if the source still gives the same
    // photo.
    releaseAllUnderlyingPhotos(true);
    m_photos = QList<QPointer<VQPhoto>>(count);
    m_thumbPhotos = QList<QPointer<VQPhoto>>(count);
    // The viewer stays where it was as far as the new count allows: at index 7 with 5 photos left
    // it goes to 4, and with none it goes to 0.
    m_currentPageIndex = count > 0 ? std::clamp(m_currentPageIndex, 0, count - 1) : 0;
    // Before viewDidLoad built the paging view there is nothing to lay out: its first layout
    // shows the photos known by then.
    if (m_pagingScrollView) {
        for (VQZoomingScrollView *page : std::as_const(m_visiblePages)) {
            page->prepareForReuse();
            page->removeFromSuperviewAndRelease();
        }
        m_visiblePages.clear();
        performLayout();
        view()->setNeedsLayout();
    }
}

void VQPhotoBrowser::reloadDataAtIndex(int index)
{
    m_photoCount = -1;
    const int count = numberOfPhotos();
    // Set before the reload, because reloadData keeps the current index and merely clamps it. The
    // count is fetched anew first, so that the index is held to the range of the new data.
    m_currentPageIndex = count == 0 ? 0 : std::clamp(index, 0, count - 1);
    reloadData();
}

void VQPhotoBrowser::releaseAllUnderlyingPhotos(bool preserveCurrent)
{
    // value() gives null for an index outside the list, so with an empty list nothing is read out
    // of range. The photos are compared by pointer, so one that is listed under two indexes keeps
    // its picture under both when it is the current one.
    const QPointer<VQPhoto> current = m_photos.value(m_currentPageIndex);
    for (const QPointer<VQPhoto> &photo : std::as_const(m_photos)) {
        if (photo && !(preserveCurrent && photo == current))
            photo->unloadUnderlyingImage();
    }
    for (const QPointer<VQPhoto> &thumb : std::as_const(m_thumbPhotos)) {
        if (thumb)
            thumb->unloadUnderlyingImage();
    }
}

int VQPhotoBrowser::loadedPhotoCount() const
{
    int loaded = 0;
    // A photo can stand in both lists or twice in one, so those already counted are remembered.
    // One that is still loading counts as loaded.
    QList<VQPhoto *> seen;
    auto count = [&](VQPhoto *photo) {
        if (photo && !seen.contains(photo) && (!photo->underlyingImage().isNull() || photo->isLoading())) {
            seen.append(photo);
            ++loaded;
        }
    };
    for (const QPointer<VQPhoto> &photo : m_photos)
        count(photo);
    for (const QPointer<VQPhoto> &photo : m_fixedPhotos)
        count(photo);
    return loaded;
}

Image VQPhotoBrowser::imageForPhoto(VQPhoto *photo)
{
    if (!photo)
        return Image();
    if (!photo->underlyingImage().isNull())
        return photo->underlyingImage();
    // The caller gets null now and the picture later, through the load-end notice. Asking again in
    // the meantime is harmless, since the photo ignores a load request while one is running.
    photo->loadUnderlyingImageAndNotify();
    return Image();
}

void VQPhotoBrowser::loadAdjacentPhotosIfNecessary(VQPhoto *photo)
{
    for (VQZoomingScrollView *page : std::as_const(m_visiblePages)) {
        // Neighbours are fetched just for the photo on the current page, so a picture that arrives
        // for a page being scrolled away does not start more loads.
        if (page->photo() != photo || page->index() != m_currentPageIndex)
            continue;
        // On page 4 of a longer list these are 3 and 5; at either end the index outside the range
        // is skipped.
        for (int index : {page->index() - 1, page->index() + 1}) {
            if (index < 0 || index >= numberOfPhotos())
                continue;
            VQPhoto *neighbour = photoAtIndex(index);
            if (neighbour && neighbour->underlyingImage().isNull())
                neighbour->loadUnderlyingImageAndNotify();
        }
    }
}

void VQPhotoBrowser::handlePhotoLoadingDidEnd(const Notification &notification)
{
    for (VQZoomingScrollView *page : std::as_const(m_visiblePages)) {
        // The sender is compared as a bare address. A photo with no visible page, such as a
        // neighbour loaded ahead, is passed over here: it keeps its picture, and its page takes it
        // from there once built.
        if (page->photo() && static_cast<const void *>(page->photo()) == notification.sender) {
            photoDidFinishLoading(page, page->photo());
            return;
        }
    }
}

void VQPhotoBrowser::photoDidFinishLoading(VQZoomingScrollView *page, VQPhoto *photo)
{
    const int index = page->index();
    if (!photo->underlyingImage().isNull()) {
        page->displayImage();
        // The photo looked at is loaded first and its neighbours after it, so they do not compete
        // with it. After a failure the neighbours are not fetched from here.
        loadAdjacentPhotosIfNecessary(photo);
    } else {
        page->displayImageFailure();
    }
    // The action button depends on a loaded picture, so its state is worked out again now. The
    // delegate is told afterwards, for a failed load as well as for a good one.
    updateNavigation();
    m_delegate.tell(&Delegate::didLoadPhotoAtIndex, this, index);
}

// ---- view

void VQPhotoBrowser::loadView()
{
    auto *root = new View(Device::screenBounds());
    root->setBackgroundColor(Qt::black);
    root->setClipsToBounds(true);
    setView(root);
}

void VQPhotoBrowser::viewDidLoad()
{
    // The thumbnail grid is not offered here: without a thumbnail source there is nothing to
    // show in it, and no screen of the app gives one.
    m_enableGrid = false;
    m_startOnGrid = false;

    m_pagingScrollView = new ScrollView(frameForPagingScrollView());
    m_pagingScrollView->setAutoresizingMask(View::FlexibleWidth | View::FlexibleHeight);
    m_pagingScrollView->setPagingEnabled(true);
    m_pagingScrollView->setShowsHorizontalScrollIndicator(false);
    m_pagingScrollView->setShowsVerticalScrollIndicator(false);
    m_pagingScrollView->setBackgroundColor(Qt::black);
    // The count may still be unknown at this point, which gives a width of 0; performLayout sets
    // the size again once reloadData has the count.
    m_pagingScrollView->setContentSize(contentSizeForPagingScrollView());
    ScrollView::Delegate paging;
    paging.didScroll = [this](ScrollView *) { pagingViewDidScroll(); };
    // A drag hides the bars at once, without waiting for the timer.
    paging.willBeginDragging = [this](ScrollView *) { setControlsHidden(true, true, false); };
    paging.didEndDecelerating = [this](ScrollView *) { updateNavigation(); };
    m_pagingScrollView->setDelegate(this, paging);
    view()->addSubview(m_pagingScrollView);

    m_toolbar = new Toolbar(frameForToolbar());
    m_toolbar->setBarStyle(Toolbar::BarStyle::BlackTranslucent);
    m_toolbar->setTintColor(Qt::white);
    m_toolbar->setBarTintColor(QColor());
    m_toolbar->setBackgroundImage(Image(), Toolbar::BarMetrics::Default);
    m_toolbar->setBackgroundImage(Image(), Toolbar::BarMetrics::Compact);
    m_toolbar->setAutoresizingMask(View::FlexibleWidth | View::FlexibleTopMargin);
    m_toolbar->setAccessibilityLabel(QStringLiteral("工具栏"));

    // The two arrows are made together or not at all. Whether they are shown is left to
    // performLayout, which wants more than one photo.
    if (m_displayNavArrows) {
        m_previousButton = new BarButtonItem(Image::named(QStringLiteral("VQPhotoBrowser.bundle/images/UIBarButtonItemArrowOutlineLeft.png")),
                                             BarButtonItem::Style::Plain, this, [this](BarButtonItem *) { gotoPreviousPage(); },
                                             this);
        m_nextButton = new BarButtonItem(Image::named(QStringLiteral("VQPhotoBrowser.bundle/images/UIBarButtonItemArrowOutlineRight.png")), BarButtonItem::Style::Plain,
                                         this, [this](BarButtonItem *) { gotoNextPage(); }, this);
    }
    if (m_displayActionButton) {
        // A button of our own, so that it carries its accessible name.
        auto *button = new Button(QRectF(0, 0, 30, 30));
        button->setImage(Image::named(QStringLiteral("photo_share")));
        button->setAccessibilityLabel(QStringLiteral("分享"));
        button->addTarget(this, Control::TouchUpInside, [this](Control *) { actionButtonPressed(); });
        m_actionButton = new BarButtonItem(button, this);
    }

    // This comes after the building steps above: performLayout needs the paging view and the
    // toolbar, and it picks toolbar items by which of the buttons exist.
    reloadData();

    if (m_enableSwipeToDismiss) {
        // The swipe takes the path of the Done button, which returns at once if there is no such
        // button. performLayout makes one when the viewer is the first of its stack, so in a
        // viewer pushed onto a stack the swipe has no effect.
        auto *swipe = new SwipeGestureRecognizer(this, [this](GestureRecognizer *) { doneButtonPressed(); });
        swipe->setDirection(SwipeGestureRecognizer::Up | SwipeGestureRecognizer::Down);
        view()->addGestureRecognizer(swipe);
    }

    // A key brings faded bars back as a tap on the photo does: with them gone, the keyboard
    // would have nothing to reach but the photo.
    connect(KeyboardFocus::instance(), &KeyboardFocus::keyPressed, this, [this] {
        // The last argument starts the hiding timer again, so bars brought back by a key fade once
        // more after the usual delay.
        if (m_viewIsActive && isViewLoaded() && view()->isVisible() && areControlsHidden())
            setControlsHidden(false, true, false);
    });
    // Keys the photo, the toolbar and the captions leave come by the screen's view.
    view()->installEventFilter(this);
}

bool VQPhotoBrowser::eventFilter(QObject *watched, QEvent *event)
{
    // viewIfLoaded is compared rather than view(), so that an event never causes the view to be
    // built. A key that keyPressed turns down goes on to the base class.
    if (event->type() == QEvent::KeyPress && watched == viewIfLoaded() && keyPressed(static_cast<QKeyEvent *>(event)))
        return true;
    return ViewController::eventFilter(watched, event);
}

bool VQPhotoBrowser::keyPressed(QKeyEvent *event)
{
    // Arrow keys can carry the keypad modifier, so that one is let through. With Ctrl, Shift or
    // another modifier the key is left to others.
    if (event->modifiers() & ~Qt::KeypadModifier)
        return false;
    switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Left: {
        if (event->key() == Qt::Key_Right)
            showNextPhotoAnimated(false);
        else
            showPreviousPhotoAnimated(false);
        // A focus on the photo turned away went on to the new one as its page went; with the
        // focus nowhere, the photo shown takes it.
        VQZoomingScrollView *page = pageDisplayedAtIndex(m_currentPageIndex);
        if (page && !QApplication::focusWidget())
            page->setFocus(Qt::OtherFocusReason);
        // The arrow counts as handled at the first and last photo too. There jumpToPageAtIndex
        // refuses the index and does no more than restart the hiding timer.
        return true;
    }
    case Qt::Key_Escape:
        // Where the screen shows a way out: Done when it is the first of its stack, else back.
        if (m_doneButton && navigationItem()->rightBarButtonItem() == m_doneButton) {
            doneButtonPressed();
            return true;
        }
        if (showsImageBackButton()) {
            back();
            return true;
        }
        return false;
    default:
        return false;
    }
}

void VQPhotoBrowser::performLayout()
{
    // While this is set, pagingViewDidScroll ignores the scrolling that the changes of size and
    // offset below may cause; otherwise it could tile pages and move the current index halfway
    // through.
    m_performingLayout = true;
    const int count = numberOfPhotos();

    // Pages are thrown away instead of being recycled, because after a reload their indexes and
    // photos may no longer fit the data.
    for (VQZoomingScrollView *page : std::as_const(m_visiblePages)) {
        page->prepareForReuse();
        page->removeFromSuperviewAndRelease();
    }
    m_visiblePages.clear();
    qDeleteAll(m_recycledPages);
    m_recycledPages.clear();

    NavigationController *navigation = navigationController();
    // value(0) gives null for an empty stack, so the comparison fails quietly instead of reading
    // out of range.
    const bool firstOfStack = navigation && navigation->viewControllers().value(0) == this;
    if (firstOfStack) {
        if (!m_doneButton) {
            m_doneButton = new BarButtonItem(word(QStringLiteral("Done")), BarButtonItem::Style::Plain, this,
                                             [this](BarButtonItem *) { doneButtonPressed(); });
        }
        // The right slot is filled before the toolbar is put together, since the placing of the
        // action item below depends on whether that slot is taken.
        navigationItem()->setRightBarButtonItem(m_doneButton);
    } else if (showsImageBackButton()) {
        auto *backButton = new Button(QRectF(0, 0, 30, 20));
        backButton->setImage(BarButtonItemCommonBack::backImage(false), Control::Normal);
        backButton->setImage(BarButtonItemCommonBack::backImage(true), Control::Highlighted);
        backButton->setAccessibilityLabel(QStringLiteral("返回"));
        backButton->addTarget(this, Control::TouchUpInside, [this](Control *) { back(); });
        navigationItem()->setLeftBarButtonItem(new BarButtonItem(backButton));
    }

    // Toolbar, left to right: grid or a fixed space, the arrows, the action item.
    QList<BarButtonItem *> items;
    auto *fixedSpace = BarButtonItem::fixedSpace(32);
    items.append(fixedSpace);
    bool hasItems = false;
    // With a single photo the arrows would have nowhere to go, so a flexible space stands in for
    // them.
    if (m_previousButton && m_nextButton && count > 1) {
        items << BarButtonItem::flexibleSpace() << m_previousButton << BarButtonItem::flexibleSpace() << m_nextButton
              << BarButtonItem::flexibleSpace();
        hasItems = true;
    } else {
        items << BarButtonItem::flexibleSpace();
    }
    if (m_actionButton) {
        if (!hasItems && !navigationItem()->rightBarButtonItem()) {
            navigationItem()->setRightBarButtonItem(m_actionButton);
            items << BarButtonItem::fixedSpace(32);
        } else {
            items << m_actionButton;
        }
    } else {
        items << BarButtonItem::fixedSpace(32);
    }
    m_toolbar->setItems(items);
    // Spaces are system items and so do not count as buttons. A toolbar holding nothing else is
    // taken out of the view, and frameForCaptionView then sees no superview and lets the captions
    // down to the bottom edge.
    const bool hasButtons = std::any_of(items.begin(), items.end(), [](BarButtonItem *item) {
        return item->systemItem() == BarButtonItem::SystemItem::None;
    });
    if (hasButtons)
        view()->addSubview(m_toolbar);
    else
        m_toolbar->removeFromSuperview();

    updateNavigation();
    // The order matters: the content must be wide enough before the offset is set, and tilePages
    // reads the visible strip from the bounds, so the offset must be in place before it.
    m_pagingScrollView->setContentSize(contentSizeForPagingScrollView());
    m_pagingScrollView->setContentOffset(contentOffsetForPageAtIndex(m_currentPageIndex));
    tilePages();
    m_performingLayout = false;
}

void VQPhotoBrowser::viewDidLayoutSubviews()
{
    layoutVisiblePages();
}

void VQPhotoBrowser::layoutVisiblePages()
{
    if (!m_pagingScrollView)
        return;
    // As in performLayout, the flag holds back the scroll callback, because a new frame or content
    // size can shift the offset.
    m_performingLayout = true;
    m_toolbar->setFrame(frameForToolbar());
    // A hidden toolbar rests barSlide points lower, where the fade left it, so a layout in between
    // must put it back there and not in its shown place.
    if (areControlsHidden())
        m_toolbar->setFrame(frameForToolbar().translated(0, barSlide));
    // Remembered so that the same photo is in view after a rotation: with pages 340 wide photo 2
    // starts at 680, with pages 500 wide at 1000, and the offset is worked out anew from the
    // index.
    const int indexPriorToLayout = m_currentPageIndex;
    m_pagingScrollView->setFrame(frameForPagingScrollView());
    m_pagingScrollView->setContentSize(contentSizeForPagingScrollView());
    const bool boundsChanged = view()->bounds() != m_previousLayoutBounds;
    for (VQZoomingScrollView *page : std::as_const(m_visiblePages)) {
        const int index = page->index();
        page->setFrame(frameForPageAtIndex(index));
        if (page->captionView())
            page->captionView()->setFrame(frameForCaptionView(page->captionView(), index));
        if (page->selectedButton())
            page->selectedButton()->setFrame(frameForSelectedButton(page->selectedButton(), index));
        // Zoom scales depend on the size of the page. They are worked out again just when the
        // bounds have changed, so that a layout for another reason leaves them alone.
        if (boundsChanged)
            page->setMaxMinZoomScalesForCurrentBounds();
    }
    m_previousLayoutBounds = view()->bounds();
    m_pagingScrollView->setContentOffset(contentOffsetForPageAtIndex(indexPriorToLayout));
    // The scroll callback was held back, so the work for the page in view is done here. The
    // delegate hears of it if the index differs from the one last reported.
    didStartViewingPageAtIndex(m_currentPageIndex);
    m_currentPageIndex = indexPriorToLayout;
    m_performingLayout = false;
}

// ---- paging

void VQPhotoBrowser::tilePages()
{
    if (!m_pagingScrollView)
        return;
    const int count = numberOfPhotos();
    const QRectF visible = m_pagingScrollView->bounds();
    const float width = float(visible.width());
    // The paddings are taken off at both ends, so that the gap beside a page does not bring in its
    // neighbour. With a padding of 10 and a width of 340, resting on page 2 gives (680 + 20) / 340
    // and (1020 - 21) / 340, both 2. Scrolled 30 further, the right end gives 1029 / 340, so page
    // 3 is built as well. A width of 0 would divide by zero and counts as page 0.
    int first = width > 0 ? int(std::floor((float(visible.left()) + pagePadding * 2) / width)) : 0;
    int last = width > 0 ? int(std::floor((float(visible.right()) - pagePadding * 2 - 1) / width)) : 0;
    first = std::clamp(first, 0, std::max(0, count - 1));
    last = std::clamp(last, 0, std::max(0, count - 1));

    bool focusLeft = false;
    // The loop runs over a copy, because pages are taken out of m_visiblePages on the way.
    for (VQZoomingScrollView *page : QList<VQZoomingScrollView *>(m_visiblePages)) {
        const int index = page->index();
        if (index >= first && index <= last)
            continue;
        // Let go here rather than handed by Qt to whatever comes next, perhaps a screen below.
        if (QWidget *focused = QApplication::focusWidget(); focused && (focused == page || page->isAncestorOf(focused))) {
            focused->clearFocus();
            // Remembered for the end of the method, when the page that should take the focus has
            // been built.
            focusLeft = true;
        }
        // The caption and the tick lie in the paging view beside the page, not inside it, so
        // taking the page away would leave them standing. They are released, while the page itself
        // is kept for reuse.
        if (page->captionView())
            page->captionView()->removeFromSuperviewAndRelease();
        if (page->selectedButton())
            page->selectedButton()->removeFromSuperviewAndRelease();
        page->prepareForReuse();
        page->removeFromSuperview();
        m_visiblePages.removeOne(page);
        m_recycledPages.append(page);
    }
    while (m_recycledPages.size() > maxRecycledPages)
        delete m_recycledPages.takeLast();

    // This check comes after the clearing above. It is needed because the clamped range is 0 to 0
    // even without photos, and the loop below would build a page for index 0.
    if (count == 0)
        return;
    for (int index = first; index <= last; ++index) {
        if (isDisplayingPageForIndex(index))
            continue;
        // A recycled page is taken before a new one is made; configurePage then gives it its new
        // index, photo and frame.
        VQZoomingScrollView *page = m_recycledPages.isEmpty() ? new VQZoomingScrollView(this) : m_recycledPages.takeFirst();
        m_pagingScrollView->addSubview(page);
        m_visiblePages.append(page);
        configurePage(page, index);

        if (View *caption = captionViewForPhotoAtIndex(index)) {
            caption->setFrame(frameForCaptionView(caption, index));
            // A page scrolled in while the bars are hidden gets its caption hidden too, ready to
            // fade in with the rest.
            caption->setAlpha(areControlsHidden() ? 0 : 1);
            m_pagingScrollView->addSubview(caption);
            page->setCaptionView(caption);
        }
        if (m_displaySelectionButtons) {
            auto *tick = new Button;
            tick->setImage(Image::named(QStringLiteral("VQPhotoBrowser.bundle/images/ImageSelectedOff.png")), Control::Normal);
            tick->setImage(Image::named(QStringLiteral("VQPhotoBrowser.bundle/images/ImageSelectedOn.png")), Control::Selected);
            tick->setAccessibilityLabel(QStringLiteral("选择"));
            tick->sizeToFit();
            tick->setAdjustsImageWhenHighlighted(false);
            // The button hands over itself and not an index; selectedButtonTapped finds the index
            // through the page that holds the button.
            tick->addTarget(this, Control::TouchUpInside, [this, tick](Control *) { selectedButtonTapped(tick); });
            tick->setSelected(photoIsSelectedAtIndex(index));
            tick->setFrame(frameForSelectedButton(tick, index));
            m_pagingScrollView->addSubview(tick);
            page->setSelectedButton(tick);
        }
    }
    if (focusLeft) {
        // The page is worked out from the middle of the strip, because pagingViewDidScroll calls
        // this method before it updates m_currentPageIndex, which may still name the page left
        // behind.
        const int shown = width > 0 ? int(std::floor(float(visible.center().x()) / width)) : 0;
        if (VQZoomingScrollView *page = pageDisplayedAtIndex(std::clamp(shown, 0, count - 1)))
            page->setFocus(Qt::OtherFocusReason);
    }
}

bool VQPhotoBrowser::isDisplayingPageForIndex(int index) const
{
    return pageDisplayedAtIndex(index) != nullptr;
}

QList<VQZoomingScrollView *> VQPhotoBrowser::visiblePages() const
{
    return m_visiblePages;
}

VQZoomingScrollView *VQPhotoBrowser::pageDisplayedAtIndex(int index) const
{
    for (VQZoomingScrollView *page : m_visiblePages) {
        // Each index has at most one visible page, since tilePages skips those already shown. Null
        // means that the index is not on screen.
        if (page->index() == index)
            return page;
    }
    return nullptr;
}

void VQPhotoBrowser::configurePage(VQZoomingScrollView *page, int index)
{
    page->setFrame(frameForPageAtIndex(index));
    page->setIndex(index);
    page->setPhoto(photoAtIndex(index));
    const QString title = titleForPhotoAtIndex(index);
    // The title is empty when there is just one photo and may be empty from a delegate; then the
    // bare word serves as the name.
    page->setAccessibilityLabel(title.isEmpty() ? QStringLiteral("图片") : QStringLiteral("图片 ") + title);
}

View *VQPhotoBrowser::captionViewForPhotoAtIndex(int index)
{
    // A delegate that answers has the last word: when it returns null there is no caption, even if
    // the photo has a text of its own.
    if (m_delegate.answers(&Delegate::captionViewForPhotoAtIndex))
        return ask(m_delegate, &Delegate::captionViewForPhotoAtIndex, static_cast<View *>(nullptr), this, index);
    VQPhoto *photo = photoAtIndex(index);
    if (photo && !photo->caption().isEmpty())
        return new VQCaptionView(photo);
    return nullptr;
}

void VQPhotoBrowser::pagingViewDidScroll()
{
    // Before the viewer has appeared and during a layout the scrolling comes from the code, not
    // the user, and the callers do the tiling themselves.
    if (!m_viewIsActive || m_performingLayout)
        return;
    tilePages();
    const QRectF visible = m_pagingScrollView->bounds();
    const float width = float(visible.width());
    // A photo becomes the current one when its page covers the middle of the strip. With a width
    // of 340, an offset of 500 puts the middle at 670 and gives page 1; an offset of 520 puts it
    // at 690 and gives page 2. The clamp deals with a pull beyond either end.
    int index = width > 0 ? int(std::floor(float(visible.center().x()) / width)) : 0;
    index = std::clamp(index, 0, std::max(0, numberOfPhotos() - 1));
    if (index != m_currentPageIndex) {
        // Set before the call, because loadAdjacentPhotosIfNecessary compares the page with
        // m_currentPageIndex and would otherwise find no match.
        m_currentPageIndex = index;
        didStartViewingPageAtIndex(index);
    }
}

void VQPhotoBrowser::didStartViewingPageAtIndex(int index)
{
    // Without photos there is nothing to look at but the bars, so they are shown and no hiding
    // timer is started.
    if (numberOfPhotos() == 0) {
        setControlsHidden(false, true, true);
        return;
    }
    // Only the photo shown and its neighbours keep their pictures.
    for (int i = 0; i < m_photos.size(); ++i) {
        // At index 4 the photos 3, 4 and 5 stay. The entry of a dropped photo is cleared as well,
        // so photoAtIndex asks the source again when it is next needed.
        if ((i < index - 1 || i > index + 1) && m_photos[i]) {
            m_photos[i]->unloadUnderlyingImage();
            m_photos[i] = nullptr;
        }
    }
    VQPhoto *current = photoAtIndex(index);
    // If the picture is not there yet, the neighbours wait for it: photoDidFinishLoading calls the
    // same method when it arrives.
    if (current && !current->underlyingImage().isNull())
        loadAdjacentPhotosIfNecessary(current);
    // This method also runs for layouts and for jumps to the same page, so the last reported index
    // is kept and the delegate is told just of a change.
    if (index != m_previousPageIndex) {
        m_delegate.tell(&Delegate::didDisplayPhotoAtIndex, this, index);
        m_previousPageIndex = index;
    }
    updateNavigation();
}

void VQPhotoBrowser::setCurrentPhotoIndex(int index)
{
    const int count = numberOfPhotos();
    index = count == 0 ? 0 : std::clamp(index, 0, count - 1);
    m_currentPageIndex = index;
    // Before the view is loaded it is enough to store the index; the first layout starts from it.
    if (m_pagingScrollView) {
        jumpToPageAtIndex(index, false);
        // Until the viewer has appeared, pagingViewDidScroll ignores the jump, so the pages must
        // be tiled by hand.
        if (!m_viewIsActive)
            tilePages();
        else
            // The scroll saw no change of page, as the index was already set: the pictures
            // of the pages left behind are let go here.
            didStartViewingPageAtIndex(index);
    }
}

void VQPhotoBrowser::jumpToPageAtIndex(int index, bool animated)
{
    // Callers may pass an index one beyond either end, as the next and previous methods do. It
    // causes no scrolling, but the hiding timer starts afresh all the same.
    if (index >= 0 && index < numberOfPhotos()) {
        // Taking the padding off the page's frame gives the start of its slot: for index 3, a
        // width of 340 and a padding of 10, that is 1030 - 10 = 1020, the value
        // contentOffsetForPageAtIndex gives.
        m_pagingScrollView->setContentOffset(QPointF(frameForPageAtIndex(index).x() - pagePadding, 0), animated);
        updateNavigation();
    }
    hideControlsAfterDelay();
}

void VQPhotoBrowser::showNextPhotoAnimated(bool animated)
{
    jumpToPageAtIndex(m_currentPageIndex + 1, animated);
}

void VQPhotoBrowser::showPreviousPhotoAnimated(bool animated)
{
    jumpToPageAtIndex(m_currentPageIndex - 1, animated);
}

void VQPhotoBrowser::gotoPreviousPage()
{
    showPreviousPhotoAnimated(false);
}

void VQPhotoBrowser::gotoNextPage()
{
    showNextPhotoAnimated(false);
}

// ---- geometry

QRectF VQPhotoBrowser::frameForPagingScrollView() const
{
    // The paging view reaches one padding beyond the screen on each side, so the gaps between
    // photos stay out of sight at rest. With a padding of 10, a view 320 wide gives x = -10 and a
    // width of 340. Using viewIfLoaded lets the frame be asked for without building the view.
    const QRectF bounds = viewIfLoaded() ? viewIfLoaded()->bounds() : Device::screenBounds();
    return QRectF(std::floor(bounds.x() - pagePadding), std::floor(bounds.y()), std::ceil(bounds.width() + 2 * pagePadding),
                  std::ceil(bounds.height()));
}

QRectF VQPhotoBrowser::frameForPageAtIndex(int index) const
{
    const QRectF bounds = m_pagingScrollView ? m_pagingScrollView->bounds() : frameForPagingScrollView();
    // Each page sits in a slot as wide as the paging view, with a padding on both sides. With the
    // numbers 340 and 10, page 2 starts at 690 and is 320 wide, so 20 points lie between two
    // photos.
    return QRectF(std::floor(index * bounds.width() + pagePadding), 0, std::ceil(bounds.width() - 2 * pagePadding),
                  std::ceil(bounds.height()));
}

QSizeF VQPhotoBrowser::contentSizeForPagingScrollView() const
{
    const QRectF bounds = m_pagingScrollView ? m_pagingScrollView->bounds() : frameForPagingScrollView();
    // The cached count is read directly, as a const method cannot ask the source. A count of -1 is
    // taken as 0 and gives no width.
    return QSizeF(bounds.width() * std::max(0, m_photoCount), bounds.height());
}

QPointF VQPhotoBrowser::contentOffsetForPageAtIndex(int index) const
{
    const double width = m_pagingScrollView ? m_pagingScrollView->bounds().width() : 0;
    return QPointF(width * index, 0);
}

QRectF VQPhotoBrowser::frameForToolbar() const
{
    const QRectF bounds = viewIfLoaded() ? viewIfLoaded()->bounds() : Device::screenBounds();
    // A phone on its side has little height to spare, so the toolbar is lower there.
    const double height = (Device::isPhone() && !Device::isPortrait()) ? 32 : Toolbar::defaultHeight;
    return QRectF(0, bounds.height() - height, bounds.width(), height);
}

QRectF VQPhotoBrowser::frameForCaptionView(View *caption, int index) const
{
    const QRectF page = frameForPageAtIndex(index);
    // The width is fixed by the page and the height is left to the caption to work out from its
    // text.
    const QSizeF size = caption->sizeThatFits(QSizeF(page.width(), 0));
    const bool toolbarShown = m_toolbar && m_toolbar->superview();
    // The caption stands on the toolbar while that is in the view, and otherwise on the bottom
    // edge. A faded toolbar still counts as in the view, so the caption does not drop when the
    // bars hide.
    const double bottom = toolbarShown ? frameForToolbar().top() : (viewIfLoaded() ? viewIfLoaded()->bounds().height() : 0);
    return QRectF(page.x(), bottom - size.height(), page.width(), size.height());
}

QRectF VQPhotoBrowser::frameForSelectedButton(View *button, int index) const
{
    const QRectF page = frameForPageAtIndex(index);
    double top = 20; // the status bar
    // The button keeps clear of the navigation bar while that is shown and moves up when it is
    // hidden. m_controlsHidden must therefore be set before this frame is asked for, as
    // setControlsHidden does.
    if (!m_controlsHidden && navigationController() && !navigationController()->isNavigationBarHidden())
        top += NavigationBar::height;
    // The button's own size is used, so it must have been sized before; tilePages calls sizeToFit
    // first.
    const QSizeF size = button->frame().size();
    return QRectF(page.right() - size.width() - 20, top, size.width(), size.height());
}

// ---- navigation and bars

void VQPhotoBrowser::updateNavigation()
{
    const int count = numberOfPhotos();
    setTitle(titleForPhotoAtIndex(m_currentPageIndex));
    // The arrows are switched off at the ends of the list: with 5 photos, the left one at index 0
    // and the right one at index 4.
    if (m_previousButton)
        m_previousButton->setEnabled(m_currentPageIndex > 0);
    if (m_nextButton)
        m_nextButton->setEnabled(m_currentPageIndex < count - 1);
    if (m_actionButton) {
        VQPhoto *photo = photoAtIndex(m_currentPageIndex);
        const bool loaded = photo && !photo->underlyingImage().isNull();
        m_actionButton->setEnabled(loaded);
        // The item wraps a button of its own, which takes the taps, so that is switched along with
        // the item.
        if (auto *button = qobject_cast<Button *>(m_actionButton->customView()))
            button->setEnabled(loaded);
    }
}

QString VQPhotoBrowser::titleForPhotoAtIndex(int index)
{
    const int count = numberOfPhotos();
    // With one photo or none there is nothing to count, and the delegate is not asked for a title
    // either.
    if (count <= 1)
        return QString();
    if (m_delegate.answers(&Delegate::titleForPhotoAtIndex))
        return ask(m_delegate, &Delegate::titleForPhotoAtIndex, QString(), this, index);
    // The index counts from 0 and the title from 1, so index 2 among 5 photos reads 3, the
    // localized word, then 5.
    return QStringLiteral("%1 %2 %3").arg(index + 1).arg(word(QStringLiteral("of"))).arg(count);
}

bool VQPhotoBrowser::focusIsInBars() const
{
    const QWidget *focused = QApplication::focusWidget();
    if (!focused)
        return false;
    NavigationController *navigation = navigationController();
    const QWidget *bar = navigation ? navigation->navigationBar() : nullptr;
    // Both bars can be missing: the navigation bar without a stack, and the toolbar before
    // viewDidLoad. A missing bar counts as not holding the focus.
    return (bar && bar->isAncestorOf(focused)) || (m_toolbar && m_toolbar->isAncestorOf(focused));
}

void VQPhotoBrowser::keepFocusOnPhoto()
{
    // The focus is moved just when a bar that is about to fade holds it; elsewhere it stays where
    // the user put it.
    if (!focusIsInBars())
        return;
    if (VQZoomingScrollView *page = pageDisplayedAtIndex(m_currentPageIndex))
        page->setFocus(Qt::OtherFocusReason);
}

bool VQPhotoBrowser::areControlsHidden() const
{
    // The toolbar's alpha is the record of the state, even while an empty toolbar is out of the
    // view. Before viewDidLoad makes the toolbar the answer is false.
    return m_toolbar && m_toolbar->alpha() == 0;
}

void VQPhotoBrowser::setControlsHidden(bool hidden, bool animated, bool permanent)
{
    // With no photos or with bars that must stay, a request to hide becomes a request to show, so
    // callers need not check for this.
    if (numberOfPhotos() == 0 || m_alwaysShowControls)
        hidden = false;
    cancelControlHiding();
    if (!m_toolbar)
        return;
    // Read before anything changes, since the toolbar's alpha is what tells the old state.
    const bool wasHidden = areControlsHidden();
    // From here on frameForSelectedButton works with the new state, so the frames set in the
    // animation are already those to end at.
    m_controlsHidden = hidden;
    if (hidden)
        keepFocusOnPhoto();

    QList<View *> captions;
    QList<std::pair<View *, int>> ticks;
    for (VQZoomingScrollView *page : std::as_const(m_visiblePages)) {
        if (page->captionView())
            captions.append(page->captionView());
        if (page->selectedButton())
            ticks.append({page->selectedButton(), page->index()});
    }
    // When coming back, the toolbar and captions start barSlide lower, so that they rise into
    // place while fading in. Bars that were already shown are left where they are, or they would
    // jump.
    if (animated && !hidden && wasHidden) {
        m_toolbar->setFrame(frameForToolbar().translated(0, barSlide));
        for (View *caption : captions)
            caption->setFrame(caption->frame().translated(0, barSlide));
    }
    NavigationController *navigation = navigationController();
    NavigationBar *bar = navigation ? navigation->navigationBar() : nullptr;
    const double alpha = hidden ? 0 : 1;
    // The flag says that this viewer took the bar away after a fade. A bar hidden by someone else
    // is not brought back here.
    if (!hidden && m_navigationBarHiddenWithControls) {
        // Back in place, still transparent, to fade in with the toolbar.
        m_navigationBarHiddenWithControls = false;
        if (navigation) {
            bar->setAlpha(0);
            navigation->setNavigationBarHidden(false, false);
        }
    }
    auto changes = [&] {
        if (bar)
            bar->setAlpha(alpha);
        m_toolbar->setAlpha(alpha);
        m_toolbar->setFrame(frameForToolbar().translated(0, hidden ? barSlide : 0));
        for (VQZoomingScrollView *page : std::as_const(m_visiblePages)) {
            if (View *caption = page->captionView()) {
                caption->setAlpha(alpha);
                caption->setFrame(frameForCaptionView(caption, page->index()).translated(0, hidden ? barSlide : 0));
            }
        }
        for (const auto &[tick, index] : ticks)
            tick->setFrame(frameForSelectedButton(tick, index));
    };
    // Faded out, the bar leaves the stack: the strip behind the status bar goes with it, and
    // the photo, laid out under both, is shown whole.
    QPointer<VQPhotoBrowser> self(this);
    QPointer<NavigationController> stack(navigation);
    // This runs when the fade has ended, and much can have happened by then. The viewer or the
    // stack may be gone, the viewer may belong to another stack, or the bars may have been called
    // back; in each case the bar is left as it is.
    const auto takeBarAway = [self, stack](bool) {
        if (!self || !stack || !self->m_controlsHidden || self->navigationController() != stack
            || stack->isNavigationBarHidden())
            return;
        self->m_navigationBarHiddenWithControls = true;
        stack->setNavigationBarHidden(true, false);
    };
    Animator::animate(animated ? controlsAnimationDuration : 0, changes,
                      hidden && bar ? Animator::Completion(takeBarAway) : Animator::Completion());
    // A call that has hidden the bars starts no timer here, because hideControlsAfterDelay returns
    // when they are hidden. A permanent call leaves the bars up until something else hides them.
    if (!permanent)
        hideControlsAfterDelay();
}

void VQPhotoBrowser::hideControlsAfterDelay()
{
    if (areControlsHidden())
        return;
    // The old timer is stopped first, so at most one runs and the delay counts from the latest
    // action.
    cancelControlHiding();
    m_controlVisibilityTimer = Timer::scheduled(m_delayToHideElements, false, this,
                                                [this](Timer *) { setControlsHidden(true, true, false); });
}

void VQPhotoBrowser::cancelControlHiding()
{
    if (m_controlVisibilityTimer)
        m_controlVisibilityTimer->invalidate();
    m_controlVisibilityTimer = nullptr;
}

void VQPhotoBrowser::toggleControls()
{
    setControlsHidden(!areControlsHidden(), true, false);
}

// ---- appearance

void VQPhotoBrowser::noteParent()
{
    ViewController *parent = parentViewController();
    // A viewer without a parent has nothing to compare yet, and its first parent is still to be
    // noted at a later appearance.
    if (!parent)
        return;
    // Coming back to the same parent is allowed, as after another screen is closed above the
    // viewer.
    if (m_hasBelongedToParent && parent != m_firstParent) {
        // Showing one viewer in two places would mix their pages; it is a programming error,
        // logged rather than ending the process.
        LogUtil::error(reuseExceptionName + QStringLiteral(": ") + reuseExceptionReason);
        return;
    }
    m_hasBelongedToParent = true;
    m_firstParent = parent;
}

void VQPhotoBrowser::viewWillAppear(bool animated)
{
    ViewController::viewWillAppear(animated);
    noteParent();
    NavigationController *navigation = navigationController();
    if (navigation && styleNavigationBar()) {
        NavigationBar *bar = navigation->navigationBar();
        // The look is saved once, before the styling below. When the viewer appears again after a
        // screen above it was closed, the saved look is still held and is not overwritten with the
        // viewer's own style. The first screen of a stack has no earlier look to give back.
        if (!m_viewIsActive && navigation->viewControllers().value(0) != this && !m_savedBarLook) {
            m_savedBarLook = std::make_unique<BarLook>(BarLook{navigation, bar->barTintColor(), bar->isTranslucent(),
                                                               bar->tintColor(), navigation->isNavigationBarHidden(),
                                                               bar->barStyle(), bar->backgroundImage(NavigationBar::BarMetrics::Default),
                                                               bar->backgroundImage(NavigationBar::BarMetrics::Compact),
                                                               bar->shadowImage()});
        }
        navigation->setNavigationBarHidden(false, animated);
        bar->setTintColor(Qt::white);
        bar->setBarTintColor(QColor(0, 0, 0, 128));
        bar->setShadowImage(Image());
        bar->setTranslucent(true);
        bar->setBarStyle(NavigationBar::BarStyle::Black);
        bar->setBackgroundImage(Image(), NavigationBar::BarMetrics::Default);
        bar->setBackgroundImage(Image(), NavigationBar::BarMetrics::Compact);
    }
    m_viewHasAppearedInitially = true;
    hideControlsAfterDelay();
}

void VQPhotoBrowser::viewDidAppear(bool animated)
{
    ViewController::viewDidAppear(animated);
    // From now on pagingViewDidScroll follows the scrolling. It is not set in viewWillAppear, so
    // offsets changed while the screen is coming in do not count as paging.
    m_viewIsActive = true;
}

void VQPhotoBrowser::viewWillDisappear(bool animated)
{
    NavigationController *navigation = navigationController();
    // A screen pushed on top also makes this one disappear, but then the viewer is still in the
    // stack and keeps both its state and the saved look.
    const bool popped = !navigation || !navigation->viewControllers().contains(this);
    if (popped && !(navigation && navigation->viewControllers().value(0) == this)) {
        m_viewIsActive = false;
        if (m_savedBarLook && m_savedBarLook->navigation) {
            const BarLook &look = *m_savedBarLook;
            // The bar is reached through the saved stack, since navigation may be null for a
            // viewer that has been popped.
            NavigationBar *bar = look.navigation->navigationBar();
            bar->setBarTintColor(look.barTintColor);
            bar->setTranslucent(look.translucent);
            bar->setTintColor(look.tintColor);
            bar->setBarStyle(look.barStyle);
            bar->setBackgroundImage(look.background, NavigationBar::BarMetrics::Default);
            bar->setBackgroundImage(look.compactBackground, NavigationBar::BarMetrics::Compact);
            bar->setShadowImage(look.shadow);
            look.navigation->setNavigationBarHidden(look.hidden, animated);
            // Cleared because the bar now has its earlier state. Were it left set, the
            // setControlsHidden call below would show a navigation bar that was hidden before the
            // viewer came.
            m_navigationBarHiddenWithControls = false;
        }
        m_savedBarLook.reset();
    }
    if (navigation)
        Animator::removeAllAnimations(navigation->navigationBar());
    // Drops the steps that savePhoto and copyPhoto have put off, along with anything else waiting
    // for this viewer.
    Delayed::cancelPending(this);
    // The bars come back without animation and without a timer, so none is left to hide them after
    // the screen has gone.
    setControlsHidden(false, false, true);
    ViewController::viewWillDisappear(animated);
}

void VQPhotoBrowser::didReceiveMemoryWarning()
{
    // The photo being looked at keeps its picture; the others must be loaded again when they are
    // next needed.
    releaseAllUnderlyingPhotos(true);
    qDeleteAll(m_recycledPages);
    m_recycledPages.clear();
    ViewController::didReceiveMemoryWarning();
}

// ---- buttons

void VQPhotoBrowser::back()
{
    // A delegate that answers takes over the closing entirely, and the viewer then leaves the
    // stack alone.
    if (m_delegate.answers(&Delegate::photoBrowserDidFinishModalPresentation)) {
        m_delegate.tell(&Delegate::photoBrowserDidFinishModalPresentation, this);
        return;
    }
    if (NavigationController *navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void VQPhotoBrowser::doneButtonPressed()
{
    // The swipe comes here as well, so the button may not exist. As in back(), an answering
    // delegate closes the viewer itself.
    if (!m_doneButton)
        return;
    if (m_delegate.answers(&Delegate::photoBrowserDidFinishModalPresentation)) {
        m_delegate.tell(&Delegate::photoBrowserDidFinishModalPresentation, this);
        return;
    }
    dismissViewControllerAnimated(true);
}

void VQPhotoBrowser::selectedButtonTapped(Button *button)
{
    if (!button)
        return;
    // The button changes first and its new state is what the delegate hears. The index is taken
    // from the page holding the button, and a button that no visible page holds reports nothing.
    button->setSelected(!button->isSelected());
    for (VQZoomingScrollView *page : std::as_const(m_visiblePages)) {
        if (page->selectedButton() == button) {
            setPhotoSelected(button->isSelected(), page->index());
            return;
        }
    }
}

bool VQPhotoBrowser::photoIsSelectedAtIndex(int index)
{
    if (!m_displaySelectionButtons)
        return false;
    // Without an answer from the delegate a photo counts as not selected.
    return ask(m_delegate, &Delegate::isPhotoSelectedAtIndex, false, this, index);
}

void VQPhotoBrowser::setPhotoSelected(bool selected, int index)
{
    if (m_displaySelectionButtons)
        m_delegate.tell(&Delegate::photoAtIndexSelectedChanged, this, index, selected);
}

// ---- sharing and saving

void VQPhotoBrowser::actionButtonPressed()
{
    // One chooser at a time: the pointer is set while it is open and cleared in its callback.
    if (m_activityViewController)
        return;
    VQPhoto *photo = photoAtIndex(m_currentPageIndex);
    if (numberOfPhotos() == 0 || !photo || photo->underlyingImage().isNull())
        return;
    if (m_delegate.answers(&Delegate::actionButtonPressedForPhotoAtIndex)) {
        m_delegate.tell(&Delegate::actionButtonPressedForPhotoAtIndex, this, m_currentPageIndex);
    } else {
        QStringList texts{QStringLiteral(" ")};
        if (!photo->caption().isEmpty())
            texts.append(photo->caption());
        m_activityViewController = PhotoShareChooser::present(
            photo->underlyingImage(), texts, m_actionButton, this, [this](const QString &activity, bool completed) {
                // Cleared here so that the action button works again. The hiding timer is
                // restarted whether or not something was shared, but the message is shown just for
                // a completed save to the album.
                m_activityViewController = nullptr;
                hideControlsAfterDelay();
                if (activity == PhotoShareChooser::saveToAlbumActivity && completed)
                    showProgressHUDCompleteMessage(QStringLiteral("保存成功"));
            });
    }
    // Shown without a timer, so that the bars do not fade behind an open chooser; its callback
    // starts the timer again.
    setControlsHidden(false, true, true);
}

void VQPhotoBrowser::savePhoto()
{
    VQPhoto *photo = photoAtIndex(m_currentPageIndex);
    if (!photo || photo->underlyingImage().isNull())
        return;
    showProgressHUDWithMessage(word(QStringLiteral("Saving")) + QStringLiteral("…"));
    // The work waits for a later turn of the event loop, so that the box can be drawn before it
    // begins. The photo may be deleted in between, hence the weak pointer, which the next method
    // gets as null in that case.
    Delayed::performAfter(this, 0, [this, guard = QPointer<VQPhoto>(photo)] { actuallySavePhoto(guard); });
}

void VQPhotoBrowser::actuallySavePhoto(VQPhoto *photo)
{
    if (!photo || photo->underlyingImage().isNull())
        return;
    PhotoAlbum::saveImage(photo->underlyingImage().toImage(), this, [this](const QString &path) {
        // The album answers through a callback, and an empty path means that the picture was not
        // saved.
        showProgressHUDCompleteMessage(word(path.isEmpty() ? QStringLiteral("Failed") : QStringLiteral("Saved")));
        hideControlsAfterDelay();
    });
}

void VQPhotoBrowser::copyPhoto()
{
    VQPhoto *photo = photoAtIndex(m_currentPageIndex);
    if (!photo || photo->underlyingImage().isNull())
        return;
    showProgressHUDWithMessage(word(QStringLiteral("Copying")) + QStringLiteral("…"));
    // Put off for the same reason as in savePhoto: the message should be on screen before the
    // copying starts.
    Delayed::performAfter(this, 0, [this, guard = QPointer<VQPhoto>(photo)] { actuallyCopyPhoto(guard); });
}

void VQPhotoBrowser::actuallyCopyPhoto(VQPhoto *photo)
{
    if (!photo || photo->underlyingImage().isNull())
        return;
    // Unlike saving, copying gives its result at once, so the closing message follows directly.
    const bool copied = PhotoClipboard::copyImage(photo->underlyingImage().toImage());
    showProgressHUDCompleteMessage(word(copied ? QStringLiteral("Copied") : QStringLiteral("Failed")));
    hideControlsAfterDelay();
}

void VQPhotoBrowser::showProgressHUDWithMessage(const QString &message)
{
    // The box is made at first use and then reused. Its check mark is set up now but belongs to
    // the custom view mode, which showProgressHUDCompleteMessage turns on.
    if (!m_progressHUD) {
        m_progressHUD = new ProgressBoxView(view());
        m_progressHUD->setMinSize(QSizeF(120, 120));
        // Work that ends very quickly would otherwise make the box flash up and vanish.
        m_progressHUD->setMinShowTime(1);
        m_progressHUD->setCustomView(new ImageView(Image::named(QStringLiteral("VQPhotoBrowser.bundle/images/Checkmark.png"))));
    }
    m_progressHUD->setLabelText(message);
    m_progressHUD->setMode(ProgressBoxView::Mode::Indeterminate);
    m_progressHUD->show(true);
    // The navigation bar takes no taps while the box is up, so the user cannot leave in the
    // middle. Each call must be followed by showProgressHUDCompleteMessage or hideProgressHUD,
    // which let the taps through again.
    if (NavigationController *navigation = navigationController())
        navigation->navigationBar()->setUserInteractionEnabled(false);
}

void VQPhotoBrowser::showProgressHUDCompleteMessage(const QString &message)
{
    if (!message.isEmpty()) {
        // A message can come without any work announced before it, as after sharing to the album;
        // the box is then opened first. That also blocks the navigation bar, which the end of this
        // method frees.
        if (!m_progressHUD || !m_progressHUD->isShown())
            showProgressHUDWithMessage(message);
        m_progressHUD->setLabelText(message);
        m_progressHUD->setMode(ProgressBoxView::Mode::CustomView);
        // The box stays for completeMessageDuration, so that the message can be read. An empty
        // message skips this and just closes the box.
        m_progressHUD->hide(true, completeMessageDuration);
    } else if (m_progressHUD) {
        m_progressHUD->hide(true);
    }
    if (NavigationController *navigation = navigationController())
        navigation->navigationBar()->setUserInteractionEnabled(true);
}

void VQPhotoBrowser::hideProgressHUD(bool animated)
{
    if (m_progressHUD)
        m_progressHUD->hide(animated);
    // The bar is freed even if no box was ever made, so this method can be called at any time.
    if (NavigationController *navigation = navigationController())
        navigation->navigationBar()->setUserInteractionEnabled(true);
}
