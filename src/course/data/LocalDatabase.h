#pragma once

#include <QSqlDatabase>

class QString;

// The tables of the local database ("HRB.sqlite"), made and migrated in one place. The
// schema's version is the database's `PRAGMA user_version`; each step runs in one
// transaction, so a database is always at one version or the next. A database newer than
// this program knows is left alone.
namespace LocalDatabase {

// The version this program's schema has.
int schemaVersion();
// Brings the (open) database to schemaVersion(); whether it is there.
bool migrate(QSqlDatabase &database);
// The same on the default connection.
bool migrateDefault();

// Where the app keeps its database. Nothing is opened here: loading the driver and making the
// tables waits for openDefault().
void setDefaultLocation(const QString &path);
// The default connection, made at the location set (a connection made by someone else is used
// where it points when none was set), open and at schemaVersion(); invalid when there is none or
// it cannot be opened or brought up to date, which is also logged.
QSqlDatabase openDefault();

} // namespace LocalDatabase
