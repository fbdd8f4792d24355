#pragma once

#include "course/data/download/CDDownloadTask.h"

#include <QList>
#include <QString>

class DownloadTransfer;
class QSqlQuery;
class QUrl;

// The registry of plain file records: finds records by link and by transfer, makes them, and
// keeps them as a default context does: all rows of its table are read once into one object
// each; save() writes every change (and deletion) in one transaction.
class CDDownloadTaskManager
{
public:
    CDDownloadTaskManager() = default;
    virtual ~CDDownloadTaskManager() = default;
    Q_DISABLE_COPY_MOVE(CDDownloadTaskManager)

    virtual CDDownloadTask::Ptr createTaskWithUrl(const QUrl &url);
    CDDownloadTask::Ptr taskForUrlString(const QString &url);
    // Binds the transfer to the record of its address.
    CDDownloadTask::Ptr taskForDownloadTask(DownloadTransfer *transfer);
    void rebindDownTask(const QList<DownloadTransfer *> &transfers);
    // Whether the changes reached the database (true when there is no database).
    virtual bool save();
    const QList<CDDownloadTask::Ptr> &arrDownloadTask();
    void setArrDownloadTask(const QList<CDDownloadTask::Ptr> &tasks) { m_tasks = tasks; m_loaded = true; }
    // Removes the record (the row goes at the next save).
    void deleteTask(const CDDownloadTask::Ptr &task);
    // Forgets the cached objects; the next use reads the table again.
    void reset();

protected:
    virtual QString entityName() const { return QStringLiteral("CDDownloadTask"); }
    virtual CDDownloadTask::Ptr makeRecord() const;
    virtual QStringList extraColumns() const { return {}; }
    virtual void readExtra(const QSqlQuery &, CDDownloadTask &) const {}
    virtual QVariantList extraValues(const CDDownloadTask &) const { return {}; }
    void insert(const CDDownloadTask::Ptr &task);

private:
    void load();

    QList<CDDownloadTask::Ptr> m_tasks;
    QList<qint64> m_deletedRows;
    bool m_loaded = false;
};
