/*
 * Shows one answer with its author, praise count, text, pictures and time. The constructor builds
 * the views once with starting frames; updateCellWithObject then fills them and restacks the lower
 * part from top to bottom, each piece placed from the edge of the one above. Taps on the avatar
 * and the praise button go out through the callbacks showAnswerUserDetail and praiseAnswer, which
 * the cell's user sets.
 */
#include "qa/screens/AnswerDetailCell.h"

#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "qa/screens/AnswerDetailCellObject.h"
#include "qa/screens/QAAvatar.h"
#include "toolkit/color/AppColor.h"
#include "toolkit/foundation/DateFormat.h"
#include "toolkit/foundation/StringUtil.h"
#include "toolkit/view/LabelSize.h"
#include "toolkit/view/MultiImageView.h"
#include "toolkit/view/ViewMetrics.h"

namespace {

Label *answerDetailLabel(const QRectF &frame, double size, const char *hex)
{
    auto *label = new Label(frame);
    label->setFont(Font::systemFont(size));
    label->setTextColor(AppColor::colorWithHexString(QString::fromLatin1(hex)));
    return label;
}

} // namespace

// Frames are laid out for a 375-wide row: the text starts at 12 and is 351 wide, leaving 12 on the
// right. Heights and tops below the text are provisional until updateCellWithObject runs.
AnswerDetailCell::AnswerDetailCell(CellStyle style, const QString &reuseIdentifier)
    : CalculateHeightCell(style, reuseIdentifier)
{
    setSelectionStyle(SelectionStyle::None);
    View *content = contentView();
    content->setBackgroundColor(Qt::white);
    m_btnHead = new Button(QRectF(12, 12, 36, 36));
    m_btnHead->setAccessibilityLabel(QStringLiteral("回答者头像"));
    QAAvatar::makeRound(m_btnHead);
    m_nameLabel = answerDetailLabel(QRectF(56, 12, 220, 18), 15, "#3a8c50");
    m_depNameLabel = answerDetailLabel(QRectF(56, 32, 220, 16), 12, "#999999");
    m_ivPraise = new ImageView(QRectF(306, 20, 14, 14));
    m_praiseButton = new Button(QRectF(300, 12, 70, 30));
    m_praiseButton->setTitleColor(AppColor::colorWithHexString(QStringLiteral("#999999")));
    m_praiseButton->titleLabel()->setFont(Font::systemFont(12));
    // The button starts at 300, so an inset of 24 puts the title's area at 324, clear of the
    // praise icon, which spans 306 to 320.
    m_praiseButton->setTitleEdgeInsets(QMarginsF(24, 0, 0, 0));
    m_answerContentLabel = answerDetailLabel(QRectF(12, 58, 351, 20), 15, "#333333");
    m_answerContentLabel->setNumberOfLines(0);
    m_multiImageView = new MultiImageView(QRectF(2, 83, 371, 0));
    m_answerLine = new View(QRectF(12, 88, 351, 0.5));
    m_answerLine->setBackgroundColor(AppColor::colorWithHexString(QStringLiteral("#e5e5e5")));
    m_timeHolder = new View(QRectF(0, 90, 375, 24));
    m_timeLabel = answerDetailLabel(QRectF(12, 5, 200, 14), 11, "#aaaaaa");
    m_timeHolder->addSubview(m_timeLabel);
    // The casts give the braced list a single element type, View pointer, which the loop needs to
    // deduce it. The time label is left out because it already sits inside m_timeHolder.
    for (View *part : {static_cast<View *>(m_btnHead), static_cast<View *>(m_nameLabel),
                       static_cast<View *>(m_depNameLabel), static_cast<View *>(m_ivPraise),
                       static_cast<View *>(m_praiseButton), static_cast<View *>(m_answerContentLabel),
                       static_cast<View *>(m_multiImageView), m_answerLine, m_timeHolder})
        content->addSubview(part);
    // Kept from the row's first design; the white content covers it.
    setBackgroundColor(Qt::blue);

    // The handlers look up the public callbacks at tap time, so these can be set or replaced after
    // construction.
    m_btnHead->addTarget(this, Control::TouchUpInside, [this](Control *) { actionShowUserDetail(); });
    m_praiseButton->addTarget(this, Control::TouchUpInside, [this](Control *sender) { actionPraiseAnswer(sender); });
}

AnswerDetailCell::~AnswerDetailCell()
{
    // Cancels the avatar load kept in m_avatarLoad, since the button it fills goes away with the
    // cell.
    QAAvatar::cancel(m_avatarLoad);
}

// Fills the cell from its row object, then places the lower views in order. An object of another
// type, or one without an answer, returns early and leaves the current content as it is.
void AnswerDetailCell::updateCellWithObject(KWCellObject *object)
{
    auto *row = qobject_cast<AnswerDetailCellObject *>(object);
    if (!row || !row->answer)
        return;
    const AnswerModel &answer = *row->answer;
    QAAvatar::load(m_btnHead, answer.answer_author_head_url, QStringLiteral("Demo_Avatar"), m_avatarLoad);
    m_nameLabel->setText(answer.answer_author_name);
    QAAvatar::nameAfter(m_btnHead, answer.answer_author_name, QStringLiteral("回答者头像"));
    m_depNameLabel->setText(answer.answer_author_org);
    m_ivPraise->setImage(Image::named(answer.like_flag ? QStringLiteral("praised") : QStringLiteral("praised_off")));
    const QString count = StringUtil::numberFormatToThousand(qint64(answer.like_cnt));
    m_praiseButton->setTitle(count);
    m_praiseButton->setAccessibilityLabel(QStringLiteral("赞 %1").arg(count));
    // The pictures, line and time strip are all placed from this label's bottom edge, so its text
    // is set before any of them.
    LabelSize::setSmartText(m_answerContentLabel, answer.answer_content);

    QVariantList pictures;
    for (const AttachmentModel::Ptr &attachment : answer.attachments) {
        // Records that are null or have no path are dropped here, so an answer whose attachments
        // all lack a path is laid out as one without pictures.
        if (attachment && !attachment->filepath.isEmpty())
            pictures.append(attachment->filepath);
    }
    m_multiImageView->setImages(pictures);
    // Measured from the view's own images, so setImages has to come first.
    const QSizeF grid = MultiImageView::sizeForContent(m_multiImageView->images());
    // Keeps the left edge and starts right at the text's bottom; without pictures the height is 0,
    // whatever size the grid reports.
    m_multiImageView->setFrame(QRectF(ViewMetrics::left(m_multiImageView), ViewMetrics::bottom(m_answerContentLabel),
                                      grid.width(), pictures.isEmpty() ? 0 : grid.height()));
    m_multiImageView->setHidden(pictures.isEmpty());
    // With the text ending at 100, the line sits at 105 when there are no pictures. With a grid 90
    // high, which ends at 190, it sits at 185.
    ViewMetrics::setTop(m_answerLine, pictures.isEmpty() ? ViewMetrics::bottom(m_answerContentLabel) + 5
                                                         : ViewMetrics::bottom(m_multiImageView) - 5);

    m_timeLabel->setText(DateFormat::showTimeFormatB(answer.create_time));
    // Follows the line's final position: a line at 105 that is 0.5 high puts the strip at 105.5.
    ViewMetrics::setTop(m_timeHolder, ViewMetrics::bottom(m_answerLine));
    ViewMetrics::setTop(m_timeLabel, 5);
    // The label's top is relative to the strip, so a label 14 high gives 5 + 14 + 5 = 24.
    ViewMetrics::setHeight(m_timeHolder, ViewMetrics::bottom(m_timeLabel) + 5);
}

void AnswerDetailCell::actionShowUserDetail()
{
    // The callback may be unset, and calling an empty std::function would throw.
    if (showAnswerUserDetail)
        showAnswerUserDetail();
}

// Passes the tapped control on and changes neither the count nor the icon; those are set from the
// model in updateCellWithObject.
void AnswerDetailCell::actionPraiseAnswer(Control *sender)
{
    if (praiseAnswer)
        praiseAnswer(sender);
}
