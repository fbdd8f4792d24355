/*
 * Checks two tables of access rules: which addresses a bundle view and a remote view may navigate
 * to, and which resources their documents may fetch. Each row is an address with placeholders,
 * which address() fills in from the bundle's page folder and a temporary home. The loop then puts
 * the same address to the rules once for each kind of page, under a trace that names the row when
 * a check fails.
 */
#include "common/TestSupport.h"

#include "platform/web/BundlePages.h"
#include "platform/web/WebAccessRules.h"

#include <QDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

using Kind = WebPageHost::Kind;
using Resource = WebAccessRules::Resource;

// Placeholders in the rows: the bundle's page folder (as an address or a path) and the
// documents folder.
QUrl address(QString text, const QString &documents)
{
    // The braces belong to the patterns, so {client} cannot match inside {clientPath}. The bare
    // path is for rows that write their own scheme and host before it.
    text.replace(QLatin1String("{clientPath}"), BundlePages::clientFolder());
    text.replace(QLatin1String("{client}"), QUrl::fromLocalFile(BundlePages::clientFolder()).toString());
    text.replace(QLatin1String("{documents}"), QUrl::fromLocalFile(documents).toString());
    return QUrl(text);
}

} // namespace

TEST(WebAccessRules, ABundleViewShowsTheBundlesPagesAndARemoteViewWebAddresses)
{
    TempHome home;
    struct Row
    {
        const char *url;
        // True when the app itself asks for the address, false when a page does. It decides the
        // data: and about:blank rows, but it opens no local file outside the bundle's pages and no
        // http address without a host.
        bool byHost;
        bool bundleShows;
        bool remoteShows;
    };
    // In the row with dots, the first .. undoes module and the other two climb out, so secret.html
    // lies two folders above the page folder though its text begins with it.
    const Row rows[] = {
        {"{client}/module/sample/index.html", false, true, false},
        {"{client}/module/sample/index.html#top", true, true, false},
        // Out of the folder by its dots, by a folder that only starts alike, by another host.
        {"{client}/module/../../../secret.html", false, false, false},
        {"{client}-evil/index.html", false, false, false},
        {"file://elsewhere{clientPath}/module/sample/index.html", false, false, false},
        {"{documents}/T01_li/userInfo.plist", true, false, false},
        {"file:///etc/hostname", true, false, false},
        {"http://127.0.0.1:18082/training/pages/welcome.html", false, false, true},
        {"https://example.com/", true, false, true},
        {"http:///no-host", true, false, false},
        {"ftp://127.0.0.1/page.html", true, false, false},
        {"javascript:alert(1)", false, false, false},
        {"qrc:/qtwebchannel/qwebchannel.js", true, false, false},
        // Bytes the app gives a view, which a page may not make up itself.
        {"data:text/html,<p>x</p>", true, true, true},
        {"data:text/html,<p>x</p>", false, false, false},
        {"about:blank", true, true, true},
        {"about:blank", false, false, false},
    };
    for (const Row &row : rows) {
        // The trace includes byHost because data: and about:blank each appear twice, differing
        // only in that flag.
        SCOPED_TRACE(QStringLiteral("%1, by host %2").arg(QLatin1String(row.url)).arg(row.byHost).toStdString());
        const QUrl url = address(QLatin1String(row.url), home.path());
        EXPECT_EQ(WebAccessRules::allowsNavigation(Kind::BundlePage, url, row.byHost), row.bundleShows);
        EXPECT_EQ(WebAccessRules::allowsNavigation(Kind::RemotePage, url, row.byHost), row.remoteShows);
    }
}

TEST(WebAccessRules, ABundleDocumentFetchesItsFilesAndPicturesAndARemoteOneNoLocalFile)
{
    // The rules have to take this temporary home for the documents folder, or the picture row
    // under {documents} would be refused like /etc/logo.png.
    TempHome home;
    struct Row
    {
        const char *url;
        Resource resource;
        bool bundleFetches;
        bool remoteFetches;
    };
    // For a bundle document the kind of resource matters: it may fetch a web picture but no other
    // web data. Being a picture is not enough for a local file, which must also lie inside the
    // documents folder, and ../outside.png is one folder above it. In T01%5Fli_li the %5F is an
    // encoded underscore, and the picture is still allowed.
    const Row rows[] = {
        {"{client}/kit/kit.js", Resource::Other, true, false},
        {"{client}/kit/../../../Info.plist", Resource::Other, false, false},
        {"http://127.0.0.1:18082/training/pictures/small.png", Resource::Picture, true, true},
        {"http://127.0.0.1:18082/training/report/get/studyRank", Resource::Other, false, true},
        {"https://example.com/tracker.js", Resource::Other, false, true},
        {"ws://127.0.0.1:18082/socket", Resource::Other, false, true},
        // The local copy of a picture the host names, and nothing else of the documents folder.
        {"{documents}/T01%5Fli_li/unzip_res/101/p1.png", Resource::Picture, true, false},
        {"{documents}/T01_li/userInfo.plist", Resource::Other, false, false},
        {"{documents}/../outside.png", Resource::Picture, false, false},
        {"file:///etc/hostname", Resource::Other, false, false},
        {"file:///etc/logo.png", Resource::Picture, false, false},
        {"qrc:/qtwebchannel/qwebchannel.js", Resource::Other, false, false},
        {"data:image/png;base64,AAAA", Resource::Picture, true, true},
        {"blob:http://127.0.0.1/1234", Resource::Other, true, true},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.url);
        const QUrl url = address(QLatin1String(row.url), home.path());
        EXPECT_EQ(WebAccessRules::allowsRequest(Kind::BundlePage, url, row.resource), row.bundleFetches);
        EXPECT_EQ(WebAccessRules::allowsRequest(Kind::RemotePage, url, row.resource), row.remoteFetches);
    }
}
