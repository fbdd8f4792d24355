/*
 * Builds and lays out the block that shows one question: author, text, picture grid, time and
 * counts, later appends, a row of three buttons and a strip naming the invited colleagues.
 * loadView creates the widgets once with provisional frames, and updateHeaderView then fills them
 * from the question and stacks them from top to bottom, each part placed by the bottom of the one
 * above. That update needs both a question and a loaded view, so it is run from setQuestion and
 * from viewDidLoad, and whichever comes second does the work. Taps on invite, answer and follow
 * are passed out through callbacks, while links, pictures, the author and the invitee list are
 * opened from here.
 */
#include "qa/screens/QuestionHeaderViewController.h"

#include "blog/screens/BlogPostActions.h"
#include "platform/controllers/ControllerView.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "platform/ui/LinkLabel.h"
#include "qa/screens/PersonalHomePageViewController.h"
#include "qa/screens/PraiseUsersTableViewController.h"
#include "qa/screens/QAAvatar.h"
#include "qa/screens/QATopicLink.h"
#include "qa/screens/QuestionAppendsView.h"
#include "qa/screens/TopicListController.h"
#include "toolkit/color/AppColor.h"
#include "toolkit/foundation/DateFormat.h"
#include "toolkit/foundation/StringUtil.h"
#include "toolkit/view/LabelSize.h"
#include "toolkit/view/MultiImageView.h"
#include "toolkit/view/ViewMetrics.h"
#include "toolkit/widget/LinkLabelHightLightTopic.h"

#include <QUrl>

#include <algorithm>

namespace {

// Every frame here is computed from this fixed width rather than from the view's actual width.
constexpr double headerWidth = 375;

QColor headerColor(const char *hex)
{
    return AppColor::colorWithHexString(QString::fromLatin1(hex));
}

// The label comes back without a superview; the caller has to add it to one.
Label *headerLabel(const QRectF &frame, double size, const char *hex)
{
    auto *label = new Label(frame);
    label->setFont(Font::systemFont(size));
    label->setTextColor(headerColor(hex));
    return label;
}

Button *headerButton(const QRectF &frame, const QString &title)
{
    auto *button = new Button(frame);
    button->setTitle(title);
    button->setTitleColor(headerColor("#3a8c50"));
    button->titleLabel()->setFont(Font::systemFont(14));
    return button;
}

} // namespace

QuestionHeaderViewController::QuestionHeaderViewController(QObject *parent)
    : ViewController(parent)
{
}

QuestionHeaderViewController::~QuestionHeaderViewController()
{
    // The avatar load started by updateHeaderView may still be running when the header goes away,
    // so it is ended through the same handle.
    QAAvatar::cancel(m_avatarLoad);
}

void QuestionHeaderViewController::loadView()
{
    // The heights and tops given in this method are only starting values; updateHeaderView
    // recomputes those that depend on the question.
    auto *root = new ControllerView(QRectF(0, 0, headerWidth, 200));
    root->setBackgroundColor(headerColor("#f0f0f0"));

    m_vQuestionContent = new View(QRectF(0, 0, headerWidth, 120));
    m_vQuestionContent->setBackgroundColor(Qt::white);
    m_btnUserHead = new Button(QRectF(12, 12, 36, 36));
    m_btnUserHead->setAccessibilityLabel(QStringLiteral("提问者头像"));
    QAAvatar::makeRound(m_btnUserHead);
    m_btnUserName = new Button(QRectF(56, 12, 200, 18));
    m_btnUserName->setTitleColor(headerColor("#3a8c50"));
    m_btnUserName->titleLabel()->setFont(Font::systemFont(15));
    m_lblUserDepName = headerLabel(QRectF(56, 32, 250, 16), 12, "#999999");
    m_lblQuestionContent = new LinkLabel(QRectF(12, contentTop, headerWidth - 24, 20));
    m_lblQuestionContent->setFont(Font::systemFont(16));
    m_lblQuestionContent->setTextColor(headerColor("#333333"));
    m_lblQuestionContent->setNumberOfLines(0);
    m_lblQuestionContent->setVerticalAlignment(LinkLabel::VerticalAlignment::Top);
    m_questionImageView = new MultiImageView(QRectF(2, contentTop + 25, headerWidth - 4, 0));
    m_lblQutionsTime = headerLabel(QRectF(12, 100, 180, 14), 11, "#aaaaaa");
    m_lblQuestionCount = headerLabel(QRectF(190, 100, headerWidth - 202, 14), 11, "#aaaaaa");
    m_lblQuestionCount->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The casts give the list a single element type, View *, since the members point to different
    // widget classes.
    for (View *part : {static_cast<View *>(m_btnUserHead.data()), static_cast<View *>(m_btnUserName.data()),
                       static_cast<View *>(m_lblUserDepName.data()), static_cast<View *>(m_lblQuestionContent.data()),
                       static_cast<View *>(m_questionImageView.data()), static_cast<View *>(m_lblQutionsTime.data()),
                       static_cast<View *>(m_lblQuestionCount.data())})
        m_vQuestionContent->addSubview(part);

    m_vButtons = new View(QRectF(0, 120, headerWidth, buttonsHeight));
    m_vButtons->setBackgroundColor(Qt::white);
    // A third is 125, so the buttons start at 0, 125 and 250 and fill the row exactly.
    const double third = headerWidth / 3;
    m_btnInvite = headerButton(QRectF(0, 0, third, buttonsHeight), QStringLiteral("邀请回答"));
    m_btnAnswer = headerButton(QRectF(third, 0, third, buttonsHeight), QStringLiteral("添加答案"));
    m_btnFollowQuestion = headerButton(QRectF(2 * third, 0, third, buttonsHeight), QStringLiteral("关注"));
    // Title and colour are registered per state, so setSelected alone switches the button between
    // its two looks.
    m_btnFollowQuestion->setTitle(QStringLiteral("已关注"), Control::Selected);
    m_btnFollowQuestion->setTitleColor(headerColor("#999999"), Control::Selected);
    auto *rule = new View(QRectF(0, 0, headerWidth, 0.5));
    rule->setBackgroundColor(headerColor("#e5e5e5"));
    for (View *part : {static_cast<View *>(m_btnInvite.data()), static_cast<View *>(m_btnAnswer.data()),
                       static_cast<View *>(m_btnFollowQuestion.data()), rule})
        m_vButtons->addSubview(part);

    m_vInvitedContent = new View(QRectF(0, 164, headerWidth, 0));
    m_vInvitedContent->setBackgroundColor(headerColor("#f7f7f7"));
    // Clipping is what hides the label and the button inside when updateHeaderView gives the strip
    // a height of 0; without it they would still be drawn below the header.
    m_vInvitedContent->setClipsToBounds(true);
    m_lblInvitedPerson = headerLabel(QRectF(12, 0, headerWidth - 24, invitedHeight), 13, "#999999");
    // An untitled button covers the whole strip and is added after the label, so it lies on top
    // and takes the tap wherever the names are touched.
    auto *invitedTap = new Button(QRectF(0, 0, headerWidth, invitedHeight));
    invitedTap->setAccessibilityLabel(QStringLiteral("已邀请的同事"));
    m_vInvitedContent->addSubview(m_lblInvitedPerson);
    m_vInvitedContent->addSubview(invitedTap);

    root->addSubview(m_vQuestionContent);
    root->addSubview(m_vButtons);
    root->addSubview(m_vInvitedContent);
    setView(root);

    m_btnUserHead->addTarget(this, Control::TouchUpInside, [this](Control *) { actionShowUserDetail(); });
    m_btnUserName->addTarget(this, Control::TouchUpInside, [this](Control *) { actionShowUserDetail(); });
    m_btnInvite->addTarget(this, Control::TouchUpInside, [this](Control *) { actionInviteToAnswer(); });
    m_btnAnswer->addTarget(this, Control::TouchUpInside, [this](Control *) { actionAnswer(); });
    m_btnFollowQuestion->addTarget(this, Control::TouchUpInside, [this](Control *) { actionFollow(); });
    invitedTap->addTarget(this, Control::TouchUpInside, [this](Control *) { actionShowInvitedUsersList(); });
}

void QuestionHeaderViewController::viewDidLoad()
{
    ViewController::viewDidLoad();
    // The new view holds no append blocks yet, so the list starts empty before the update fills
    // it.
    m_appendsViews.clear();
    updateHeaderView();
}

void QuestionHeaderViewController::setQuestion(const QuestionModel::Ptr &question)
{
    m_question = question;
    updateHeaderView();
}

// Refreshes only the follow button from the model's flag, sparing a full layout. It does nothing
// before the view or the question exists.
void QuestionHeaderViewController::updateFollowButtonStatus()
{
    const QuestionModel::Ptr held = question();
    if (m_btnFollowQuestion && held)
        m_btnFollowQuestion->setSelected(held->follow_flag);
}

// Can be run again at will: it overwrites texts and frames and rebuilds the append blocks. The
// order of steps matters, because each position is read from the frame set just before it.
void QuestionHeaderViewController::updateHeaderView()
{
    const QuestionModel::Ptr held = question();
    // Asking for the view only if it is loaded lets setQuestion be called early without forcing
    // loadView; viewDidLoad makes up for the skipped update.
    if (!held || !viewIfLoaded())
        return;
    const QuestionModel &q = *held;

    QAAvatar::load(m_btnUserHead, QUrl(q.author_header_url), QStringLiteral("user_default_avatar2"), m_avatarLoad);
    m_btnUserName->setTitle(q.author_name);
    m_btnUserName->setAccessibilityLabel(q.author_name);
    QAAvatar::nameAfter(m_btnUserHead, q.author_name, QStringLiteral("提问者头像"));
    // A button draws its title in its middle: sized to the name, the name starts at its left.
    const double nameLeft = ViewMetrics::left(m_btnUserName);
    // The huge width lets the name be measured without a limit. The result is then capped to keep
    // 12 free at the right: with a left edge of 56 the cap is 375 - 12 - 56 = 307.
    const double fitted = m_btnUserName->sizeThatFits(QSizeF(1e6, ViewMetrics::height(m_btnUserName))).width();
    ViewMetrics::setWidth(m_btnUserName, std::min(fitted, headerWidth - 12 - nameLeft));
    m_lblUserDepName->setText(q.author_org);

    ViewMetrics::setTop(m_lblQuestionContent, contentTop);
    // The text goes in before anything below is placed, since the label's bottom edge decides
    // where the grid and the time line go.
    LabelSize::setSmartText(m_lblQuestionContent, q.content);
    if (q.content.contains(QLatin1Char('#')))
        LinkLabelHightLightTopic::hightLightTopicWithMaxCount(m_lblQuestionContent, 999);
    // The link handler is installed once, although this method runs on every update.
    if (!m_lblQuestionContent->delegate()) {
        LinkLabel::Delegate links;
        links.didSelectLink = [this](LinkLabel *, const QString &url) { didSelectLink(url); };
        m_lblQuestionContent->setDelegate(this, links);
    }

    QStringList paths;
    QVariantList pictures;
    // Null attachments and those without a path are left out of both lists together, so the index
    // of a tapped picture also fits paths.
    for (const AttachmentModel::Ptr &attachment : q.attachments) {
        if (attachment && !attachment->filepath.isEmpty()) {
            paths.append(attachment->filepath);
            pictures.append(attachment->filepath);
        }
    }
    m_questionImageView->setImages(pictures);
    // Without pictures the time sits 8 below the text, as with no grid at all.
    const QSizeF grid = pictures.isEmpty() ? QSizeF(ViewMetrics::width(m_questionImageView), 0)
                                           : MultiImageView::sizeForContent(pictures);
    // With the text ending at 80 and no pictures, the grid is 0 high at 80 and the time line
    // starts at 88. With a grid 100 high it sits at 85, ends at 185, and the time line starts at
    // 193.
    m_questionImageView->setFrame(QRectF(ViewMetrics::left(m_questionImageView),
                                         ViewMetrics::bottom(m_lblQuestionContent) + (pictures.isEmpty() ? 0 : 5),
                                         grid.width(), grid.height()));
    m_questionImageView->setHidden(pictures.isEmpty());
    // The block is kept by the image view, so it holds a guarded pointer and does nothing once the
    // header is gone.
    const QPointer<QuestionHeaderViewController> self(this);
    m_questionImageView->setTapImageBlock([self, paths](MultiImageView *, ImageView *, int index) {
        if (self)
            self->showPhotos(paths, index);
    });

    const double timeTop = ViewMetrics::bottom(m_questionImageView) + 8;
    ViewMetrics::setTop(m_lblQutionsTime, timeTop);
    m_lblQutionsTime->setText(DateFormat::showTimeByTypeC(q.create_time));
    ViewMetrics::setTop(m_lblQuestionCount, timeTop);
    // Both values go into one arg call, which fills the two places in a single pass.
    m_lblQuestionCount->setText(QStringLiteral("%1 浏览 %2 回答")
                                    .arg(StringUtil::numberFormatToThousand(q.view_cnt),
                                         StringUtil::numberFormatToThousand(q.answer_cnt)));

    // The blocks of the previous update are released first and the list cleared after, so no
    // pointer to a released block remains and appends don't pile up.
    for (QuestionAppendsView *old : std::as_const(m_appendsViews)) {
        old->removeFromSuperviewAndRelease();
    }
    m_appendsViews.clear();
    // Bottom edge of what has been stacked so far. A time line at 88 with height 14 ends at 102,
    // so the first append starts at 108; without appends, 108 becomes the height of the white
    // area.
    double running = ViewMetrics::bottom(m_lblQutionsTime) + 6;
    for (const QuestionAppendModel::Ptr &append : q.question_appends) {
        if (!append)
            continue;
        QuestionAppendsView *block = QuestionAppendsView::questionAppendsView();
        // The width is set before the content because the block's height is read back right after
        // the update.
        ViewMetrics::setWidth(block, headerWidth - 24);
        block->updateViewWithQuestionAppendModel(*append);
        block->setFrame(QRectF(12, running, headerWidth - 24, ViewMetrics::height(block)));
        m_vQuestionContent->addSubview(block);
        m_appendsViews.append(block);
        running = ViewMetrics::bottom(block);
    }
    ViewMetrics::setHeight(m_vQuestionContent, running);

    // The button row can move only now, once the appends have settled the height of the content
    // area.
    ViewMetrics::setTop(m_vButtons, ViewMetrics::bottom(m_vQuestionContent));
    m_btnFollowQuestion->setSelected(q.follow_flag);

    const bool invited = !q.question_invitees.isEmpty();
    m_vInvitedContent->setFrame(QRectF(0, ViewMetrics::bottom(m_vButtons), headerWidth, invited ? invitedHeight : 0));
    // Without a line to show, the text is emptied so that names from an earlier update don't
    // linger.
    if (const auto line = q.inviteesString())
        m_lblInvitedPerson->setAttributedText(*line);
    else
        m_lblInvitedPerson->setText(QString());

    // The header ends where the strip ends, so its total height is known only after every part has
    // been placed.
    ViewMetrics::setHeight(view(), ViewMetrics::bottom(m_vInvitedContent));
}

// The three button actions only forward to a callback; while none is set, the tap has no effect.
void QuestionHeaderViewController::actionInviteToAnswer()
{
    if (invitePeople)
        invitePeople();
}

void QuestionHeaderViewController::actionAnswer()
{
    if (answerQuestion)
        answerQuestion();
}

void QuestionHeaderViewController::actionFollow()
{
    if (followQuestion)
        followQuestion();
}

void QuestionHeaderViewController::showPhotos(const QStringList &addresses, int selectedIndex)
{
    // The parent page, when there is one, acts as the presenting controller instead of this
    // embedded header.
    BlogPostActions::showPhotos(parentViewController() ? parentViewController() : this, addresses, selectedIndex);
}

void QuestionHeaderViewController::didSelectLink(const QString &url)
{
    // Links that don't parse as a topic are ignored.
    if (const auto link = QATopicLink::parse(url))
        showTopic(link->topic);
}

// Goes back instead of forward when the screen just below the page already lists this topic, which
// keeps list and question from stacking up in turns. With the stack home, list of the topic, page,
// the page is at index 2 and index 1 matches, so it pops; otherwise a topic list is opened.
void QuestionHeaderViewController::showTopic(const QString &topic)
{
    NavigationController *stack = navigationController();
    if (!stack)
        return;
    // The header sits in the question's page, whose place in the stack counts.
    ViewController *page = parentViewController() ? parentViewController() : this;
    const QList<ViewController *> screens = stack->viewControllers();
    const qsizetype here = screens.indexOf(page);
    // indexOf gives -1 for a page that is not in the stack itself and 0 for the bottom one;
    // neither has a screen below to compare.
    if (screens.size() > 1 && here > 0) {
        auto *below = qobject_cast<TopicListController *>(screens.at(here - 1));
        if (below && below->topicString == topic) {
            stack->popViewControllerAnimated(true);
            return;
        }
    }
    TopicListController::showTopic(stack, topic);
}

void QuestionHeaderViewController::actionShowUserDetail()
{
    if (const QuestionModel::Ptr q = question())
        PersonalHomePageViewController::showHomePage(navigationController(), QString::number(q->author_id));
}

void QuestionHeaderViewController::actionShowInvitedUsersList()
{
    const QuestionModel::Ptr q = question();
    NavigationController *stack = navigationController();
    if (!q || !stack)
        return;
    PraiseUsersTableViewController *invitees = PraiseUsersTableViewController::loadFromSB();
    // The list is told which question it belongs to before it is pushed.
    invitees->questionID = QString::number(q->id);
    stack->pushViewController(invitees, true);
}

// This getter and the ones below return what loadView created and don't trigger loading, so
// callers must expect null before the view is loaded.
View *QuestionHeaderViewController::vQuestionContent() const
{
    return m_vQuestionContent;
}

Button *QuestionHeaderViewController::btnUserHead() const
{
    return m_btnUserHead;
}

Button *QuestionHeaderViewController::btnUserName() const
{
    return m_btnUserName;
}

Label *QuestionHeaderViewController::lblUserDepName() const
{
    return m_lblUserDepName;
}

LinkLabel *QuestionHeaderViewController::lblQuestionContent() const
{
    return m_lblQuestionContent;
}

// Stays in place, hidden and 0 high, when the question has no pictures, so a non-null result
// doesn't mean a grid is visible.
MultiImageView *QuestionHeaderViewController::questionImageView() const
{
    return m_questionImageView;
}

Label *QuestionHeaderViewController::lblQutionsTime() const
{
    return m_lblQutionsTime;
}

Label *QuestionHeaderViewController::lblQuestionCount() const
{
    return m_lblQuestionCount;
}

View *QuestionHeaderViewController::vButtons() const
{
    return m_vButtons;
}

Button *QuestionHeaderViewController::btnInvite() const
{
    return m_btnInvite;
}

Button *QuestionHeaderViewController::btnAnswer() const
{
    return m_btnAnswer;
}

// Its selected state mirrors the question's follow_flag and is set again on each update.
Button *QuestionHeaderViewController::btnFollowQuestion() const
{
    return m_btnFollowQuestion;
}

// Remains a subview at height 0 when nobody is invited; check the height, not the pointer, to
// learn whether it shows.
View *QuestionHeaderViewController::vInvitedContent() const
{
    return m_vInvitedContent;
}

Label *QuestionHeaderViewController::lblInvitedPerson() const
{
    return m_lblInvitedPerson;
}
