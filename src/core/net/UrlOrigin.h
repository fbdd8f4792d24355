#pragma once

class QUrl;

// Where an address points, as far as the session is concerned: the session's headers may go
// only where the services are, and a page's request only below its service's address.
namespace UrlOrigin {

// Same scheme, host and port (the scheme's default port when none is written). An address
// without a scheme or a host shares an origin with nothing.
bool isSame(const QUrl &a, const QUrl &b);
// Same origin as `base`, and a path that starts with the base's whole path.
bool isBelow(const QUrl &url, const QUrl &base);

} // namespace UrlOrigin
