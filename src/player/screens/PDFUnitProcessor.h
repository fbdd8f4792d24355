#pragma once

#include "player/screens/BrowserReaderViewController.h"
#include "player/screens/VisualUnitProcessor.h"

#include <QUrl>

// A document courseware in the course browser: it reads the remote-file cache's copy, else
// the unpacked package's file, else has the embedded reader download the address; it opens
// at the page stored for the node, counts the highest page reached and completes the
// courseware once the last page was reached. The browser's bars and the reader's follow
// each other.
class PDFUnitProcessor : public VisualUnitProcessor, public BrowserReaderViewControllerDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PDFUnitProcessor)

public:
    explicit PDFUnitProcessor(QObject *parent = nullptr);
    ~PDFUnitProcessor() override;

    qint64 maxPage() const { return m_maxPage; }
    BrowserReaderViewController *reader() const;

    void startProcess() override;
    void showPdfCourseWare(const std::shared_ptr<CourseWareModel> &courseWare);
    void loadPdfViewController(const QString &path, const QString &nodeId, const QString &fileName, bool isCacheCopy);
    void loadPdfWithRemoteUrl(const QUrl &url, const QString &nodeId, const QString &fileName);
    void onViewDidApear() override;
    void showBars() override;
    void hideBars() override;

    // BrowserReaderViewControllerDelegate
    void onChangeInReaderViewController(ReaderViewController *reader, int currentPage, int totalPage) override;
    void readerViewControllerShowBar(ReaderViewController *reader, bool show) override;
    void didFailedDownloadInReaderViewController(ReaderViewController *reader) override;

private:
    void handOver(BrowserReaderViewController *reader, const QString &nodeId, const QString &fileName);

    qint64 m_maxPage = 0;
};
