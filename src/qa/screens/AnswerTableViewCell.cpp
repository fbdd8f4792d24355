/*
 * Lays out a search hit as an answer above and its question below, refitting the row each time it
 * is given a new object. The constructor creates the views once, at provisional frames.
 * updateCellWithObject() then works downwards: the answer is measured, the line goes under it, the
 * question and picture under the line, and the question block is stretched to enclose them. The
 * author line comes near the end, because the name gets only the width that the praise count and
 * the tag leave over. Each step reads frames set by earlier ones, so their order matters.
 */
#include "qa/screens/AnswerTableViewCell.h"

#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "qa/screens/AnswerCellObject.h"
#include "qa/screens/QASearchTextWindow.h"
#include "toolkit/color/AppColor.h"
#include "toolkit/image/ImageViewLoading.h"
#include "toolkit/view/ViewMetrics.h"

#include <QUrl>

#include <algorithm>

AnswerTableViewCell::AnswerTableViewCell(CellStyle style, const QString &reuseIdentifier)
    : CalculateHeightCell(style, reuseIdentifier)
{
    setSelectionStyle(SelectionStyle::Gray);
    View *content = contentView();
    content->setBackgroundColor(Qt::white);
    // The question block lies under the whole row; the answer's parts stand on it.
    m_vQuestion = new View(QRectF(0, 0, 375, 150));
    m_vQuestion->setBackgroundColor(Qt::white);
    m_lblQuestion = new Label(QRectF(12, 110, 351, questionMaxHeight));
    m_lblQuestion->setFont(Font::systemFont(13));
    m_lblQuestion->setTextColor(AppColor::colorWithHexString(QStringLiteral("#888888")));
    m_lblQuestion->setNumberOfLines(0);
    m_igvQuestion = new ImageView(QRectF(313, 109, 50, 38));
    m_igvQuestion->setContentMode(View::ContentMode::ScaleAspectFill);
    m_igvQuestion->setClipsToBounds(true);
    m_vQuestion->addSubview(m_lblQuestion);
    m_vQuestion->addSubview(m_igvQuestion);

    // Author, tag and praise share one line at y 10. The positions given here for the tag and the
    // praise button are provisional; each update moves them.
    m_lblAnserAuthor = new Label(QRectF(12, 10, 120, 20));
    m_lblAnserAuthor->setFont(Font::systemFont(14));
    m_lblAnserAuthor->setTextColor(AppColor::colorWithHexString(QStringLiteral("#3a8c50")));
    m_lblAnswerTag = new Label(QRectF(137, 10, 40, 20));
    m_lblAnswerTag->setFont(Font::systemFont(14));
    m_lblAnswerTag->setTextColor(AppColor::colorWithHexString(QStringLiteral("#999999")));
    m_lblAnswerTag->setText(QStringLiteral("的回答"));
    // As wide as its text, so that the whole tag follows the name.
    ViewMetrics::setWidth(m_lblAnswerTag, m_lblAnswerTag->sizeThatFits(QSizeF(1e6, 20)).width());
    m_lblAnswer = new Label(QRectF(12, 36, answerWidth, answerMaxHeight));
    // Three whole lines of the Chinese glyphs (19 points each) fit the answer's cap.
    m_lblAnswer->setFont(Font::systemFont(13));
    m_lblAnswer->setTextColor(AppColor::colorWithHexString(QStringLiteral("#333333")));
    m_lblAnswer->setNumberOfLines(0);
    m_lblAnswer->setLineBreakMode(Label::LineBreakMode::TruncateTail);
    m_vLine = new View(QRectF(12, 100, 351, 0.5));
    m_vLine->setBackgroundColor(AppColor::colorWithHexString(QStringLiteral("#e5e5e5")));
    m_btnPraise = new Button(QRectF(240, 10, 52, 20));
    m_btnPraise->setImage(Image::named(QStringLiteral("praised_off")));
    m_btnPraise->setTitleColor(AppColor::colorWithHexString(QStringLiteral("#999999")));
    m_btnPraise->titleLabel()->setFont(Font::systemFont(12));
    // Opposite left and right insets push the image 2.5 points left and the title 2.5 right, which
    // opens a gap of 5 between them. The content insets add the same 2.5 on both sides, so that
    // sizeToFit() leaves room for the shifted parts.
    m_btnPraise->setImageEdgeInsets(QMarginsF(-2.5, 0, 2.5, 2));
    m_btnPraise->setTitleEdgeInsets(QMarginsF(2.5, 0, -2.5, 0));
    m_btnPraise->setContentEdgeInsets(QMarginsF(2.5, 0, 2.5, 0));
    // The button only displays the count; with interaction off it takes no touches of its own.
    m_btnPraise->setUserInteractionEnabled(false);
    for (View *part : {m_vQuestion, static_cast<View *>(m_lblAnserAuthor), static_cast<View *>(m_lblAnswerTag),
                       static_cast<View *>(m_lblAnswer), m_vLine, static_cast<View *>(m_btnPraise)})
        content->addSubview(part);
}

AnswerTableViewCell::~AnswerTableViewCell() = default;

void AnswerTableViewCell::updateCellWithObject(KWCellObject *object)
{
    auto *row = qobject_cast<AnswerCellObject *>(object);
    // An object of another type, or one without a model, leaves the cell showing what it showed
    // before.
    if (!row || !row->qa)
        return;
    const AnswerModel::Ptr answer = row->qa->answer;
    const QuestionModel::Ptr question = row->qa->question;

    m_lblAnserAuthor->setText(answer ? answer->answer_author_name : QString());
    // The same window string is coloured, read out and measured, so the three agree. A missing
    // answer becomes an empty string and still passes through the layout below.
    const QString shown = QASearchTextWindow::answerWindow(answer ? answer->answer_content : QString(), row->keyword);
    m_lblAnswer->setAttributedText(QASearchTextWindow::coloured(shown, row->keyword));
    m_lblAnswer->setAccessibilityLabel(shown);
    // Only the lines that fit the cap are laid out (the colour does not change the metrics):
    // a long answer costs no more than a short one.
    const QSizeF answerFits = Label::sizeWithFont(shown, m_lblAnswer->font(), QSizeF(answerWidth, answerMaxHeight));
    ViewMetrics::setSize(m_lblAnswer, QSizeF(std::min(answerFits.width(), answerWidth),
                                             std::min(answerFits.height(), answerMaxHeight)));
    // The label's top stays at 36, so one line of 19 points ends at 55 and puts the line at 60; an
    // answer at the cap of 60 ends at 96 and puts it at 101.
    ViewMetrics::setTop(m_vLine, ViewMetrics::bottom(m_lblAnswer) + 5);

    QString picture;
    if (question) {
        // The first attachment with a file path wins; null entries and entries without a path are
        // passed over.
        for (const AttachmentModel::Ptr &attachment : question->attachments) {
            if (attachment && !attachment->filepath.isEmpty()) {
                picture = attachment->filepath;
                break;
            }
        }
    }
    // The label's left edge serves as the margin on both sides: 375 - 2 * 12 gives 351 points of
    // text. With a picture, 50 + 5 more are taken off, leaving 296, so the text ends at 308 and
    // the picture starts at 313.
    const double inset = ViewMetrics::left(m_lblQuestion);
    double questionWidth = ViewMetrics::width(m_vQuestion) - 2 * inset;
    m_igvQuestion->setHidden(picture.isEmpty());
    if (!picture.isEmpty()) {
        ImageViewLoading::setImageWithURL(m_igvQuestion, QUrl(picture), QStringLiteral("user_default_avatar"));
        questionWidth -= ViewMetrics::width(m_igvQuestion) + 5;
    } else {
        // A reused cell may still hold the picture of the row it showed before.
        ImageViewLoading::clear(m_igvQuestion);
    }
    // The line belongs to the content view and these two to the question block. Their coordinates
    // can be mixed only because the block's origin is at 0, 0.
    ViewMetrics::setTop(m_lblQuestion, ViewMetrics::bottom(m_vLine) + 9);
    ViewMetrics::setTop(m_igvQuestion, ViewMetrics::bottom(m_vLine) + 8);
    m_lblQuestion->setText(question ? question->content : QString());
    const QSizeF questionFits = Label::sizeWithFont(m_lblQuestion->text(), m_lblQuestion->font(),
                                                    QSizeF(questionWidth, questionMaxHeight));
    ViewMetrics::setSize(m_lblQuestion, QSizeF(std::min(questionFits.width(), questionWidth),
                                               std::min(questionFits.height(), questionMaxHeight)));

    const qint64 likes = answer ? qint64(answer->like_cnt) : 0;
    // Below 1000 the count is written out; from there on it is in thousands with one decimal: 999
    // stays "999", 1000 becomes "1.0K" and 1260 becomes "1.3K".
    const QString praise = likes < 1000 ? QString::number(likes) : QString::number(double(likes) / 1000, 'f', 1) + QLatin1Char('K');
    m_btnPraise->setTitle(praise);
    m_btnPraise->setAccessibilityLabel(QStringLiteral("%1 赞").arg(praise));
    m_btnPraise->sizeToFit();
    // The right edge is pinned after the button has its final size, so a longer count grows to the
    // left, towards the author.
    ViewMetrics::setRight(m_btnPraise, praiseRight);

    const double tagWidth = ViewMetrics::width(m_lblAnswerTag);
    // The 15 points are the gap of 5 between name and tag plus 10 before the praise button. With a
    // tag 42 wide and a button 40 wide, the name may take 292 - 40 - 42 - 12 - 15 = 183. A
    // negative room is raised to 0 below.
    const double room = praiseRight - ViewMetrics::width(m_btnPraise) - tagWidth - ViewMetrics::left(m_lblAnserAuthor) - 15;
    const double needed = m_lblAnserAuthor->sizeThatFits(QSizeF(1e6, ViewMetrics::height(m_lblAnswerTag))).width();
    ViewMetrics::setWidth(m_lblAnserAuthor, std::max(0.0, std::min(needed, room)));
    ViewMetrics::setLeft(m_lblAnswerTag, ViewMetrics::right(m_lblAnserAuthor) + 5);

    // The picture ends 46 points under the line and a question of full height 47, so with a
    // picture the margin of 5 still covers the text. The block starts at 0, which makes this
    // bottom edge usable as its height.
    const double bottom = picture.isEmpty() ? ViewMetrics::bottom(m_lblQuestion) : ViewMetrics::bottom(m_igvQuestion);
    ViewMetrics::setHeight(m_vQuestion, bottom + 5);
}
