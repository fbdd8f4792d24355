#include "course/data/LocalDatabase.h"

#include <QDebug>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

namespace {

QString &defaultLocation()
{
    static QString location;
    return location;
}

// One entry per version; entry i brings the database from version i to i + 1. Steps are
// only ever appended.
const QList<QStringList> &steps()
{
    static const QList<QStringList> all = {
        // 1: single files of a course fetched by older downloads; other programs fill it.
        {QStringLiteral("CREATE TABLE IF NOT EXISTS CourseFileModel (course_id TEXT, file_url TEXT, file_name TEXT)"),
         QStringLiteral("CREATE INDEX IF NOT EXISTS CourseFileModel_course_id ON CourseFileModel (course_id)")},
        // 2: transfer records, one table per kind so a fetch of one kind never answers the other.
        {QStringLiteral("CREATE TABLE IF NOT EXISTS CDDownloadTask (fileName TEXT, fileIdentifier TEXT, "
                        "linkDownload TEXT, obj_taskIdentifier INTEGER DEFAULT -1, obj_downloadProgress REAL DEFAULT 0, "
                        "obj_isDownloading INTEGER DEFAULT 0, obj_downloadComplete INTEGER DEFAULT 0)"),
         QStringLiteral("CREATE INDEX IF NOT EXISTS CDDownloadTask_link ON CDDownloadTask (linkDownload)"),
         QStringLiteral("CREATE TABLE IF NOT EXISTS CourseResDownloadTask (fileName TEXT, fileIdentifier TEXT, "
                        "linkDownload TEXT, obj_taskIdentifier INTEGER DEFAULT -1, obj_downloadProgress REAL DEFAULT 0, "
                        "obj_isDownloading INTEGER DEFAULT 0, obj_downloadComplete INTEGER DEFAULT 0, "
                        "course_id TEXT, username TEXT, version TEXT)"),
         QStringLiteral("CREATE INDEX IF NOT EXISTS CourseResDownloadTask_link ON CourseResDownloadTask (linkDownload)")},
    };
    return all;
}

int userVersion(QSqlDatabase &database)
{
    QSqlQuery query(database);
    return query.exec(QStringLiteral("PRAGMA user_version")) && query.next() ? query.value(0).toInt() : -1;
}

bool runStep(QSqlDatabase &database, int version)
{
    QSqlQuery query(database);
    for (const QString &statement : steps().at(version)) {
        if (!query.exec(statement)) {
            qWarning().noquote() << "Local database step" << version + 1 << "failed:" << query.lastError().text();
            return false;
        }
    }
    return true;
}

} // namespace

namespace LocalDatabase {

int schemaVersion()
{
    return int(steps().size());
}

bool migrate(QSqlDatabase &database)
{
    if (!database.isOpen())
        return false;
    const int version = userVersion(database);
    if (version < 0)
        return false;
    if (version > schemaVersion()) {
        qWarning() << "The local database is newer than this program:" << version;
        return false;
    }
    if (version == schemaVersion())
        return true;
    // Every step due in one transaction: a first start makes the whole store with one commit
    // (each commit waits for the disk), and a failed step leaves the store as it was.
    if (!database.transaction())
        return false;
    for (int step = version; step < schemaVersion(); ++step) {
        if (!runStep(database, step)) {
            database.rollback();
            return false;
        }
    }
    QSqlQuery query(database);
    if (!query.exec(QStringLiteral("PRAGMA user_version = %1").arg(schemaVersion())) || !database.commit()) {
        database.rollback();
        return false;
    }
    return true;
}

bool migrateDefault()
{
    QSqlDatabase database = QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false);
    return migrate(database);
}

void setDefaultLocation(const QString &path)
{
    defaultLocation() = path;
}

QSqlDatabase openDefault()
{
    const QString &path = defaultLocation();
    const bool exists = QSqlDatabase::contains();
    if (!exists && path.isEmpty())
        return {};
    QSqlDatabase database = exists ? QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false)
                                   : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    if (!path.isEmpty() && database.databaseName() != path) {
        database.close();
        // SQLite gives its journals the mode of the database file: make that owner-only first.
        QFile file(path);
        if (!file.exists() && file.open(QIODevice::WriteOnly))
            file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        database.setDatabaseName(path);
    }
    if (!database.isOpen() && !database.open()) {
        qWarning().noquote() << "The local database could not be opened:" << database.databaseName();
        return {};
    }
    if (!migrate(database)) {
        qWarning().noquote() << "The local database's tables could not be made:" << database.databaseName();
        return {};
    }
    return database;
}

} // namespace LocalDatabase
