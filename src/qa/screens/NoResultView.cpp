/*
 * Builds the page a search list shows when nothing was found: a picture, three lines of advice and
 * two buttons, placed by fixed frames for a width of 375. It decides nothing itself, as taps on
 * the buttons and touches on the page go on to the delegate and are dropped without one. Only the
 * first line of advice varies, and setResultType rewrites it for the list in question.
 */
#include "qa/screens/NoResultView.h"

#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "toolkit/color/AppColor.h"

namespace {

// The text serves as the accessibility label too, so whoever changes it later has to set both, as
// setResultType does.
Label *adviceLabel(const QRectF &frame, const QString &text, double size, const char *hex)
{
    auto *label = new Label(frame);
    label->setFont(Font::systemFont(size));
    label->setTextColor(AppColor::colorWithHexString(QString::fromLatin1(hex)));
    label->setText(text);
    label->setAccessibilityLabel(text);
    return label;
}

Button *adviceButton(const QRectF &frame, const QString &title)
{
    auto *button = new Button(frame);
    button->setTitle(title);
    button->setAccessibilityLabel(title);
    button->setTitleColor(AppColor::colorWithHexString(QStringLiteral("#289b62")));
    button->titleLabel()->setFont(Font::systemFont(15));
    button->setBorderColor(AppColor::colorWithHexString(QStringLiteral("#289b62")));
    button->setBorderWidth(1);
    button->setCornerRadius(4);
    return button;
}

} // namespace

NoResultView::NoResultView(const QRectF &frame)
    : View(frame)
{
    setBackgroundColor(Qt::white);
    auto *picture = new ImageView(QRectF(147, 40, 80, 80));
    picture->setImage(Image::named(QStringLiteral("cry_icon")));
    addSubview(picture);
    addSubview(adviceLabel(QRectF(40, 132, 295, 22), QStringLiteral("没有找到相关的内容，您可以："), 16, "#333333"));
    // Created empty, since its wording depends on the result type; setResultType fills it at the
    // end of the constructor.
    m_firstAdviceLabel = adviceLabel(QRectF(40, 162, 295, 20), QString(), 14, "#666666");
    addSubview(m_firstAdviceLabel);
    addSubview(adviceLabel(QRectF(40, 186, 295, 20), QStringLiteral("2.换个关键字，看看大家都在搜什么"), 14, "#666666"));
    addSubview(adviceLabel(QRectF(40, 210, 295, 20), QStringLiteral("3.把问题提出来，请同事们帮忙解答"), 14, "#666666"));
    // The two buttons are 135 wide with 25 between them: 40 to 175 and 200 to 335, which leaves 40
    // free at either edge.
    m_hotKeywordButton = adviceButton(QRectF(40, 250, 135, 36), QStringLiteral("看看热门搜索"));
    m_newQAButton = adviceButton(QRectF(200, 250, 135, 36), QStringLiteral("我要提问"));
    addSubview(m_hotKeywordButton);
    addSubview(m_newQAButton);
    m_hotKeywordButton->addTarget(this, Control::TouchUpInside, [this](Control *) { actionShowHotKeyword(); });
    m_newQAButton->addTarget(this, Control::TouchUpInside, [this](Control *) { actionNewQA(); });
    // Has to come after m_firstAdviceLabel is created, because it writes to that label.
    setResultType(0);
}

NoResultView::~NoResultView() = default;

NoResultView *NoResultView::loadFromIB()
{
    return new NoResultView;
}

void NoResultView::setResultType(qint64 type)
{
    m_resultType = type;
    QString advice;
    // The advice names the other tab: type 1 sends the user to the questions, type 0 to the
    // answers. With another value the type is stored but the label keeps its last advice.
    if (type == 1)
        advice = QStringLiteral("1.点击隔壁\"问题\"看看有什么");
    else if (type == 0)
        advice = QStringLiteral("1.点击隔壁\"答案\"看看有什么");
    else
        return;
    m_firstAdviceLabel->setText(advice);
    m_firstAdviceLabel->setAccessibilityLabel(advice);
}

void NoResultView::actionShowHotKeyword()
{
    if (NoResultViewDelegate *target = delegate())
        target->showHotKeywords();
}

void NoResultView::actionNewQA()
{
    if (NoResultViewDelegate *target = delegate())
        target->addNewQA();
}

void NoResultView::touchesBegan(const Touch &touch)
{
    // The delegate is told first, then the touch takes its normal course through the base class.
    if (NoResultViewDelegate *target = delegate())
        target->hiddenKeyBoard();
    View::touchesBegan(touch);
}
