#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QUrl>

// The answers of cache-aware GET requests, kept on disk by full address so a list can show
// its last rows at once. Only status-200 bodies that are a JSON array or object are kept, up
// to kCapacityBytes in all; the oldest go first.
//
// The answers used last are also kept in memory, read, up to kMemoryBytes of answer text:
// a screen opened again shows its kept answer without reading the disk or the JSON again.
// The memory holds only what the disk holds, and a new answer replaces the one it kept.
namespace AnswerCache {

inline constexpr qint64 kCapacityBytes = 8 * 1024 * 1024;
inline constexpr qint64 kMemoryBytes = 1024 * 1024;

// A kept answer: its text and that text read, an array or an object (undefined when the
// text is empty or no JSON array or object).
struct Kept
{
    QByteArray body;
    QJsonValue json;
};

QByteArray load(const QUrl &url);
Kept read(const QUrl &url);
void store(const QUrl &url, const QByteArray &body);
void clear();

// Answers belong to the session their request was sent in. A request notes the session
// when it is sent and stores its answer only while that session lasts: clear() and
// endSession() start a new one. `json` is the body already read, when the caller has read it
// (undefined: not read).
quint64 session();
void store(const QUrl &url, const QByteArray &body, quint64 session, const QJsonValue &json = QJsonValue::Undefined);
void endSession();

// The body read as the cache keeps it: an array or an object, else undefined.
QJsonValue readDocument(const QByteArray &body);

} // namespace AnswerCache
