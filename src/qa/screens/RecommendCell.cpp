/*
 * Builds the two stacked blocks of a hot question and its answer, and refits them for each row.
 * Taps go through the action methods to callbacks that the list sets, so the cell itself opens no
 * screen. Filling runs strictly downwards, since each block's position depends on the measured
 * text above it. The filling step is kept apart from the row type check so that a subclass with
 * its own row type can share it.
 */
#include "qa/screens/RecommendCell.h"

#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/LinkLabel.h"
#include "qa/data/HotQAModel.h"
#include "qa/screens/QAAvatar.h"
#include "qa/screens/QATopicLink.h"
#include "qa/screens/RecommendCellObject.h"
#include "toolkit/color/AppColor.h"
#include "toolkit/view/ViewMetrics.h"
#include "toolkit/widget/LinkLabelHightLightTopic.h"

#include <QUrl>

#include <algorithm>

namespace {

QColor recommendColor(const char *hex)
{
    return AppColor::colorWithHexString(QString::fromLatin1(hex));
}

} // namespace

RecommendCell::RecommendCell(CellStyle style, const QString &reuseIdentifier)
    : CalculateHeightCell(style, reuseIdentifier)
{
    // Taps are handled by the buttons inside the cell, so the row shows no selection of its own.
    setSelectionStyle(SelectionStyle::None);
    View *content = contentView();
    content->setBackgroundColor(recommendColor("#f0f0f0"));

    m_vQA = new View(QRectF(0, 0, 375, 190));
    m_vQA->setBackgroundColor(Qt::white);
    m_btnQuestion = new Button(QRectF(0, 0, 375, 90));
    m_btnQuestion->setAccessibilityLabel(QStringLiteral("问题"));
    m_lblQuestion = new LinkLabel(QRectF(48, 40, questionWidth, questionMaxHeight));
    // Two whole lines fit the question's cap and three the answer's: a line that does not
    // fit whole is not drawn, and the Chinese glyphs make a line 19 points high at 13.
    m_lblQuestion->setFont(Font::boldSystemFont(13));
    m_lblQuestion->setTextColor(recommendColor("#333333"));
    m_lblQuestion->setNumberOfLines(0);
    m_lblQuestion->setVerticalAlignment(LinkLabel::VerticalAlignment::Top);
    m_lblLine = new View(QRectF(48, 83, 315, 0.5));
    m_lblLine->setBackgroundColor(recommendColor("#e5e5e5"));

    m_vAnswer = new View(QRectF(0, 84, 375, 100));
    m_btnAnswer = new Button(QRectF(0, 0, 375, 100));
    m_btnAnswer->setAccessibilityLabel(QStringLiteral("回答"));
    m_btnHead = new Button(QRectF(48, 8, 28, 28));
    m_btnHead->setAccessibilityLabel(QStringLiteral("回答者头像"));
    QAAvatar::makeRound(m_btnHead);
    m_answerNameLabel = new Label(QRectF(84, 13, 240, 18));
    m_answerNameLabel->setFont(Font::systemFont(13));
    m_answerNameLabel->setTextColor(recommendColor("#3a8c50"));
    m_lblAnswer = new Label(QRectF(84, 40, answerWidth, answerMaxHeight));
    m_lblAnswer->setFont(Font::systemFont(13));
    m_lblAnswer->setTextColor(recommendColor("#555555"));
    m_lblAnswer->setNumberOfLines(0);
    m_lblAnswer->setLineBreakMode(Label::LineBreakMode::TruncateTail);
    m_btnPraise = new Button(QRectF(84, 70, 90, 20));
    m_btnPraise->setImage(Image::named(QStringLiteral("praised_off")));
    m_btnPraise->setTitleColor(recommendColor("#999999"));
    m_btnPraise->titleLabel()->setFont(Font::systemFont(12));
    // The praise count is display only: it has the look of a button but takes no taps.
    m_btnPraise->setUserInteractionEnabled(false);
    // The answer button covers the whole block, so it is added first and the avatar, added later,
    // lies above it and keeps its own taps. The question button and the question's text are
    // stacked the same way.
    for (View *part : {static_cast<View *>(m_btnAnswer), static_cast<View *>(m_btnHead),
                       static_cast<View *>(m_answerNameLabel), static_cast<View *>(m_lblAnswer),
                       static_cast<View *>(m_btnPraise)})
        m_vAnswer->addSubview(part);
    for (View *part : {static_cast<View *>(m_btnQuestion), static_cast<View *>(m_lblQuestion), m_lblLine, m_vAnswer})
        m_vQA->addSubview(part);
    content->addSubview(m_vQA);

    m_btnQuestion->addTarget(this, Control::TouchUpInside, [this](Control *) { actionShowQuestionDetail(); });
    m_btnAnswer->addTarget(this, Control::TouchUpInside, [this](Control *) { actionShowAnswerDetail(); });
    // The method is virtual and is looked up at the tap, so a subclass's override is reached
    // although the handler is set in this constructor.
    m_btnHead->addTarget(this, Control::TouchUpInside, [this](Control *) { actionShowUserInfo(); });
}

RecommendCell::~RecommendCell()
{
    // An avatar may still be loading when the cell goes away; this ends the load that was last
    // started under this id.
    QAAvatar::cancel(m_avatarLoad);
}

void RecommendCell::updateCellWithObject(KWCellObject *object)
{
    auto *row = qobject_cast<RecommendCellObject *>(object);
    // The exact type is required, not just a cast that succeeds: a row of a derived type also
    // passes the cast, but is left for the derived cell to fill.
    if (!row || row->metaObject() != &RecommendCellObject::staticMetaObject || !row->hotQA)
        return;
    // A question without an answer shows 0 praises.
    const quint64 likes = row->hotQA->answer ? row->hotQA->answer->like_cnt : 0;
    fillBlocks(*row->hotQA, QString::number(likes));
}

// Fills both blocks from one record, with the praise title chosen by the caller. A missing
// question or answer becomes empty text, which also wipes what a reused cell showed before.
void RecommendCell::fillBlocks(const HotQAModel &hot, const QString &praiseTitle)
{
    const QString question = hot.question ? hot.question->content : QString();
    m_lblQuestion->setText(question);
    // Topics are marked with '#', so text without one skips the highlighting.
    if (question.contains(QLatin1Char('#')))
        LinkLabelHightLightTopic::hightLightTopicWithMaxCount(m_lblQuestion, 999);
    // Set once per cell. The handler holds only the cell and looks up the callback at the tap, so
    // it stays right when the cell is reused.
    if (!m_lblQuestion->delegate()) {
        LinkLabel::Delegate links;
        links.didSelectLink = [this](LinkLabel *, const QString &url) { didSelectLink(url); };
        m_lblQuestion->setDelegate(this, links);
    }
    // Measured with practically unlimited height, then capped. The label also shrinks to the
    // text's width: text 120 wide gives a label of 120, not 279.
    const QSizeF questionFits = m_lblQuestion->sizeThatFits(QSizeF(questionWidth, 1e6));
    ViewMetrics::setSize(m_lblQuestion, QSizeF(std::min(questionFits.width(), questionWidth),
                                               std::min(questionFits.height(), questionMaxHeight)));
    // With the question at its cap of 41, its bottom is 40 + 41 = 81, the line sits at 83 and the
    // answer block starts at 83.5. The question button reaches down to the line.
    ViewMetrics::setTop(m_lblLine, ViewMetrics::bottom(m_lblQuestion) + 2);
    ViewMetrics::setTop(m_vAnswer, ViewMetrics::bottom(m_lblLine));
    ViewMetrics::setHeight(m_btnQuestion, ViewMetrics::top(m_lblLine));

    const AnswerModel::Ptr answer = hot.answer;
    // Runs without an answer too, with an empty address, so that the avatar of the previous row
    // does not stay.
    QAAvatar::load(m_btnHead, answer ? answer->answer_author_head_url : QUrl(), QStringLiteral("user_default_avatar"),
                   m_avatarLoad);
    m_answerNameLabel->setText(answer ? answer->answer_author_name : QString());
    QAAvatar::nameAfter(m_btnHead, answer ? answer->answer_author_name : QString(), QStringLiteral("回答者头像"));
    m_lblAnswer->setText(answer ? answer->answer_content : QString());
    const QSizeF answerFits = m_lblAnswer->sizeThatFits(QSizeF(answerWidth, 1e6));
    ViewMetrics::setSize(m_lblAnswer, QSizeF(std::min(answerFits.width(), answerWidth),
                                             std::min(answerFits.height(), answerMaxHeight)));

    m_btnPraise->setTitle(praiseTitle);
    m_btnPraise->setAccessibilityLabel(QStringLiteral("%1 赞").arg(praiseTitle));
    // With the answer at its cap of 58, its bottom is 98, the praise runs from 103 to 123 and the
    // block is 128 high. Below a question at its cap, the white panel then ends at 83.5 + 128 =
    // 211.5.
    ViewMetrics::setTop(m_btnPraise, ViewMetrics::bottom(m_lblAnswer) + 5);
    ViewMetrics::setHeight(m_vAnswer, ViewMetrics::bottom(m_btnPraise) + 5);
    ViewMetrics::setHeight(m_btnAnswer, ViewMetrics::height(m_vAnswer));
    ViewMetrics::setHeight(m_vQA, ViewMetrics::bottom(m_vAnswer));
}

void RecommendCell::actionShowQuestionDetail()
{
    if (showQuestionDetail)
        showQuestionDetail(this);
}

void RecommendCell::actionShowAnswerDetail()
{
    if (showAnswerDetail)
        showAnswerDetail(this);
}

void RecommendCell::actionShowUserInfo()
{
    // The plain row's avatar opens nothing.
}

void RecommendCell::didSelectLink(const QString &url)
{
    // Does nothing when the address does not parse as a topic link or the list has set no
    // callback.
    if (const auto link = QATopicLink::parse(url); link && showTopicList)
        showTopicList(link->topic, link->index);
}
