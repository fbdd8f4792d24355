#pragma once

#include "platform/GuardedRef.h"
#include "platform/controllers/ViewController.h"
#include "platform/pdf/PdfFileDocument.h"
#include "player/screens/ReaderMainToolbar.h"

#include <QHash>
#include <QPointer>
#include <QUrl>

#include <memory>

class CourseModel;
class FileDownloadOperation;
class GestureRecognizer;
class QKeyEvent;
class PdfPageBar;
class PdfPageView;
class PdfThumbsController;
class ReaderViewController;
class ScrollView;
class TapGestureRecognizer;
class WXCircularProgressView;
struct Touch;

// What the opener of a reader hears; every operation is optional.
class ReaderViewControllerDelegate
{
public:
    virtual ~ReaderViewControllerDelegate() = default;
    // The learner closed the reader; an opener that presented it dismisses it.
    virtual void dismissReaderViewController(ReaderViewController *) {}
    // A page became current (pages count from 1).
    virtual void onChangeInReaderViewController(ReaderViewController *, int currentPage, int totalPage)
    {
        Q_UNUSED(currentPage);
        Q_UNUSED(totalPage);
    }
};

// The full-screen PDF reader. It shows a document already on the device, or first downloads
// a remote address into the remote-file cache (a ring shows the progress). Pages lie side by
// side; at most three page views live at a time. A tap within 48 points of the left or right
// edge turns the page, a tap in the middle shows the bars, a touch hides them, a double tap
// zooms out one step. The top bar leads out ("done") and to the thumbnails; the page bar
// jumps. By the keyboard, as in desktop readers, the page takes the focus and Right, Page
// Down and Space turn forward, Left, Page Up and Shift+Space back, Home and End go to the
// first and last page; a page so reached counts as one reached by a drag. For a course's
// courseware the page is stored per course and node when the learner taps done, and only
// then. Every page change is told to the delegate.
//
// How openers use it: a local file is opened with PdfFileDocument::withDocumentFilePath (no
// reader when that gives nothing) and the reader made with the start page; a remote file gets
// no document, start page 0, and `url`. Then delegate, course, node id, file name; present it.
class ReaderViewController : public ViewController, public ReaderMainToolbarDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ReaderViewController)

public:
    static constexpr double kStripWidth = 48;
    static constexpr double kBarHeight = 64;
    // How long after the bars were hidden by a touch a tap may not show them again.
    static constexpr double kShowBarsDelay = 0.75;

    // `document` may be null (a remote file): then the start page has no effect.
    ReaderViewController(const PdfFileDocument::Ptr &document, int readPageIdx, QObject *parent = nullptr);
    ~ReaderViewController() override;

    std::shared_ptr<CourseModel> course() const { return m_course; }
    void setCourse(const std::shared_ptr<CourseModel> &course) { m_course = course; }
    QString nodeId() const { return m_nodeId; }
    void setNodeId(const QString &nodeId) { m_nodeId = nodeId; }
    QUrl url() const { return m_url; }
    void setUrl(const QUrl &url) { m_url = url; }
    QString fileName() const { return m_fileName; }
    void setFileName(const QString &name) { m_fileName = name; }
    ReaderViewControllerDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(ReaderViewControllerDelegate *delegate) { m_delegate.reset(delegate); }

    PdfFileDocument::Ptr document() const { return m_document; }
    int currentPage() const { return m_currentPage; }
    int minimumPage() const { return m_minimumPage; }
    int maximumPage() const { return m_maximumPage; }
    double scrollViewOutset() const { return m_scrollViewOutset; }

    // Makes the page current; a page outside the document, or the current one, changes nothing.
    void showDocumentPage(int page);
    void incrementPageNumber();
    void decrementPageNumber();
    // Closes the document and asks the delegate to dismiss the reader.
    void closeDocument();
    // Stores the document's page for the course and node (nothing without both).
    void savePdfReadIndex();

    // The screen's parts, for the opener and for tests.
    ScrollView *theScrollView() const { return m_theScrollView; }
    ReaderMainToolbar *mainToolbar() const { return m_mainToolbar; }
    PdfPageBar *mainPagebar() const { return m_mainPagebar; }
    QList<int> livePages() const;
    PdfPageView *contentViewForPage(int page) const;
    FileDownloadOperation *fileOperation() const;
    // Why the last download of the document failed (its operation's error; 0 while none did).
    int downloadError() const { return m_downloadError; }
    WXCircularProgressView *progressRing() const;
    PdfThumbsController *thumbsController() const;

    // The taps on the screen, at a point of the screen's view.
    void handleSingleTap(const QPointF &point);
    void handleDoubleTap(const QPointF &point);

    // ReaderMainToolbarDelegate
    void tappedInToolbarDoneButton(ReaderMainToolbar *toolbar, Button *button) override;
    void tappedInToolbarThumbsButton(ReaderMainToolbar *toolbar, Button *button) override;
    void tappedInToolbarGoHomePageButton(ReaderMainToolbar *toolbar, Button *button) override;

    // Turns the page for a key; whether the key was one that does.
    bool pageByKey(const QKeyEvent *event);

    unsigned supportedInterfaceOrientations() const override { return OrientationAll; }
    bool shouldAutorotate() const override { return true; }
    bool prefersStatusBarHidden() const override { return true; }
    StatusBarStyle preferredStatusBarStyle() const override { return StatusBarStyle::LightContent; }

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidLayoutSubviews() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    // What the embedded variant changes.
    virtual QColor pageBackground() const { return Qt::gray; }
    // The bars are made either way; only here are they put on screen.
    virtual bool barsOnScreen() const { return true; }
    virtual bool singleTapWaitsForDouble() const { return true; }
    virtual bool managesNavigationBar() const { return true; }
    virtual double showBarsDelay() const { return kShowBarsDelay; }
    virtual void showBars();
    virtual void hideBars();
    virtual void downloadDidFinish();
    virtual void downloadDidFail() {}

    // Step 2 of the creation: the document, its start page and what it observes.
    void setupData(const PdfFileDocument::Ptr &document, int readPageIdx);
    void setupUI();
    void setupToolBar();
    void downloadPdf();
    void updateDocument();
    // The size step after a download and before appearing, then the first showing.
    void refitAfterSize();
    void showDocumentSoon();
    void showDocument();
    // The bars' alphas as a touch or tap sees them.
    bool barsShowing() const;
    bool barsFullyShown() const;
    void noteHidden();
    double lastHideTime() const { return m_lastHideTime; }
    void removeRing();

private:
    void layoutContentViews();
    void addContentView(int page);
    QRectF pageFrame(int page) const;
    void updateContentSize();
    void updateContentViews();
    void handleScrollViewDidEnd();
    void pageChanged(int page);
    void onPageTouchesBegan(PdfPageView *view, const Touch &touch);
    void applicationWillResign();
    void showThumbs();

    std::shared_ptr<CourseModel> m_course;
    QString m_nodeId;
    QUrl m_url;
    QString m_fileName;
    GuardedRef<ReaderViewControllerDelegate> m_delegate;

    PdfFileDocument::Ptr m_document;
    ScrollView *m_theScrollView = nullptr;
    ReaderMainToolbar *m_mainToolbar = nullptr;
    PdfPageBar *m_mainPagebar = nullptr;
    QHash<int, PdfPageView *> m_contentViews;
    int m_userInterfaceIdiom = 0;
    int m_currentPage = 0;
    int m_minimumPage = 1;
    int m_maximumPage = 0;
    double m_scrollViewOutset = 0;
    QSizeF m_lastAppearSize;
    double m_lastHideTime = 0;
    double m_lastDoubleTapTime = -1e9;
    bool m_observing = false;
    QPointer<FileDownloadOperation> m_fileOpt;
    int m_downloadError = 0;
    QPointer<WXCircularProgressView> m_circularProgressView;
    QPointer<PdfThumbsController> m_thumbs;
    QObject *m_singleTapDelay = nullptr;
    // Bars made but never put on screen are ours; the screen's view owns the others (and may go
    // before this screen does).
    QPointer<View> m_offScreenToolbar;
    QPointer<View> m_offScreenPagebar;
};
