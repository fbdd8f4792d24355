/*
 * Builds a courseware row and fits it to the length of its name. The constructor places the
 * subviews for a row 375 wide, and updateCellWithObject fills them and then works downwards: name
 * height, separator line, background. The row's height is afterwards read from those frames, so an
 * update has to come before the height is asked for. Measured name heights are kept in the row
 * object, which spares a reused cell the text measuring.
 */
#include "player/screens/OpenCourseChapterCell.h"

#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "player/screens/CourseChapterCellObj.h"
#include "toolkit/view/LabelSize.h"
#include "toolkit/view/ViewMetrics.h"

namespace {

Label *openCourseRowLabel(const QRectF &frame, double fontSize, const QColor &colour)
{
    auto *result = new Label(frame);
    result->setFont(Font::systemFont(fontSize));
    result->setTextColor(colour);
    return result;
}

} // namespace

OpenCourseChapterCell::OpenCourseChapterCell(CellStyle style, const QString &reuseIdentifier)
    : CalculateHeightCell(style, reuseIdentifier)
{
    setFrame(QRectF(0, 0, 375, 45));
    setSelectionStyle(SelectionStyle::None);
    View *content = contentView();
    m_vBackgroundView = new View(QRectF(0, 0, 375, 45));
    m_vBackgroundView->setBackgroundColor(Qt::white);
    m_vBackgroundView->setAutoresizingMask(View::FlexibleWidth);
    content->addSubview(m_vBackgroundView);
    m_lblChapterCount = openCourseRowLabel(QRectF(12, 12, 52, 20), 14, QColor(0x28, 0x9b, 0x62));
    m_lblChapterCount->setFont(Font::boldSystemFont(14));
    content->addSubview(m_lblChapterCount);
    m_ivIconType = new ImageView(QRectF(66, 12, 20, 20));
    content->addSubview(m_ivIconType);
    m_lblChapterName = openCourseRowLabel(QRectF(94, 12, 269, 20), 15, QColor(0x33, 0x33, 0x33));
    // Zero means no limit on the number of lines, which lets a long name wrap.
    m_lblChapterName->setNumberOfLines(0);
    content->addSubview(m_lblChapterName);
    m_vLine = new View(QRectF(12, 42, 351, 0.5));
    m_vLine->setBackgroundColor(QColor(0xe0, 0xe0, 0xe0));
    content->addSubview(m_vLine);
    // Called last, when each subview has its starting frame.
    storeSubViewFrame();
}

OpenCourseChapterCell::~OpenCourseChapterCell() = default;

void OpenCourseChapterCell::updateCellWithObject(KWCellObject *object)
{
    // An object of another class gives null, and the cell keeps its present content.
    auto *row = qobject_cast<CourseChapterCellObj *>(object);
    if (!row)
        return;
    m_lblChapterCount->setText(QStringLiteral("课件%1").arg(row->courseWareOrderIdx()));
    // A kind this client does not know keeps whatever icon the row had.
    static const QStringList icons{QString(),
                                   QStringLiteral("icon_video"),
                                   QStringLiteral("icon_file"),
                                   QStringLiteral("icon_practice"),
                                   QStringLiteral("icon_audio"),
                                   QStringLiteral("icon_picture")};
    const qint64 type = row->courseWareType();
    // The type is the index into the list, so 4 picks "icon_audio". Entry 0 is a filler that keeps
    // the numbers aligned, and the test leaves it out.
    if (type > 0 && type < icons.size())
        m_ivIconType->setImage(Image::named(icons.at(type)));
    // The name in the courseware record wins; the row's own name serves when there is no record.
    const QString name = row->courseWare() ? row->courseWare()->courseware_name : row->courseWareName();
    // The name takes the lines it needs; the row keeps what it measured for the next cell.
    const double width = m_lblChapterName->frame().width();
    const QFont font = m_lblChapterName->font();
    // Name, width and font go in together because the height depends on all three; the text is
    // measured only when no height comes back.
    std::optional<double> height = row->measuredNameHeight(name, width, font);
    if (!height) {
        height = LabelSize::sizeWithText(m_lblChapterName, name).height();
        row->setMeasuredNameHeight(name, width, font, *height);
    }
    ViewMetrics::setHeight(m_lblChapterName, *height);
    m_lblChapterName->setText(name);
    setAccessibilityLabel(m_lblChapterCount->text() + QLatin1Char(' ') + name);
    QRectF line = m_vLine->frame();
    // The line sits 10 below the name. A name 20 high ends at 32 and puts the line at 42; one 40
    // high ends at 52 and puts it at 62.
    line.moveTop(m_lblChapterName->frame().bottom() + 10);
    m_vLine->setFrame(line);
    QRectF background = m_vBackgroundView->frame();
    // The background starts at 0, so the line's bottom edge is also its height: 42.5 for a name 20
    // high.
    background.setHeight(line.bottom());
    m_vBackgroundView->setFrame(background);
    // Only the line's visibility changes for the last row; its frame is set all the same, so the
    // background keeps its height.
    m_vLine->setHidden(row->isLast());
}

double OpenCourseChapterCell::calculatedContentHeightFromSubviewFrames()
{
    return double(minHeightFromSubViewFrames());
}
