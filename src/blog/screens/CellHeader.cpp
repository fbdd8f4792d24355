/*
 * Builds the top of a post row: avatar, name, hint, time and department, plus a control for the
 * author's page and a button for more actions. The constructor creates the subviews once, and
 * setCellHeaderModel refills them for each record a reused row shows. Taps leave through m_doIndex
 * and m_doReport, which are skipped while empty. Since the hint follows the name, it is placed
 * again whenever a new model changes the name's width.
 */
#include "blog/screens/CellHeader.h"

#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "toolkit/color/AppColor.h"
#include "toolkit/foundation/StringDate.h"
#include "toolkit/image/ImageViewLoading.h"
#include "toolkit/photo/PhotoBrowserInputs.h"

#include <QUrl>

namespace {

// Time, department and the tap area over the name are also placed from this value, so changing it
// moves them along with the name and the hint.
constexpr double nameLeft = 60;
constexpr double nameTop = 12;
constexpr double nameHeight = 18;

} // namespace

CellHeader::CellHeader(const QRectF &frame)
    : View(frame.isEmpty() ? QRectF(0, 0, 375, height) : frame)
{
    setAutoresizingMask(FlexibleWidth);
    // Read from the view, not from the parameter, because an empty `frame` has been replaced by
    // the default size.
    const double width = this->frame().width();

    m_userIcon = new ImageView(QRectF(10, 10, 40, 40));
    m_userIcon->setContentMode(ContentMode::ScaleAspectFill);
    m_userIcon->setCornerRadius(4);
    addSubview(m_userIcon);

    m_lblUserName = new Label(QRectF(nameLeft, nameTop, maxNameWidth, nameHeight));
    m_lblUserName->setFont(Font::boldSystemFont(15));
    m_lblUserName->setTextColor(AppColor::colorWithHexString(QStringLiteral("#3b3b3b")));
    addSubview(m_lblUserName);

    // A starting place for the longest name; setCellHeaderModel moves the hint to the end of the
    // actual name.
    m_lblHint = new Label(QRectF(nameLeft + maxNameWidth + 10, nameTop, 140, nameHeight));
    m_lblHint->setFont(Font::systemFont(13));
    m_lblHint->setTextColor(AppColor::colorWithHexString(QStringLiteral("#8d8d8c")));
    addSubview(m_lblHint);

    m_lblTimestamp = new Label(QRectF(nameLeft, 34, 100, 15));
    m_lblTimestamp->setFont(Font::systemFont(12));
    m_lblTimestamp->setTextColor(AppColor::colorWithHexString(QStringLiteral("#a0a0a0")));
    addSubview(m_lblTimestamp);

    // Takes the room between the time and the "more" button. At width 375 it starts at 165 and is
    // 165 wide, so it ends at 330, 5 before the button at 335.
    m_lblDepartment = new Label(QRectF(nameLeft + 105, 34, width - nameLeft - 105 - 45, 15));
    m_lblDepartment->setFont(Font::systemFont(12));
    m_lblDepartment->setTextColor(AppColor::colorWithHexString(QStringLiteral("#a0a0a0")));
    m_lblDepartment->setAutoresizingMask(FlexibleWidth);
    addSubview(m_lblDepartment);

    // Over the avatar and the name: opens the person's blog home.
    m_btnIndex = new Control(QRectF(10, 10, nameLeft - 10 + maxNameWidth, 40));
    m_btnIndex->setAccessibilityLabel(QStringLiteral("个人主页"));
    m_btnIndex->addTarget(this, Control::TouchUpInside, [this](Control *) {
        if (m_doIndex)
            m_doIndex(m_btnIndex);
    });
    addSubview(m_btnIndex);

    m_btnMore = new Button(QRectF(width - 40, 10, 30, 30));
    m_btnMore->setImage(Image::named(QStringLiteral("colleague_more")));
    m_btnMore->setAccessibilityLabel(QStringLiteral("更多"));
    // Keeps the button 10 from the right edge when the row gets wider.
    m_btnMore->setAutoresizingMask(FlexibleLeftMargin);
    m_btnMore->addTarget(this, Control::TouchUpInside, [this](Control *) {
        if (m_doReport)
            m_doReport(m_btnMore);
    });
    addSubview(m_btnMore);
}

CellHeader::~CellHeader() = default;

void CellHeader::setCellHeaderModel(const CellHeaderModel::Ptr &model)
{
    m_cellHeaderModel = model;
    // A null model is stored, but the row goes on showing the previous record.
    if (!model)
        return;
    // An empty address skips the thumbnail step and goes on as an empty QUrl.
    const QUrl avatar = model->headerUrl.isEmpty() ? QUrl() : PhotoBrowserInputs::thumb154(QUrl(model->headerUrl));
    ImageViewLoading::setImageWithURL(m_userIcon, avatar, QStringLiteral("Demo_Avatar"));
    // A round avatar: its clipping shape is worked out once, when the circle is first asked
    // for, not again for every record a reused row shows.
    const double round = m_userIcon->frame().width() / 2;
    // The 40 wide avatar gives 20, which replaces the constructor's 4 at the first model; later
    // calls find it equal and leave it alone.
    if (m_userIcon->cornerRadius() != round)
        m_userIcon->setCornerRadius(round);
    if (!m_userIcon->clipsToBounds())
        m_userIcon->setClipsToBounds(true);
    m_lblUserName->setText(model->name);
    m_lblTimestamp->setText(model->isOfList ? StringDate::convertRuleA(model->time) : StringDate::convertRuleB(model->time));
    m_lblDepartment->setText(model->dept);
    // An operationType of 0 hides the button, for records that offer no further action.
    m_btnMore->setVisible(model->operationType != 0);
    setHintType(model->hintType);

    // The name takes the width it needs, up to a limit; the hint follows it.
    const double nameWidth = std::min(maxNameWidth, Label::sizeWithFont(model->name, m_lblUserName->font(),
                                                                         QSizeF(0, nameHeight)).width());
    // A name needing 50 ends at 110 and puts the hint at 120. One that reaches the limit leaves
    // the hint where the constructor placed it.
    QRectF name = m_lblUserName->frame();
    name.setWidth(nameWidth);
    m_lblUserName->setFrame(name);
    QRectF hint = m_lblHint->frame();
    hint.moveLeft(name.right() + 10);
    m_lblHint->setFrame(hint);
}

// The type is an index into the list, so the order of the texts matters; 0 blanks the hint. A
// value outside 0 to 5 is ignored and the label keeps its text.
void CellHeader::setHintType(int hintType)
{
    static const QStringList hints{QString(),
                                   QStringLiteral("赞了你的微博"),
                                   QStringLiteral("评论了你的微博"),
                                   QStringLiteral("回复了你的评论"),
                                   QStringLiteral("在评论中提到了你"),
                                   QStringLiteral("分享了一个问题")};
    if (hintType >= 0 && hintType < hints.size())
        m_lblHint->setText(hints.at(hintType));
}

// Drops what belongs to the old record: the avatar and the report block, which holds the former
// post. "更多" does nothing until bindRow sets a new block.
void CellHeader::prepareForReuse()
{
    ImageViewLoading::clear(m_userIcon);
    m_doReport = nullptr;
}
