/*
 * Registers a table of titled rows for the home tab, each with a function that makes one screen.
 * Nothing is built while the table is filled: a screen, the records it needs and the addresses it
 * loads come into being when its row's function is called. The functions capture nothing and keep
 * no pointer to what they return, so the caller takes charge of the screen. Whatever a screen must
 * know beforehand, such as its course, title or bottom bar flag, is set inside the function,
 * before the caller can show it.
 */
#include "app/PlaceholderScreens.h"

#include "blog/screens/ColleagueBlogController.h"
#include "blog/screens/chat/ChatController.h"
#include "core/config/AppEnvironment.h"
#include "app/PDFBrowserBackHost.h"
#include "app/PhotoPickerSampleController.h"
#include "app/TreeSampleController.h"
#include "app/WishDialogSampleController.h"
#include "course/data/records/CourseModel.h"
#include "course/data/records/CourseWareModel.h"
#include "coursescreens/screens/CourseTrainingController.h"
#include "player/screens/CourseBrowserController.h"
#include "player/screens/ViewController1.h"
#include "player/screens/ViewController2.h"
#include "core/hooks/PlaceholderRows.h"
#include "core/net/QZHttpManager.h"
#include "toolkit/photo/PhotoBrowserController.h"
#include "toolkit/html5/H5SampleController.h"
#include "toolkit/html5/WebViewController.h"
#include "coursescreens/screens/CourseListController.h"
#include "coursescreens/screens/CourseDrawerController.h"
#include "coursescreens/screens/CourseTabController.h"
#include "coursescreens/screens/CoursesCollectedController.h"
#include "coursescreens/screens/ExamEntryController.h"
#include "exam/screens/AnnouncementDetailController.h"
#include "exam/screens/AdErrorController.h"
#include "exam/screens/ExamTabController.h"
#include "exam/screens/GoldDetailController.h"
#include "exam/screens/LotteryController.h"
#include "exam/screens/RankingController.h"
#include "exam/screens/ReportHomeController.h"
#include "exam/screens/Rule21TrainController.h"
#include "exam/screens/TrainMapController.h"
#include "exam/screens/UserCreditController.h"
#include "report/screens/MyCreditController.h"
#include "report/screens/BookRecommendListControllerViewController.h"
#include "downloads/screens/AppController.h"
#include "downloads/screens/PackDownloadController.h"
#include "mine/screens/ExchangeHistoryController.h"
#include "mine/screens/GoldListViewController.h"
#include "mine/screens/InspireRuleController.h"
#include "mine/screens/LevelListViewController.h"
#include "mine/screens/PrizeController.h"
#include "mine/screens/PrizeHistoryController.h"
#include "mine/screens/StoreController.h"
#include "qa/data/QACurrentUser.h"
#include "qa/screens/MessageController.h"
#include "qa/screens/MyFollowQuestionsTableViewController.h"
#include "toolkit/container/KvTabBarController.h"
#include "training/screens/CourseCenterController.h"
#include "training/screens/MoreTrainingViewController.h"
#include "training/screens/MyTrainingController.h"
#include "training/screens/MyTrainingViewController.h"
#include "training/screens/OpenCourseCollectionController.h"
#include "training/screens/OpenCourseHistoryController.h"
#include "home/screens/ExStoreController.h"
#include "home/screens/LeftMenuController.h"
#include "home/screens/UserController.h"
#include "home/screens/UserDetailController.h"
#include "home/screens/UserWealsController.h"
#include "home/screens/HomeAdController.h"
#include "home/screens/CommonAppController.h"
#include "home/screens/WeatherController.h"
#include "mine/screens/DiscoveryController.h"
#include "mine/screens/MediaTestViewController.h"
#include "mine/screens/RefuelingController.h"
#include "mine/screens/WelfareRelController.h"

// One row a line, each a single statement:
//     PlaceholderRows::add(PlaceholderRows::Tab::Home, QStringLiteral("…"), [] { return …; });
void installPlaceholderRows()
{
    // Clearing first makes a repeated call rebuild the table instead of adding a second copy of
    // the rows.
    PlaceholderRows::clear();
    // ROWS BEGIN
    PlaceholderRows::add(PlaceholderRows::Tab::Home, QStringLiteral("图片查看"), [] { QVariantList pictures; for (const char *name : {"large.jpg", "small.png", "tall.png", "broken.jpg", "slow.jpg"}) pictures.append(AppEnvironment::httpMgrTraining()->baseURL().resolved(QUrl(QStringLiteral("pictures/") + QLatin1String(name)))); return PhotoBrowserController::browserWithPhotos(pictures); });
    // The title is more than a label: the development scene list also finds a row by it, so
    // renaming a row changes the name that LUMORA_SCENE has to give.
    PlaceholderRows::add(PlaceholderRows::Tab::Home, QStringLiteral("桥接示例页"), [] { return new H5SampleController; });
    // The page path is relative, so the result depends on how the service's base address ends.
    // With a base path of "/api/" it becomes "/api/pages/welcome.html"; with "/api" the last
    // segment is replaced and it becomes "/pages/welcome.html". The address is read when the row
    // is opened, not when it is registered.
    PlaceholderRows::add(PlaceholderRows::Tab::Home, QStringLiteral("网页浏览"), [] { return new WebViewController(AppEnvironment::baseAddress(AppEnvironment::Service::Training).resolved(QUrl(QStringLiteral("pages/welcome.html")))); });
    PlaceholderRows::add(PlaceholderRows::Tab::Home, QStringLiteral("待学课程"), [] { return new CourseListController; });
    PlaceholderRows::add(PlaceholderRows::Tab::Home, QStringLiteral("照片多选"), [] { return new PhotoPickerSampleController; });
    PlaceholderRows::add(PlaceholderRows::Tab::Home, QStringLiteral("树形列表"), [] { return new TreeSampleController; });
    // The flag has to be in place before the screen is pushed, so the row sets it before handing
    // the screen over. The development scene list hides the bar for its screens itself; the flag
    // here serves an opener that does not.
    PlaceholderRows::add(PlaceholderRows::Tab::Home, QStringLiteral("考试中心"), [] { auto *exams = new ExamTabController; exams->setHidesBottomBarWhenPushed(true); return exams; });
    PlaceholderRows::add(PlaceholderRows::Tab::Home, QStringLiteral("报表查询"), [] { return new ReportHomeController; });
    PlaceholderRows::add(PlaceholderRows::Tab::Home, QStringLiteral("学分记录"), [] { return new UserCreditController; });
    PlaceholderRows::add(PlaceholderRows::Tab::Home, QStringLiteral("金币明细"), [] { return new GoldDetailController; });
    PlaceholderRows::add(PlaceholderRows::Tab::Home, QStringLiteral("学习跟踪"), [] { return new RankingController; });
    PlaceholderRows::add(PlaceholderRows::Tab::Home, QStringLiteral("学习地图"), [] { return new TrainMapController; });
    PlaceholderRows::add(PlaceholderRows::Tab::Home, QStringLiteral("21次法则练习"), [] { return new Rule21TrainController; });
    PlaceholderRows::add(PlaceholderRows::Tab::Home, QStringLiteral("抽奖中心"), [] { auto *lottery = new LotteryController; lottery->setHidesBottomBarWhenPushed(true); return lottery; });
    // The address is resolved like the web page's above, then turned into text, because this
    // screen is given its page as a string and not as a QUrl. It is set before the return, so the
    // screen has it when it is first shown.
    PlaceholderRows::add(PlaceholderRows::Tab::Home, QStringLiteral("广告链接"), [] { auto *ad = new AdErrorController; ad->setHtmlUrl(AppEnvironment::baseAddress(AppEnvironment::Service::Training).resolved(QUrl(QStringLiteral("pages/ad.html"))).toString()); return ad; });
    PlaceholderRows::add(PlaceholderRows::Tab::Home, QStringLiteral("我的学分"), [] { return MyCreditController::loadFromSB(); });
    PlaceholderRows::add(PlaceholderRows::Tab::Home, QStringLiteral("聊天"), [] { return ChatController::loadFromSB(); });
    PlaceholderRows::add(PlaceholderRows::Tab::Home, QStringLiteral("应用"), [] { auto *hub = new AppController; hub->setHidesBottomBarWhenPushed(true); return hub; });
    // This is the screen that the menu bar opens under the shorter title "培训班". The row below has
    // that shorter title but makes a different class, so the two titles must not be swapped or
    // merged.
    PlaceholderRows::add(PlaceholderRows::Tab::Home, QStringLiteral("培训班（含报名提示）"), [] { return MyTrainingViewController::loadFromSB(); });
    // Makes MyTrainingController, not the MyTrainingViewController of the row above and of the
    // menu bar item with this same title.
    PlaceholderRows::add(PlaceholderRows::Tab::Home, QStringLiteral("培训班"), [] { auto *classes = new MyTrainingController; classes->setHidesBottomBarWhenPushed(true); return classes; });
    // One container holds two screens, the course centre first and the further trainings second.
    // The title and the bottom bar flag go on the container, since that is what gets pushed. A
    // search by class name therefore has to name KvTabBarController, not one of the screens inside
    // it.
    PlaceholderRows::add(PlaceholderRows::Tab::Home, QStringLiteral("选修课"), [] { auto *courses = new KvTabBarController; courses->setTitle(QStringLiteral("选修课")); courses->setViewControllers({CourseCenterController::loadFromSB(), new MoreTrainingViewController}); courses->setHidesBottomBarWhenPushed(true); return courses; });
    PlaceholderRows::add(PlaceholderRows::Tab::Home, QStringLiteral("看课历史"), [] { return new OpenCourseHistoryController; });
    PlaceholderRows::add(PlaceholderRows::Tab::Home, QStringLiteral("金币商城"), [] { return StoreController::loadFromSB(); });
    PlaceholderRows::add(PlaceholderRows::Tab::Home, QStringLiteral("兑换记录"), [] { return ExchangeHistoryController::loadFromSB(); });
    PlaceholderRows::add(PlaceholderRows::Tab::Home, QStringLiteral("中奖记录"), [] { return PrizeHistoryController::loadFromSB(); });
    PlaceholderRows::add(PlaceholderRows::Tab::Home, QStringLiteral("奖品"), [] { return PrizeController::loadFromSB(); });
    // A different class from the row "金币明细" further up, which makes GoldDetailController; the
    // longer title keeps the two apart when a row is looked up by name.
    PlaceholderRows::add(PlaceholderRows::Tab::Home, QStringLiteral("金币明细列表"), [] { return GoldListViewController::loadFromSB(); });
    PlaceholderRows::add(PlaceholderRows::Tab::Home, QStringLiteral("等级明细"), [] { return LevelListViewController::loadFromSB(); });
    PlaceholderRows::add(PlaceholderRows::Tab::Home, QStringLiteral("激励规则"), [] { return InspireRuleController::loadFromSB(); });
    PlaceholderRows::add(PlaceholderRows::Tab::Home, QStringLiteral("学习任务"), [] { auto *tasks = new CourseTabController; tasks->setHidesBottomBarWhenPushed(true); return tasks; });
    PlaceholderRows::add(PlaceholderRows::Tab::Home, QStringLiteral("收藏"), [] { return new CoursesCollectedController; });
    PlaceholderRows::add(PlaceholderRows::Tab::Home, QStringLiteral("课程抽屉"), [] { auto *drawer = new CourseDrawerController; drawer->setHidesBottomBarWhenPushed(true); return drawer; });
    // The entry screen works on a course, so a record is made by hand with an id and a name, 115
    // and "演讲与表达". The other fields stay as create() leaves them, so code that comes to read more
    // of the course has to have it filled in here as well.
    PlaceholderRows::add(PlaceholderRows::Tab::Home, QStringLiteral("课程考试（演讲与表达）"), [] { auto *entry = new ExamEntryController; auto course = CourseModel::create(); course->course_id = qint64(115); course->course_name = QStringLiteral("演讲与表达"); entry->setCourse(course); return entry; });
    // The newest announcement of the development back end, with one attachment of each kind.
    PlaceholderRows::add(PlaceholderRows::Tab::Home, QStringLiteral("公告"), [] { auto *notice = new AnnouncementDetailController; notice->setAnnouncement_id(qint64(9025)); return notice; });
    // This row and the next make the same class and differ in messageType, 4 here and 0 there, and
    // in the title; status is 1 in both. The class name alone cannot tell them apart, so ask for
    // either one by its row title.
    PlaceholderRows::add(PlaceholderRows::Tab::Home, QStringLiteral("等我回答"), [] { auto *waiting = MessageController::loadFromSB(); waiting->messageType = 4; waiting->status = 1; waiting->setTitle(QStringLiteral("等我回答")); return waiting; });
    PlaceholderRows::add(PlaceholderRows::Tab::Home, QStringLiteral("问答消息"), [] { auto *messages = MessageController::loadFromSB(); messages->messageType = 0; messages->status = 1; messages->setTitle(QStringLiteral("问答消息")); return messages; });
    // The user's id is read when the row is opened, so the screen gets the id that is current at
    // that moment and not the one from when the rows were installed.
    PlaceholderRows::add(PlaceholderRows::Tab::Home, QStringLiteral("我的关注"), [] { auto *follows = MyFollowQuestionsTableViewController::loadFromSB(); follows->accoundID = QACurrentUser::idText(); follows->setHidesBottomBarWhenPushed(true); return follows; });
    PlaceholderRows::add(PlaceholderRows::Tab::Home, QStringLiteral("侧边菜单"), [] { return LeftMenuController::loadFromSB(); });
    PlaceholderRows::add(PlaceholderRows::Tab::Home, QStringLiteral("用户"), [] { return new UserController; });
    PlaceholderRows::add(PlaceholderRows::Tab::Home, QStringLiteral("个人信息"), [] { return UserDetailController::loadFromSB(); });
    PlaceholderRows::add(PlaceholderRows::Tab::Home, QStringLiteral("Tavenor商城"), [] { return ExStoreController::loadFromSB(); });
    PlaceholderRows::add(PlaceholderRows::Tab::Home, QStringLiteral("我的福利"), [] { return UserWealsController::loadFromSB(); });
    PlaceholderRows::add(PlaceholderRows::Tab::Home, QStringLiteral("首页广告"), [] { return HomeAdController::loadFromSB(); });
    PlaceholderRows::add(PlaceholderRows::Tab::Home, QStringLiteral("好书推荐"), [] { auto *books = BookRecommendListControllerViewController::loadFromSB(); books->setHidesBottomBarWhenPushed(true); return books; });
    // This row and the next make the same screens as the menu bar items of the same titles. The
    // menu sets the bottom bar flag itself before it pushes; these rows leave it to whoever opens
    // them.
    PlaceholderRows::add(PlaceholderRows::Tab::Home, QStringLiteral("发现"), [] { return DiscoveryController::loadFromSB(); });
    PlaceholderRows::add(PlaceholderRows::Tab::Home, QStringLiteral("+油"), [] { return RefuelingController::loadFromSB(); });
    PlaceholderRows::add(PlaceholderRows::Tab::Home, QStringLiteral("福利相关"), [] { return new WelfareRelController; });
    PlaceholderRows::add(PlaceholderRows::Tab::Home, QStringLiteral("功能格子"), [] { return CommonAppController::loadFromSB(); });
    PlaceholderRows::add(PlaceholderRows::Tab::Home, QStringLiteral("欢迎头部"), [] { return new WeatherController; });
    PlaceholderRows::add(PlaceholderRows::Tab::Home, QStringLiteral("MediaTest"), [] { return new MediaTestViewController; });
    // Goes through the back host instead of a plain new: the browser hands its cancel to a
    // delegate, and the host is the delegate that pops it. Without one the back button would leave
    // the reader on this screen.
    PlaceholderRows::add(PlaceholderRows::Tab::Home, QStringLiteral("翻页阅读"), [] { return PDFBrowserBackHost::browserWithUrl(AppEnvironment::baseAddress(AppEnvironment::Service::Training).resolved(QUrl(QStringLiteral("packages/lecture.pdf")))); });
    // Opens one courseware without a course list, so both records are made by hand: the course
    // with the number 101, and the ware with the text "10102" as its node id. The type has to
    // agree with the file behind the address; here Pdf goes with lecture.pdf, the same file as in
    // the row above. Both records are set before the browser is returned.
    PlaceholderRows::add(PlaceholderRows::Tab::Home, QStringLiteral("单个课件"), [] { auto *browser = new CourseBrowserController; auto course = CourseModel::create(); course->course_id = qint64(101); course->course_name = QStringLiteral("单个课件"); auto ware = CourseWareModel::create(); ware->node_id = QStringLiteral("10102"); ware->node_name = QStringLiteral("第2节 文档"); ware->courseware_name = QStringLiteral("文档课件 2"); ware->courseware_type = CourseWareModel::Pdf; ware->courseware_url = AppEnvironment::baseAddress(AppEnvironment::Service::Training).resolved(QUrl(QStringLiteral("packages/lecture.pdf"))).toString(); browser->setCourse(course); browser->setCourseWare(ware); return browser; });
    PlaceholderRows::add(PlaceholderRows::Tab::Home, QStringLiteral("文档处理演示"), [] { return ViewController1::loadSB(); });
    PlaceholderRows::add(PlaceholderRows::Tab::Home, QStringLiteral("视频处理演示"), [] { return ViewController2::loadSB(); });
    // The screen is made with nothing set on it, which fits the "空表" in its title; a course given
    // here would make that title untrue.
    PlaceholderRows::add(PlaceholderRows::Tab::Home, QStringLiteral("课程培训（空表）"), [] { return new CourseTrainingController; });
    PlaceholderRows::add(PlaceholderRows::Tab::Home, QStringLiteral("送祝福"), [] { return new WishDialogSampleController; });
    // ROWS END
}
