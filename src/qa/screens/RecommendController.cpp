/*
 * Sets up three copies of one list screen that differ only in title and type, and forces their
 * views to load when the container's own view does. Each list starts its request from its view's
 * loading, so its type must be set before that.
 */
#include "qa/screens/RecommendController.h"

#include "qa/screens/RecommendTableViewController.h"
#include "toolkit/controller/ViewControllerAutoBackBarItem.h"

RecommendController::RecommendController(QObject *parent)
    : KvTabBarController(parent)
{
    setTitle(QStringLiteral("热门推荐"));
    const struct
    {
        QString title;
        quint64 type;
    } tabs[] = {
        {QStringLiteral("24小时榜"), 0},
        {QStringLiteral("本周榜单"), 1},
        {QStringLiteral("本月榜单"), 2},
    };
    QList<ViewController *> children;
    for (const auto &tab : tabs) {
        RecommendTableViewController *list = RecommendTableViewController::loadFromSB();
        list->setTitle(tab.title);
        // The request reads this value when the list's view loads; set later, it would miss the
        // first request.
        list->type = tab.type;
        children.append(list);
    }
    setViewControllers(children);
}

RecommendController::~RecommendController() = default;

QList<RecommendTableViewController *> RecommendController::lists() const
{
    QList<RecommendTableViewController *> found;
    for (ViewController *child : viewControllers()) {
        // Children of other types are left out, and tab order is kept.
        if (auto *list = qobject_cast<RecommendTableViewController *>(child))
            found.append(list);
    }
    return found;
}

void RecommendController::viewDidLoad()
{
    KvTabBarController::viewDidLoad();
    // Every list's view now, so that all three load at once.
    for (RecommendTableViewController *list : lists())
        list->view();
    ViewControllerAutoBackBarItem::enableAutoBack(this);
}
