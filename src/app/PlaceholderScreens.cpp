#include "app/PlaceholderScreens.h"

#include "blog/screens/BlogRowsPreviewController.h"
#include "core/config/AppEnvironment.h"
#include "core/hooks/PlaceholderRows.h"
#include "core/net/QZHttpManager.h"
#include "toolkit/photo/PhotoBrowserController.h"

// One row a line, each a single statement:
//     PlaceholderRows::add(PlaceholderRows::Tab::Home, QStringLiteral("…"), [] { return …; });
void installPlaceholderRows()
{
    PlaceholderRows::clear();
    // ROWS BEGIN
    PlaceholderRows::add(PlaceholderRows::Tab::Home, QStringLiteral("图片查看"), [] { QVariantList pictures; for (const char *name : {"large.jpg", "small.png", "tall.png", "broken.jpg", "slow.jpg"}) pictures.append(AppEnvironment::httpMgrTraining()->baseURL().resolved(QUrl(QStringLiteral("pictures/") + QLatin1String(name)))); return PhotoBrowserController::browserWithPhotos(pictures); });
    PlaceholderRows::add(PlaceholderRows::Tab::Home, QStringLiteral("同事圈"), [] { return new BlogRowsPreviewController; });
    // ROWS END
}
