/*
 * Shows one found course and keeps its download button in step with the course's state.
 * updateCellWithCourse stores the course, fills the views, asks the CourseManager for the state
 * and, on the first fill, starts observing the download notices. From then on a notice for the
 * stored course changes the state directly. All state changes pass through setDownloadStatus,
 * which picks the one visible button; taps are only handed on to the blocks set from outside.
 */
#include "downloads/screens/CourseSearchResultCell.h"

#include "course/data/CourseManager.h"
#include "course/data/CourseNotifications.h"
#include "platform/AttributedString.h"
#include "platform/NotificationCenter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "toolkit/color/AppColor.h"
#include "toolkit/image/ImageViewLoading.h"
#include "toolkit/widget/VRStarRatingView.h"

#include <QUrl>

namespace {

// The layout width of the row; the card inside is 20 less, 355.
constexpr double kSearchRowWidth = 375;

// "(4.5/5)" with the figure red and larger.
AttributedString searchScoreText(double level)
{
    const QString text = QStringLiteral("(%1/5)").arg(level, 0, 'f', 1);
    AttributedString score(text);
    // The figure lies between the bracket and the slash. For 4.5 the slash is at 4, so three
    // characters from index 1 are marked; measuring up to the slash also suits a longer figure.
    const qsizetype slash = text.indexOf(QLatin1Char('/'));
    AttributedString::Attributes figure;
    figure.foregroundColor = QColor(Qt::red);
    figure.font = Font::systemFont(19);
    score.addAttributes(1, slash - 1, figure);
    return score;
}

// Compares ids as numbers, so the text "12" matches the integer 12. Both must be valid, because an
// invalid QVariant converts to 0 and a notice without an id would otherwise match a course whose
// id is 0.
bool sameSearchCourseId(const QVariant &a, const QVariant &b)
{
    return a.isValid() && b.isValid() && a.toLongLong() == b.toLongLong();
}

} // namespace

CourseSearchResultCell::CourseSearchResultCell(CellStyle style, const QString &reuseIdentifier)
    : TableViewCell(style, reuseIdentifier)
{
    setFrame(QRectF(0, 0, kSearchRowWidth, cellHeight()));
    setSelectionStyle(SelectionStyle::None);
    auto *card = new View(QRectF(10, 0, kSearchRowWidth - 20, cellHeight()));
    card->setBackgroundColor(Qt::white);
    card->setCornerRadius(2);
    card->setAutoresizingMask(View::FlexibleWidth);
    contentView()->addSubview(card);

    m_mgvThumbnail = new ImageView(QRectF(10, 15, 120, 90));
    m_mgvThumbnail->setContentMode(View::ContentMode::ScaleAspectFill);
    m_mgvThumbnail->setClipsToBounds(true);
    const double column = 140;
    // 355 - 140 - 10 leaves 205 points for the title and description beside the picture.
    const double width = card->bounds().width() - column - 10;
    m_lblCourseTitle = new Label(QRectF(column, 12, width, 22));
    m_lblCourseTitle->setFont(Font::boldSystemFont(16));
    m_lblCourseTitle->setTextColor(AppColor::colorWithHexString(QStringLiteral("#333333")));
    m_lblCourseInfo = new Label(QRectF(column, 36, width, 36));
    m_lblCourseInfo->setNumberOfLines(2);
    m_lblCourseInfo->setFont(Font::systemFont(13));
    m_lblCourseInfo->setTextColor(AppColor::colorWithHexString(QStringLiteral("#888888")));
    m_lblCourseTypeName = new Label(QRectF(column, 76, 60, 18));
    m_lblCourseTypeName->setFont(Font::systemFont(12));
    m_lblCourseTypeName->setTextColor(AppColor::colorWithHexString(QStringLiteral("#289b62")));
    m_vStarRating = new VRStarRatingView(QRectF(column, 100, 70, 14));
    // The stars only display the score; touches must not change it.
    m_vStarRating->setUserInteractionEnabled(false);
    // Ends at 284, just short of the buttons, which begin at 289.
    m_lblCourseScore = new Label(QRectF(column + 74, 95, 70, 24));
    m_lblCourseScore->setFont(Font::systemFont(12));
    m_lblCourseScore->setTextColor(AppColor::colorWithHexString(QStringLiteral("#888888")));
    for (View *view : {static_cast<View *>(m_mgvThumbnail), static_cast<View *>(m_lblCourseTitle),
                       static_cast<View *>(m_lblCourseInfo), static_cast<View *>(m_lblCourseTypeName),
                       static_cast<View *>(m_vStarRating), static_cast<View *>(m_lblCourseScore)})
        card->addSubview(view);

    const QStringList titles{QStringLiteral("下载"), QStringLiteral("暂停"), QStringLiteral("继续"), QStringLiteral("已下载")};
    // Same order as the titles, and index 3 is the downloaded one throughout the loop. Reordering
    // one list means reordering the other and the checks on i.
    Button **buttons[] = {&m_btnDownload, &m_btnPause, &m_btnResume, &m_btnDownloaded};
    for (int i = 0; i < 4; ++i) {
        // All four share one frame, so exactly one may be visible at a time.
        auto *button = new Button(QRectF(card->bounds().width() - 66, 92, 56, 28));
        button->setTitle(titles.at(i));
        button->setAccessibilityLabel(titles.at(i));
        button->setTitleColor(i == 3 ? AppColor::colorWithHexString(QStringLiteral("#8d8d8c")) : Qt::white);
        button->setBackgroundColor(i == 3 ? Qt::white : AppColor::colorWithHexString(QStringLiteral("289B62")));
        button->setCornerRadius(4);
        button->titleLabel()->setFont(Font::systemFont(13));
        // Only the download button starts visible, matching the initial NotDownloaded in
        // m_downloadStatus.
        button->setHidden(i != 0);
        card->addSubview(button);
        *buttons[i] = button;
    }
    // It states a fact and offers no action, so it takes no touches and gets no target.
    m_btnDownloaded->setUserInteractionEnabled(false);
    // The targets call the action methods, which look up the block at the time of the tap, so
    // blocks may be set or replaced after construction.
    m_btnDownload->addTarget(this, Control::TouchUpInside, [this](Control *) { actionDownload(); });
    m_btnPause->addTarget(this, Control::TouchUpInside, [this](Control *) { actionPause(); });
    m_btnResume->addTarget(this, Control::TouchUpInside, [this](Control *) { actionResume(); });
}

CourseSearchResultCell::~CourseSearchResultCell()
{
    // The notice callbacks capture this, so they must be dropped before the row goes away.
    removeObserver();
}

std::shared_ptr<CourseManager> CourseSearchResultCell::courseMgr() const
{
    return CourseManager::shareCourseManager();
}

// Fills the row, and may be called again when the row is reused. A null course leaves the former
// contents and course in place.
void CourseSearchResultCell::updateCellWithCourse(const std::shared_ptr<CourseModel> &course, const QString &keyWord)
{
    if (!course)
        return;
    // Stored first, since the notice callbacks compare against this course.
    m_course = course;
    configHightColorText(course, keyWord);
    m_lblCourseInfo->setText(course->course_info);
    m_lblCourseTypeName->setText(course->course_type_name);
    const double level = course->star_level.toDouble();
    m_lblCourseScore->setAttributedText(searchScoreText(level));
    m_lblCourseScore->setAccessibilityLabel(m_lblCourseScore->text());
    m_lblCourseInfo->setAccessibilityLabel(m_lblCourseInfo->text());
    m_lblCourseTypeName->setAccessibilityLabel(m_lblCourseTypeName->text());
    const QUrl thumbnail(course->thumbnail_url);
    // The address gets a size suffix, so "a.jpg" is requested as "a.jpg?154_154". An empty or
    // invalid one still goes to the loader, as an empty QUrl, rather than skipping the picture of
    // a reused row.
    if (!course->thumbnail_url.isEmpty() && thumbnail.isValid())
        ImageViewLoading::setImageWithURL(m_mgvThumbnail, QUrl(thumbnail.toString() + QStringLiteral("?154_154")),
                                          QStringLiteral("courses_pictures"));
    else
        ImageViewLoading::setImageWithURL(m_mgvThumbnail, QUrl(), QStringLiteral("courses_pictures"));
    m_vStarRating->setStarLevel(float(level), false);
    // Clears the state of the row's former course, because the query below changes nothing when
    // there is no manager.
    setDownloadStatus(NotDownloaded);
    getDownloadStateOfCourse(course);
    observeCourseDownloadedNotfi();
}

// Marks the first occurrence of the keyword only, and the match is case-sensitive. For the name
// "高等数学" and the keyword "数学" it is found at 2 and two characters are coloured. With no match the
// title stays plain; a null course gives an empty title.
void CourseSearchResultCell::configHightColorText(const std::shared_ptr<CourseModel> &course, const QString &keyWord)
{
    const QString name = course ? course->course_name : QString();
    AttributedString title(name);
    // indexOf finds an empty string at 0, so an empty keyword is turned into "not found"
    // beforehand.
    const qsizetype at = keyWord.isEmpty() ? -1 : name.indexOf(keyWord);
    if (at >= 0) {
        AttributedString::Attributes mark;
        mark.foregroundColor = keyWordColor();
        title.addAttributes(at, keyWord.size(), mark);
    }
    m_lblCourseTitle->setAttributedText(title);
    m_lblCourseTitle->setAccessibilityLabel(name);
}

void CourseSearchResultCell::getDownloadStateOfCourse(const std::shared_ptr<CourseModel> &course)
{
    const auto manager = courseMgr();
    if (!manager || !course)
        return;
    // The first true answer wins, so paused is asked before downloading: a course that counts as
    // both shows the resume button.
    if (manager->isCourseDownloaded(course))
        setDownloadStatus(Downloaded);
    else if (manager->isCourseDownloadingPause(course))
        setDownloadStatus(Paused);
    else if (manager->isCourseDownloading(course))
        setDownloadStatus(Downloading);
    else
        setDownloadStatus(NotDownloaded);
}

void CourseSearchResultCell::setDownloadStatus(qint64 status)
{
    // Stored before the switch, so a value outside the four states is still returned by
    // downloadStatus() while the buttons stay as they were.
    m_downloadStatus = status;
    Button *shown = nullptr;
    switch (status) {
    case NotDownloaded: shown = m_btnDownload; break;
    // The buttons offer the next action, not the state: a running download shows pause, a paused
    // one shows resume.
    case Downloading: shown = m_btnPause; break;
    case Paused: shown = m_btnResume; break;
    case Downloaded: shown = m_btnDownloaded; break;
    default: return;
    }
    for (Button *button : {m_btnDownload, m_btnPause, m_btnResume, m_btnDownloaded})
        button->setHidden(button != shown);
}

void CourseSearchResultCell::observeCourseDownloadedNotfi()
{
    // Once in the row's life: the test reads the row's current course, so a reused row
    // follows its new course with the same two observations.
    if (!m_observations.isEmpty())
        return;
    // Pairs each notice with the state it leads to; a terminated download becomes Paused and so
    // offers the resume button.
    const std::pair<QString, qint64> notices[] = {{QZNotiCourseDownloaded, Downloaded},
                                                  {QZNotiCourseDownloadTerminal, Paused}};
    for (const auto &[name, status] : notices) {
        // A plain copy for the lambda, since C++17 does not allow capturing a structured binding.
        const qint64 becomes = status;
        m_observations.append(
            NotificationCenter::defaultCenter()->observe(this, name, [this, becomes](const Notification &notice) {
                // The notices concern any course, so those for other ids are ignored.
                if (m_course && sameSearchCourseId(notice.userInfo.value(QStringLiteral("course_id")), m_course->course_id))
                    setDownloadStatus(becomes);
            }));
    }
}

void CourseSearchResultCell::removeObserver()
{
    for (const int token : std::as_const(m_observations))
        NotificationCenter::defaultCenter()->removeObserver(token);
    // Emptying the list makes a second call harmless and lets observeCourseDownloadedNotfi
    // register again.
    m_observations.clear();
}

// Passes the tap to the block along with the row, from which the block can read course(). The
// state is not touched here; the button changes only through setDownloadStatus. Calling an empty
// std::function throws, hence the test, so without a block the tap does nothing. The pause and
// resume actions work the same way.
void CourseSearchResultCell::actionDownload()
{
    if (m_downloadBock)
        m_downloadBock(this);
}

void CourseSearchResultCell::actionPause()
{
    if (m_pauseBlock)
        m_pauseBlock(this);
}

void CourseSearchResultCell::actionResume()
{
    if (m_resumeBlock)
        m_resumeBlock(this);
}
