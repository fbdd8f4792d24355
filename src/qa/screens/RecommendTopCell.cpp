/*
 * Fills a ranked hot row: the constructor adds a rank mark, a hotness label and its icon to the
 * block that the base cell exposes through vQA(). Each update then sets these three from the row
 * object and hands the question and answer to the base's fillBlocks. Taps on the answerer go out
 * through the showUserInfo callback.
 */
#include "qa/screens/RecommendTopCell.h"

#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "qa/screens/RecommendTopCellObject.h"
#include "toolkit/color/AppColor.h"
#include "toolkit/foundation/StringUtil.h"
#include "toolkit/view/ViewMetrics.h"

RecommendTopCell::RecommendTopCell(CellStyle style, const QString &reuseIdentifier)
    : RecommendCell(style, reuseIdentifier)
{
    m_topTagImagView = new ImageView(QRectF(12, 10, 24, 24));
    m_hotNumberLabel = new Label(QRectF(300, 12, 63, 18));
    m_hotNumberLabel->setFont(Font::systemFont(13));
    m_hotNumberLabel->setTextColor(AppColor::colorWithHexString(QStringLiteral("#e8453c")));
    m_hotNumberLabel->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_hotNumberImageView = new ImageView(QRectF(284, 14, 14, 14));
    m_hotNumberImageView->setImage(Image::named(QStringLiteral("qa_hot_number")));
    vQA()->addSubview(m_topTagImagView);
    vQA()->addSubview(m_hotNumberLabel);
    vQA()->addSubview(m_hotNumberImageView);
}

RecommendTopCell::~RecommendTopCell() = default;

void RecommendTopCell::updateCellWithObject(KWCellObject *object)
{
    auto *row = qobject_cast<RecommendTopCellObject *>(object);
    // An object of another class, or a row without a model, leaves the cell's present content
    // untouched.
    if (!row || !row->hotQA)
        return;
    static const QStringList marks{QStringLiteral("recommended_one"), QStringLiteral("recommended_two"),
                                   QStringLiteral("recommended_three")};
    // Row 1 gives "recommended_two"; row 3 or a negative row gives an empty name, and the empty
    // image then clears the mark a reused cell still carries.
    m_topTagName = row->row >= 0 && row->row < marks.size() ? marks.at(row->row) : QString();
    m_topTagImagView->setImage(m_topTagName.isEmpty() ? Image() : Image::named(m_topTagName));

    // The ring above (U+02DA), as the hot lists have always shown it, not the degree sign.
    const qint64 hot = row->hotQA->question ? row->hotQA->question->hot_cnt : 0;
    m_hotNumberLabel->setText(QStringLiteral("%1\u02DAC").arg(hot));
    // The right edge is read before the width changes, so the number stays right-aligned. With the
    // edge at 363 and a fitted width of 30, the label starts at 333 and the icon ends at 331.
    const double right = ViewMetrics::right(m_hotNumberLabel);
    const double fitted = m_hotNumberLabel->sizeThatFits(QSizeF(1e6, ViewMetrics::height(m_hotNumberLabel))).width();
    ViewMetrics::setWidth(m_hotNumberLabel, fitted);
    ViewMetrics::setRight(m_hotNumberLabel, right);
    ViewMetrics::setRight(m_hotNumberImageView, ViewMetrics::left(m_hotNumberLabel) - 2);

    const qint64 likes = row->hotQA->answer ? qint64(row->hotQA->answer->like_cnt) : 0;
    fillBlocks(*row->hotQA, StringUtil::numberFormatToThousand(likes));
}

void RecommendTopCell::actionShowUserInfo()
{
    if (showUserInfo)
        showUserInfo(this);
}
