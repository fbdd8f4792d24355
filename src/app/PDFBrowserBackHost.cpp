/*
 * Builds a browser together with a delegate that pops it off its navigation stack on cancel.
 */
#include "app/PDFBrowserBackHost.h"

#include "platform/controllers/NavigationController.h"

#include <QUrl>

PDFBrowserBackHost::PDFBrowserBackHost(QObject *parent)
    : QObject(parent)
{
}

PDFBrowserController *PDFBrowserBackHost::browserWithUrl(const QUrl &url)
{
    auto *browser = new PDFBrowserController(url);
    browser->setDelegate(new PDFBrowserBackHost(browser));
    return browser;
}

void PDFBrowserBackHost::PDFBrowserControllerCancel(PDFBrowserController *browser)
{
    // A null browser, or one that sits on no navigation stack, makes the cancel do nothing.
    if (NavigationController *navigation = browser ? browser->navigationController() : nullptr)
        navigation->popViewControllerAnimated(true);
}
