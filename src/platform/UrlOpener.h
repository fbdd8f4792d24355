#pragma once

#include <functional>

class QUrl;

// Hands an address to the system: a web page, a store page, a phone number ("tel:"). One
// settable opener for the whole process, so that tests can record what would be opened; by
// default the desktop's handler for the address's scheme.
namespace UrlOpener {

using Opener = std::function<void(const QUrl &)>;

void openURL(const QUrl &url);
// An empty function puts the desktop's handler back.
void setOpener(Opener opener);

} // namespace UrlOpener
