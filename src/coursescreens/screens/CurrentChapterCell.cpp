/*
 * Draws the row that tells a learner where they stand in a course, with a button to go straight
 * on. The constructor builds two labels and the button once, and shouldUpdateCellWithObject
 * refills the labels from the row object it is given. A tap on the button goes through
 * actionShortCut to the block set by the owner, which receives the cell and can reach the row
 * object through it.
 */
#include "coursescreens/screens/CurrentChapterCell.h"

#include "coursescreens/screens/CurrentChapterCellObj.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "toolkit/color/AppColor.h"

CurrentChapterCell::CurrentChapterCell(CellStyle style, const QString &reuseIdentifier)
    : TableViewCell(style, reuseIdentifier)
{
    setFrame(QRectF(0, 0, defaultWidth, rowHeight));
    m_lblUserTips = new Label(QRectF(15, 12, 200, 22));
    m_lblUserTips->setFont(Font::boldSystemFont(16));
    m_lblUserTips->setTextColor(AppColor::colorWithHexString(QStringLiteral("#289b62")));
    m_lblChapterName = new Label(QRectF(15, 42, 210, 24));
    m_lblChapterName->setFont(Font::systemFont(14));
    m_lblChapterName->setTextColor(AppColor::colorWithHexString(QStringLiteral("#666666")));
    m_lblChapterName->setAutoresizingMask(View::FlexibleWidth);
    // 95 from the right edge less the width of 80 leaves a margin of 15, and 24 above and below
    // the height of 32 fills the row height of 80.
    m_btnShortCut = new Button(QRectF(defaultWidth - 95, 24, 80, 32));
    m_btnShortCut->setAutoresizingMask(View::FlexibleLeftMargin);
    m_btnShortCut->setTitle(QStringLiteral("立即学习"));
    m_btnShortCut->setAccessibilityLabel(QStringLiteral("立即学习"));
    m_btnShortCut->setTitleColor(Qt::white);
    m_btnShortCut->setBackgroundColor(AppColor::colorWithHexString(QStringLiteral("#289b62")));
    m_btnShortCut->setCornerRadius(4);
    m_btnShortCut->addTarget(this, Control::TouchUpInside, [this](Control *) { actionShortCut(); });
    contentView()->addSubview(m_lblUserTips);
    contentView()->addSubview(m_lblChapterName);
    contentView()->addSubview(m_btnShortCut);
    setAccessoryType(AccessoryType::DisclosureIndicator);
}

CurrentChapterCell::~CurrentChapterCell() = default;

QString CurrentChapterCell::noCourseWareText()
{
    return QStringLiteral("该课程下暂无学习课件");
}

bool CurrentChapterCell::shouldUpdateCellWithObject(KWCellObject *object)
{
    // A null object or one of another class leaves the labels and the stored object untouched.
    auto *row = qobject_cast<CurrentChapterCellObj *>(object);
    if (!row)
        return false;
    m_cellObj = row;
    // The courseware played last takes precedence; the next one is named only when there is none.
    if (row->lastCourseWare)
        m_lblChapterName->setText(QStringLiteral("上次播放到: %1").arg(row->lastCourseWare->courseware_name));
    else if (row->nextCourseWare)
        m_lblChapterName->setText(QStringLiteral("播放课件: %1").arg(row->nextCourseWare->courseware_name));
    else
        m_lblChapterName->setText(noCourseWareText());
    switch (row->readState) {
    case 2: m_lblUserTips->setText(QStringLiteral("复习课件")); break;
    case 1: m_lblUserTips->setText(QStringLiteral("继续学习")); break;
    // State 0 alone does not mean a fresh start: with a last courseware the tip still says to
    // continue.
    case 0:
        m_lblUserTips->setText(row->lastCourseWare ? QStringLiteral("继续学习") : QStringLiteral("开始学习"));
        break;
    default: break;
    }
    // Copied once both texts are final, so that what is read aloud matches what is shown.
    m_lblChapterName->setAccessibilityLabel(m_lblChapterName->text());
    m_lblUserTips->setAccessibilityLabel(m_lblUserTips->text());
    return false;
}

void CurrentChapterCell::actionShortCut()
{
    // The block is optional, and calling an empty std::function would throw.
    if (m_onQuickLearning)
        m_onQuickLearning(this);
}
