#include "app/DevScenes.h"

#include "core/hooks/PlaceholderRows.h"
#include "platform/controllers/NavigationController.h"
#include "toolkit/list/PlaceholderListController.h"

namespace DevScenes {

QString requestedScene()
{
    return qEnvironmentVariable("LUMORA_SCENE").trimmed();
}

ViewController *makeList()
{
    auto *list = new PlaceholderListController(PlaceholderRows::Tab::Home);
    list->setTitle(QStringLiteral("开发场景"));
    list->setHidesBottomBarOfOpenedScreens(true);
    return list;
}

ViewController *makeScene(const QString &name)
{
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
