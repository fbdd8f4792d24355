#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QtGlobal>

#include <optional>

class BlogServerStore;
class QAServerStore;
class DevServer;
class QImage;

// The endpoints of each service, installed into a server.
namespace Endpoints {

// A picture of the samples as the bytes of a PNG file.
QByteArray pngBytes(const QImage &image);

void installAll(DevServer &server);
void installAccount(DevServer &server);
void installVersion(DevServer &server);
void installStatistics(DevServer &server);
// Sample pictures under training/pictures/: large.jpg, small.png, tall.png, broken.jpg and
// slow.jpg (answered after slowPictureDelayMs); no ticket needed.
void installPictures(DevServer &server);
extern const int slowPictureDelayMs;
void installPages(DevServer &server);
void installCourse(DevServer &server);
// Sample states for the course list and detail (after installCourse): every pass-way kind and
// state, read and locked coursewares, one without a file, long and blank descriptions, no
// rating; and a cover picture per course under training/files/.
void installCourseScreens(DevServer &server);
// Course packages as files, with Range requests and faults for the download tests.
void installPackages(DevServer &server);
// The version check of the download pages, after installCourse (it answers from its data).
void installDownloads(DevServer &server);
// The pass-way challenges (after installCourseScreens): practice runs (the run's questions
// and their answers, scored one by one, the run finished with its last), challenge acceptance,
// the memory curve's outline and readings, and sample courses 122 (practice), 123 (memory
// curve), 126 (earlier evaluation). Faults come from the course data's fault table.
void installChallenges(DevServer &server);
// Scenario training (after installChallenges): "scene/list" and "scene/add", with sample
// course 127 (a scenario-use pass way and a daily scenario challenge, 25 records). Faults
// come from the course data's fault table; the records live in ScenarioServerStore::of().
void installScenario(DevServer &server);
// The colleague circle's microblog under circle/microblog/, with a fresh store of sample data
// each time it is installed.
void installBlog(DevServer &server);
// The organisation on the account service: top departments, sub-trees (one department
// answers empty lists, one leaves both keys out) and the staff search.
void installAddressBook(DevServer &server);
// A member of the address book's staff by account id (after installAddressBook).
struct Colleague
{
    QString name;
    QString department;
};
std::optional<Colleague> addressBookColleague(const DevServer &server, qint64 accountId);
// The exam centre (lists, detail, ranking, exam tasks, papers, attempts, submissions scored
// by the server and the last sheet, kept per user in ExamDevState) and the advertisement link
// pages pages/ad.html and pages/ad-frame.html (whose frame fails).
void installExam(DevServer &server);
// An exam of the exam centre as a row of the user's learning arrangement: its name, dates,
// status, a line on its state and what its button does, all from the user's one record of the
// exam, as the exam centre's lists show it; no picture. Empty for an exam the centre does not
// hold.
QJsonObject arrangedExam(DevServer &server, qint64 userId, qint64 examId);
// The course exams (after installExam): "exam/paper/get", "exam/attempt/start" and
// "exam/paper/submit" per course and mode (exam or practice); a submitted exam is listed
// first in "exam/getHistoryGrade" and ranked in "exam/getRank".
void installCourseExams(DevServer &server);
// Learning reminders (kept per user; the first sample user has pushed ones), credits, grade
// history and the 21-times rule (its record, its questions and their submission, whose first
// of the day credits the rule's reward) on the training service.
void installLearning(DevServer &server);
struct AddressBookSwitches
{
    // A search page holds at most this many staff (0: as asked).
    int searchPageLimit = 0;
    // Sub-tree answers come this many milliseconds later.
    int subTreeDelayMs = 0;
};
AddressBookSwitches &addressBookSwitches(const DevServer &server);
// The manager reports on the training service: the department tree (leaves with and without
// "sub_department", and with null), department staff with and without login times, course
// completion paged by count (the market has over fifty staff), a learner's figures and a
// department's months from July 2015 to now (February 2016 empty). Faults as the course
// endpoints' switches set them per path.
void installReport(DevServer &server);
// Course search on the training service (after installCourse): "course/search" over the
// courses and some of their own (some without a picture or a score), paged by "item_id";
// "course/search/top" answers one of three overlapping word lists in turn. The course data's
// faults apply to both paths, and its `failHotWordCall` fails one hot-word call.
void installSearch(DevServer &server);
// The training classes on the training service: the user's classes (the first sample user has
// two pages, the second bringing a class again; the others get open classes instead), the
// open classes paged by publication text, details of every status, sign-ups and cancellations
// kept per user (a full class and a closed one refuse), attendance slots kept per user, the
// sign-in record and participants paged by sign-up time. Also the account service's
// new-message flags, which tests set per user (TrainingDevData::newMessageFlags). Faults as
// the course endpoints' switches set them per path.
void installTraining(DevServer &server);
// The home tab's services (after installCourse and installTraining): each user's learning
// arrangement (every kind of task row for the first sample user, none for the third), the
// learning tasks paged by number (27 and 19), one task by "course_id", the recommended open
// courses (3, 1 and none), and on the account service 25 announcements paged by item id,
// their search paged by row number and the read reports. Data in HomeDevData::of(); faults
// as the course endpoints' switches set them per path.
// Also each user's to-do list "account/getTodoList" (five for the first sample user, one for
// the second, none for the third); the read report takes a to-do's number too, and a read
// to-do leaves the list. Unless a test sets the new-message flags, their announcement and
// system flags follow the unread announcements and to-dos.
void installHome(DevServer &server);
// The open courses on the training service (after installCourseScreens): the electives page,
// recommendations and guess-you-like batches, the newest and hottest lists paged by number per
// course type, the new-on-shelf list and the viewing history paged by a time with
// milliseconds, favourites paged by item id (with gaps), favourites and praises kept per user,
// and the detail (the course data's courses and some of their own: every kind of courseware,
// one without chapters, a long description, a courseware without address, a practice whose
// first group is empty; 616 answers error code 400). Their documents are small PDFs. Faults as
// the course endpoints' switches set them per path.
void installOpenCourse(DevServer &server);
// The recommended books on the training service: categories paged by number (eight, five a
// page; the eighth without "book_list"), a category's books (the first has 25, eighteen a
// page) and a book's detail by a numeric or text "book_id" (long, short and missing
// introductions and reasons). Data and page sizes in BookDevData::of(); faults as the course
// endpoints' switches set them per path.
void installBooks(DevServer &server);
// The Q&A community on the training service, with a fresh store of sample data each time
// it is installed.
void installQA(DevServer &server);
QAServerStore &qaStore(const DevServer &server);
// The incentive economy on the account service (see MineDevData): the coin store ("mall/…",
// goods pictures under "mall/pictures/"), the prize log (served by installLottery), the coin
// and experience ledgers, the level table and the incentive rules; and the colleague circle's
// welfare pool. A fresh copy of the sample data each time it is installed; the course data's
// faults apply to the account paths.
void installMine(DevServer &server);
// An announcement's page request on the account service ("notice/detail" by `bill_no`, after
// installHome): the list's announcement with its body and attachments, which marks it read
// for the user; an unknown number is a 404 "公告不存在". Its attachments under
// account/notice/files/ with Range requests: a picture, a PDF, a web page behind a ".pdf"
// name and short videos (after installPackages).
void installNotices(DevServer &server);
// The personal pages on the account service (after installBlog): the home-page summary and
// the whole profile of the sample users and two colleagues (see PersonalDevData), the
// signature (kept in the profile and the microblog author; shared, it is posted), feedback
// kept per user with the history paged by "last_item_id", and the two help pages
// help/faq.html and help/manual.html. The course data's faults apply to these paths.
void installPersonal(DevServer &server);
// The profile the account service keeps of a sample user or a colleague of the personal
// pages, as it is now (coins included); empty for anyone else.
QJsonObject profileOf(DevServer &server, qint64 userId);
// The address of a person's photo as every answer names it: the one a user chose last, or
// the sample world's.
QString photoOf(DevServer &server, qint64 userId);
// The store behind the microblog endpoints of a server (after installBlog).
BlogServerStore &blogStore(const DevServer &server);
// The account service's advertisements (see WelfareDevData): "advertisement/get" for the
// start-up (type 1) and home banner (type 3) lists, each with a delay switch, and their
// pictures under advertisement/pictures/.
void installAdvertisements(DevServer &server);
// Each user's everyday tasks and taking their rewards, the welfare index, the untaken rewards,
// taking one and the reward history (21 for the first sample user, exactly 20 for the second),
// and the birthdays: today's (23 colleagues; none for the second tenant), wishes, the user's
// past birthdays and who wished them. Sign-ins and rewards credit the profile. The course
// data's faults apply to these paths.
void installWelfareTasks(DevServer &server);
// Credits a reward earned (what is above 0 of it) to the one balance the profile, the "我的"
// tab, the coin store and the lottery read, and writes it into the coin and experience
// ledgers under `reason` and `kind` (after installMine); the level follows the experience.
void creditReward(DevServer &server, qint64 userId, const QString &reason, const QString &kind, qint64 exp, qint64 gold);
// Takes coins from that balance with a row in the coin ledger; false, and nothing taken, when
// the balance is short of them.
bool spendCoins(DevServer &server, qint64 userId, const QString &reason, const QString &kind, qint64 gold);
// The magazines on the training service (see MagazineDevData): the shelf, a magazine's
// volumes paged by number, a volume's pages with the user's favour, the favours kept per
// user, and the page and cover pictures under magazine/. The course data's faults apply.
void installMagazines(DevServer &server);
// The account service's "account/getSigninList": the days of a month ("yyyy-MM") the user
// signed in (today once signed in) and the full-attendance bonus. The course data's faults
// apply.
void installSigninList(DevServer &server);
// The lottery on the account service (after installMine; see LotteryDevData): its index
// ("lottery/getLotteryIndex": name, prizes, cost of a draw, draws left, balance), the draw
// ("lottery/draw", decided here; its coins leave the balance as a ledger row and a prize won
// joins the person's prize log), the winners ("lottery/listWinners") and the person's prize
// log ("lottery/getPersonPrizeLog"). The course data's faults apply.
void installLottery(DevServer &server);

} // namespace Endpoints
