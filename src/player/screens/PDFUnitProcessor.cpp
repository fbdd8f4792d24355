/*
 * Runs one document courseware by choosing a local file or a remote address, building a reader for
 * it and installing that reader as the process view controller. Both loading paths end in
 * handOver(), which makes this object the reader's delegate, so page changes, bar requests and
 * download failures come back here. m_maxPage lives from one startProcess() to the next and is
 * raised by the page callback.
 */
#include "player/screens/PDFUnitProcessor.h"

#include "core/config/AppConfig.h"
#include "course/data/CourseWareCompleteRule.h"
#include "course/data/files/DownloadFileManger.h"
#include "course/data/records/CourseWareModel.h"
#include "platform/VXProgressHUD.h"
#include "platform/net/FileDownloadOperation.h"
#include "player/data/PdfCourseWareSource.h"
#include "player/screens/ElearningBrowserController.h"
#include "toolkit/alert/AlertViewTovak.h"

PDFUnitProcessor::PDFUnitProcessor(QObject *parent)
    : VisualUnitProcessor(parent)
{
}

PDFUnitProcessor::~PDFUnitProcessor() = default;

BrowserReaderViewController *PDFUnitProcessor::reader() const
{
    // Gives null when no controller is installed or when it is of another class, so callers test
    // the result.
    return qobject_cast<BrowserReaderViewController *>(processViewController());
}

void PDFUnitProcessor::startProcess()
{
    VisualUnitProcessor::startProcess();
    setLayoutConfig(EBLayoutConfig{.stretchFull = false});
    // The rule has to be in place before the reader reports pages, since the page callback returns
    // at once without one.
    setCompleteRule(std::make_unique<CourseWareCompleteRule>(courseWare()));
    // A count left from an earlier run would hide progress: after page 9 there, pages 1 to 9 of
    // the new document would be ignored.
    m_maxPage = 0;
    showPdfCourseWare(courseWare());
}

void PDFUnitProcessor::showPdfCourseWare(const std::shared_ptr<CourseWareModel> &ware)
{
    if (!ware)
        return;
    const PdfCourseWareSource source = PdfCourseWareSource::find(course(), ware);
    if (source.isLocal())
        loadPdfViewController(source.localPath, ware->node_id, ware->courseware_name, source.isCacheCopy);
    else
        loadPdfWithRemoteUrl(source.remoteUrl, ware->node_id, ware->courseware_name);
}

void PDFUnitProcessor::loadPdfViewController(const QString &path, const QString &nodeId, const QString &fileName,
                                             bool isCacheCopy)
{
    const PdfFileDocument::Ptr document = PdfCourseWareSource::openLocal(path, isCacheCopy);
    if (!document) {
        AlertViewTovak::alert(QStringLiteral("文件格式转换中"));
        // The screen of the courseware before must not stay as if it were this one.
        showDownloadErrorView();
        return;
    }
    handOver(new BrowserReaderViewController(document, PdfCourseWareSource::storedPage(course(), nodeId)), nodeId,
             fileName);
}

void PDFUnitProcessor::loadPdfWithRemoteUrl(const QUrl &url, const QString &nodeId, const QString &fileName)
{
    // Tested before a reader is built, so with no network the learner gets the error view instead
    // of an empty reader.
    if (!AppConfig::sharedConfig()->isReachAble()) {
        VXProgressHUD::showErrorNowWithStatus(QStringLiteral("网络不可用，请检查网络设置"));
        showDownloadErrorView();
        return;
    }
    auto *reader = new BrowserReaderViewController(nullptr, 1);
    // The failure callback reads this address back from the reader to find the partly downloaded
    // file.
    reader->setUrl(url);
    handOver(reader, nodeId, fileName);
}

void PDFUnitProcessor::handOver(BrowserReaderViewController *reader, const QString &nodeId, const QString &fileName)
{
    reader->setDelegate(this);
    reader->setCourse(course());
    reader->setNodeId(nodeId);
    reader->setFileName(fileName);
    // Installed last, so the reader already has its delegate, course, node and name when it
    // becomes the process view controller.
    setProcessViewController(reader);
}

void PDFUnitProcessor::onViewDidApear()
{
    hideBarsAfter(kBarSeconds);
}

// The base class goes first, then the pending hide held by the browser for this processor is
// cancelled, then the reader's own bar follows. Browser and reader may each be absent.
void PDFUnitProcessor::showBars()
{
    VisualUnitProcessor::showBars();
    if (ElearningBrowserController *host = browser())
        host->cancelHideBars(this);
    if (BrowserReaderViewController *shown = reader())
        shown->refactMe_SyncBarVisible(true);
}

void PDFUnitProcessor::hideBars()
{
    VisualUnitProcessor::hideBars();
    if (ElearningBrowserController *host = browser())
        host->cancelHideBars(this);
    if (BrowserReaderViewController *shown = reader())
        shown->refactMe_SyncBarVisible(false);
}

void PDFUnitProcessor::onChangeInReaderViewController(ReaderViewController *, int currentPage, int totalPage)
{
    const auto ware = courseWare();
    if (!ware || ware->has_read || !completeRule())
        return;
    // Paging back never lowers the highest page.
    if (currentPage <= m_maxPage)
        return;
    // Pages 3, 2, 10 of 10 store 3, keep 3, then store 10; the rule is asked for 3 and for 10
    // only.
    m_maxPage = currentPage;
    if (completeRule()->isPdfComplete(m_maxPage, totalPage))
        onComplete();
}

void PDFUnitProcessor::readerViewControllerShowBar(ReaderViewController *, bool show)
{
    if (show)
        showBarsForSeconds();
    else
        hideBars();
}

void PDFUnitProcessor::didFailedDownloadInReaderViewController(ReaderViewController *reader)
{
    // A full disk is no network failure: the learner is told so, and what arrived is kept.
    if (reader && reader->downloadError() == FileDownloadOperation::kOutOfSpace)
        showOutOfSpaceView(DownloadFileManger::shareDownloadFileManager()->filepathWithUrl(reader->url()));
    else
        showDownloadErrorView();
}
