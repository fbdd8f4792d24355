/*
 * Sends each address to a replaceable function in a function-local static, or to QDesktopServices
 * while that function is empty; neither path locks.
 */
#include "platform/UrlOpener.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

UrlOpener::Opener &currentUrlOpener()
{
    static UrlOpener::Opener opener;
    return opener;
}

} // namespace

namespace UrlOpener {

void openURL(const QUrl &url)
{
    if (const Opener &opener = currentUrlOpener())
        opener(url);
    else
        QDesktopServices::openUrl(url);
}

void setOpener(Opener opener)
{
    currentUrlOpener() = std::move(opener);
}

} // namespace UrlOpener
