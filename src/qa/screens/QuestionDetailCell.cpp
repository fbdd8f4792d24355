/*
 * Lays out one answer from top to bottom, each part placed under the one before, so that the row's
 * height follows from the bottom edge of the last part. The constructor sets the fixed frames and
 * passes taps on to callbacks that the owner fills in. The update method both fills and measures;
 * the height method runs that same update on a miss and remembers the result. The cell changes
 * nothing in the answer: whether the text is folded is read from the model's appended flag.
 */
#include "qa/screens/QuestionDetailCell.h"

#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "qa/screens/QAAvatar.h"
#include "toolkit/color/AppColor.h"
#include "toolkit/foundation/DateFormat.h"
#include "toolkit/foundation/StringUtil.h"
#include "toolkit/view/LabelSize.h"
#include "toolkit/view/MultiImageView.h"
#include "toolkit/view/ViewMetrics.h"

#include <QFontMetricsF>
#include <QImage>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace {

// The width the fixed frames are drawn for. The limit on the name's width counts from it too,
// while the picture grid and the bottom line follow the real content width.
constexpr double answerRowWidth = 375;

Label *answerRowLabel(const QRectF &frame, double size, const char *hex)
{
    auto *label = new Label(frame);
    label->setFont(Font::systemFont(size));
    label->setTextColor(AppColor::colorWithHexString(QString::fromLatin1(hex)));
    return label;
}

} // namespace

QuestionDetailCell::QuestionDetailCell(CellStyle style, const QString &reuseIdentifier)
    : TableViewCell(style, reuseIdentifier)
{
    setSelectionStyle(SelectionStyle::None);
    View *content = contentView();
    content->setBackgroundColor(Qt::white);

    m_btnHead = new Button(QRectF(12, 12, 36, 36));
    m_btnHead->setAccessibilityLabel(QStringLiteral("回答者头像"));
    m_btnHead->setImage(Image::named(QStringLiteral("user_default_avatar2")));
    QAAvatar::makeRound(m_btnHead);
    m_btnUserName = new Button(QRectF(56, 10, 200, 20));
    m_btnUserName->setTitleColor(AppColor::colorWithHexString(QStringLiteral("#3a8c50")));
    m_btnUserName->titleLabel()->setFont(Font::systemFont(15));
    m_lblDepName = answerRowLabel(QRectF(56, 31, 220, 16), 12, "#999999");

    m_ivPraise = new ImageView(QRectF(312, 17, 14, 14));
    m_lblPraiseCount = answerRowLabel(QRectF(330, 15, 40, 18), 12, "#999999");
    // Spans both the icon and the count, so that a tap on either one praises: x from 305 to 373
    // covers the icon at 312 to 326 and the count at 330 to 370.
    m_btnPraise = new Button(QRectF(305, 8, 68, 32));
    m_btnPraise->setAccessibilityLabel(QStringLiteral("赞"));

    m_lblContent = answerRowLabel(QRectF(56, 56, 307, 0), 15, "#333333");
    m_lblContent->setLineBreakMode(Label::LineBreakMode::CharWrap);
    // The label has no height yet, so neither has this button; each update copies the label's new
    // frame to it.
    m_btnContentBg = new Button(m_lblContent->frame());
    m_btnContentBg->setAccessibilityLabel(QStringLiteral("回答内容"));
    m_btnExpandAnswer = new Button(QRectF(56, 61, 307, expandHeight));
    m_btnExpandAnswer->setImage(Image::named(QStringLiteral("qa_expand_arrow")));
    m_btnExpandAnswer->setAccessibilityLabel(QStringLiteral("展开"));

    m_multiImageView = new MultiImageView(QRectF(46, 76, answerRowWidth - 92, 60));
    m_lblTime = answerRowLabel(QRectF(56, 86, 200, 14), 11, "#aaaaaa");
    m_vVerLine = new View(QRectF(0, 0, 0.5, 0));
    m_vHorLine = new View(QRectF(0, 0, answerRowWidth, 0.5));
    m_vHorLine->setBackgroundColor(AppColor::colorWithHexString(QStringLiteral("#e5e5e5")));
    m_vHorLine->setAutoresizingMask(View::FlexibleWidth | View::FlexibleTopMargin);

    // The praise and content buttons come after the parts they cover, so that they lie on top and
    // get the taps.
    for (View *part : {static_cast<View *>(m_btnHead), static_cast<View *>(m_btnUserName),
                       static_cast<View *>(m_lblDepName), static_cast<View *>(m_ivPraise),
                       static_cast<View *>(m_lblPraiseCount), static_cast<View *>(m_btnPraise),
                       static_cast<View *>(m_lblContent), static_cast<View *>(m_btnContentBg),
                       static_cast<View *>(m_btnExpandAnswer), static_cast<View *>(m_multiImageView),
                       static_cast<View *>(m_lblTime), m_vVerLine, m_vHorLine})
        content->addSubview(part);

    // The handlers look the callbacks up at the moment of the tap, so the owner can set them after
    // construction and replace them whenever the cell is reused.
    m_btnHead->addTarget(this, Control::TouchUpInside, [this](Control *) { showUserInfo(); });
    m_btnUserName->addTarget(this, Control::TouchUpInside, [this](Control *) { showUserInfo(); });
    m_btnPraise->addTarget(this, Control::TouchUpInside, [this](Control *) { actionPraiseAnswer(); });
    m_btnExpandAnswer->addTarget(this, Control::TouchUpInside, [this](Control *) { actionExpandAnswer(); });
    // The text itself folds and unfolds a long answer too.
    m_btnContentBg->addTarget(this, Control::TouchUpInside, [this](Control *) { actionExpandAnswer(); });
}

QuestionDetailCell::~QuestionDetailCell()
{
    // A picture may still be loading when the cell goes away. This is the same token that the
    // update passes to the load.
    QAAvatar::cancel(m_avatarLoad);
}

QStringList QuestionDetailCell::picturePaths(const AnswerModel &answer)
{
    // The grid and the full-size photo view both use this list, so a tapped index means the same
    // picture in both. Paths "a", "" and "b" give two entries, and index 1 is "b".
    QStringList paths;
    for (const AttachmentModel::Ptr &attachment : answer.attachments) {
        if (attachment && !attachment->filepath.isEmpty())
            paths.append(attachment->filepath);
    }
    return paths;
}

double QuestionDetailCell::lineHeight() const
{
    // One line measured as the label measures its text, so that fallback fonts count.
    return Label::sizeWithFont(QStringLiteral("字"), m_lblContent->font(), QSizeF(ViewMetrics::width(m_lblContent), 0),
                               Label::LineBreakMode::CharWrap)
        .height();
}

int QuestionDetailCell::lineCountForLabelWithString(const QString &text) const
{
    // An empty text takes no line and so gets no height; the lower bound of one line below applies
    // only to a text that has something in it.
    if (text.isEmpty())
        return 0;
    const QSizeF size = Label::sizeWithFont(text, m_lblContent->font(), QSizeF(ViewMetrics::width(m_lblContent), 0),
                                            Label::LineBreakMode::CharWrap);
    // Both heights are rounded up to whole points, so the quotient is near a whole number.
    return std::max(1, int(std::lround(size.height() / lineHeight())));
}

// The order of the steps matters: the text's height places the unfold control, that places the
// pictures, those place the time, and the time's bottom gives the row height. On a reused cell, a
// step taken too early would read an edge left by the previous answer.
void QuestionDetailCell::updateCellWithAnswerModel(const AnswerModel &answer)
{
    QAAvatar::load(m_btnHead, answer.answer_author_head_url, QStringLiteral("user_default_avatar2"), m_avatarLoad);

    m_btnUserName->setTitle(answer.answer_author_name);
    m_btnUserName->setAccessibilityLabel(answer.answer_author_name);
    QAAvatar::nameAfter(m_btnHead, answer.answer_author_name, QStringLiteral("回答者头像"));
    const double nameHeight = ViewMetrics::height(m_btnUserName);
    const double nameLeft = ViewMetrics::left(m_btnUserName);
    // The huge width asks for the name's length without a limit. The cap ends the name at 375 - 70
    // = 305, where the praise button starts, so from its left edge at 56 a name gets at most 249.
    const double fitted = m_btnUserName->sizeThatFits(QSizeF(1e6, nameHeight)).width();
    m_btnUserName->setFrame(QRectF(nameLeft, ViewMetrics::top(m_btnUserName),
                                   std::min(fitted, answerRowWidth - 70 - nameLeft), nameHeight));
    m_lblDepName->setText(answer.answer_author_org);

    m_lblPraiseCount->setText(StringUtil::numberFormatToThousand(qint64(answer.like_cnt)));
    m_ivPraise->setImage(Image::named(answer.like_flag ? QStringLiteral("praised") : QStringLiteral("praised_off")));
    ViewMetrics::setSize(m_ivPraise, QSizeF(14, 14));
    m_btnPraise->setAccessibilityLabel(answer.like_flag ? QStringLiteral("取消赞") : QStringLiteral("赞"));

    // Counts the lines of the whole text, whatever the fold, because the unfold control depends on
    // the full length.
    const int lines = lineCountForLabelWithString(answer.answer_content);
    if (answer.appended) {
        // Zero lifts the line limit that an earlier folded answer may have left on this reused
        // cell.
        m_lblContent->setNumberOfLines(0);
        turnExpandArrow(M_PI);
        LabelSize::setSmartText(m_lblContent, answer.answer_content);
        m_btnExpandAnswer->setAccessibilityLabel(QStringLiteral("收起"));
    } else {
        turnExpandArrow(0);
        m_lblContent->setNumberOfLines(foldedLines);
        m_lblContent->setText(answer.answer_content);
        // The folded height is computed rather than fitted: with lines of 18, eight lines give 5 *
        // 18 = 90, two lines give 36 and an empty text gives 0.
        ViewMetrics::setHeight(m_lblContent, std::min(lines, foldedLines) * lineHeight());
        m_btnExpandAnswer->setAccessibilityLabel(QStringLiteral("展开"));
    }
    m_btnContentBg->setFrame(m_lblContent->frame());

    // Depends on the length and not on the present fold, so a long answer that is unfolded keeps
    // its control and can be folded again. Five lines do not fold, six do.
    const bool folds = lines > foldedLines;
    m_btnExpandAnswer->setHidden(!folds);
    m_btnContentBg->setEnabled(folds);
    const QRectF expandFrame(ViewMetrics::left(m_btnExpandAnswer), ViewMetrics::bottom(m_lblContent) + 5,
                             ViewMetrics::width(m_btnExpandAnswer), folds ? expandHeight : 0);
    m_btnExpandAnswer->setFrame(expandFrame);

    const double gridLeft = ViewMetrics::left(m_multiImageView);
    const double expandBottom = expandFrame.bottom();
    // Taking 5 off cancels the gap above a hidden control. With the text ending at 100, a hidden
    // control sits at 105 with no height and the grid starts at 100; a shown one ends at 125 and
    // the grid starts at 120.
    m_multiImageView->setFrame(QRectF(gridLeft, expandBottom - 5, ViewMetrics::width(contentView()) - 2 * gridLeft, 60));
    const QStringList paths = picturePaths(answer);
    QVariantList pictures;
    for (const QString &path : paths)
        pictures.append(path);
    m_multiImageView->setImages(pictures);
    ViewMetrics::setHeight(m_multiImageView, pictures.isEmpty() ? 0 : MultiImageView::sizeForContent(pictures).height());
    m_multiImageView->setHidden(pictures.isEmpty());

    ViewMetrics::setTop(m_lblTime, ViewMetrics::bottom(m_multiImageView) + 5);
    m_lblTime->setText(DateFormat::showTimeByTypeC(answer.create_time));
    // Without pictures, a grid at 100 has no height, the time runs from 105 to 119 and the row is
    // 127 high.
    m_rowHeight = ViewMetrics::bottom(m_lblTime) + 8;
    m_vHorLine->setFrame(QRectF(0, m_rowHeight - 0.5, ViewMetrics::width(contentView()), 0.5));
}

void QuestionDetailCell::turnExpandArrow(double angle)
{
    // Comparing doubles exactly works because the callers pass only 0 and M_PI, and the field
    // holds the very value passed. The early return spares turning the image again on each fill.
    if (m_expandArrowAngle == angle)
        return;
    m_expandArrowAngle = angle;
    // Half a turn of the arrow is the arrow upside down.
    const QImage arrow = Image::named(QStringLiteral("qa_expand_arrow")).toImage();
    // Turns a freshly loaded arrow and not the one on the button, so that turns do not add up.
    m_btnExpandAnswer->setImage(angle == 0 ? Image::named(QStringLiteral("qa_expand_arrow"))
                                           : Image(arrow.transformed(QTransform().rotateRadians(angle))));
}

// On a miss this fills the cell with the answer, so call it on a cell kept for measuring and not
// on a visible one. Whatever else comes to affect the height has to go into the key as well, or an
// old height is returned. An unfolded answer with two pictures has a key that starts with "1|2|";
// the text comes last, so bars inside it cannot be mistaken for the other two parts.
double QuestionDetailCell::heightForRowWithAnswerModel(const AnswerModel &answer)
{
    // A row's height follows only its text, its fold and its number of pictures, and a praise
    // reloads every row: a shape measured once is not laid out again.
    const QString shape = QStringLiteral("%1|%2|").arg(int(answer.appended)).arg(picturePaths(answer).size())
                          + answer.answer_content;
    if (const auto known = m_measuredHeights.constFind(shape); known != m_measuredHeights.cend())
        return *known;
    updateCellWithAnswerModel(answer);
    m_measuredHeights.insert(shape, m_rowHeight);
    return m_rowHeight;
}

void QuestionDetailCell::showUserInfo()
{
    // Calling an empty std::function throws, and a cell used only for measuring has no callbacks
    // set.
    if (showUserDetail)
        showUserDetail(this);
}

void QuestionDetailCell::actionPraiseAnswer()
{
    if (praiseAnswer)
        praiseAnswer(this);
}

void QuestionDetailCell::actionExpandAnswer()
{
    if (expandAnswer)
        expandAnswer(this);
}
