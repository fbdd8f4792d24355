#pragma once

#include <QFileDevice>
#include <QString>
#include <QVariant>

#include <optional>

// Property-list files: dictionaries, arrays, strings, numbers, booleans, dates and data as
// QVariant values, in XML, written atomically. Binary lists are refused.
namespace PropertyList {

// The file's root value, or nothing when the file is missing or not a property list. A text
// that could not be written to the file stands for it (see writeFile).
std::optional<QVariant> readFile(const QString &path);
std::optional<QVariant> fromBytes(const QByteArray &bytes);

QByteArray toXml(const QVariant &root);

// Replaces the file in one step, so a crash never leaves half a file. The new file gets
// `permissions`, owner-only when none are given; missing folders are made owner-only. A file
// that cannot be written (a read-only folder, a full disk) answers false, and its text is
// kept in memory: readFile answers it for the rest of the process, so nothing saved is lost
// before the app ends.
bool writeFile(const QString &path, const QVariant &root,
               std::optional<QFileDevice::Permissions> permissions = std::nullopt);
// The same for a text already made (by `toXml` or a PropertyListWriter); an empty text is
// refused.
bool writeXml(const QString &path, const QByteArray &xml,
              std::optional<QFileDevice::Permissions> permissions = std::nullopt);

// Owner read and write only.
constexpr QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

} // namespace PropertyList
