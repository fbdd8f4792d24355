#pragma once

#include "DevServer.h"

#include <functional>
#include <memory>

class QAServerStore;

// The Q&A routes of the training service, each failing or delayed as the store's switches say.
namespace QARoutes {

using Handler = std::function<DevResponse(const DevRequest &, QAServerStore &)>;

void add(DevServer &server, const std::shared_ptr<QAServerStore> &store, const QByteArray &method,
         const QString &path, Handler handler, bool needsTicket = true);

// The keyword and topic searches and the hot keywords.
void installSearch(DevServer &server, const std::shared_ptr<QAServerStore> &store);
// A user's Q&A space: the summary, the user's questions, answers, follows and footprints,
// the message centre with a message's new answers, and who praised or commented an answer.
void installPersonal(DevServer &server, const std::shared_ptr<QAServerStore> &store);

} // namespace QARoutes
