/*
 * Draws an evaluation and fits the row to the length of its comment. The constructor stores the
 * designed frames of five subviews; an update goes back to them, fills in the texts and then
 * places the time, the background and the bottom line to suit the measured comment.
 * calculatedContentHeightFromSubviewFrames works from the resulting frames, so it needs an update
 * first.
 */
#include "coursescreens/screens/CourseEvaluateCell.h"

#include "coursescreens/screens/CourseEvaluateCellObj.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "toolkit/color/AppColor.h"
#include "toolkit/foundation/StringDate.h"
#include "toolkit/image/ImageViewLoading.h"
#include "toolkit/widget/VRStarRatingView.h"

#include <QUrl>

CourseEvaluateCell::CourseEvaluateCell(CellStyle style, const QString &reuseIdentifier)
    : CalculateHeightCell(style, reuseIdentifier)
{
    setFrame(QRectF(0, 0, 320, 110));
    setSelectionStyle(SelectionStyle::None);
    m_vBackground = new View(QRectF(0, 0, 320, 110));
    m_vBackground->setAutoresizingMask(View::FlexibleWidth);
    m_vBackground->setBackgroundColor(Qt::white);
    m_frmRawAvatar = QRectF(15, 12, 36, 36);
    m_frmRawUsername = QRectF(60, 12, 120, 18);
    m_frmRawDepartmentName = QRectF(60, 32, 120, 16);
    m_frmRawRating = QRectF(215, 14, 90, 16);
    m_frmCommentContent = QRectF(60, 56, 245, 20);
    m_mgvAvatar = new ImageView(m_frmRawAvatar);
    m_mgvAvatar->setCornerRadius(18);
    m_lblUsername = new Label(m_frmRawUsername);
    m_lblUsername->setFont(Font::systemFont(15));
    m_lblDepartmentName = new Label(m_frmRawDepartmentName);
    m_lblDepartmentName->setFont(Font::systemFont(12));
    m_lblDepartmentName->setTextColor(AppColor::colorWithHexString(QStringLiteral("#999999")));
    m_vRating = new VRStarRatingView(m_frmRawRating, 5);
    // The stars only display a score here and take no touches.
    m_vRating->setUserInteractionEnabled(false);
    m_lblCommentContent = new Label(m_frmCommentContent);
    m_lblCommentContent->setFont(Font::systemFont(14));
    m_lblCommentContent->setNumberOfLines(0);
    m_lblTimeStamp = new Label(QRectF(60, 86, 245, 16));
    m_lblTimeStamp->setFont(Font::systemFont(12));
    m_lblTimeStamp->setTextColor(AppColor::colorWithHexString(QStringLiteral("#999999")));
    m_vBottomLine = new View(QRectF(0, 109, 320, 1));
    m_vBottomLine->setAutoresizingMask(View::FlexibleWidth);
    m_vBottomLine->setBackgroundColor(AppColor::colorWithHexString(QStringLiteral("#eeeeee")));
    m_vBackground->addSubview(m_mgvAvatar);
    m_vBackground->addSubview(m_lblUsername);
    m_vBackground->addSubview(m_lblDepartmentName);
    m_vBackground->addSubview(m_vRating);
    m_vBackground->addSubview(m_lblCommentContent);
    m_vBackground->addSubview(m_lblTimeStamp);
    contentView()->addSubview(m_vBackground);
    contentView()->addSubview(m_vBottomLine);
}

CourseEvaluateCell::~CourseEvaluateCell() = default;

// Undoes what an earlier comment did to the frames. Time, background and line are left out because
// updateCellWithObject computes their position or height anew.
void CourseEvaluateCell::restoreDesignedFrames()
{
    m_mgvAvatar->setFrame(m_frmRawAvatar);
    m_lblUsername->setFrame(m_frmRawUsername);
    m_lblDepartmentName->setFrame(m_frmRawDepartmentName);
    m_vRating->setFrame(m_frmRawRating);
    m_lblCommentContent->setFrame(m_frmCommentContent);
}

void CourseEvaluateCell::prepareForReuse()
{
    CalculateHeightCell::prepareForReuse();
    restoreDesignedFrames();
    // Otherwise the previous author's picture could stay on the reused row.
    ImageViewLoading::clear(m_mgvAvatar);
}

void CourseEvaluateCell::updateCellWithObject(KWCellObject *object)
{
    auto *row = qobject_cast<CourseEvaluateCellObj *>(object);
    const CourseEvaluateModel::Ptr evaluate = row ? row->courseEvaluate() : nullptr;
    if (!evaluate)
        return;
    restoreDesignedFrames();
    m_lblUsername->setText(evaluate->user_name);
    ImageViewLoading::setImageWithURL(m_mgvAvatar, QUrl(evaluate->user_head_url), QStringLiteral("user_default_avatar"));
    m_lblDepartmentName->setText(evaluate->user_dept);
    m_lblCommentContent->setText(evaluate->evaluation_content);
    // The width is held to the designed 245 and the height is practically unlimited, so the result
    // tells how tall the wrapped text is.
    const QSizeF fitted = m_lblCommentContent->sizeThatFits(QSizeF(m_frmCommentContent.width(), 1e6));
    QRectF comment = m_lblCommentContent->frame();
    comment.setSize(QSizeF(std::min(fitted.width(), m_frmCommentContent.width()), fitted.height()));
    m_lblCommentContent->setFrame(comment);
    // Without a publish time the label is empty but keeps its place and height in the row.
    if (evaluate->publish_time.isNull())
        m_lblTimeStamp->setText(QString());
    else
        m_lblTimeStamp->setText(StringDate::convertRuleBByFormatter(evaluate->publish_time, kPublishTimeFormat));
    QRectF time = m_lblTimeStamp->frame();
    // From here each frame hangs on the one before. A comment 40 high ends at 96 (56 + 40), so the
    // time runs from 106 to 122, the background ends at 130 and the line starts at 129.
    time.moveTop(comment.bottom() + 10);
    m_lblTimeStamp->setFrame(time);
    QRectF background = m_vBackground->frame();
    background.setHeight(time.bottom() + 8);
    m_vBackground->setFrame(background);
    QRectF line = m_vBottomLine->frame();
    line.moveTop(background.bottom() - 1);
    m_vBottomLine->setFrame(line);
    // The rating view takes a share of the full score: a level of 4 becomes 0.8.
    m_vRating->setRating(float(evaluate->star_level.toDouble() / 5), false);
}

double CourseEvaluateCell::calculatedContentHeightFromSubviewFrames()
{
    return double(minHeightFromSubViewFrames());
}
