/*
 * Shows three buttons and opens a screen for each. loadView() builds the buttons and ties them to
 * the open functions, which create a screen, prepare it and pass it to push(). push() takes over
 * the screen in either case, so the preparation has to come first.
 */
#include "downloads/screens/CourseController.h"

#include "core/net/ResponseObject.h"
#include "course/data/CourseManager.h"
#include "downloads/screens/CourseSearchController.h"
#include "downloads/screens/DownloadController.h"
#include "downloads/screens/DownloadTabController.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "toolkit/color/AppColor.h"

CourseController::CourseController(QObject *parent)
    : ViewController(parent)
{
    setTitle(QStringLiteral("课程"));
}

void CourseController::loadView()
{
    auto *root = new View(QRectF(0, 0, 375, 558));
    root->setBackgroundColor(AppColor::colorWithHexString(QStringLiteral("#e3e3e3")));
    const QStringList titles{QStringLiteral("课程搜索"), QStringLiteral("下载管理（分页）"), QStringLiteral("下载列表（三栏）")};
    // Runs parallel to the titles: entry i receives the button made for title i, so both lists
    // must keep the same order and length.
    Button **buttons[] = {&m_btnSearch, &m_btnDownloadTabs, &m_btnDownloadSections};
    for (int i = 0; i < 3; ++i) {
        // The tops fall at 10, 55 and 100; with a height of 44, one unit of the grey root shows
        // between buttons as a divider.
        auto *button = new Button(QRectF(0, 10 + i * 45, 375, 44));
        button->setAutoresizingMask(View::FlexibleWidth);
        button->setBackgroundColor(Qt::white);
        button->setTitle(titles.at(i));
        button->setAccessibilityLabel(titles.at(i));
        button->setTitleColor(AppColor::colorWithHexString(QStringLiteral("#333333")));
        button->titleLabel()->setFont(Font::systemFont(15));
        root->addSubview(button);
        *buttons[i] = button;
    }
    m_btnSearch->addTarget(this, Control::TouchUpInside, [this](Control *) { openCourseSearch(); });
    m_btnDownloadTabs->addTarget(this, Control::TouchUpInside, [this](Control *) { openDownloadTabs(); });
    m_btnDownloadSections->addTarget(this, Control::TouchUpInside, [this](Control *) { openDownloadSections(); });
    setView(root);
}

// Takes ownership of `screen`. Without a navigation controller it is deleted here, so a caller
// must not touch the pointer after this call.
void CourseController::push(ViewController *screen)
{
    if (NavigationController *navigation = navigationController())
        navigation->pushViewController(screen, true);
    else
        delete screen;
}

void CourseController::openCourseSearch()
{
    push(CourseSearchController::loadFromSB());
}

void CourseController::openDownloadTabs()
{
    auto *tabs = new DownloadTabController;
    tabs->setHidesBottomBarWhenPushed(true);
    push(tabs);
}

void CourseController::openDownloadSections()
{
    DownloadController *page = DownloadController::loadFromSB();
    const auto manager = CourseManager::shareCourseManager();
    // The manager's own lists: what the page saves back is then never shorter.
    page->setArrDownloading(manager->arrCoursesDownloading);
    page->setArrDownloaded(manager->arrCoursesDownloaded);
    // The answer may come after the page is gone, either closed by the user or deleted by push()
    // below. The guard then reads null and the list is dropped; it has to be made before push()
    // for that reason.
    QPointer<DownloadController> guard(page);
    manager->fetchCoursesShouldLearnWithType(
        QString(),
        [guard](RequestOperation *, const ResponseObject &answer) {
            if (guard)
                guard->updateCourseListToLocal(answer.listOf<CourseModel>());
        },
        [](RequestOperation *, const ErrorInfoPtr &) {});
    push(page);
}
