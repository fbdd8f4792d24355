#include "app/DevScenes.h"

#include "core/hooks/PlaceholderRows.h"
#include "course/data/CourseManager.h"
#include "course/data/download/DownloadTaskManager.h"
#include "course/screens/KvDownloadsController.h"
#include "platform/controllers/NavigationController.h"
#include "toolkit/list/PlaceholderListController.h"

namespace {

const QString kCourseFileList = QStringLiteral("课程文件列表");

// The course whose download record is the newest (the manager keeps the ids of the courses
// asked for newest first), as the manager holds it; an empty course when none has a record.
// The user's manager is only read: a scene made before a login must not make one.
CourseModel::Ptr courseWithNewestRecord()
{
    const auto manager = CourseManager::existingManager();
    if (!manager)
        return CourseModel::create();
    for (const QVariant &id : std::as_const(manager->arrCoursesDownload)) {
        if (!DownloadTaskManager::shareDownloadMgr()->taskExistedForCourseId(id))
            continue;
        if (const auto downloading = manager->downloadingCourseForCourseid(id))
            return downloading;
        if (const auto downloaded = manager->downloadedCourseForCourseid(id))
            return downloaded;
    }
    return CourseModel::create();
}

// The screens only this list reaches that need a record to open with. They join the home
// rows whenever the list or one of its scenes is asked for, as the app installs those rows
// afresh at each start.
void addOwnRows()
{
    for (const PlaceholderRow &row : PlaceholderRows::rows(PlaceholderRows::Tab::Home)) {
        if (row.title == kCourseFileList)
            return;
    }
    PlaceholderRows::add(PlaceholderRows::Tab::Home, kCourseFileList, [] {
        auto *list = new KvDownloadsController;
        list->setCourse(courseWithNewestRecord());
        return list;
    });
}

} // namespace

namespace DevScenes {

QString requestedScene()
{
    return qEnvironmentVariable("LUMORA_SCENE").trimmed();
}

ViewController *makeList()
{
    addOwnRows();
    auto *list = new PlaceholderListController(PlaceholderRows::Tab::Home);
    list->setTitle(QStringLiteral("开发场景"));
    list->setHidesBottomBarOfOpenedScreens(true);
    return list;
}

ViewController *makeScene(const QString &name)
{
    addOwnRows();
    const QList<PlaceholderRow> rows = PlaceholderRows::rows(PlaceholderRows::Tab::Home);
    for (const PlaceholderRow &row : rows) {
        if (row.title == name && row.open)
            return row.open();
    }
    // A screen's class is known once it is made; the screens load nothing before they show.
    for (const PlaceholderRow &row : rows) {
        ViewController *screen = row.open ? row.open() : nullptr;
        if (screen && QLatin1String(screen->metaObject()->className()) == name)
            return screen;
        delete screen;
    }
    return nullptr;
}

void openRequested(NavigationController *homeStack)
{
    const QString name = requestedScene();
    if (!homeStack || name.isEmpty())
        return;
    if (name == QLatin1String("list")) {
        homeStack->pushViewController(makeList(), false);
        return;
    }
    ViewController *screen = makeScene(name);
    if (!screen) {
        qWarning("LUMORA_SCENE: no scene named %s", qPrintable(name));
        return;
    }
    screen->setHidesBottomBarWhenPushed(true);
    homeStack->pushViewController(screen, false);
}

} // namespace DevScenes
