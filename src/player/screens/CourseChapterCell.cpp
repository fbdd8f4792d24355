/*
 * Draws one list row for either a courseware or an exam. The subviews are made once in the
 * constructor and refilled by shouldUpdateCellWithObject as the cell is reused, so a value left by
 * the previous row must be overwritten or cleared there. The state image follows the status, while
 * the name's colour follows the read flag, and the two are set separately. The separator is placed
 * again whenever the end flag or the layout changes.
 */
#include "player/screens/CourseChapterCell.h"

#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "player/screens/CourseChapterCellObj.h"
#include "player/screens/CourseExamCellObj.h"
#include "toolkit/color/AppColor.h"

CourseChapterCell::CourseChapterCell(CellStyle style, const QString &reuseIdentifier)
    : TableViewCell(style, reuseIdentifier)
{
    setFrame(QRectF(0, 0, defaultWidth, rowHeight));
    // The images are centred by hand in the 48 point row: (48 - 20) / 2 = 14 here and (48 - 18) /
    // 2 = 15 for the state image. Changing rowHeight means changing these too.
    m_imgvCourseType = new ImageView(QRectF(12, 14, 20, 20));
    m_lblChapterName = new Label(QRectF(40, 0, 240, rowHeight));
    m_lblChapterName->setFont(Font::systemFont(15));
    m_lblChapterName->setAutoresizingMask(View::FlexibleWidth);
    m_imgvHasRead = new ImageView(QRectF(defaultWidth - 32, 15, 18, 18));
    // The state image keeps its right margin of 32 - 18 = 14 points as the row widens, while the
    // name label takes up the extra width.
    m_imgvHasRead->setAutoresizingMask(View::FlexibleLeftMargin);
    m_vBottomline = new View(QRectF(indentOfBottomLine, rowHeight - 0.5, defaultWidth - indentOfBottomLine, 0.5));
    m_vBottomline->setBackgroundColor(AppColor::colorWithHexString(QStringLiteral("#e0e0e0")));
    // The casts give the braced list one element type; with mixed pointer types the loop would not
    // compile.
    for (View *view : {static_cast<View *>(m_imgvCourseType), static_cast<View *>(m_lblChapterName),
                       static_cast<View *>(m_imgvHasRead), m_vBottomline})
        contentView()->addSubview(view);
    setSelectionStyle(SelectionStyle::None);
    setHasRead(false);
}

CourseChapterCell::~CourseChapterCell() = default;

bool CourseChapterCell::shouldUpdateCellWithObject(KWCellObject *object)
{
    // The exam is tried first and returns early. Without exam data the row gets an empty name and
    // the unfinished icon.
    if (auto *exam = qobject_cast<CourseExamCellObj *>(object)) {
        const ExamInfoModel::Ptr info = exam->exam_data();
        m_lblChapterName->setText(info ? info->exam_title : QString());
        m_lblChapterName->setAccessibilityLabel(m_lblChapterName->text());
        m_imgvCourseType->setImage(Image::named(info && info->status ? QStringLiteral("icon_completion")
                                                                     : QStringLiteral("icon_unfinished")));
        // A reused cell keeps nothing of the courseware it showed: an exam has no lock state.
        m_cellObj = nullptr;
        m_imgvHasRead->setImage(Image());
        setHasRead(info && info->status);
        // An exam row has no flag of its own for this, so its separator runs full width.
        setEndOffSection(true);
        setAccessibilityLabel(QString());
        return true;
    }
    auto *row = qobject_cast<CourseChapterCellObj *>(object);
    // Null or another kind of object changes nothing, yet the result is still true.
    if (!row)
        return true;
    m_cellObj = row;
    m_lblChapterName->setText(row->courseWareName());
    m_lblChapterName->setAccessibilityLabel(row->courseWareName());
    // The type is the index: 1 gives icon_video and 5 gives icon_picture. Slot 0 only keeps the
    // numbers aligned, as type 0 is handled by the message below.
    static const QStringList icons{QString(),
                                   QStringLiteral("icon_video"),
                                   QStringLiteral("icon_file"),
                                   QStringLiteral("icon_practice"),
                                   QStringLiteral("icon_audio"),
                                   QStringLiteral("icon_picture")};
    const qint64 type = row->courseWareType();
    if (type == 0)
        m_lblChapterName->setText(QStringLiteral("错误的课件类型"));
    else if (type > 0 && type < icons.size())
        m_imgvCourseType->setImage(Image::named(icons.at(type)));
    if (const auto ware = row->courseWare()) {
        setStatus(ware->status);
        setHasRead(ware->has_read);
        // The lock and the tick are pictures: the row says in words what they show.
        const QString state = ware->status == 0                       ? QStringLiteral("未解锁")
                              : ware->has_read || ware->status == 2 ? QStringLiteral("已学")
                                                                    : QStringLiteral("未学");
        // Both values go in with one arg call, so a percent sequence inside a courseware name is
        // not replaced by the state. The name comes from the label and therefore includes the
        // message for type 0.
        setAccessibilityLabel(QStringLiteral("%1 %2").arg(m_lblChapterName->text(), state));
    } else {
        // A row made from a name and type alone has no state to speak, so the previous row's words
        // are dropped.
        setAccessibilityLabel(QString());
    }
    setEndOffSection(row->endOffSection());
    return true;
}

void CourseChapterCell::prepareForReuse()
{
    TableViewCell::prepareForReuse();
    m_lblChapterName->setText(QString());
    setEndOffSection(false);
}

void CourseChapterCell::setStatus(quint64 status)
{
    m_status = status;
    switch (status) {
    case 0: m_imgvHasRead->setImage(Image::named(QStringLiteral("chapter_lock"))); break;
    case 1: m_imgvHasRead->setImage(Image::named(QStringLiteral("chaper_toRead"))); break;
    case 2: m_imgvHasRead->setImage(Image::named(QStringLiteral("chaper_done"))); break;
    default: break;
    }
}

// Changes the colour only; status 2 with has_read false shows the done image beside a grey name.
void CourseChapterCell::setHasRead(bool read)
{
    m_lblChapterName->setTextColor(read ? QColor(40, 155, 98) : QColor(141, 141, 141));
}

void CourseChapterCell::setEndOffSection(bool end)
{
    m_endOffSection = end;
    // Placed at once, since changing the flag does not itself ask for a layout pass.
    placeBottomLine();
}

void CourseChapterCell::layoutSubviews()
{
    TableViewCell::layoutSubviews();
    placeBottomLine();
}

// In a parent 375 points wide, a row inside a chapter gets x 40 and width 335, and the last row x
// 0 and width 375, both at y 47.5. Without a parent the default width stands in.
void CourseChapterCell::placeBottomLine()
{
    View *parent = m_vBottomline->superview();
    const double width = parent ? parent->bounds().width() : defaultWidth;
    const double x = m_endOffSection ? 0 : double(indentOfBottomLine);
    m_vBottomline->setFrame(QRectF(x, rowHeight - 0.5, width - x, 0.5));
}
