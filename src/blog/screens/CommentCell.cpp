/*
 * Lays out one comment row and works out how tall it must be. The constructor places the views at
 * fixed positions; setComment() then fills them and resizes only the text label, and
 * layoutSubviews() keeps the dividing line at the bottom. heightForData() measures the same
 * shownText() through the same textHeight(), so the row height and the label height agree.
 */
#include "blog/screens/CommentCell.h"

#include "platform/AttributedString.h"
#include "platform/ui/Control.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "toolkit/color/AppColor.h"
#include "toolkit/foundation/StringAt.h"
#include "toolkit/foundation/StringDate.h"
#include "toolkit/image/ImageViewLoading.h"
#include "toolkit/photo/PhotoBrowserInputs.h"

#include <QUrl>

#include <algorithm>

namespace {

constexpr double commentCellTextTop = 46;
constexpr double commentCellTextLeft = 60;
// 375 - 60 - 15 = 300: the text starts under the name and stops 15 short of the right edge of a
// 375 wide row.
constexpr double commentCellTextWidth = 375 - commentCellTextLeft - 15;

} // namespace

CommentCell::CommentCell(CellStyle style, const QString &reuseIdentifier)
    : TableViewCell(style, reuseIdentifier)
{
    setFrame(QRectF(0, 0, 375, minimumHeight));
    setSelectionStyle(SelectionStyle::None);
    View *content = contentView();
    m_vAvatar = new ImageView(QRectF(10, 10, 40, 40));
    m_vAvatar->setClipsToBounds(true);
    m_vAvatar->setCornerRadius(20);
    content->addSubview(m_vAvatar);
    m_lblName = new Label(QRectF(commentCellTextLeft, 8, 150, 18));
    m_lblName->setFont(Font::systemFont(14));
    m_lblName->setTextColor(AppColor::colorWithHexString(QStringLiteral("#6b84c2")));
    content->addSubview(m_lblName);
    m_lblTimeStamp = new Label(QRectF(215, 8, 145, 18));
    m_lblTimeStamp->setFont(Font::systemFont(11));
    m_lblTimeStamp->setTextColor(AppColor::colorWithHexString(QStringLiteral("#a0a0a0")));
    m_lblTimeStamp->setTextAlignment(Qt::AlignRight);
    content->addSubview(m_lblTimeStamp);
    m_lblDepartment = new Label(QRectF(commentCellTextLeft, 27, 200, 16));
    m_lblDepartment->setFont(Font::systemFont(11));
    m_lblDepartment->setTextColor(AppColor::colorWithHexString(QStringLiteral("#a0a0a0")));
    content->addSubview(m_lblDepartment);
    m_lblComment = new Label(QRectF(commentCellTextLeft, commentCellTextTop, commentCellTextWidth, 18));
    m_lblComment->setFont(Font::systemFont(14));
    m_lblComment->setTextColor(AppColor::colorWithHexString(QStringLiteral("#3b3b3b")));
    m_lblComment->setNumberOfLines(0);
    m_lblComment->setLineBreakMode(Label::LineBreakMode::CharWrap);
    content->addSubview(m_lblComment);
    m_bottomLine = new View(QRectF(commentCellTextLeft, minimumHeight - 1, 375 - commentCellTextLeft, 0.5));
    m_bottomLine->setBackgroundColor(AppColor::colorWithHexString(QStringLiteral("#e0e0e0")));
    content->addSubview(m_bottomLine);
    // Lies over the avatar and most of the name, and ends at 44, two above the comment text at 46,
    // so the text stays outside it.
    m_btnIndex = new Control(QRectF(0, 0, 200, 44));
    m_btnIndex->setAccessibilityLabel(QStringLiteral("评论者主页"));
    m_btnIndex->addTarget(this, Control::TouchUpInside, [this](Control *sender) {
        // m_doIndex is read at the time of the tap, so the block may be set or replaced after
        // construction; without one the tap does nothing.
        if (m_doIndex)
            m_doIndex(sender);
    });
    content->addSubview(m_btnIndex);
}

CommentCell::~CommentCell() = default;

QString CommentCell::shownText(const CommentModel &comment)
{
    // The two-argument arg() fills both places in one pass, so a "%2" inside an author's name
    // stays as plain text.
    if (comment.isReply())
        return QStringLiteral("回复@%1：%2").arg(comment.replyCommentAuthorName, comment.content);
    return comment.content;
}

double CommentCell::textHeight(const QString &text) const
{
    // Measures with the label's own font, width and wrapping, so a change to one of those in the
    // constructor carries over here. The 5 is added on top of the measured height.
    return Label::sizeWithFont(text, m_lblComment->font(), QSizeF(m_lblComment->frame().width(), 0),
                               Label::LineBreakMode::CharWrap)
               .height()
           + 5;
}

void CommentCell::setComment(const CommentModel::Ptr &comment)
{
    m_comment = comment;
    // A null comment is stored, but the labels keep what they showed before.
    if (!comment)
        return;
    const QString text = shownText(*comment);
    AttributedString shown =
        StringAt::formatAtByReceivers(text, ModelList(comment->receivers.cbegin(), comment->receivers.cend()));
    if (comment->isReply()) {
        AttributedString::Attributes mention;
        mention.foregroundColor = AppColor::colorWithHexString(QStringLiteral("#6b84c2"));
        // Colours "@" and the name. In "回复@Li：ok" the "@" is at index 2 and the length is 2 + 1 =
        // 3, so the range covers "@Li" and stops before the colon. A change to the prefix in
        // shownText() has to change the 2 as well.
        shown.addAttributes(2, comment->replyCommentAuthorName.size() + 1, mention);
    }
    m_lblComment->setAttributedText(shown);
    QRectF frame = m_lblComment->frame();
    frame.setHeight(textHeight(text));
    m_lblComment->setFrame(frame);
    // An empty address skips the thumbnail step and stays an empty URL.
    const QUrl avatar = comment->commentAuthorHeaderUrl.isEmpty()
                            ? QUrl()
                            : PhotoBrowserInputs::thumb154(QUrl(comment->commentAuthorHeaderUrl));
    ImageViewLoading::setImageWithURL(m_vAvatar, avatar, QStringLiteral("Demo_Avatar"));
    m_lblName->setText(comment->commentAuthorName);
    m_lblTimeStamp->setText(StringDate::convertRuleB(comment->commentTime));
    m_lblDepartment->setText(comment->comment_author_department);
    setNeedsLayout();
}

double CommentCell::heightForData(const CommentModel &comment) const
{
    // Text that measures 18 gives 18 + 5 + 46 + 6 = 75. The minimum of 65 takes over only when the
    // text measures less than 8, because 57 is added to it.
    return std::max(minimumHeight, textHeight(shownText(comment)) + m_lblComment->frame().top() + 6);
}

void CommentCell::layoutSubviews()
{
    TableViewCell::layoutSubviews();
    QRectF line = m_bottomLine->frame();
    // Follows the real row height: in a row 75 high the line moves from its first position at 64
    // to 74.
    line.moveTop(bounds().height() - 1);
    m_bottomLine->setFrame(line);
}
