#include "app/PlaceholderScreens.h"

#include "blog/screens/ColleagueBlogController.h"
#include "core/config/AppEnvironment.h"
#include "app/PhotoPickerSampleController.h"
#include "app/TreeSampleController.h"
#include "core/hooks/PlaceholderRows.h"
#include "core/net/QZHttpManager.h"
#include "toolkit/photo/PhotoBrowserController.h"
#include "toolkit/html5/H5SampleController.h"
#include "toolkit/html5/WebViewController.h"
#include "coursescreens/screens/CourseListController.h"
#include "downloads/screens/DownloadTabController.h"
#include "downloads/screens/PackDownloadController.h"

// One row a line, each a single statement:
//     PlaceholderRows::add(PlaceholderRows::Tab::Home, QStringLiteral("…"), [] { return …; });
void installPlaceholderRows()
{
    PlaceholderRows::clear();
    // ROWS BEGIN
    PlaceholderRows::add(PlaceholderRows::Tab::Home, QStringLiteral("图片查看"), [] { QVariantList pictures; for (const char *name : {"large.jpg", "small.png", "tall.png", "broken.jpg", "slow.jpg"}) pictures.append(AppEnvironment::httpMgrTraining()->baseURL().resolved(QUrl(QStringLiteral("pictures/") + QLatin1String(name)))); return PhotoBrowserController::browserWithPhotos(pictures); });
    PlaceholderRows::add(PlaceholderRows::Tab::Home, QStringLiteral("桥接示例页"), [] { return new H5SampleController; });
    PlaceholderRows::add(PlaceholderRows::Tab::Home, QStringLiteral("网页浏览"), [] { return new WebViewController(AppEnvironment::baseAddress(AppEnvironment::Service::Training).resolved(QUrl(QStringLiteral("pages/welcome.html")))); });
    PlaceholderRows::add(PlaceholderRows::Tab::Home, QStringLiteral("待学课程"), [] { return new CourseListController; });
    PlaceholderRows::add(PlaceholderRows::Tab::Home, QStringLiteral("照片多选"), [] { return new PhotoPickerSampleController; });
    PlaceholderRows::add(PlaceholderRows::Tab::Home, QStringLiteral("树形列表"), [] { return new TreeSampleController; });
    PlaceholderRows::add(PlaceholderRows::Tab::Mine, QStringLiteral("同事圈"), [] { auto *timeline = ColleagueBlogController::loadFromSB(); timeline->setHidesBottomBarWhenPushed(true); return timeline; });
    PlaceholderRows::add(PlaceholderRows::Tab::Mine, QStringLiteral("下载管理"), [] { auto *downloads = PackDownloadController::loadFromSB(); downloads->setHidesBottomBarWhenPushed(true); return downloads; });
    PlaceholderRows::add(PlaceholderRows::Tab::Home, QStringLiteral("下载管理（分页）"), [] { auto *tabs = new DownloadTabController; tabs->setHidesBottomBarWhenPushed(true); return tabs; });
    // ROWS END
}
