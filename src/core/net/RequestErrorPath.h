#pragma once

#include "core/net/BaseRequestInfo.h"

// The notice posted when the server refuses the session's ticket (status 403).
inline const QString QZNotiRequestTicketInvaild = QStringLiteral("QZRequestErrorTicketInvaild");
// Its user info: the ticket the refused request carried, so a late refusal of an ended
// session can be told apart from one of the session now running.
inline const QString QZNotiRequestTicketInvaildTicketKey = QStringLiteral("ticket");

// Turns a failure into the error record every error callback receives.
namespace RequestErrorPath {

// The fixed user messages of transport failures.
QString networkMessage(int errorCode);

// The failure callback that builds the record and runs the caller's callback, or shows the
// record's message in the throttled error box when there is none. A 403 to a request that
// carried a ticket also posts QZNotiRequestTicketInvaild, with the boxes off meanwhile.
BaseRequestInfo::FailBlock make(BaseRequestInfo::ErrorBlock block);

} // namespace RequestErrorPath
