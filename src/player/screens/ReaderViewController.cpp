/*
 * Shows a PDF as a row of pages in a horizontally paging scroll view, between a top and a bottom
 * bar. A document given at construction is set up as the view loads; otherwise it is downloaded
 * first and the same set-up runs when the file arrives. setupUI only builds the views:
 * showDocument later sizes the content and goes to the stored page, and an empty content size
 * means that this has not happened yet. Scrolling creates and releases page views, while page
 * changes meet in pageChanged, which updates the bars and tells the delegate. Current page,
 * document page number and scroll offset must stay in step.
 */
#include "player/screens/ReaderViewController.h"

#include "course/data/CourseAdditionalInfoModel.h"
#include "course/data/CourseManager.h"
#include "course/data/files/DownloadFileManger.h"
#include "course/data/records/CourseModel.h"
#include "platform/UrlOpener.h"
#include "platform/controllers/NavigationController.h"
#include "platform/net/FileDownloadOperation.h"
#include "platform/pdf/PdfPageBar.h"
#include "platform/pdf/PdfPageView.h"
#include "platform/pdf/PdfRenderQueue.h"
#include "platform/pdf/PdfThumbCache.h"
#include "platform/pdf/PdfThumbsController.h"
#include "platform/ui/Application.h"
#include "platform/ui/Clock.h"
#include "platform/ui/Delayed.h"
#include "platform/ui/Device.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TapGestureRecognizer.h"
#include "platform/ui/TouchRouter.h"
#include "platform/ui/Window.h"
#include "player/data/ReaderPaging.h"
#include "toolkit/photo/WXCircularProgressView.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QGuiApplication>
#include <QKeyEvent>

#include <algorithm>

namespace {

// The touched view itself has to be a scroll view; one that merely lies inside a scroll view does
// not count. A touch without a view gives false, as the cast of null is null.
bool isScrollView(const Touch &touch)
{
    return qobject_cast<ScrollView *>(touch.view.data()) != nullptr;
}

} // namespace

// The tap delay has a context object of its own, so that calling off a waiting single tap leaves
// the reader's other delayed calls, such as showDocumentSoon, alone.
ReaderViewController::ReaderViewController(const PdfFileDocument::Ptr &document, int readPageIdx, QObject *parent)
    : ViewController(parent)
    , m_singleTapDelay(new QObject(this))
{
    setupData(document, readPageIdx);
}

// The ring sits in the key window, not in this reader's view, so it would outlive the reader if it
// were not removed here. Bars kept off screen were never added to the root view, so they are
// deleted here too.
ReaderViewController::~ReaderViewController()
{
    removeRing();
    delete m_offScreenToolbar.data();
    delete m_offScreenPagebar.data();
}

FileDownloadOperation *ReaderViewController::fileOperation() const
{
    return m_fileOpt;
}

WXCircularProgressView *ReaderViewController::progressRing() const
{
    return m_circularProgressView;
}

PdfThumbsController *ReaderViewController::thumbsController() const
{
    return m_thumbs;
}

// A null document changes nothing, which leaves viewDidLoad to take the download path.
void ReaderViewController::setupData(const PdfFileDocument::Ptr &document, int readPageIdx)
{
    if (!document)
        return;
    m_userInterfaceIdiom = Device::isPad() ? 1 : 0;
    // Connects once, however often data is set; a second pair of connections would save the
    // document twice for each change of state.
    if (!m_observing) {
        m_observing = true;
        connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            if (state != Qt::ApplicationActive)
                applicationWillResign();
        });
        connect(qGuiApp, &QCoreApplication::aboutToQuit, this, [this] { applicationWillResign(); });
    }
    // Half the gap between neighbouring pages: they stand 16 apart on a tablet and 8 apart
    // otherwise.
    m_scrollViewOutset = m_userInterfaceIdiom == 1 ? 8.0 : 4.0;
    document->updateProperties();
    m_document = document;
    // The resume page is kept in the document; showDocument reads it back from there once the
    // views have a size.
    m_document->setPageNumber(readPageIdx);
    PdfThumbCache::shared()->touchCacheWithGUID(document->guid());
}

void ReaderViewController::viewDidLoad()
{
    ViewController::viewDidLoad();
    // The reader has no bar of its own to show a title: the name it shows in its toolbar is
    // its title, which names the window while the reader is in front.
    if (title().isEmpty())
        setTitle(m_fileName);
    view()->setBackgroundColor(pageBackground());
    if (m_document) {
        setupUI();
        return;
    }
    // The bar goes up before the download starts, so that the learner can leave while it runs.
    if (barsOnScreen())
        setupToolBar();
    downloadPdf();
}

void ReaderViewController::setupToolBar()
{
    const QRectF box = view()->bounds();
    m_mainToolbar = new ReaderMainToolbar(QRectF(box.x(), box.y(), box.width(), kBarHeight), nullptr, m_fileName);
    m_mainToolbar->setDelegate(this);
    view()->addSubview(m_mainToolbar);
}

void ReaderViewController::downloadPdf()
{
    const QRectF screen = Device::screenBounds();
    auto *ring = new WXCircularProgressView(QRectF(screen.width() * 0.5 - 20, screen.height() * 0.5 - 20, 41, 41));
    // The ring must not take touches away from the screen beneath it.
    ring->setUserInteractionEnabled(false);
    if (Window *key = Application::shared()->keyWindow())
        key->addSubview(ring);
    m_circularProgressView = ring;

    const QString target = DownloadFileManger::shareDownloadFileManager()->filepathWithUrl(m_url);
    // The download belongs to the application: closing the reader does not stop it, and the
    // file still lands in the cache for the next opening.
    auto *operation = new FileDownloadOperation(m_url, target, true, QCoreApplication::instance());
    // The callbacks can arrive after the reader is gone. Reader and ring are guarded separately,
    // so that the ring is taken down before the reader is even looked at. The address is copied so
    // that the finish looks up the file that was asked for.
    QPointer<ReaderViewController> self(this);
    QPointer<WXCircularProgressView> guard(ring);
    const QUrl url = m_url;
    operation->setCompletionBlock(
        [self, guard, url](FileDownloadOperation *done, const QString &) {
            // The operation is still running this block, so it is deleted later, from the event
            // loop, and not under its own feet.
            done->deleteLater();
            if (guard)
                guard->removeFromSuperviewAndRelease();
            if (!self)
                return;
            const QString path = DownloadFileManger::shareDownloadFileManager()->filepathCheckExistWithUrl(url);
            self->m_document = PdfFileDocument::withDocumentFilePath(path);
            self->downloadDidFinish();
        },
        [self, guard](FileDownloadOperation *done, int error) {
            done->deleteLater();
            if (guard)
                guard->removeFromSuperviewAndRelease();
            if (!self)
                return;
            self->m_downloadError = error;
            self->downloadDidFail();
        });
    // Ring and m_fileOpt are connected before the start, so that progress and fileOperation() are
    // in place from the first callback.
    ring->setProgressWithDownloadProgressOfOperation(operation->downloadProgress(), true);
    m_fileOpt = operation;
    operation->start();
}

// Called on closing and again on destruction; clearing the pointer makes the second call do
// nothing.
void ReaderViewController::removeRing()
{
    if (m_circularProgressView)
        m_circularProgressView->removeFromSuperviewAndRelease();
    m_circularProgressView = nullptr;
}

void ReaderViewController::downloadDidFinish()
{
    updateDocument();
}

// The toolbar shown during the download was built without a document and cannot gain buttons, so
// it is removed before setupUI makes the full one. The page itself follows on a later turn of the
// event loop.
void ReaderViewController::updateDocument()
{
    if (m_mainToolbar) {
        m_mainToolbar->removeFromSuperviewAndRelease();
        m_mainToolbar = nullptr;
    }
    setupUI();
    refitAfterSize();
    // A document that arrives once the reader is leaving leaves the bar of the screen under it.
    if (managesNavigationBar() && navigationController() && navigationController()->topViewController() == this)
        navigationController()->setNavigationBarHidden(true, false);
    showDocumentSoon();
}

// Builds scroll view, bars and gestures but no pages, since the final size may not be known yet.
// The other methods take the scroll view as the sign that this has run: once it exists, both bars
// exist as well.
void ReaderViewController::setupUI()
{
    View *root = view();
    const QRectF box = root->bounds();
    m_theScrollView = new ScrollView(box.adjusted(-m_scrollViewOutset, 0, m_scrollViewOutset, 0));
    // Page frames are computed by pageFrame and reset in updateContentViews; automatic resizing
    // would move them a second time.
    m_theScrollView->setAutoresizesSubviews(false);
    m_theScrollView->setContentMode(View::ContentMode::Redraw);
    m_theScrollView->setShowsHorizontalScrollIndicator(false);
    m_theScrollView->setShowsVerticalScrollIndicator(false);
    m_theScrollView->setScrollsToTop(false);
    m_theScrollView->setPagingEnabled(true);
    m_theScrollView->setAutoresizingMask(View::FlexibleWidth | View::FlexibleHeight);
    m_theScrollView->setBackgroundColor(Qt::transparent);
    // Each move of the offset refreshes the live page views, but the page is counted only when
    // motion stops: after a swipe through the deceleration callback, after an animated edge tap
    // through the animation callback.
    m_theScrollView->setDelegate(this, ScrollView::Delegate{
                                           .didScroll = [this](ScrollView *) { layoutContentViews(); },
                                           .willBeginDragging = {},
                                           .willEndDragging = {},
                                           .didEndDragging = {},
                                           .willBeginDecelerating = {},
                                           .didEndDecelerating = [this](ScrollView *) { handleScrollViewDidEnd(); },
                                           .didEndScrollingAnimation = [this](ScrollView *) { handleScrollViewDidEnd(); },
                                           .viewForZooming = {},
                                           .willBeginZooming = {},
                                           .didZoom = {},
                                           .didEndZooming = {},
                                       });
    // At the bottom, so that the bars and whatever the root view already holds stay above the
    // pages.
    root->insertSubview(m_theScrollView, 0);

    m_mainToolbar = new ReaderMainToolbar(QRectF(box.x(), box.y(), box.width(), kBarHeight), m_document, m_fileName);
    m_mainToolbar->setDelegate(this);
    m_mainPagebar = new PdfPageBar(QRectF(box.x(), box.height() - kBarHeight, box.width(), kBarHeight), m_document);
    m_mainPagebar->setBarDelegate(this, PdfPageBar::Delegate{
                                            .gotoPage = [this](PdfPageBar *, int page) { showDocumentPage(page); },
                                        });
    // The bars are made even when they are not shown, so that the code that updates them needs no
    // separate case.
    if (barsOnScreen()) {
        root->addSubview(m_mainToolbar);
        root->addSubview(m_mainPagebar);
    } else {
        m_offScreenToolbar = m_mainToolbar;
        m_offScreenPagebar = m_mainPagebar;
    }

    auto *singleTap = new TapGestureRecognizer(this, [this](GestureRecognizer *recognizer) {
        const QPointF point = recognizer->locationInView(view());
        // Without the wait a tap acts at once; with it, each single tap is late by the
        // multiple-tap interval.
        if (!singleTapWaitsForDouble()) {
            handleSingleTap(point);
            return;
        }
        // Waits for a second tap; a double tap calls it off.
        const double scheduledAt = Clock::current()->now();
        Delayed::performAfter(m_singleTapDelay, TouchRouter::multipleTapInterval, [this, point, scheduledAt] {
            // Second guard besides cancelPending, for a single tap that is scheduled just after
            // the double tap has cleared the waiting ones. The comparison is strict, so equal
            // times also count as a double tap and the single one is dropped.
            if (m_lastDoubleTapTime < scheduledAt)
                handleSingleTap(point);
        });
    });
    auto *doubleTap = new TapGestureRecognizer(this, [this](GestureRecognizer *recognizer) {
        m_lastDoubleTapTime = Clock::current()->now();
        Delayed::cancelPending(m_singleTapDelay);
        handleDoubleTap(recognizer->locationInView(view()));
    });
    doubleTap->setNumberOfTapsRequired(2);
    auto *twoFingerDoubleTap = new TapGestureRecognizer(this, [this](GestureRecognizer *recognizer) {
        handleDoubleTap(recognizer->locationInView(view()));
    });
    twoFingerDoubleTap->setNumberOfTouchesRequired(2);
    twoFingerDoubleTap->setNumberOfTapsRequired(2);
    for (TapGestureRecognizer *recognizer : {singleTap, doubleTap, twoFingerDoubleTap}) {
        // Taps on the bars are theirs, not the page's.
        recognizer->setDelegate(this, GestureRecognizer::Delegate{
                                          .shouldReceiveTouch = [](GestureRecognizer *, const Touch &touch) {
                                              return isScrollView(touch);
                                          },
                                          .shouldBegin = {},
                                      });
        root->addGestureRecognizer(recognizer);
    }
    // Once the bars have faded, the page is all a screen reader finds: named, it is pressed
    // as it is tapped in its middle, which brings them back.
    root->setAccessibilityLabel(m_fileName);
    // The page takes the keyboard as a desktop reader's does: Tab reaches it, a click on it
    // gives it the focus, and its keys, and those the bars leave, turn the pages.
    root->setFocusPolicy(Qt::StrongFocus);
    root->installEventFilter(this);

    m_contentViews.clear();
    // Counts as a hide, so that a tap within showBarsDelay() of the set-up does not ask for the
    // bars.
    m_lastHideTime = Clock::current()->now();
    m_minimumPage = 1;
    // With no document the range is 1 to 0: the content gets no width and showDocumentPage refuses
    // every number.
    m_maximumPage = m_document ? m_document->pageCount() : 0;
}

// The scroll view is wider than the screen by the outset on both sides, and a page is inset by the
// same amount, so a page at rest fills the view exactly. With a view 768 wide and an outset of 8,
// a scroll page is 784 wide and page 2 starts at 792 with a width of 768.
QRectF ReaderViewController::pageFrame(int page) const
{
    const QRectF box = m_theScrollView->bounds();
    return QRectF((page - 1) * box.width() + m_scrollViewOutset, 0, std::max(0.0, box.width() - 2 * m_scrollViewOutset),
                  box.height());
}

// Once there are pages and a size, this makes the content size non-empty, which the rest of the
// class reads as "the document has been shown". Call it only when that is meant.
void ReaderViewController::updateContentSize()
{
    const QRectF box = m_theScrollView->bounds();
    m_theScrollView->setContentSize(QSizeF(box.width() * m_maximumPage, box.height()));
}

QList<int> ReaderViewController::livePages() const
{
    QList<int> pages = m_contentViews.keys();
    // Sorted here so that the answer does not depend on the order in which the container yields
    // its keys.
    std::sort(pages.begin(), pages.end());
    return pages;
}

PdfPageView *ReaderViewController::contentViewForPage(int page) const
{
    return m_contentViews.value(page);
}

// Brings the live page views in line with the scroll position. With pages 3, 4 and 5 live and 4, 5
// and 6 wanted, 3 is released, 4 and 5 are kept with their state, and 6 is created.
void ReaderViewController::layoutContentViews()
{
    if (!m_theScrollView || !m_document)
        return;
    const double width = m_theScrollView->bounds().width();
    const auto range = ReaderPaging::pagesToKeep(m_theScrollView->contentOffset().x(), width, m_minimumPage, m_maximumPage);
    QList<int> wanted;
    for (int page = range.first; page <= range.last; ++page)
        wanted.append(page);
    // A copy of the keys, because the loop takes entries out of the container.
    const QList<int> existing = m_contentViews.keys();
    for (const int page : existing) {
        // A page that is live and wanted is struck from the list, so what remains after the loop
        // is just what has to be created.
        if (wanted.removeOne(page))
            continue;
        PdfPageView *gone = m_contentViews.take(page);
        gone->removeFromSuperviewAndRelease();
    }
    for (const int page : ReaderPaging::creationOrder(wanted, m_maximumPage))
        addContentView(page);
}

void ReaderViewController::addContentView(int page)
{
    auto *content = new PdfPageView(pageFrame(page), m_document, page);
    // A reader without bars of its own lies under its host's bar: a page centred there would
    // leave a band of the black backdrop between the bar and the page.
    content->setAlignsTop(!barsOnScreen());
    content->setTouchesBeganHandler([this](PdfPageView *touched, const Touch &touch) { onPageTouchesBegan(touched, touch); });
    // Registered under its page number, so that the next layout pass finds it instead of building
    // it again.
    m_contentViews.insert(page, content);
    m_theScrollView->addSubview(content);
    content->showPageThumb();
}

// Records the page that a swipe or an animated turn came to rest on. A drag that falls back to the
// same page ends at the comparison and is not reported to the delegate.
void ReaderViewController::handleScrollViewDidEnd()
{
    const int page = ReaderPaging::pageAtOffset(m_theScrollView->contentOffset().x(), m_theScrollView->bounds().width());
    if (page == m_currentPage)
        return;
    m_currentPage = page;
    if (m_document)
        m_document->setPageNumber(page);
    pageChanged(page);
}

// Callers set the document's page number first: the page bar is refreshed and the delegate is told
// from the document, not from the argument.
void ReaderViewController::pageChanged(int page)
{
    for (auto it = m_contentViews.cbegin(); it != m_contentViews.cend(); ++it) {
        // Pages just left go back to their normal zoom, so that returning to one does not show it
        // enlarged.
        if (it.key() != page)
            it.value()->zoomResetAnimated(false);
    }
    if (!m_document)
        return;
    // Which page shows, for a screen reader on the page (the page bar may be off screen or
    // faded): as the page bar writes it.
    view()->setAccessibleDescription(QStringLiteral("%1 / %2").arg(page).arg(m_document->pageCount()));
    m_mainToolbar->setBookmarkState(m_document->bookmarks().contains(page));
    m_mainPagebar->updatePagebar();
    if (ReaderViewControllerDelegate *delegate = m_delegate.get())
        delegate->onChangeInReaderViewController(this, m_document->pageNumber(), m_document->pageCount());
}

// Jumps without animation. The current page and numbers outside the range are refused, so callers
// may pass the current page plus or minus one without checking the ends.
void ReaderViewController::showDocumentPage(int page)
{
    if (!m_theScrollView || page == m_currentPage || page < m_minimumPage || page > m_maximumPage)
        return;
    // Stored before the offset moves, so that a scroll-end callback that follows finds the page
    // already current and does not report it twice.
    m_currentPage = page;
    m_document->setPageNumber(page);
    const QPointF target((page - 1) * m_theScrollView->bounds().width(), 0);
    // An offset that is already right brings no scroll callback, so the pages are laid out
    // directly. This is the case when a document opens on page 1, whose target is 0.
    if (m_theScrollView->contentOffset() != target)
        m_theScrollView->setContentOffset(target, false);
    else
        layoutContentViews();
    pageChanged(page);
}

void ReaderViewController::showDocument()
{
    if (!m_theScrollView)
        return;
    // The size comes first, so that the offset of the resume page lies within the content: with 10
    // pages of 784 the content is 7840 wide and page 5 starts at 3136.
    updateContentSize();
    if (!m_document)
        return;
    showDocumentPage(m_document->pageNumber());
    m_document->setLastOpen(QDateTime::currentDateTime());
}

void ReaderViewController::showDocumentSoon()
{
    // Does nothing once the document is shown, as when viewWillAppear has already done it. If two
    // calls are waiting, the second finds the page current and does not turn it again.
    if (!m_theScrollView || !m_theScrollView->contentSize().isEmpty())
        return;
    QPointer<ReaderViewController> self(this);
    Delayed::performAfter(this, 0, [self] {
        if (self)
            self->showDocument();
    });
}

// Refits everything after a change of width. Offsets depend on the width, so the old one would
// point into another page: page 3 lies at 1568 when a page is 784 wide, but at 2080 when it is
// 1040 wide.
void ReaderViewController::updateContentViews()
{
    if (!m_theScrollView)
        return;
    updateContentSize();
    for (auto it = m_contentViews.cbegin(); it != m_contentViews.cend(); ++it)
        it.value()->setFrame(pageFrame(it.key()));
    // Zero means that no page has been shown yet, so there is no position to restore.
    if (m_currentPage > 0) {
        const QPointF target((m_currentPage - 1) * m_theScrollView->bounds().width(), 0);
        if (m_theScrollView->contentOffset() != target)
            m_theScrollView->setContentOffset(target, false);
    }
    if (m_document)
        m_mainToolbar->setBookmarkState(m_document->bookmarks().contains(m_currentPage));
    m_mainPagebar->updatePagebar();
}

// Compares the size noted when the reader was last left with the present one, since the screen may
// have turned meanwhile. The noted size is used once and then cleared.
void ReaderViewController::refitAfterSize()
{
    if (!m_lastAppearSize.isEmpty()) {
        if (isViewLoaded() && view()->bounds().size() != m_lastAppearSize)
            updateContentViews();
        m_lastAppearSize = QSizeF();
    }
}

void ReaderViewController::viewWillAppear(bool animated)
{
    ViewController::viewWillAppear(animated);
    refitAfterSize();
    if (managesNavigationBar() && navigationController())
        navigationController()->setNavigationBarHidden(true, false);
    // The first page is laid out and its rendering started before the reader slides in, so
    // that it is on screen when the slide ends rather than a blank scroll view for the length
    // of the render.
    view()->layoutIfNeeded();
    // Without bounds a page would have no width, so the first display is then left to
    // viewDidAppear.
    if (m_theScrollView && m_theScrollView->contentSize().isEmpty() && !m_theScrollView->bounds().isEmpty())
        showDocument();
}

void ReaderViewController::viewDidAppear(bool animated)
{
    ViewController::viewDidAppear(animated);
    showDocumentSoon();
}

void ReaderViewController::viewWillDisappear(bool animated)
{
    // Noted for refitAfterSize, which runs when the reader comes back.
    m_lastAppearSize = view()->bounds().size();
    if (managesNavigationBar() && navigationController())
        navigationController()->setNavigationBarHidden(false, false);
    ViewController::viewWillDisappear(animated);
}

void ReaderViewController::viewDidLayoutSubviews()
{
    ViewController::viewDidLayoutSubviews();
    if (!m_theScrollView)
        return;
    const QRectF box = view()->bounds();
    const QRectF wanted = box.adjusted(-m_scrollViewOutset, 0, m_scrollViewOutset, 0);
    // Layout passes that leave the frame alone stop here, so they do not disturb the scroll
    // position.
    if (m_theScrollView->frame() == wanted)
        return;
    m_theScrollView->setFrame(wanted);
    m_mainToolbar->setFrame(QRectF(box.x(), box.y(), box.width(), kBarHeight));
    m_mainPagebar->setFrame(QRectF(box.x(), box.height() - kBarHeight, box.width(), kBarHeight));
    // Before the first display only the frames are set. Refitting now would make the content size
    // non-empty, and showDocumentSoon would then take the document as shown and never go to its
    // page.
    if (!m_theScrollView->contentSize().isEmpty())
        updateContentViews();
}

bool ReaderViewController::eventFilter(QObject *watched, QEvent *event)
{
    // The event type is tested before the cast, which is valid only for key events. viewIfLoaded
    // is used so that an event cannot cause the view to be loaded. True swallows the key; the rest
    // goes to the base class.
    if (event->type() == QEvent::KeyPress && watched == viewIfLoaded() && pageByKey(static_cast<QKeyEvent *>(event)))
        return true;
    return ViewController::eventFilter(watched, event);
}

bool ReaderViewController::pageByKey(const QKeyEvent *event)
{
    if (!m_theScrollView || !m_document)
        return false;
    // Keys on the numeric pad carry a modifier of their own, which is dropped so that they work
    // like the others. Other modifiers leave the key alone, except Shift with Space, which goes
    // back a page.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const bool shifted = modifiers == Qt::ShiftModifier;
    if (modifiers != Qt::NoModifier && !(shifted && event->key() == Qt::Key_Space))
        return false;
    // At once rather than sliding: a key held down turns page after page, each counted.
    switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_PageDown:
        // At the last page the turn is refused but the key still counts as handled.
        showDocumentPage(m_currentPage + 1);
        return true;
    case Qt::Key_Left:
    case Qt::Key_PageUp:
        showDocumentPage(m_currentPage - 1);
        return true;
    case Qt::Key_Space:
        showDocumentPage(m_currentPage + (shifted ? -1 : 1));
        return true;
    case Qt::Key_Home:
        showDocumentPage(m_minimumPage);
        return true;
    case Qt::Key_End:
        showDocumentPage(m_maximumPage);
        return true;
    default:
        return false;
    }
}

// Starts an animated slide by one scroll page. The page number is not touched here;
// handleScrollViewDidEnd updates it when the slide ends. A document with a single page does not
// move.
void ReaderViewController::incrementPageNumber()
{
    if (!m_theScrollView || m_maximumPage <= m_minimumPage || m_currentPage == m_maximumPage)
        return;
    const QPointF offset = m_theScrollView->contentOffset() + QPointF(m_theScrollView->bounds().width(), 0);
    m_theScrollView->setContentOffset(offset, true);
}

void ReaderViewController::decrementPageNumber()
{
    if (!m_theScrollView || m_maximumPage <= m_minimumPage || m_currentPage == m_minimumPage)
        return;
    const QPointF offset = m_theScrollView->contentOffset() - QPointF(m_theScrollView->bounds().width(), 0);
    m_theScrollView->setContentOffset(offset, true);
}

// True as soon as either bar can be seen at all, even halfway through a fade; barsFullyShown asks
// for both at full strength. In between, a touch on the page can hide the bars and a tap can still
// ask for them.
bool ReaderViewController::barsShowing() const
{
    return (m_mainToolbar && m_mainToolbar->alpha() > 0) || (m_mainPagebar && m_mainPagebar->alpha() > 0);
}

bool ReaderViewController::barsFullyShown() const
{
    return m_mainToolbar && m_mainPagebar && m_mainToolbar->alpha() >= 1 && m_mainPagebar->alpha() >= 1;
}

void ReaderViewController::noteHidden()
{
    m_lastHideTime = Clock::current()->now();
}

void ReaderViewController::showBars()
{
    m_mainToolbar->showToolbar();
    m_mainPagebar->showPagebar();
}

void ReaderViewController::hideBars()
{
    m_mainToolbar->hideToolbar();
    m_mainPagebar->hidePagebar();
}

// The view is split into a middle and two side strips. In the middle a link comes first, then the
// bars; the right strip goes forward and the left one back.
void ReaderViewController::handleSingleTap(const QPointF &point)
{
    if (!m_theScrollView)
        return;
    const QRectF box = view()->bounds();
    if (box.adjusted(kStripWidth, 0, -kStripWidth, 0).contains(point)) {
        PdfPageView *page = m_contentViews.value(m_currentPage);
        // The point is converted to the page's own coordinates. If the current page has no live
        // view, the tap is treated as one that hit no link.
        const auto link = page ? page->processSingleTap(page->convertPointFrom(point, view())) : std::nullopt;
        if (link && !link->url.isEmpty()) {
            // An address that urlToOpen turns into nothing is ignored, and the tap does not fall
            // through to the bars.
            const QUrl target = ReaderPaging::urlToOpen(link->url);
            if (!target.isEmpty())
                UrlOpener::openURL(target);
        } else if (link && link->page > 0) {
            showDocumentPage(link->page);
        } else if (Clock::current()->now() - m_lastHideTime > showBarsDelay() && !barsFullyShown()) {
            showBars();
        }
        return;
    }
    if (QRectF(box.width() - kStripWidth, box.y(), kStripWidth, box.height()).contains(point))
        incrementPageNumber();
    else if (QRectF(box.x(), box.y(), kStripWidth, box.height()).contains(point))
        decrementPageNumber();
}

void ReaderViewController::handleDoubleTap(const QPointF &point)
{
    if (!m_theScrollView)
        return;
    const QRectF box = view()->bounds();
    // Unlike for a single tap, the middle is also cut at top and bottom: a double tap there does
    // nothing unless it falls in a side strip, where it turns the page, corners included.
    if (box.adjusted(kStripWidth, kStripWidth, -kStripWidth, -kStripWidth).contains(point)) {
        if (PdfPageView *page = m_contentViews.value(m_currentPage))
            page->zoomDecrement(page->convertPointFrom(point, view()));
    } else if (QRectF(box.width() - kStripWidth, box.y(), kStripWidth, box.height()).contains(point)) {
        incrementPageNumber();
    } else if (QRectF(box.x(), box.y(), kStripWidth, box.height()).contains(point)) {
        decrementPageNumber();
    }
}

void ReaderViewController::onPageTouchesBegan(PdfPageView *touched, const Touch &touch)
{
    if (!barsShowing())
        return;
    // A touch near an edge is on its way to turn the page: the bars stay.
    const QPointF point = touch.locationInView(touched);
    if (!touched->bounds().adjusted(kStripWidth, kStripWidth, -kStripWidth, -kStripWidth).contains(point))
        return;
    hideBars();
    // Stamps the time that handleSingleTap compares with, so it has to be set at each hide made by
    // touch.
    noteHidden();
}

// The read position is saved first, while document and course are at hand; without a course the
// reader just closes.
void ReaderViewController::tappedInToolbarDoneButton(ReaderMainToolbar *, Button *)
{
    if (m_course && m_document)
        savePdfReadIndex();
    closeDocument();
}

void ReaderViewController::savePdfReadIndex()
{
    // Pages are kept per node: without one there is nowhere to keep it.
    if (!m_course || !m_document || m_nodeId.isEmpty())
        return;
    const auto manager = CourseManager::shareCourseManager();
    if (!manager)
        return;
    // A course without a record keeps no position, and the file is written only when a record was
    // changed.
    if (const auto record = manager->additionOfCourseId(m_course->course_id)) {
        record->setPdfReadIndex(m_document->pageNumber(), m_nodeId);
        manager->saveToFile();
    }
}

// Ends the reading: the ring goes, the document is saved and its waiting renderings are called off
// before anyone is told to dismiss the reader.
void ReaderViewController::closeDocument()
{
    removeRing();
    if (m_document) {
        m_document->saveReaderDocument();
        PdfRenderQueue::shared()->cancelOperationsWithGUID(m_document->guid());
    }
    PdfThumbCache::shared()->removeAllObjects();
    // A living delegate decides how the reader goes away. The fallback is for a delegate that has
    // gone, and only for a reader that was presented; one embedded in a parent is left to that
    // parent.
    if (ReaderViewControllerDelegate *delegate = m_delegate.get())
        delegate->dismissReaderViewController(this);
    else if (m_delegate.expired() && !parentViewController() && presentingViewController())
        // The page that opened the reader has gone while it showed: the reader still goes back
        // to what lies under it rather than staying without a way back.
        dismissViewControllerAnimated(true);
}

void ReaderViewController::tappedInToolbarThumbsButton(ReaderMainToolbar *, Button *)
{
    showThumbs();
}

void ReaderViewController::showThumbs()
{
    // While m_thumbs is set, further taps on the button are ignored, so that the overview is not
    // presented twice.
    if (!m_document || m_thumbs)
        return;
    auto *thumbs = new PdfThumbsController(m_document);
    thumbs->setTitle(title());
    // A chosen page goes through showDocumentPage and so gets the same range check and the same
    // notices as any other jump.
    thumbs->setThumbsDelegate(this, PdfThumbsController::Delegate{
                                        .gotoPage = [this](PdfThumbsController *, int page) { showDocumentPage(page); },
                                        .dismissThumbsViewController =
                                            [this](PdfThumbsController *) { dismissViewControllerAnimated(false); },
                                    });
    m_thumbs = thumbs;
    presentViewController(thumbs, false);
}

void ReaderViewController::tappedInToolbarGoHomePageButton(ReaderMainToolbar *, Button *)
{
    showDocumentPage(1);
}

// Runs whenever the application stops being active and again as it quits, so saving has to bear
// repetition. During a download there is no document and nothing to save.
void ReaderViewController::applicationWillResign()
{
    if (m_document)
        m_document->saveReaderDocument();
}
