/*
 * Shows a PDF as page-curl pages and acts as the data source that draws them. viewDidLoad opens a
 * local file at once or starts a download whose completion opens the stored file; both ways go
 * through openDocument, which swaps the document while the view has no data source. The document
 * pointer is shared with worker threads, so it is read and replaced under m_documentLock, and the
 * render methods draw from their own copy outside it. Page indexes count from 0, while titles and
 * the PDF document count pages from 1.
 */
#include "player/screens/PDFBrowserController.h"

#include "course/data/CourseAdditionalInfoModel.h"
#include "course/data/CourseManager.h"
#include "course/data/download/DownloadSpaceWatch.h"
#include "course/data/files/DownloadFileManger.h"
#include "course/data/records/CourseModel.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/NavigationBar.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/VXProgressHUD.h"
#include "platform/net/FileDownloadOperation.h"
#include "platform/pdf/PdfFileDocument.h"
#include "platform/ui/ProgressBar.h"
#include "player/data/BrellanPages.h"
#include "player/screens/BrellanView.h"
#include "toolkit/controller/BarButtonItemCommonBack.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cmath>

PDFBrowserController::PDFBrowserController(const QUrl &url, QObject *parent)
    : BrellanViewController(parent)
    , m_pdfUrl(url)
{
}

PDFBrowserController::~PDFBrowserController()
{
    // No render may run on a document that is going.
    if (brellanView())
        brellanView()->setDataSource(nullptr);
    // The operation is stopped before it is deleted. The guarded pointer is null if the operation
    // has already gone, and deleting null does nothing.
    if (m_downloadOperation)
        m_downloadOperation->cancel();
    delete m_downloadOperation.data();
}

FileDownloadOperation *PDFBrowserController::downloadOperation() const
{
    return m_downloadOperation;
}

bool PDFBrowserController::validatePDf(const QUrl &url)
{
    // A remote address is answered with false without fetching anything; a local file is judged by
    // trying to open it.
    return url.isLocalFile() && PdfFileDocument::withDocumentFilePath(url.toLocalFile()) != nullptr;
}

DownloadFileManger *PDFBrowserController::fileMgr() const
{
    return DownloadFileManger::shareDownloadFileManager();
}

bool PDFBrowserController::hasDocument() const
{
    QMutexLocker locker(&m_documentLock);
    return m_document != nullptr;
}

void PDFBrowserController::openDocument(const QString &path)
{
    // The data source goes first, so that no render ahead holds the old document meanwhile.
    brellanView()->setDataSource(nullptr);
    {
        QMutexLocker locker(&m_documentLock);
        // A render that copied the old pointer before this keeps that document alive through its
        // own share until it has finished.
        m_document = PdfFileDocument::withDocumentFilePath(path);
    }
    brellanView()->setDataSource(this);
}

void PDFBrowserController::viewDidLoad()
{
    BrellanViewController::viewDidLoad();
    QString name = title();
    // A title of 15 characters becomes its first 12 and "...". The result is kept in m_rawTitle
    // because page numbers and the download text later overwrite the visible title.
    if (name.size() > kTitleLength)
        name = QStringLiteral("%1...").arg(name.left(kTitleLength));
    m_rawTitle = name;
    setTitle(name);
    QPointer<PDFBrowserController> self(this);
    navigationItem()->setLeftBarButtonItem(BarButtonItemCommonBack::barButtonCommonBackWithTarget(this, [self] {
        if (self)
            self->actionBack();
    }));
    if (NavigationController *navigation = navigationController()) {
        navigation->navigationBar()->setBarStyle(NavigationBar::BarStyle::Black);
        navigation->navigationBar()->setTranslucent(true);
    }
    // The flag decides here whether the connection is made, so it has to be set before the view
    // loads. Any change to a state other than active saves the page.
    if (m_isCourse) {
        connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            if (state != Qt::ApplicationActive)
                savePdfReadIndex();
        });
    }
    if (!isRemote()) {
        openDocument(m_pdfUrl.toLocalFile());
    } else {
        // The bar must exist before the download starts, because loadPdfWithRemoteUrl takes its
        // pointer to it for the progress callback.
        m_progressView = new ProgressBar(QRectF(0, 0, view()->bounds().width(), ProgressBar::defaultHeight));
        m_progressView->setAutoresizingMask(View::FlexibleWidth);
        view()->addSubview(m_progressView);
        loadPdfWithRemoteUrl(m_pdfUrl);
    }
    brellanView()->setBackgroundRendering(true);
}

void PDFBrowserController::viewDidAppear(bool animated)
{
    brellanView()->reloadData();
    BrellanViewController::viewDidAppear(animated);
    // While the download is still running there is nothing to show; m_started stays false and the
    // completion block makes the first display itself.
    if (isRemote() && !hasDocument())
        return;
    // The first page is set up once; coming back to this screen later leaves the reader on the
    // page reached.
    if (m_started)
        return;
    m_started = true;
    if (m_isCourse) {
        // A negative index is raised to 0 before the conversion, since as an unsigned number -1
        // would become a huge page index.
        startPageAtIndex(unsigned(std::max(0, m_readIndex)));
        showCourseHome();
    } else {
        displayPageNumber(1);
    }
}

void PDFBrowserController::showCourseHome()
{
    QPointer<PDFBrowserController> self(this);
    navigationItem()->setRightBarButtonItem(new BarButtonItem(QStringLiteral("回到首页"), BarButtonItem::Style::Plain,
                                                              this, [self](BarButtonItem *) {
                                                                  if (self)
                                                                      self->goFirstPage();
                                                              }));
}

void PDFBrowserController::loadPdfWithRemoteUrl(const QUrl &url)
{
    setTitle(QStringLiteral("正在下载..."));
    // Touches stay off during the download, and both the success and the failure block turn them
    // on again.
    brellanView()->setUserInteractionEnabled(false);
    auto *operation = new FileDownloadOperation(url, fileMgr()->filepathWithUrl(url), true, this);
    // The callbacks hold guarded pointers because the download may report after the screen or the
    // bar has gone.
    QPointer<PDFBrowserController> self(this);
    QPointer<ProgressBar> bar(m_progressView);
    operation->downloadProgress() = [bar](qint64, qint64 total, qint64 expected) {
        // The fraction is received over expected bytes: 300 of 1200 gives 0.25. With an expected
        // size of zero or less there is no fraction, and the bar stays as it is.
        if (bar && expected > 0)
            bar->setProgress(double(total) / double(expected), true);
    };
    operation->setCompletionBlock(
        [self, url](FileDownloadOperation *, const QString &) {
            if (!self)
                return;
            self->openDocument(self->fileMgr()->filepathCheckExistWithUrl(url));
            self->setTitle(self->m_rawTitle);
            self->brellanView()->reloadData();
            if (self->m_progressView)
                self->m_progressView->setHidden(true);
            self->brellanView()->setUserInteractionEnabled(true);
            // Marks the first display as done, so that a viewDidAppear after this point does not
            // start again.
            self->m_started = true;
            self->displayPageNumber(1);
            if (self->m_isCourse)
                self->showCourseHome();
        },
        [self, url](FileDownloadOperation *, int error) {
            // A failed download leaves the screen usable: the bar goes, touches come back.
            if (!self)
                return;
            self->setTitle(self->m_rawTitle);
            if (self->m_progressView)
                self->m_progressView->setHidden(true);
            self->brellanView()->setUserInteractionEnabled(true);
            // Of the errors, only a full disk leads to a new attempt; the others end here with the
            // title restored.
            if (error == FileDownloadOperation::kOutOfSpace)
                self->waitForRoom(url);
        });
    // Stored before the start, so that the destructor can cancel the download from its first
    // moment.
    m_downloadOperation = operation;
    operation->start();
}

void PDFBrowserController::waitForRoom(const QUrl &url)
{
    VXProgressHUD::showErrorNowWithStatus(DownloadSpaceWatch::outOfSpaceText());
    if (!m_roomWatch) {
        m_roomWatch = new DownloadSpaceWatch(
            [this, url](const QString &) {
                // False means there is still no room and nothing was started; true is returned
                // after a new download has begun.
                if (!DownloadSpaceWatch::hasRoomToGoOn(fileMgr()->filepathWithUrl(url)))
                    return false;
                // The failure block hid the bar, so it is shown again for the next attempt.
                if (m_progressView)
                    m_progressView->setHidden(false);
                loadPdfWithRemoteUrl(url);
                return true;
            },
            this);
    }
    m_roomWatch->wait(url.toString());
}

void PDFBrowserController::savePdfReadIndex()
{
    // A page can be stored only under a course and a node id. Without either, or without a record
    // for the course, nothing is written.
    if (!m_course || m_nodeId.isEmpty())
        return;
    const auto manager = CourseManager::shareCourseManager();
    if (!manager)
        return;
    if (const auto record = manager->additionOfCourseId(m_course->course_id)) {
        // The index counts from 0, the same way startPageAtIndex takes it, and it is written to
        // disk straight away.
        record->setPdfReadIndex(brellanView()->currentPageIndex(), m_nodeId);
        manager->saveToFile();
    }
}

void PDFBrowserController::actionBack()
{
    PDFBrowserControllerDelegate *host = m_delegate.get();
    // Without a host that answers the cancel, the method ends before saving.
    if (!host || !host->answersCancel())
        return;
    // The page is saved before the host is told, because the host may take the screen down in its
    // answer.
    if (m_isCourse)
        savePdfReadIndex();
    host->PDFBrowserControllerCancel(this);
}

void PDFBrowserController::displayPageNumber(unsigned pageNumber)
{
    // The page count takes m_documentLock itself and a QMutex is not recursive, so this method
    // must not be called with that lock held.
    setTitle(BrellanPages::displayTitle(brellanView()->mode(), pageNumber, numberOfPagesInBrellanView(brellanView()),
                                        m_rawTitle));
}

void PDFBrowserController::brellanViewWillTurnToPageAtIndex(BrellanView *, unsigned index)
{
    displayPageNumber(index + 1);
}

void PDFBrowserController::didRotate()
{
    BrellanViewController::didRotate();
    // The title depends on the view's mode as well as the page, so it is built again after the
    // base class has handled the rotation.
    displayPageNumber(brellanView()->currentPageIndex() + 1);
}

unsigned PDFBrowserController::numberOfPagesInBrellanView(BrellanView *)
{
    QMutexLocker locker(&m_documentLock);
    return m_document ? unsigned(m_document->pageCount()) : 0;
}

void PDFBrowserController::renderPageAtIndex(unsigned index, QPainter &painter, const QRectF &clip)
{
    std::shared_ptr<PdfFileDocument> document;
    {
        QMutexLocker locker(&m_documentLock);
        // The lock covers just this copy. The slow drawing runs without it, and the copy keeps the
        // document alive if openDocument replaces it meanwhile.
        document = m_document;
    }
    // White goes down first, so an area the page does not cover, or a missing document, shows as
    // blank paper.
    painter.fillRect(clip, Qt::white);
    if (!document)
        return;
    const int page = int(index) + 1;
    const QSizeF points = document->pagePointSize(page);
    if (points.isEmpty())
        return;
    // The page keeps its proportions: 600 by 800 points in a clip of 300 by 600 come out as 300 by
    // 400.
    const QTransform fit = BrellanPages::aspectFit(QRectF(QPointF(), points), clip);
    const QRectF target = fit.mapRect(QRectF(QPointF(), points)).translated(clip.topLeft());
    const QImage image = document->renderPage(page, target.size().toSize());
    painter.drawImage(target, image);
}

void PDFBrowserController::renderTiledPageAtIndex(unsigned index, BrellanTiledLayer *layer, QPainter &painter,
                                                  const QRectF &tile, double scale)
{
    std::shared_ptr<PdfFileDocument> document;
    {
        QMutexLocker locker(&m_documentLock);
        document = m_document;
    }
    const int page = int(index) + 1;
    // Index 0 is page 1, so an index equal to the page count is already past the end and draws
    // nothing.
    if (!document || !layer || page > document->pageCount())
        return;
    const QSizeF points = document->pagePointSize(page);
    const QRectF box(QPointF(), static_cast<View *>(layer)->bounds().size());
    if (points.isEmpty() || box.isEmpty())
        return;
    // The page fitted into the layer, centred, drawn at the layer's scale: only the tile's
    // part of it is rendered.
    const QTransform fit = BrellanPages::aspectFit(QRectF(QPointF(), points), box);
    const QRectF pageInLayer = fit.mapRect(QRectF(QPointF(), points));
    const QSize scaled = (pageInLayer.size() * scale).toSize();
    // The tile is moved into the scaled page's pixels and rounded outwards. With the page at (0,
    // 100) in the layer and a scale of 2, a 256 by 256 tile at the origin becomes a 512 by 512
    // clip starting at y = -200.
    const QRect clip = QRectF((tile.topLeft() - pageInLayer.topLeft()) * scale, tile.size() * scale).toAlignedRect();
    const QRect wanted = clip.intersected(QRect(QPoint(0, 0), scaled));
    const QImage image = document->renderPageTile(page, scaled, clip);
    if (image.isNull())
        return;
    // The image starts where the page does, not where the tile does. In that example the wanted
    // part starts at y = 0, so it is drawn 200 pixels down in the tile.
    painter.drawImage(QPointF(wanted.topLeft() - clip.topLeft()), image);
}
