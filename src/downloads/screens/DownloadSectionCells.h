/*
 * Declares table rows that show a course and report button taps to their owner. Each row holds one
 * optional block and calls it with itself as the argument, so the owner can tell which row was
 * tapped. Only the downloading row keeps its course, because later state changes have to be
 * matched against it.
 */
#pragma once

#include "platform/ui/table/TableViewCell.h"

#include <QMetaObject>

#include <functional>
#include <memory>

class Button;
class CourseModel;
class Label;

// The rows of the three-section download page: a course to download, one being downloaded
// (its button follows the course's download state), a downloaded one; and the section header.

class ToDownloadCell : public TableViewCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ToDownloadCell)

public:
    using Block = std::function<void(ToDownloadCell *cell)>;

    explicit ToDownloadCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());

    QString title() const { return m_title; }
    void setTitle(const QString &title);
    // Replaces any earlier block; an empty one makes the button do nothing.
    void setStartToDownload(Block block) { m_startToDownload = std::move(block); }
    // Clears the file size as well, so set that after this call.
    void configWithCourse(const std::shared_ptr<CourseModel> &course);
    void actionStart();

    Label *lblTitle() const { return m_lblTitle; }
    Label *lblFileSize() const { return m_lblFileSize; }
    Button *btnStart() const { return m_btnStart; }

private:
    // The text last given to setTitle, which keeps the label in step with it.
    QString m_title;
    Block m_startToDownload;
    Label *m_lblTitle = nullptr;
    Label *m_lblFileSize = nullptr;
    Button *m_btnStart = nullptr;
};

// Configure the row first, then call enableAddObserver: without a course, state signals are
// ignored.
class DownloadingCell : public TableViewCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DownloadingCell)

public:
    using Block = std::function<void(DownloadingCell *cell)>;

    explicit DownloadingCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~DownloadingCell() override;

    // Progress is a fraction, so 0.5 shows "50 %". The row shares ownership of the course until it
    // is configured again or destroyed.
    void configWithCourse(const std::shared_ptr<CourseModel> &course, float progress);
    // 3 shows "继续下载", 2 "暂停下载"; other states keep the title.
    void setDownloadState(qint64 state);
    qint64 downloadState() const { return m_downloadState; }
    // Follows the course's download state until the row is reused or goes.
    void enableAddObserver();
    // True from enableAddObserver until stopObserving resets the connection.
    bool isObserving() const { return bool(m_observation); }
    void setStartOrPauseDownload(Block block) { m_startOrPauseDownload = std::move(block); }
    void actionStartDownload();
    // Ends the observation but keeps the course and the texts until the next configWithCourse.
    void prepareForReuse() override;

    std::shared_ptr<CourseModel> course() const { return m_course; }
    Label *lblTitle() const { return m_lblTitle; }
    Label *lblProgress() const { return m_lblProgress; }
    Button *btnDownload() const { return m_btnDownload; }

private:
    // Harmless to repeat: without a connection it has nothing to undo.
    void stopObserving();

    // Null until configured; the state handler compares its id with the one in each signal.
    std::shared_ptr<CourseModel> m_course;
    // The last state received, including those that leave the button title alone.
    qint64 m_downloadState = 0;
    Block m_startOrPauseDownload;
    // Kept so that exactly this connection can be cut on reuse.
    QMetaObject::Connection m_observation;
    Label *m_lblTitle = nullptr;
    Label *m_lblProgress = nullptr;
    Button *m_btnDownload = nullptr;
};

// Does not keep the course, so the owner's block has to find it from the cell it is handed.
class DownloadedCell : public TableViewCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DownloadedCell)

public:
    using Block = std::function<void(DownloadedCell *cell)>;

    explicit DownloadedCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());

    void configWithCourse(const std::shared_ptr<CourseModel> &course);
    void setDeleteDownloadedFile(Block block) { m_deleteDownloadedFile = std::move(block); }
    void actionDeleteDownloadedFile();

    Label *lblTitle() const { return m_lblTitle; }
    Button *btnDelete() const { return m_btnDelete; }

private:
    Block m_deleteDownloadedFile;
    Label *m_lblTitle = nullptr;
    Button *m_btnDelete = nullptr;
};

// Has no block and no button; the title is all it shows.
class DownloadHeaderView : public View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DownloadHeaderView)

public:
    explicit DownloadHeaderView(const QRectF &frame = QRectF(0, 0, 375, 44));

    QString title() const { return m_title; }
    void setTitle(const QString &title);
    Label *lblTitle() const { return m_lblTitle; }

private:
    QString m_title;
    Label *m_lblTitle = nullptr;
};
