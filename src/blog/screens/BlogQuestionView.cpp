/*
 * Stacks a question's text, a dotted line and the answer count in a box whose height follows the
 * text. setQuestion just stores the question and asks for a layout; layoutSubviews then fills the
 * labels and places each part under the one before. heightForData measures the text the same way
 * without changing the view, so its constant and the gaps in layoutSubviews must change together.
 */
#include "blog/screens/BlogQuestionView.h"

#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "toolkit/color/AppColor.h"
#include "toolkit/view/LabelSize.h"
#include "toolkit/view/ViewRoundCorner.h"

BlogQuestionView::BlogQuestionView(const QRectF &frame)
    : View(frame.isEmpty() ? QRectF(0, 0, 300, 80) : frame)
{
    const double width = this->frame().width();
    setBackgroundColor(AppColor::colorWithHexString(QStringLiteral("#f7f7f7")));
    m_lblContent = new Label(QRectF(10, 10, width - 20, 18));
    m_lblContent->setFont(Font::systemFont(14));
    m_lblContent->setNumberOfLines(0);
    m_lblContent->setTextColor(AppColor::colorWithHexString(QStringLiteral("#3b3b3b")));
    addSubview(m_lblContent);
    m_ivLine = new View(QRectF(10, 40, width - 20, 1));
    addSubview(m_ivLine);
    m_lblAnswerCount = new Label(QRectF(10, 48, width - 20, 15));
    m_lblAnswerCount->setFont(Font::systemFont(12));
    m_lblAnswerCount->setTextColor(AppColor::colorWithHexString(QStringLiteral("#8d8d8c")));
    addSubview(m_lblAnswerCount);
}

BlogQuestionView::~BlogQuestionView() = default;

void BlogQuestionView::awakeFromNib()
{
    View::awakeFromNib();
    setCornerRadius(3);
    setClipsToBounds(true);
    ViewRoundCorner::enableBorderColor(this, QStringLiteral("#e1e0de"), 0.5);
    m_ivLine->setBackgroundPattern(Image::named(QStringLiteral("line_dotted")));
}

void BlogQuestionView::setQuestion(const BlogQuestionModel::Ptr &question)
{
    m_question = question;
    setNeedsLayout();
}

float BlogQuestionView::heightForData(const BlogQuestionModel *question) const
{
    const QString text = question ? question->questionContent : QString();
    // The 52 is 10 above the text, 12 to the line, 1 for the line, 7 to the count, 15 for the
    // count and 7 below. Text 18 high gives 70: line at 40, count from 48 to 63.
    return float(LabelSize::sizeWithText(m_lblContent, text).height()) + 52.0f;
}

void BlogQuestionView::layoutSubviews()
{
    View::layoutSubviews();
    // A null question clears the text and shows 0 answers, so nothing of an earlier question
    // remains.
    const QString text = m_question ? m_question->questionContent : QString();
    m_lblContent->setText(text);
    m_lblAnswerCount->setText(QStringLiteral("共%1个答案").arg(m_question ? m_question->questionAnswerCount : 0));
    QRectF content = m_lblContent->frame();
    content.setHeight(double(float(LabelSize::sizeWithText(m_lblContent, text).height())));
    m_lblContent->setFrame(content);
    QRectF line = m_ivLine->frame();
    line.moveTop(content.bottom() + 12);
    m_ivLine->setFrame(line);
    QRectF count = m_lblAnswerCount->frame();
    count.moveTop(line.bottom() + 7);
    m_lblAnswerCount->setFrame(count);
}
