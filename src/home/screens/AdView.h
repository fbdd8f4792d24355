#pragma once

#include "home/data/AdModel.h"
#include "platform/ui/Image.h"
#include "platform/ui/View.h"

#include <QList>
#include <QPointer>

class AdViewDelegate;
class Button;
class Control;
class ImageView;
class PageControl;
class ScrollView;
class Timer;

// Advertisements side by side in a horizontally paging scroll view, moving on by themselves
// when the current one's duration has passed, endlessly when looping. A copy of the last
// picture before the first and of the first after the last let the loop run on without a
// jump the user sees. A page is made only when it comes next to the one shown, so a long
// list costs no more to show than its first pages. A page control shows where it is; a
// close button of its own when allowed. Its timers belong to it and go with it.
class AdView : public View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AdView)

public:
    static constexpr double kCloseDelay = 0.4;
    static constexpr double kPageControlHeight = 20;

    // Made in code: black, with its own close button; `fromLayout` gives the plain carousel
    // a screen lays out (both off).
    explicit AdView(const QRectF &frame = QRectF(), bool fromLayout = false);
    ~AdView() override;

    const QList<AdModel::Ptr> &ads() const { return m_ads; }
    // Stores the list, builds the first pages, the page control and the close button, and
    // starts the timer.
    void setAds(const QList<AdModel::Ptr> &ads);
    bool isLoop() const { return m_isLoop; }
    void setIsLoop(bool isLoop);
    bool allowManualClose() const { return m_allowManualClose; }
    void setAllowManualClose(bool allow) { m_allowManualClose = allow; }
    Image defaultImage() const { return m_defaultImage; }
    void setDefaultImage(const Image &image) { m_defaultImage = image; }
    Image backgroundImage() const { return m_backgroundImage; }
    void setBackgroundImage(const Image &image);
    // Held weakly; an AdViewDelegate hears of taps and closing.
    void setDelegate(QObject *delegate) { m_delegate = delegate; }
    QObject *delegate() const { return m_delegate; }

    void pauseLoop();
    void resumeLoop();
    // Pauses, then tells the delegate 0.4 s later.
    void closeAd();
    // Empties the carousel for a rebuild.
    void reset();

    // The timer's step: the next advertisement, or round to the first when looping.
    void scrollNext();
    // The tap on the advertisement whose tag the control carries.
    void selectAd(Control *sender);
    // The page control was changed by the user.
    void showPanelAtPageControl();

    // The scroll view's events.
    void scrollViewWillBeginDragging();
    void scrollViewDidEndDecelerating();
    void scrollViewDidEndScrollingAnimation();

    // What the carousel shows, for those who drive or inspect it.
    ScrollView *scrollView() const;
    PageControl *pageControl() const;
    Button *closeButton() const;
    ImageView *backgroundView() const;
    bool isLoopRunning() const { return !m_timer.isNull(); }
    // The current advertisement, 0-based among the real ones.
    int currentPage() const;
    // The tap controls over the real advertisements, in order; pages not made yet are made.
    QList<Control *> adControls();

private:
    ImageView *ensureBackgroundView();
    ImageView *makeAdImageView(const AdModel::Ptr &ad, const QRectF &frame, const Image &placeholder);
    // The pages of the scroll view: the advertisements, and the two copies when looping.
    int pageCount() const;
    // Makes the page at that place of the scroll view unless it is there already.
    void makePage(int page);
    // Makes the pages in view at the offset and one on each side.
    void makePagesNear(double offset);
    int scrollPage() const;
    double pageWidth() const;
    void jumpTo(int page, bool animated);
    // The dot follows the page scrolled to, and a loop's end copies jump to what they stand
    // for. False when there is nothing to show.
    bool settleOnScrolledPage();
    // Runs the timer for the advertisement at that index, for as long as it asks to be shown.
    void startTimerFor(int index);
    AdViewDelegate *adDelegate() const;

    QList<AdModel::Ptr> m_ads;
    bool m_isLoop = false;
    bool m_allowManualClose = true;
    Image m_defaultImage;
    Image m_backgroundImage;
    // The default picture scaled to the carousel, shown until an advertisement's arrives.
    Image m_placeholder;
    // Whether the scroll view holds the two copies: turning looping off leaves them.
    bool m_hasCopies = false;
    // For each page of the scroll view, whether it has been made.
    QList<bool> m_madePages;
    QPointer<QObject> m_delegate;
    QPointer<ImageView> m_backgroundView;
    QPointer<ScrollView> m_scrollView;
    QPointer<PageControl> m_pageControl;
    QPointer<Button> m_closeButton;
    QPointer<Timer> m_timer;
    // The advertisement the timer's move is bringing in, until it has come; -1 when none is.
    int m_arriving = -1;
};
