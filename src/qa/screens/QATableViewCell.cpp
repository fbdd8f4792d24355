/*
 * Fills one question row and stacks its parts downwards. The constructor builds the view tree once
 * at fixed frames; an update then sets the texts, starts the avatar loads, measures the question
 * text and places the answer box, the counts, the white panels and the two separator lines, each
 * from the bottom of what lies above it. The height is read back from the subview frames, so an
 * update has to come first. Taps leave through two author blocks and a topic delegate, which may
 * all be unset.
 */
#include "qa/screens/QATableViewCell.h"

#include "coursescreens/screens/CellLabelClickDelegate.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LinkLabel.h"
#include "qa/screens/QAAvatar.h"
#include "qa/screens/QACellObject.h"
#include "qa/screens/QATopicLink.h"
#include "toolkit/color/AppColor.h"
#include "toolkit/foundation/StringUtil.h"
#include "toolkit/image/ImageLoader.h"
#include "toolkit/view/ViewMetrics.h"
#include "toolkit/widget/LinkLabelHightLightTopic.h"

#include <QUrl>

#include <algorithm>

namespace {

QColor qaRowColor(const char *hex)
{
    return AppColor::colorWithHexString(QString::fromLatin1(hex));
}

Label *qaRowLabel(const QRectF &frame, double size, const char *hex)
{
    auto *label = new Label(frame);
    label->setFont(Font::systemFont(size));
    label->setTextColor(qaRowColor(hex));
    return label;
}

Button *qaNameButton(const QRectF &frame, double size)
{
    auto *button = new Button(frame);
    button->setTitleColor(qaRowColor("#3a8c50"));
    button->titleLabel()->setFont(Font::systemFont(size));
    return button;
}

} // namespace

QATableViewCell::QATableViewCell(CellStyle style, const QString &reuseIdentifier)
    : CalculateHeightCell(style, reuseIdentifier)
{
    setSelectionStyle(SelectionStyle::None);
    View *content = contentView();
    content->setBackgroundColor(qaRowColor("#f0f0f0"));

    // Frames are laid out for a row 375 wide: margins of 12 on both sides leave the 351 of
    // contentWidth. The heights of the two white panels are only starting values that an update
    // replaces.
    m_mainContentView = new View(QRectF(0, 0, 375, 240));
    m_mainContentView->setBackgroundColor(Qt::white);
    m_contentBackgroundView = new View(QRectF(0, 0, 375, 235));
    m_contentBackgroundView->setBackgroundColor(Qt::white);
    // Added first, so that it lies behind the other parts. It is their sibling and not their
    // parent, so its height can change without moving them.
    m_mainContentView->addSubview(m_contentBackgroundView);

    m_btnQuestionHead = new Button(QRectF(12, 10, 36, 36));
    m_btnQuestionName = qaNameButton(QRectF(56, 8, 200, 19), 15);
    m_lblQuestionDepName = qaRowLabel(QRectF(56, 29, 280, 16), 12, "#999999");
    m_vLine = new View(QRectF(12, 53, 351, 1));
    m_vLine->setBackgroundColor(qaRowColor("#eeeeee"));
    m_lblContent = new LinkLabel(QRectF(12, 65, contentWidth, contentMaxHeight));
    m_lblContent->setFont(Font::systemFont(15));
    m_lblContent->setTextColor(qaRowColor("#333333"));
    m_lblContent->setNumberOfLines(3);
    m_lblContent->setLineBreakMode(Label::LineBreakMode::TruncateTail);
    m_lblContent->setVerticalAlignment(LinkLabel::VerticalAlignment::Top);

    // The top of 123 is where a question text of full height puts the box: 65 + 54 + 4.
    m_answerContentView = new View(QRectF(12, 123, 351, answerBoxHeight));
    m_ivAnswerBg = new ImageView(QRectF(0, 0, 351, answerBoxHeight));
    m_ivAnswerBg->setBackgroundColor(qaRowColor("#f6f7f9"));
    m_ivAnswerBg->setCornerRadius(4);
    m_btnAnswerHead = new Button(QRectF(10, 10, 28, 28));
    m_btnAnswerName = qaNameButton(QRectF(46, 15, 120, 18), 13);
    m_lblAnswerDepName = qaRowLabel(QRectF(180, 16, 160, 16), 12, "#999999");
    m_vAnswerLine = new View(QRectF(10, 46, 331, 0.5));
    m_vAnswerLine->setBackgroundColor(qaRowColor("#e3e3e3"));
    m_lblAnswerContent = qaRowLabel(QRectF(10, 54, 331, 40), 13, "#555555");
    m_lblAnswerContent->setNumberOfLines(2);
    m_lblAnswerContent->setLineBreakMode(Label::LineBreakMode::TruncateTail);
    // The order is the stacking order, so the background has to be first. The casts give the
    // braced list a single element type, without which the loop would not compile.
    for (View *part : {static_cast<View *>(m_ivAnswerBg), static_cast<View *>(m_btnAnswerHead),
                       static_cast<View *>(m_btnAnswerName), static_cast<View *>(m_lblAnswerDepName),
                       m_vAnswerLine, static_cast<View *>(m_lblAnswerContent)})
        m_answerContentView->addSubview(part);

    // Again the place under a full text and a shown answer box: 123 + 103 + 8 = 234.
    m_lblBrowserCount = qaRowLabel(QRectF(12, 234, 150, 16), 12, "#999999");
    m_lblAnswerCount = qaRowLabel(QRectF(170, 234, 150, 16), 12, "#999999");
    for (View *part : {static_cast<View *>(m_btnQuestionHead), static_cast<View *>(m_btnQuestionName),
                       static_cast<View *>(m_lblQuestionDepName), m_vLine, static_cast<View *>(m_lblContent),
                       m_answerContentView, static_cast<View *>(m_lblBrowserCount),
                       static_cast<View *>(m_lblAnswerCount)})
        m_mainContentView->addSubview(part);

    m_vTopLine = new View(QRectF(0, 240, 375, 0.5));
    m_vTopLine->setBackgroundColor(qaRowColor("#dddddd"));
    m_vBottomLine = new View(QRectF(0, 252, 375, 0.5));
    m_vBottomLine->setBackgroundColor(qaRowColor("#dddddd"));
    content->addSubview(m_mainContentView);
    content->addSubview(m_vTopLine);
    content->addSubview(m_vBottomLine);

    m_btnQuestionHead->setAccessibilityLabel(QStringLiteral("提问者头像"));
    m_btnAnswerHead->setAccessibilityLabel(QStringLiteral("回答者头像"));
    for (Button *head : {m_btnQuestionHead, m_btnAnswerHead}) {
        head->setImage(Image::named(QStringLiteral("user_default_avatar2")));
        // A circle: the photo buttons are square and keep their size.
        head->setCornerRadius(ViewMetrics::width(head) / 2);
        // Without clipping the photo would keep its square corners over the rounded button.
        head->setClipsToBounds(true);
    }
    // Photo and name lead to the same author and share one action. The actions look up their block
    // at the moment of the tap, so it can be set or changed after construction.
    m_btnQuestionHead->addTarget(this, Control::TouchUpInside, [this](Control *) { actionShowQuestionAuthorDetail(); });
    m_btnQuestionName->addTarget(this, Control::TouchUpInside, [this](Control *) { actionShowQuestionAuthorDetail(); });
    m_btnAnswerHead->addTarget(this, Control::TouchUpInside, [this](Control *) { actionShowAnswerAuthorDetail(); });
    m_btnAnswerName->addTarget(this, Control::TouchUpInside, [this](Control *) { actionShowAnswerAuthorDetail(); });
}

QATableViewCell::~QATableViewCell()
{
    // The shared loader can be null, so it is tested before both loads of this row are called off.
    if (ImageLoader *loader = ImageLoader::shared()) {
        loader->cancel(m_questionAvatarLoad);
        loader->cancel(m_answerAvatarLoad);
    }
}

// Rows are reused, so the load of the previous author is cancelled and the placeholder put back
// before anything else; otherwise an old photo could stay or arrive late beside a new name. Then
// the cache is tried, and only after that a download.
void QATableViewCell::loadAvatar(Button *button, const QUrl &url)
{
    // A reference, so that the assignments below change the member itself. A button other than the
    // question's photo uses the answer's token.
    quint64 &token = button == m_btnQuestionHead ? m_questionAvatarLoad : m_answerAvatarLoad;
    ImageLoader *loader = ImageLoader::shared();
    if (loader && token)
        loader->cancel(token);
    // Cleared before the early returns, so that a row that starts no download keeps no token of a
    // cancelled one.
    token = 0;
    const Image placeholder = Image::named(QStringLiteral("user_default_avatar2"));
    if (!(button->image() == placeholder))
        button->setImage(placeholder);
    // A row being measured is never drawn: its avatar is not worth a download.
    if (!loader || !url.isValid() || url.isEmpty() || isMeasuring())
        return;
    const QImage cached = loader->cachedImage(url);
    if (!cached.isNull()) {
        button->setImage(Image(cached));
        return;
    }
    // The picture may arrive after the button is gone, hence the guarded pointer. A null image
    // leaves the placeholder in place.
    QPointer<Button> target(button);
    token = loader->load(url, button, {}, [target](const QImage &image) {
        if (target && !image.isNull())
            target->setImage(Image(image));
    });
}

void QATableViewCell::updateCellWithObject(KWCellObject *object)
{
    auto *row = qobject_cast<QACellObject *>(object);
    // An object of another class, or one without a question, leaves the row with its previous
    // content and frames.
    if (!row || !row->question)
        return;
    const QuestionModel &question = *row->question;
    const double rowWidth = ViewMetrics::width(contentView());

    loadAvatar(m_btnQuestionHead, QUrl(question.author_header_url));

    m_btnQuestionName->setTitle(question.author_name);
    m_btnQuestionName->setAccessibilityLabel(question.author_name);
    QAAvatar::nameAfter(m_btnQuestionHead, question.author_name, QStringLiteral("提问者头像"));
    // The huge width stands for no limit, so this is the natural width of the title.
    const double nameFits = m_btnQuestionName->sizeThatFits(QSizeF(1e6, 19)).width();
    // The name starts at 56 and keeps 19 free on the right: a row 375 wide has room for 300. A
    // name 80 wide gets 80, so the space beside it takes no taps; one 400 wide is cut to 300.
    const double nameRoom = rowWidth - 19 - ViewMetrics::left(m_btnQuestionName);
    m_btnQuestionName->setFrame(QRectF(ViewMetrics::left(m_btnQuestionName), 8, std::min(nameFits, nameRoom), 19));

    m_lblQuestionDepName->setText(question.author_org);

    m_lblContent->setText(question.content);
    m_lblContent->setNumberOfLines(3);
    // Only a text with a "#" can hold a topic; setting the text took the old links away.
    if (question.content.contains(QLatin1Char('#')))
        LinkLabelHightLightTopic::hightLightTopicWithMaxCount(m_lblContent, 999);
    // Installed once per row. The closure holds the row and not the question, so it stays right
    // when the row is given another object.
    if (!m_lblContent->delegate()) {
        LinkLabel::Delegate links;
        links.didSelectLink = [this](LinkLabel *, const QString &url) { didSelectLink(url); };
        m_lblContent->setDelegate(this, links);
    }
    const QSizeF fits = m_lblContent->sizeThatFits(QSizeF(contentWidth, 1e6));
    m_lblContent->setFrame(QRectF(ViewMetrics::left(m_lblContent), 65, std::min(fits.width(), contentWidth),
                                  std::min(fits.height(), contentMaxHeight)));

    // The box follows the measured text. A text 36 high ends at 65 + 36 = 101 and puts the box at
    // 105; text higher than 54 is capped, so the box never starts below 123.
    ViewMetrics::setTop(m_answerContentView, ViewMetrics::bottom(m_lblContent) + 4);
    if (const AnswerModel::Ptr best = question.best_answer) {
        m_answerContentView->setHidden(false);
        // Restores the height that an earlier question without an answer may have set to 0.
        ViewMetrics::setHeight(m_answerContentView, answerBoxHeight);
        m_btnAnswerName->setTitle(best->answer_author_name);
        m_btnAnswerName->setAccessibilityLabel(best->answer_author_name);
        QAAvatar::nameAfter(m_btnAnswerHead, best->answer_author_name, QStringLiteral("回答者头像"));
        const double height = 18;
        const double fitted = m_btnAnswerName->sizeThatFits(QSizeF(1e6, height)).width();
        // The same rule as for the asker, inside the box: 351 - 11 - 46 leaves 294 for the name.
        const double room = ViewMetrics::width(m_answerContentView) - 11 - ViewMetrics::left(m_btnAnswerName);
        m_btnAnswerName->setFrame(QRectF(ViewMetrics::left(m_btnAnswerName), 15, std::min(fitted, room), height));
        loadAvatar(m_btnAnswerHead, best->answer_author_head_url);
        m_lblAnswerDepName->setText(best->answer_author_org);
        // The organisation follows the name, so it has to be placed after the name has its width:
        // a name 60 wide puts it at 46 + 60 + 8 = 114.
        ViewMetrics::setLeft(m_lblAnswerDepName, ViewMetrics::right(m_btnAnswerName) + 8);
        m_lblAnswerContent->setText(best->answer_content);
        m_lblAnswerContent->setNumberOfLines(2);
    } else {
        m_answerContentView->setHidden(true);
        // Hiding is not enough, since the counts are placed from the bottom of the box: at its old
        // height it would leave a gap of 103.
        ViewMetrics::setHeight(m_answerContentView, 0);
    }

    m_lblBrowserCount->setText(QStringLiteral("浏览数 %1").arg(StringUtil::numberFormatToThousand(question.view_cnt)));
    m_lblAnswerCount->setText(QStringLiteral("%1个回答").arg(StringUtil::numberFormatToThousand(question.answer_cnt)));
    // Under a full text the counts start at 234 with an answer and at 123 + 0 + 8 = 131 without
    // one.
    const double countsTop = ViewMetrics::bottom(m_answerContentView) + 8;
    ViewMetrics::setTop(m_lblBrowserCount, countsTop);
    ViewMetrics::setTop(m_lblAnswerCount, countsTop);

    // Both panels start at 0, so a bottom edge can serve as a height. Counts at 234 and 16 high
    // end at 250, which makes the inner panel 255 and the outer one 260.
    ViewMetrics::setHeight(m_contentBackgroundView, ViewMetrics::bottom(m_lblAnswerCount) + 5);
    ViewMetrics::setHeight(m_mainContentView, ViewMetrics::height(m_contentBackgroundView) + 5);

    // The lines sit in the content view below the white panel, 12 apart, and its grey shows
    // between them as the gap to the next row. They move last because they need the panel's final
    // height.
    m_vTopLine->setFrame(QRectF(ViewMetrics::left(m_vTopLine), ViewMetrics::bottom(m_mainContentView),
                                ViewMetrics::width(m_vTopLine), 0.5));
    m_vBottomLine->setFrame(QRectF(0, ViewMetrics::bottom(m_mainContentView) + 12, ViewMetrics::width(m_vTopLine), 0.5));
}

double QATableViewCell::calculatedContentHeightFromSubviewFrames()
{
    // Works from the frames as they stand, so it answers for the object of the last successful
    // update.
    return minHeightFromSubViewFrames();
}

void QATableViewCell::actionShowQuestionAuthorDetail()
{
    if (showQuestionAuthorDetail)
        showQuestionAuthorDetail(this);
}

void QATableViewCell::actionShowAnswerAuthorDetail()
{
    if (showAnswerAuthorDetail)
        showAnswerAuthorDetail(this);
}

void QATableViewCell::didSelectLink(const QString &url)
{
    // Read at each tap, so a delegate set or cleared after the link handler was installed is
    // respected. An address that does not parse is ignored.
    CellLabelClickDelegate *delegate = topicClickDelegate();
    if (!delegate)
        return;
    if (const auto link = QATopicLink::parse(url))
        delegate->didCellLabelClick(link->topic, link->index);
}
