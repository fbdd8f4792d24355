// How each list's cost grows with its rows: the course list, the Q&A board, the timeline, the
// coin ledger page and the download list, each at 1,000, 10,000 and 100,000 rows.
//
// A list at each count runs in a process of its own (this program started again with
// "--child <list> <rows>"), so that its resident memory is its own and no earlier count's
// caches or allocations weigh on the next. In it, the development back end runs on a thread of
// its own (as another machine would be), holding the rows, and the first sample user is logged
// in; the download list's rows are the course manager's own, as they are on the device. Then:
//
//   - first screenful: from the screen set into a window to its first screenful of rows laid
//     out and drawn (its first page answered by the back end on the way), the middle of five
//     openings; for the download list, which makes every row's model as it shows, per row;
//   - paging, per row: every row brought in as a user scrolling to the end brings it (each
//     page asked for by the list's load-more footer, until the list holds all its rows) and
//     measured, the time divided by the rows brought in; the download list, which holds its
//     rows from the start, has no paging;
//   - per screenful: thirty screenfuls scrolled from the middle of the list, each in sixteen
//     steps as a finger moves it, the event loop's turn (the frame) after each, the middle of
//     the thirty: a screenful takes a few milliseconds, and beside a build one taken from the
//     list by a compiler's turn on the core weighed on the mean of thirty more than the rows;
//     the main thread is held on one core for them, the same in every run;
//   - resident memory: what the process holds with every row in, less what it held before the
//     screen was made.
//
// Times are held time (BenchHeldTime.h): wall time less what the work's threads waited for a
// core, the main thread's alone for a screenful scrolled, every thread's for an opening or
// paging, whose answers come from the back end's thread through the network's. Beside a build
// that wait says nothing of the rows, and it fell unevenly on a list's measures: one round of
// 1,000 rows could meet none of it and the next ten milliseconds of it.
//
// Each list is measured at the three counts in turn, three rounds (which round counts is said
// where the rounds are read). The peer is the same list at 1,000 rows, in the same run, and
// every goal is within 1.5× of it at 100,000 rows: the first screenful and each screenful
// scrolled flat, what is not on the screen not being laid out; paging linear, each row brought
// in costing about the same, so that a page costs its own rows and not the rows already held;
// memory no more than linear, the same held per row. A path worse than linear shows as about a
// hundred times.
// bench/run's scaling table shows every measure at each count.
#include "BenchBackEnd.h"
#include "BenchHeldTime.h"
#include "BenchMain.h"

#include "DevServer.h"
#include "blog/screens/ColleagueBlogController.h"
#include "course/data/CourseManager.h"
#include "course/data/records/CourseModel.h"
#include "core/config/AppConfig.h"
#include "core/net/AnswerCache.h"
#include "coursescreens/screens/CourseListController.h"
#include "downloads/screens/PackDownloadController.h"
#include "endpoints/BlogServerStore.h"
#include "endpoints/CourseDevData.h"
#include "endpoints/Endpoints.h"
#include "endpoints/MineDevData.h"
#include "endpoints/QAServerStore.h"
#include "mine/screens/GoldListViewController.h"
#include "platform/EventLoopChoice.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/ViewController.h"
#include "platform/ui/Application.h"
#include "platform/ui/Window.h"
#include "platform/ui/table/ScrollViewRefresh.h"
#include "platform/ui/table/TableView.h"
#include "qa/screens/LearningCircleController.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSqlDatabase>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>
#include <sched.h>
#include <string_view>

namespace {

constexpr int kCounts[] = {1000, 10000, 100000};
constexpr int kScreenfuls = 30;
constexpr int kOpenings = 5;
constexpr int kRounds = 3;
// Long enough to page 100,000 rows in on a busy machine when each page costs the same.
constexpr int kPagingTimeoutMs = 240000;

double residentMiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0;
}

// A list measured: its rows put where the app finds them, and its screen.
struct ScaledList
{
    const char *name;
    // Puts `rows` rows on the back end (on its thread) or on the device.
    std::function<void(DevServer *server, int rows)> seed;
    std::function<ViewController *()> makeScreen;
    std::function<TableView *(ViewController *)> table;
    // Whether the list brings its rows in a page at a time.
    bool pages = true;
    // Whether the screen makes every row's model each time it shows its rows, as the download
    // list does at each refresh (every second while it shows, from the course manager's lists,
    // which tell it nothing of what changed). Its first screenful then grows with the rows by
    // design and is held per row: linear, each row costing the same, and not flat.
    bool buildsEveryRow = false;
};

int rowsIn(TableView *table)
{
    int rows = 0;
    for (int section = 0; section < table->numberOfSections(); ++section)
        rows += table->numberOfRows(section);
    return rows;
}

QList<ScaledList> lists()
{
    QList<ScaledList> all;
    // Copies of the first sample course, their list positions (item_id) rising.
    all.append({"course list",
                [](DevServer *server, int rows) {
                    BenchServerThread::on(server, [rows](DevServer &dev) {
                        CourseDevData &data = CourseDevData::of(dev);
                        const CourseDevData::Course sample = data.courses.first();
                        data.courses.clear();
                        data.courses.reserve(rows);
                        for (int i = 0; i < rows; ++i) {
                            CourseDevData::Course course = sample;
                            course.info.insert(QStringLiteral("course_id"), qint64(700000 + i));
                            course.info.insert(QStringLiteral("item_id"), qint64(i + 1));
                            course.info.insert(QStringLiteral("course_name"), QStringLiteral("课程 %1").arg(i + 1));
                            course.offeredEverywhere = true;
                            data.courses.append(course);
                        }
                    });
                },
                [] { return CourseListController::loadFromSB(); },
                [](ViewController *screen) { return static_cast<CourseListController *>(screen)->tableView(); }});
    // Copies of the first sample question the user may see, newest (highest id) first.
    all.append({"Q&A board",
                [](DevServer *server, int rows) {
                    const qint64 user = UserModel::currentUser()->userId.toLongLong();
                    BenchServerThread::on(server, [rows, user](DevServer &dev) {
                        QAServerStore &qa = Endpoints::qaStore(dev);
                        // One the user may see: another tenant's board is kept from them.
                        const QAServerStore::Question sample = *std::find_if(
                            qa.questions.cbegin(), qa.questions.cend(),
                            [&qa, user](const QAServerStore::Question &question) { return qa.visibleTo(user, question); });
                        qa.questions.clear();
                        qa.questions.reserve(rows);
                        for (int i = 0; i < rows; ++i) {
                            QAServerStore::Question question = sample;
                            question.id = qint64(900000 + rows - i);
                            question.content = QStringLiteral("第 %1 个问题：").arg(rows - i) + sample.content;
                            qa.questions.append(question);
                        }
                        qa.nextQuestionId = 900001 + rows;
                    });
                },
                [] { return LearningCircleController::loadFromSB(); },
                [](ViewController *screen) { return static_cast<LearningCircleController *>(screen)->qaTableView(); }});
    // Copies of the first sample post the user may see, newest (highest id) first.
    all.append({"timeline",
                [](DevServer *server, int rows) {
                    const qint64 user = UserModel::currentUser()->userId.toLongLong();
                    BenchServerThread::on(server, [rows, user](DevServer &dev) {
                        BlogServerStore &blog = Endpoints::blogStore(dev);
                        const BlogServerStore::Post sample = *std::find_if(
                            blog.posts.cbegin(), blog.posts.cend(),
                            [user](const BlogServerStore::Post &post) { return BlogServerStore::visibleTo(user, post.authorId); });
                        blog.posts.clear();
                        blog.posts.reserve(rows);
                        for (int i = 0; i < rows; ++i) {
                            BlogServerStore::Post post = sample;
                            post.blogId = qint64(900000 + rows - i);
                            post.content = QStringLiteral("第 %1 条：").arg(rows - i) + sample.content;
                            blog.posts.append(post);
                        }
                    });
                },
                [] { return ColleagueBlogController::loadFromSB(); },
                [](ViewController *screen) { return static_cast<ColleagueBlogController *>(screen)->tableView(); }});
    all.append({"coin ledger",
                [](DevServer *server, int rows) {
                    const qint64 user = UserModel::currentUser()->userId.toLongLong();
                    BenchServerThread::on(server, [rows, user](DevServer &dev) {
                        QList<QJsonObject> entries;
                        entries.reserve(rows);
                        const QStringList names{QStringLiteral("每日签到"), QStringLiteral("完成学习任务"),
                                                QStringLiteral("兑换 保温杯"), QStringLiteral("回答问题")};
                        for (int i = 0; i < rows; ++i)
                            entries.append(QJsonObject{{QStringLiteral("item_id"), qint64(rows - i)},
                                                       {QStringLiteral("item_name"), names.at(i % names.size())},
                                                       {QStringLiteral("item_gold"), i % 3 == 0 ? -5 : 10},
                                                       {QStringLiteral("type"), QStringLiteral("签到")},
                                                       {QStringLiteral("item_time"), QStringLiteral("2026-03-01 08:00:00")}});
                        MineDevData::of(dev)->replaceGoldEntries(user, std::move(entries));
                    });
                },
                [] { return GoldListViewController::loadFromSB(); },
                [](ViewController *screen) { return static_cast<GoldListViewController *>(screen)->tableView(); }});
    all.append({"download list",
                [](DevServer *, int rows) {
                    const auto manager = CourseManager::shareCourseManager();
                    manager->arrCoursesDownload.clear();
                    manager->arrCoursesDownloading.clear();
                    manager->arrCoursesDownloaded.clear();
                    for (int i = 0; i < rows; ++i) {
                        auto course = CourseModel::create();
                        course->course_id = qint64(500000 + i);
                        course->course_name = QStringLiteral("课程 %1").arg(i);
                        course->course_version = QStringLiteral("1");
                        course->pack_size = qint64(1024) * 1024 * (10 + i % 50);
                        course->downloadState = i % 10 == 0 ? 2 : 4;
                        (i % 10 == 0 ? manager->arrCoursesDownloading : manager->arrCoursesDownloaded).append(course);
                        manager->arrCoursesDownload.prepend(course->course_id);
                    }
                },
                [] { return PackDownloadController::loadFromSB(); },
                [](ViewController *screen) { return static_cast<PackDownloadController *>(screen)->tableView(); },
                false, true});
    return all;
}

struct Figures
{
    double firstMs = 0;
    double perScreenfulMs = 0;
    // None for a list that held every row from the start.
    std::optional<double> pagingPerRowMs;
    double residentMiB = 0;
    int rowsHeld = 0;
};

// Brings every row in as a user scrolling to the end does: the footer's load-more, a page at a
// time, until the list holds `rows` or the footer has nothing more to ask for.
int pageIn(TableView *table, int rows)
{
    QElapsedTimer clock;
    clock.start();
    while (rowsIn(table) < rows && clock.elapsed() < kPagingTimeoutMs) {
        if (!ScrollViewRefresh::footer(table) || ScrollViewRefresh::isFooterHidden(table))
            break;
        const int before = rowsIn(table);
        table->setContentOffset(QPointF(0, table->maximumContentOffset().y()));
        ScrollViewRefresh::footerBeginRefreshing(table);
        if (!BenchMain::runUntil([&] { return rowsIn(table) > before; }, 20000))
            break;
        // What the page let go of with deleteLater, as the app's event loop deletes it once the
        // scroll that asked for the page has been handled. Called here, outside any event loop,
        // it would wait forever, and the posted events gone through at every turn would grow by
        // one a page.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return rowsIn(table);
}

// Holds the calling thread on one core, the first this program may run on, for as long as it
// lives, then lets it go where it may again. The cores of a shared machine do not run alike: a
// screenful of the timeline at 1,000 rows read 0.6 ms on one core and 1.0 to 1.5 ms on
// another, and a thread moved to another core meets its data cold. Left to the scheduler, the
// main thread stayed on one core or another for a whole run, and which one decided a run's
// screenful more than the rows did; on one core for every run, each count meets the same core.
class HeldOnFirstCore
{
public:
    HeldOnFirstCore()
    {
        CPU_ZERO(&m_allowed);
        if (sched_getaffinity(0, sizeof m_allowed, &m_allowed) != 0)
            return;
        for (int core = 0; core < CPU_SETSIZE; ++core) {
            if (CPU_ISSET(core, &m_allowed)) {
                cpu_set_t one;
                CPU_ZERO(&one);
                CPU_SET(core, &one);
                m_held = sched_setaffinity(0, sizeof one, &one) == 0;
                return;
            }
        }
    }
    ~HeldOnFirstCore()
    {
        if (m_held)
            sched_setaffinity(0, sizeof m_allowed, &m_allowed);
    }
    HeldOnFirstCore(const HeldOnFirstCore &) = delete;
    HeldOnFirstCore &operator=(const HeldOnFirstCore &) = delete;

private:
    cpu_set_t m_allowed;
    bool m_held = false;
};

// A list's screen opened in a window of its own: the time to its first screenful drawn, none
// when no row came.
struct Opened
{
    Window *window = nullptr;
    ViewController *screen = nullptr;
    TableView *table = nullptr;
    std::optional<double> firstMs;
};

Opened open(const ScaledList &list)
{
    Opened opened;
    opened.window = new Window;
    opened.window->makeKeyAndVisible();
    QCoreApplication::processEvents();
    const BenchHeldTime::Timer clock(BenchHeldTime::Timer::Scope::Process);
    opened.screen = list.makeScreen();
    ViewController::setRootViewController(opened.window, new NavigationController(opened.screen));
    const bool shown = BenchMain::runUntil(
        [&] {
            opened.table = list.table(opened.screen);
            return opened.table && !opened.table->indexPathsForVisibleRows().isEmpty();
        },
        60000);
    opened.window->layoutIfNeeded();
    QWidget *main = Application::shared()->mainWidget();
    QImage frame(main->size(), QImage::Format_ARGB32_Premultiplied);
    main->render(&frame);
    if (shown)
        opened.firstMs = clock.msHeld();
    return opened;
}

std::optional<Figures> measure(const ScaledList &list, DevServer *server, int rows)
{
    list.seed(server, rows);
    Figures figures;
    // The first screenful is the middle of a few openings, each in a window of its own, the
    // last one kept: one opening alone swings with whatever else the machine does, and the
    // first pays for what the process loads once (fonts, pictures) whatever the rows.
    std::vector<double> firsts;
    Opened opened;
    double before = 0;
    for (int i = 0; i < kOpenings; ++i) {
        if (opened.window) {
            delete opened.window;
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        // Each opening asks the back end: a first page kept from the opening before would be
        // shown from the device at once.
        AnswerCache::clear();
        before = residentMiB();
        opened = open(list);
        if (!opened.firstMs)
            return std::nullopt;
        firsts.push_back(*opened.firstMs);
    }
    figures.firstMs = BenchMain::median(firsts);
    TableView *table = opened.table;
    const int firstRows = rowsIn(table);
    const BenchHeldTime::Timer clock(BenchHeldTime::Timer::Scope::Process);
    figures.rowsHeld = pageIn(table, rows);
    while (!table->allRowsMeasured())
        QCoreApplication::processEvents();
    if (figures.rowsHeld > firstRows)
        figures.pagingPerRowMs = clock.msHeld() / (figures.rowsHeld - firstRows);
    // Thirty screenfuls from the middle, in sixteen steps each, the frame after each, the main
    // thread on the same core in every run.
    const HeldOnFirstCore held;
    const double screenful = table->bounds().height();
    const double end = table->maximumContentOffset().y();
    double offset = end / 2;
    table->setContentOffset(QPointF(0, offset));
    table->layoutIfNeeded();
    QCoreApplication::processEvents();
    std::vector<double> screenfuls;
    for (int i = 0; i < kScreenfuls; ++i) {
        // The main thread's own: its work is not handed along, and another thread waiting
        // beside it (a picture being decoded) would be taken off a time it did not lengthen.
        const BenchHeldTime::Timer screenfulClock;
        for (int step = 1; step <= 16; ++step) {
            offset += screenful / 16;
            if (offset > end)
                offset = end / 2;
            table->setContentOffset(QPointF(0, offset));
            table->layoutIfNeeded();
        }
        QCoreApplication::processEvents();
        screenfuls.push_back(screenfulClock.msHeld());
    }
    figures.perScreenfulMs = BenchMain::median(screenfuls);
    figures.residentMiB = residentMiB() - before;
    return figures;
}

int runChild(const QString &name, int rows)
{
    QTemporaryDir home;
    qputenv("LUMORA_HOME", home.path().toUtf8());
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    database.setDatabaseName(home.filePath(QStringLiteral("HRB.sqlite")));
    database.open();
    // Online, as the app is once it has seen the network: a list offers its next page only then.
    AppConfig::sharedConfig()->setIsReachAble(true);
    DevServer *server = BenchServerThread::start<DevServer>();
    BenchBackEnd::aimAndLogIn(QHash<QString, QUrl>{{QStringLiteral("account"), server->baseUrl(QStringLiteral("account"))},
                                                  {QStringLiteral("training"), server->baseUrl(QStringLiteral("training"))},
                                                  {QStringLiteral("circle"), server->baseUrl(QStringLiteral("circle"))}});
    for (const ScaledList &list : lists()) {
        if (name != QLatin1String(list.name))
            continue;
        const std::optional<Figures> figures = measure(list, server, rows);
        if (!figures)
            return 2;
        QJsonObject line{{QStringLiteral("first_ms"), figures->firstMs},
                         {QStringLiteral("per_screenful_ms"), figures->perScreenfulMs},
                         {QStringLiteral("resident_mib"), figures->residentMiB},
                         {QStringLiteral("rows_held"), figures->rowsHeld}};
        if (figures->pagingPerRowMs)
            line.insert(QStringLiteral("paging_per_row_ms"), *figures->pagingPerRowMs);
        std::printf("scaling %s\n", QJsonDocument(line).toJson(QJsonDocument::Compact).constData());
        std::fflush(stdout);
        return 0;
    }
    return 3;
}

std::optional<QJsonObject> childFigures(const char *list, int rows)
{
    QProcess child;
    child.setProgram(QCoreApplication::applicationFilePath());
    child.setArguments({QStringLiteral("--child"), QString::fromUtf8(list), QString::number(rows)});
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start();
    if (!child.waitForFinished(kPagingTimeoutMs + 120000)) {
        child.kill();
        child.waitForFinished();
        std::fprintf(stderr, "%s at %d rows: over its time\n", list, rows);
        return std::nullopt;
    }
    for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
        if (line.startsWith("scaling "))
            return QJsonDocument::fromJson(line.mid(8)).object();
    }
    std::fprintf(stderr, "%s at %d rows: no figures (exit %d)\n", list, rows, child.exitCode());
    return std::nullopt;
}

int runParent()
{
    for (const ScaledList &list : lists()) {
        // The counts in turn, a few rounds: the machine's load changes over the minutes a list
        // takes, and rounds in turn share it out alike.
        std::map<int, std::vector<QJsonObject>> byCount;
        for (int round = 0; round < kRounds; ++round) {
            for (int rows : kCounts) {
                const std::optional<QJsonObject> figures = childFigures(list.name, rows);
                if (!figures) {
                    // A count that failed once is not measured at all.
                    byCount[rows].push_back(QJsonObject{{QStringLiteral("rows_held"), 0}});
                    continue;
                }
                byCount[rows].push_back(*figures);
                std::printf("%-14s %7d rows: first screenful %.1f ms, per screenful %.2f ms, paging %.4f ms a row, "
                            "resident %+.1f MiB, %d rows held\n",
                            list.name, rows, figures->value(QStringLiteral("first_ms")).toDouble(),
                            figures->value(QStringLiteral("per_screenful_ms")).toDouble(),
                            figures->value(QStringLiteral("paging_per_row_ms")).toDouble(),
                            figures->value(QStringLiteral("resident_mib")).toDouble(),
                            figures->value(QStringLiteral("rows_held")).toInt());
            }
        }
        // A count whose list did not hold all its rows in every round has not been measured.
        // A first screenful or a screenful scrolled takes about as long at every count, and is
        // the least of its rounds: what the machine adds to a time is never negative, and the
        // least is the round it weighed on least. Paging at 1,000 rows takes a hundredth of its
        // time at 100,000, and one short round can fall wholly in a quiet moment of the machine
        // where a long one never does: it is the middle of its rounds, as memory is.
        const auto value = [&](int rows, const char *key) -> std::optional<double> {
            const auto found = byCount.find(rows);
            if (found == byCount.end())
                return std::nullopt;
            std::vector<double> values;
            for (const QJsonObject &figures : found->second) {
                if (figures.value(QStringLiteral("rows_held")).toInt() < rows || !figures.contains(QLatin1String(key)))
                    return std::nullopt;
                values.push_back(figures.value(QLatin1String(key)).toDouble());
            }
            if (values.empty())
                return std::nullopt;
            if (std::string_view(key) == "first_ms" || std::string_view(key) == "per_screenful_ms")
                return *std::min_element(values.begin(), values.end());
            return BenchMain::median(values);
        };
        // Memory is held per row: linear growth keeps it about the same at every count.
        const auto bytesPerRow = [&](int rows) -> std::optional<double> {
            const std::optional<double> mib = value(rows, "resident_mib");
            return mib ? std::optional(*mib * 1024 * 1024 / rows) : std::nullopt;
        };
        const auto row = [&](const char *measure, const std::function<std::optional<double>(int)> &at, const char *unit) {
            BenchMain::Row made{std::string(list.name) + ": " + measure + ", 100k rows against 1k", BenchMain::Row::Ratio,
                                at(100000), at(1000), 1.5, unit, {}};
            for (int rows : kCounts) {
                if (const std::optional<double> figure = at(rows))
                    made.figures[rows] = *figure;
            }
            BenchMain::addRow(made);
        };
        const auto measured = [&](const char *key) { return [&value, key](int rows) { return value(rows, key); }; };
        if (list.buildsEveryRow) {
            row("first screenful per row", [&value](int rows) -> std::optional<double> {
                const std::optional<double> ms = value(rows, "first_ms");
                return ms ? std::optional(*ms / rows) : std::nullopt;
            }, "ms");
        } else {
            row("first screenful", measured("first_ms"), "ms");
        }
        row("per screenful", measured("per_screenful_ms"), "ms");
        if (list.pages)
            row("paging, per row", measured("paging_per_row_ms"), "ms");
        row("resident memory per row", bytesPerRow, "B");
    }
    return BenchMain::finishRows();
}

// Each list at a small count, once: whether its rows still reach its screen. Run with the tests,
// so that a change to the back end's sample world that leaves a list empty here fails there,
// and not only in a later run of the benchmarks.
int checkFixtures()
{
    constexpr int rows = 300;
    int failed = 0;
    for (const ScaledList &list : lists()) {
        const std::optional<QJsonObject> figures = childFigures(list.name, rows);
        const int held = figures ? figures->value(QStringLiteral("rows_held")).toInt() : 0;
        if (held < rows) {
            std::fprintf(stderr, "%s: %d of its %d rows reached the screen\n", list.name, held, rows);
            ++failed;
        }
    }
    return failed == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    EventLoopChoice::prepareProcess();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() == 4 && arguments.at(1) == QLatin1String("--child"))
        return runChild(arguments.at(2), arguments.at(3).toInt());
    if (arguments.size() == 2 && arguments.at(1) == QLatin1String("--fixtures"))
        return checkFixtures();
    return runParent();
}
