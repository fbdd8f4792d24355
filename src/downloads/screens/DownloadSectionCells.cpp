/*
 * Builds and fills the rows and the header of the sectioned download page. The constructors lay
 * out the labels and the button through two shared helpers, and the configWithCourse methods copy
 * a course's values into them. A button tap goes through an action method to the block its owner
 * set, so the cells start, pause or delete nothing themselves. The downloading row can also listen
 * to the shared download states, and it drops that connection on reuse and on destruction.
 */
#include "downloads/screens/DownloadSectionCells.h"

#include "course/data/CourseDownloadStates.h"
#include "course/data/records/CourseModel.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "toolkit/color/AppColor.h"
#include "toolkit/view/ViewStretchable.h"

namespace {

constexpr double kSectionRowWidth = 375;
constexpr double kSectionRowHeight = 60;

Label *makeSectionTitle(View *content)
{
    auto *label = new Label(QRectF(15, 8, 250, 24));
    label->setFont(Font::systemFont(15));
    label->setTextColor(AppColor::colorWithHexString(QStringLiteral("#333333")));
    label->setAutoresizingMask(View::FlexibleWidth);
    content->addSubview(label);
    return label;
}

Button *makeSectionButton(View *content, const QString &title)
{
    // The button spans x 280 to 360 in a 375 wide row, which leaves 15 at the right; the flexible
    // left margin keeps that gap when the row widens.
    auto *button = new Button(QRectF(kSectionRowWidth - 95, 15, 80, 30));
    button->setAutoresizingMask(View::FlexibleLeftMargin);
    button->setTitle(title);
    // The spoken label is set apart from the title, so code that changes one must change the
    // other, as setDownloadState does.
    button->setAccessibilityLabel(title);
    button->setTitleColor(Qt::white);
    button->setBackgroundColor(AppColor::colorWithHexString(QStringLiteral("289B62")));
    button->setCornerRadius(4);
    button->titleLabel()->setFont(Font::systemFont(13));
    content->addSubview(button);
    return button;
}

} // namespace

ToDownloadCell::ToDownloadCell(CellStyle style, const QString &reuseIdentifier)
    : TableViewCell(style, reuseIdentifier)
{
    setFrame(QRectF(0, 0, kSectionRowWidth, kSectionRowHeight));
    setSelectionStyle(SelectionStyle::None);
    m_lblTitle = makeSectionTitle(contentView());
    m_lblFileSize = new Label(QRectF(15, 34, 200, 18));
    m_lblFileSize->setFont(Font::systemFont(12));
    contentView()->addSubview(m_lblFileSize);
    m_btnStart = makeSectionButton(contentView(), QStringLiteral("下载"));
    m_btnStart->addTarget(this, Control::TouchUpInside, [this](Control *) { actionStart(); });
    ViewStretchable::enableButtonStretch(contentView());
}

void ToDownloadCell::setTitle(const QString &title)
{
    m_title = title;
    m_lblTitle->setText(title);
    m_lblTitle->setAccessibilityLabel(title);
}

// A null course blanks the title. The size is emptied too, so that a reused row does not show the
// previous course's size; a caller that wants one sets it on lblFileSize afterwards.
void ToDownloadCell::configWithCourse(const std::shared_ptr<CourseModel> &course)
{
    setTitle(course ? course->course_name : QString());
    m_lblFileSize->setText(QString());
}

void ToDownloadCell::actionStart()
{
    // The block is optional: a tap on a row without one does nothing.
    if (m_startToDownload)
        m_startToDownload(this);
}

DownloadingCell::DownloadingCell(CellStyle style, const QString &reuseIdentifier)
    : TableViewCell(style, reuseIdentifier)
{
    setFrame(QRectF(0, 0, kSectionRowWidth, kSectionRowHeight));
    setSelectionStyle(SelectionStyle::None);
    m_lblTitle = makeSectionTitle(contentView());
    m_lblProgress = new Label(QRectF(15, 34, 60, 18));
    m_lblProgress->setFont(Font::systemFont(12));
    m_lblProgress->setTextColor(AppColor::colorWithHexString(QStringLiteral("#289b62")));
    contentView()->addSubview(m_lblProgress);
    m_btnDownload = makeSectionButton(contentView(), QStringLiteral("暂停下载"));
    m_btnDownload->addTarget(this, Control::TouchUpInside, [this](Control *) { actionStartDownload(); });
}

DownloadingCell::~DownloadingCell()
{
    stopObserving();
}

void DownloadingCell::configWithCourse(const std::shared_ptr<CourseModel> &course, float progress)
{
    m_course = course;
    // The button title comes from the state the course holds now; with a null course the button
    // keeps its last title.
    if (course)
        setDownloadState(course->downloadState);
    m_lblTitle->setText(course ? course->course_name : QString());
    m_lblTitle->setAccessibilityLabel(m_lblTitle->text());
    // Progress is a fraction and the percentage is cut, not rounded: 0.456 gives 45.6 and shows
    // "45 %".
    m_lblProgress->setText(QStringLiteral("%1 %").arg(int(progress * 100)));
    m_lblProgress->setAccessibilityLabel(m_lblProgress->text());
    // Measured on an unbounded line: fitted to the width the last percentage left, "45 %"
    // would be cut to "4…".
    m_lblProgress->setFrame(QRectF(m_lblProgress->frame().topLeft(), m_lblProgress->sizeThatFits(QSizeF())));
}

void DownloadingCell::setDownloadState(qint64 state)
{
    // The state is stored even when it has no title of its own, so downloadState() may report a
    // value the button does not show.
    m_downloadState = state;
    QString title;
    if (state == 3)
        title = QStringLiteral("继续下载");
    else if (state == 2)
        title = QStringLiteral("暂停下载");
    else
        return;
    m_btnDownload->setTitle(title);
    m_btnDownload->setAccessibilityLabel(title);
}

void DownloadingCell::enableAddObserver()
{
    // Dropping the old connection first keeps a repeated call from leaving two, of which only the
    // newer could be disconnected later.
    stopObserving();
    m_observation = connect(CourseDownloadStates::shared(), &CourseDownloadStates::downloadStateChanged, this,
                            [this](const QVariant &courseId, qint64, qint64 newState) {
                                // The signal is shared by all courses, so others are filtered out
                                // by id. Both ids are compared as integers, so the text "12" and
                                // the number 12 match. The course is read when the signal arrives,
                                // so the row follows whichever course it was last configured with.
                                if (m_course && courseId.isValid() && courseId.toLongLong() == m_course->course_id.toLongLong())
                                    setDownloadState(newState);
                            });
}

void DownloadingCell::stopObserving()
{
    if (m_observation)
        disconnect(m_observation);
    // Reset to an empty connection so that isObserving() turns false.
    m_observation = {};
}

void DownloadingCell::prepareForReuse()
{
    TableViewCell::prepareForReuse();
    // A reused row must not follow its former course, so the owner has to call enableAddObserver
    // again after configuring it.
    stopObserving();
}

void DownloadingCell::actionStartDownload()
{
    if (m_startOrPauseDownload)
        m_startOrPauseDownload(this);
}

DownloadedCell::DownloadedCell(CellStyle style, const QString &reuseIdentifier)
    : TableViewCell(style, reuseIdentifier)
{
    setFrame(QRectF(0, 0, kSectionRowWidth, kSectionRowHeight));
    setSelectionStyle(SelectionStyle::None);
    m_lblTitle = makeSectionTitle(contentView());
    // This row has no second line, so the title moves from y 8 to 18, which centres its 24 in the
    // 60 high row.
    m_lblTitle->setFrame(QRectF(15, 18, 250, 24));
    m_btnDelete = makeSectionButton(contentView(), QStringLiteral("删除"));
    m_btnDelete->addTarget(this, Control::TouchUpInside, [this](Control *) { actionDeleteDownloadedFile(); });
}

// A null course leaves the title and its spoken label empty.
void DownloadedCell::configWithCourse(const std::shared_ptr<CourseModel> &course)
{
    m_lblTitle->setText(course ? course->course_name : QString());
    m_lblTitle->setAccessibilityLabel(m_lblTitle->text());
}

void DownloadedCell::actionDeleteDownloadedFile()
{
    if (m_deleteDownloadedFile)
        m_deleteDownloadedFile(this);
}

DownloadHeaderView::DownloadHeaderView(const QRectF &frame)
    : View(frame)
{
    setBackgroundColor(AppColor::colorWithHexString(QStringLiteral("#f5f5f5")));
    // The label takes the full height given at construction and has no resizing mask here, so a
    // later change of the header's height does not carry over to it.
    m_lblTitle = new Label(QRectF(15, 0, 200, frame.height()));
    m_lblTitle->setFont(Font::boldSystemFont(14));
    m_lblTitle->setTextColor(AppColor::colorWithHexString(QStringLiteral("#333333")));
    addSubview(m_lblTitle);
}

void DownloadHeaderView::setTitle(const QString &title)
{
    m_title = title;
    m_lblTitle->setText(title);
    m_lblTitle->setAccessibilityLabel(title);
}
