#pragma once

#include "core/model/BaseModel.h"

#include <QFileDevice>
#include <QSet>
#include <QVariantMap>

#include <optional>

class QObject;

// Stores objects by their declared properties in property-list files and reads them back.
// The root is a dictionary of property names; a nested model is a dictionary that also
// holds "$class"; absent values (null texts, empty models) are left out. Reading is
// lenient: a missing or mistyped value leaves the property as it was.
namespace ObjectArchiver {

struct Options
{
    // Properties never written, at any depth (secrets that must not reach the disk).
    QSet<QString> excludedKeys;
};

QVariantMap archive(const QObject *object, const Options &options = {});
QVariantMap archive(const BaseModel &model, const Options &options = {});
void unarchive(const QVariantMap &archive, QObject *object);
void unarchive(const QVariantMap &archive, BaseModel &model);

// A model from a nested dictionary: the class named by "$class" when it is `declared` or a
// subclass of it, else `declared`.
ModelPtr unarchiveModel(const QVariantMap &archive, const ModelClass *declared);

// The XML text of `archive(model, options)` as a property list, written straight from the
// model (no dictionary in between, so large managers save quickly). `sizeHint` reserves the
// text, e.g. the size of the last archive of the same file.
QByteArray archiveXml(const BaseModel &model, const Options &options = {}, qsizetype sizeHint = 0);

// Whole files, written atomically; `permissions` apply to the new file.
bool archiveToFile(const QString &path, const QVariantMap &archive,
                   std::optional<QFileDevice::Permissions> permissions = std::nullopt);
// The file's root dictionary, or nothing when it is missing or unreadable.
std::optional<QVariantMap> readFile(const QString &path);

inline const QString kClassKey = QStringLiteral("$class");

} // namespace ObjectArchiver
