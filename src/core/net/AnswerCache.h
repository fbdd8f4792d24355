#pragma once

#include <QByteArray>
#include <QUrl>

// The answers of cache-aware GET requests, kept on disk by full address so a list can show
// its last rows at once. Only status-200 bodies that are a JSON array or object are kept, up
// to kCapacityBytes in all; the oldest go first.
namespace AnswerCache {

inline constexpr qint64 kCapacityBytes = 8 * 1024 * 1024;

QByteArray load(const QUrl &url);
void store(const QUrl &url, const QByteArray &body);
void clear();

// Answers belong to the session their request was sent in. A request notes the session
// when it is sent and stores its answer only while that session lasts: clear() and
// endSession() start a new one.
quint64 session();
void store(const QUrl &url, const QByteArray &body, quint64 session);
void endSession();

} // namespace AnswerCache
