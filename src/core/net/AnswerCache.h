#pragma once

#include <QByteArray>
#include <QUrl>

// The answers of GET requests, kept on disk by full address so a list can show its last rows
// at once. Only status-200 bodies that are a JSON array or object are kept.
namespace AnswerCache {

QByteArray load(const QUrl &url);
void store(const QUrl &url, const QByteArray &body);
void clear();

} // namespace AnswerCache
