#pragma once

#include "platform/GuardedRef.h"
#include "player/screens/BrellanViewController.h"

#include <QMutex>
#include <QPointer>
#include <QUrl>

#include <memory>

class CourseModel;
class DownloadFileManger;
class FileDownloadOperation;
class DownloadSpaceWatch;
class PDFBrowserController;
class PdfFileDocument;
class ProgressBar;

// What the host of the page-curl browser hears.
class PDFBrowserControllerDelegate
{
public:
    virtual ~PDFBrowserControllerDelegate() = default;
    // Only a host that answers true is told of the back button; without one it does nothing.
    virtual bool answersCancel() const { return false; }
    virtual void PDFBrowserControllerCancel(PDFBrowserController *) {}
};

// A PDF leafed with the page curl: a file opens at once, an address downloads first ("正在
// 下载..." and a progress bar). The title shows the page number. For a course's courseware it
// starts at the page saved for it, offers "回到首页", and saves the page on going back, to
// the background and on resigning active. Nothing in the app opens it: a host pushes it.
class PDFBrowserController : public BrellanViewController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PDFBrowserController)

public:
    static constexpr int kTitleLength = 12;

    explicit PDFBrowserController(const QUrl &url, QObject *parent = nullptr);
    ~PDFBrowserController() override;

    // Whether a document opened from the address has a page.
    static bool validatePDf(const QUrl &url);

    QUrl pdfUrl() const { return m_pdfUrl; }
    bool isRemote() const { return !m_pdfUrl.isLocalFile(); }
    bool isCourse() const { return m_isCourse; }
    void setIsCourse(bool course) { m_isCourse = course; }
    std::shared_ptr<CourseModel> course() const { return m_course; }
    void setCourse(const std::shared_ptr<CourseModel> &course) { m_course = course; }
    QString nodeId() const { return m_nodeId; }
    void setNodeId(const QString &nodeId) { m_nodeId = nodeId; }
    int readIndex() const { return m_readIndex; }
    void setReadIndex(int index) { m_readIndex = index; }
    PDFBrowserControllerDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(PDFBrowserControllerDelegate *delegate) { m_delegate.reset(delegate); }

    ProgressBar *progressView() const { return m_progressView; }
    QString rawTitle() const { return m_rawTitle; }
    FileDownloadOperation *downloadOperation() const;
    DownloadFileManger *fileMgr() const;
    bool hasDocument() const;

    void goFirstPage() { jumpToHome(); }
    void startPdfPage(unsigned index) { startPageAtIndex(index); }
    void savePdfReadIndex();
    void loadPdfWithRemoteUrl(const QUrl &url);
    void displayPageNumber(unsigned pageNumber);
    void actionBack();

    unsigned numberOfPagesInBrellanView(BrellanView *view) override;
    void renderPageAtIndex(unsigned index, QPainter &painter, const QRectF &clip) override;
    void renderTiledPageAtIndex(unsigned index, BrellanTiledLayer *layer, QPainter &painter, const QRectF &tile,
                                double scale) override;
    void brellanViewWillTurnToPageAtIndex(BrellanView *view, unsigned index) override;
    void didRotate() override;

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

private:
    void openDocument(const QString &path);
    void showCourseHome();

    QUrl m_pdfUrl;
    bool m_isCourse = false;
    std::shared_ptr<CourseModel> m_course;
    QString m_nodeId;
    int m_readIndex = 0;
    GuardedRef<PDFBrowserControllerDelegate> m_delegate;
    ProgressBar *m_progressView = nullptr;
    QString m_rawTitle;
    QPointer<FileDownloadOperation> m_downloadOperation;
    // Set while a download the disk stopped waits for room.
    DownloadSpaceWatch *m_roomWatch = nullptr;

    // Says the disk is full and fetches `url` again, from what was kept, once there is room.
    void waitForRoom(const QUrl &url);

    // Pages are drawn on worker threads too: the document is taken under this lock.
    mutable QMutex m_documentLock;
    std::shared_ptr<PdfFileDocument> m_document;
    bool m_started = false;
};
