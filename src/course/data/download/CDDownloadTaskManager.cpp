/*
 * Loads a table into shared record objects on first use and looks them up in memory from then on.
 * Changes gather in the records' dirty flags and in a list of deleted row ids until save writes
 * both in one transaction. Transfers are matched to records by a live binding first and by address
 * second. A subclass can supply another table, record type and further columns, which must come in
 * the same order in extraColumns, readExtra and extraValues.
 */
#include "course/data/download/CDDownloadTaskManager.h"

#include "course/data/LocalDatabase.h"
#include "course/data/files/DownloadFileManger.h"
#include "platform/net/DownloadTransfer.h"

#include <QDebug>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>

namespace {

// The order is shared by load and save: after rowid at index 0, fileName is value 1 and
// obj_downloadComplete value 7, so extra columns start at 8. A column added here shifts those
// indices and needs a matching entry in save's value list.
const QStringList kBaseColumns = {QStringLiteral("fileName"), QStringLiteral("fileIdentifier"),
                                  QStringLiteral("linkDownload"), QStringLiteral("obj_taskIdentifier"),
                                  QStringLiteral("obj_downloadProgress"), QStringLiteral("obj_isDownloading"),
                                  QStringLiteral("obj_downloadComplete")};

} // namespace

CDDownloadTask::Ptr CDDownloadTaskManager::makeRecord() const
{
    return std::make_shared<CDDownloadTask>();
}

void CDDownloadTaskManager::load()
{
    if (m_loaded)
        return;
    // Set before the read, so an absent database or a failed query gives an empty list that is not
    // read again until reset.
    m_loaded = true;
    QSqlDatabase database = LocalDatabase::openDefault();
    if (!database.isValid())
        return;
    const QStringList columns = kBaseColumns + extraColumns();
    QSqlQuery query(database);
    if (!query.exec(QStringLiteral("SELECT rowid, %1 FROM %2 ORDER BY rowid").arg(columns.join(QLatin1Char(',')), entityName()))) {
        qWarning().noquote() << "Reading" << entityName() << "failed:" << query.lastError().text();
        return;
    }
    while (query.next()) {
        CDDownloadTask::Ptr task = makeRecord();
        task->rowId = query.value(0).toLongLong();
        task->fileName = query.value(1).toString();
        task->fileIdentifier = query.value(2).toString();
        task->linkDownload = query.value(3).toString();
        // A null column would convert to 0, while -1 is the record's value for no transfer.
        task->setTaskIdentifier(query.value(4).isNull() ? -1 : query.value(4).toLongLong());
        task->setDownloadProgress(query.value(5).toDouble());
        task->setIsDownloading(query.value(6).toBool());
        task->setDownloadComplete(query.value(7).toBool());
        if (!task->downloadComplete())
            task->setDownloadProgress(query.value(5).toDouble());
        readExtra(query, *task);
        // A new record starts dirty; without this the next save would rewrite every loaded row.
        task->dirty = false;
        m_tasks.append(task);
    }
}

const QList<CDDownloadTask::Ptr> &CDDownloadTaskManager::arrDownloadTask()
{
    load();
    return m_tasks;
}

void CDDownloadTaskManager::insert(const CDDownloadTask::Ptr &task)
{
    load();
    m_tasks.append(task);
}

void CDDownloadTaskManager::deleteTask(const CDDownloadTask::Ptr &task)
{
    if (!task)
        return;
    load();
    // A record without a row was never stored, so it needs no DELETE.
    if (m_tasks.removeOne(task) && task->rowId > 0)
        m_deletedRows.append(task->rowId);
    task->rowId = 0;
}

void CDDownloadTaskManager::reset()
{
    // Unsaved changes and pending deletions are dropped with the cache.
    m_tasks.clear();
    m_deletedRows.clear();
    m_loaded = false;
}

CDDownloadTask::Ptr CDDownloadTaskManager::createTaskWithUrl(const QUrl &url)
{
    CDDownloadTask::Ptr task = makeRecord();
    if (!url.fileName().isEmpty())
        task->fileName = url.fileName();
    // For an address ending in /a/b.zip this is b.zip. An address ending in a slash gives an empty
    // identifier, and with it empty file paths.
    task->fileIdentifier = url.fileName();
    task->linkDownload = url.toString();
    task->createDirIfNeed();
    insert(task);
    return task;
}

CDDownloadTask::Ptr CDDownloadTaskManager::taskForUrlString(const QString &url)
{
    // The match is on the exact text; among duplicates the first in the list wins.
    for (const CDDownloadTask::Ptr &task : arrDownloadTask()) {
        if (task->linkDownload == url)
            return task;
    }
    return nullptr;
}

CDDownloadTask::Ptr CDDownloadTaskManager::taskForDownloadTask(DownloadTransfer *transfer)
{
    if (!transfer)
        return nullptr;
    // A live binding wins: the transfer belongs to the record that started it.
    for (const CDDownloadTask::Ptr &task : arrDownloadTask()) {
        if (task->downloadTask == transfer)
            return task;
    }
    CDDownloadTask::Ptr task = taskForUrlString(transfer->originalUrl().toString());
    if (!task || task->downloadTask == transfer)
        return task;
    // A record already carried on by a newer transfer keeps it: the older transfer of the same
    // address (a pause still being cancelled, a finished one whose end is reported late) speaks
    // for nobody. Taking the record over would report the live download as stopped.
    if (task->downloadTask && task->downloadTask->state() != DownloadTransfer::State::Completed)
        return nullptr;
    task->downloadTask = transfer;
    return task;
}

void CDDownloadTaskManager::rebindDownTask(const QList<DownloadTransfer *> &transfers)
{
    for (DownloadTransfer *transfer : transfers)
        taskForDownloadTask(transfer);
}

bool CDDownloadTaskManager::save()
{
    if (!m_loaded)
        return true;
    QSqlDatabase database = LocalDatabase::openDefault();
    if (!database.isValid())
        return true;
    const QStringList columns = kBaseColumns + extraColumns();
    if (!database.transaction())
        return false;
    QSqlQuery query(database);
    bool ok = true;
    for (const qint64 row : std::as_const(m_deletedRows)) {
        // After one failed DELETE the rest are skipped, and the transaction is rolled back at the
        // end.
        query.prepare(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(entityName()));
        query.addBindValue(row);
        ok = ok && query.exec();
    }
    QStringList assignments;
    for (const QString &column : columns)
        assignments.append(column + QStringLiteral(" = ?"));
    for (const CDDownloadTask::Ptr &task : std::as_const(m_tasks)) {
        if (!task->dirty && task->rowId > 0)
            continue;
        // For columns a and b this gives "SET a = ?,b = ? WHERE rowid = ?" or "(a,b) VALUES
        // (?,?)". The values are bound by position, so the row id follows them in an update and is
        // left out of an insert.
        if (task->rowId > 0)
            query.prepare(QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?").arg(entityName(), assignments.join(QLatin1Char(','))));
        else
            query.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                              .arg(entityName(), columns.join(QLatin1Char(',')),
                                   QStringList(columns.size(), QStringLiteral("?")).join(QLatin1Char(','))));
        const QVariantList values = QVariantList{task->fileName, task->fileIdentifier, task->linkDownload,
                                                 task->taskIdentifier(), task->downloadProgress(),
                                                 task->isDownloading(), task->downloadComplete()}
                                    + extraValues(*task);
        for (const QVariant &value : values)
            query.addBindValue(value);
        if (task->rowId > 0)
            query.addBindValue(task->rowId);
        if (!query.exec()) {
            ok = false;
            break;
        }
        if (task->rowId == 0)
            task->rowId = query.lastInsertId().toLongLong();
    }
    if (!ok || !database.commit()) {
        qWarning().noquote() << "Saving" << entityName() << "failed:" << query.lastError().text();
        database.rollback();
        return false;
    }
    // Reached after a successful commit alone, so a failed save keeps the deletions and dirty
    // flags.
    m_deletedRows.clear();
    for (const CDDownloadTask::Ptr &task : std::as_const(m_tasks))
        task->dirty = false;
    return true;
}
