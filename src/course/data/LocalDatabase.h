#pragma once

class QSqlDatabase;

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

} // namespace LocalDatabase
