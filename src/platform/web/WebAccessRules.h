#pragma once

#include "platform/web/WebPageHost.h"

class QUrl;

// What each kind of page may load, decided here apart from the engine so that the rules read
// in one place and are tested without it.
namespace WebAccessRules {

// Whether a page of that kind may show the document at `url`, in its window or in a frame.
// `startedByHost`: the app's own code asked for it (a load or bytes given to the view), not
// the page nor the user. A bundle page shows the bundle's pages and, when the host asks,
// bytes it gives; a remote page shows web addresses and bytes its host gives.
bool allowsNavigation(WebPageHost::Kind kind, const QUrl &url, bool startedByHost);

// What a document asks for beside its own document.
enum class Resource { Picture, Other };
// Whether a document of a page of that kind may fetch `url`. A bundle page reads the
// bundle's files, pictures from the documents folder (the local copies its host names) and
// remote pictures, nothing else: no remote script, request or frame, no file elsewhere. A
// remote page reads no local file at all.
bool allowsRequest(WebPageHost::Kind kind, const QUrl &url, Resource resource);

} // namespace WebAccessRules
