#pragma once

#include <QDateTime>
#include <QSet>
#include <QSizeF>
#include <QString>
#include <QUrl>

#include <memory>

class QImage;
class QRect;
class PdfPages;
class QSize;

// One PDF file opened for reading: the file's facts, its pages, and what the reader keeps of
// it between openings (the page last shown, the bookmarks, when it was last opened), stored
// per file under a digest of its bytes. Pages count from 1. Rendering may run on any thread.
class PdfFileDocument final
{
public:
    using Ptr = std::shared_ptr<PdfFileDocument>;

    // Nothing when the file is missing, is no PDF, refuses the password or has no page.
    static Ptr withDocumentFilePath(const QString &path, const QString &password = QString());
    ~PdfFileDocument();
    PdfFileDocument(const PdfFileDocument &) = delete;
    PdfFileDocument &operator=(const PdfFileDocument &) = delete;

    // The digest of the file's bytes: the same file always has the same id.
    QString guid() const { return m_guid; }
    QUrl fileURL() const { return QUrl::fromLocalFile(m_path); }
    QString filePath() const { return m_path; }
    QString fileName() const;
    qint64 fileSize() const { return m_fileSize; }
    QDateTime fileDate() const { return m_fileDate; }
    QString password() const { return m_password; }
    int pageCount() const { return m_pageCount; }

    // The page the reader shows; stored when the document is saved.
    int pageNumber() const { return m_pageNumber; }
    void setPageNumber(int page) { m_pageNumber = page; }
    QSet<int> bookmarks() const { return m_bookmarks; }
    void setBookmarks(const QSet<int> &pages) { m_bookmarks = pages; }
    QDateTime lastOpen() const { return m_lastOpen; }
    void setLastOpen(const QDateTime &when) { m_lastOpen = when; }

    // What the document offers to do with its file: none of these here.
    bool canEmail() const { return false; }
    bool canExport() const { return false; }
    bool canPrint() const { return false; }
    bool canGoHome() const { return false; }

    // Reads the file's size and date again.
    void updateProperties();
    // Stores the page, the bookmarks and the last-open date of this file.
    bool saveReaderDocument() const;

    // The page's size in points; empty for a page outside the document.
    QSizeF pagePointSize(int page) const;
    // The page drawn on white, fitted into `pixels` keeping its proportions; a blank picture
    // for a page outside the document. Safe from any thread.
    QImage renderPage(int page, const QSize &pixels) const;
    // One part of the page drawn at `scaledSize` pixels: the part `clip` of that drawing (the
    // part of it outside the page is left out). For sharp tiles while zoomed.
    QImage renderPageTile(int page, const QSize &scaledSize, const QRect &clip) const;
    // The page's size fitted into `box`, keeping its proportions.
    QSizeF fittedPageSize(int page, const QSizeF &box) const;


    // Where the per-file facts are kept.
    static QString metadataPath();

private:
    PdfFileDocument() = default;
    void loadMetadata();

    std::shared_ptr<PdfPages> m_pdf;
    QString m_path;
    QString m_guid;
    QString m_password;
    qint64 m_fileSize = 0;
    QDateTime m_fileDate;
    int m_pageCount = 0;
    int m_pageNumber = 1;
    QSet<int> m_bookmarks;
    QDateTime m_lastOpen;
};
