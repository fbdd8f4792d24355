/*
 * Shows one account's space as a fixed header over three table rows, each leading to a list for
 * the same account. Loading the view builds the header and rows, then setupView adapts them to the
 * account, and loadData asks for the summary that overwrites the header texts. A tapped row runs
 * the segue named by its reuse identifier, and prepareForSegue copies accountID into the
 * destination. accountID therefore has to be set before the view loads, since the ownership test
 * and the request both read it then.
 */
#include "qa/screens/IndividualCenterController.h"

#include "core/net/CommonErrorResInfo.h"
#include "core/session/UserModel.h"
#include "platform/VXProgressHUD.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/controllers/StoryboardSegue.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "qa/data/PersonalModel.h"
#include "qa/data/QACurrentUser.h"
#include "qa/screens/AllTimeLineTableViewController.h"
#include "qa/screens/MessageController.h"
#include "qa/screens/MyAnswersTableViewController.h"
#include "qa/screens/MyQuestionTableViewController.h"
#include "qa/screens/QAScreenHooks.h"
#include "toolkit/color/AppColor.h"
#include "toolkit/controller/ViewControllerAutoBackBarItem.h"
#include "toolkit/image/ImageViewLoading.h"

namespace {

// The white card takes 150 of these points; the 10 left show the grey ground as a band between the
// card and the first row.
constexpr double spaceHeaderHeight = 160;

QColor qaSpaceColor(const char *hex)
{
    return AppColor::colorWithHexString(QString::fromLatin1(hex));
}

// Adds the label to the parent before returning it, so a caller that needs no later access, such
// as the two fixed captions, can drop the result.
Label *qaSpaceLabel(View *parent, const QRectF &frame, double size, const char *hex,
                    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto *label = new Label(frame);
    label->setFont(Font::systemFont(size));
    label->setTextColor(qaSpaceColor(hex));
    label->setTextAlignment(alignment);
    parent->addSubview(label);
    return label;
}

} // namespace

// Registers one factory per entry under its segue identifier. The casts give each lambda the base
// pointer as its return type in place of the concrete controller.
IndividualCenterController::IndividualCenterController(QObject *parent)
    : TableViewController(TableView::Style::Plain, parent)
{
    setTitle(QStringLiteral("个人空间"));
    StoryboardSegue::registerSegue(this, segueAllTimeLine, [] {
        return static_cast<ViewController *>(AllTimeLineTableViewController::loadFromSB());
    });
    StoryboardSegue::registerSegue(this, segueMyQuestion, [] {
        return static_cast<ViewController *>(MyQuestionTableViewController::loadFromSB());
    });
    StoryboardSegue::registerSegue(this, segueMyAnswer, [] {
        return static_cast<ViewController *>(MyAnswersTableViewController::loadFromSB());
    });
    // The hook lives beside this screen and goes with it.
    StoryboardSegue::setPrepareForSegue(this, [this](StoryboardSegue &segue, QObject *sender) { prepareForSegue(segue, sender); });
}

IndividualCenterController::~IndividualCenterController() = default;

IndividualCenterController *IndividualCenterController::loadFromSB()
{
    return new IndividualCenterController;
}

// Checks the stack before creating the screen, so nothing is left without an owner when there is
// none to push on. The account is assigned ahead of the push because loading the view already
// reads it.
void IndividualCenterController::showSpace(NavigationController *stack, const QString &accountID)
{
    if (!stack)
        return;
    IndividualCenterController *space = loadFromSB();
    space->accountID = accountID;
    space->setHidesBottomBarWhenPushed(true);
    stack->pushViewController(space, true);
}

// An empty own id is refused first; otherwise a space with an empty accountID would count as one's
// own while nobody is signed in. The comparison is textual: "42" matches "42" but not "042".
bool IndividualCenterController::isOwnSpace() const
{
    const QString own = QACurrentUser::idText();
    return !own.isEmpty() && own == accountID;
}

// Lays the header out for a width of 375 and fills the members that setupView and both update
// methods dereference, so it has to run before them.
View *IndividualCenterController::buildHeader()
{
    auto *header = new View(QRectF(0, 0, 375, spaceHeaderHeight));
    header->setBackgroundColor(qaSpaceColor("#f0f0f0"));
    auto *card = new View(QRectF(0, 0, 375, spaceHeaderHeight - 10));
    card->setBackgroundColor(Qt::white);
    header->addSubview(card);

    m_igvHead = new ImageView(QRectF(16, 16, 64, 64));
    // Half of the 64-point side turns the square picture into a circle; the clipping below makes
    // the image follow it.
    m_igvHead->setCornerRadius(32);
    m_igvHead->setClipsToBounds(true);
    m_igvHead->setBackgroundColor(qaSpaceColor("#e5e5e5"));
    m_igvHead->setAccessibilityLabel(QStringLiteral("头像"));
    card->addSubview(m_igvHead);
    // Name and department run from 94 to 359, which leaves the same 16-point margin on the right
    // as the avatar has on the left.
    m_lblName = qaSpaceLabel(card, QRectF(94, 18, 265, 22), 17, "#333333");
    m_lblName->setFont(Font::boldSystemFont(17));
    m_lblDepName = qaSpaceLabel(card, QRectF(94, 42, 265, 18), 13, "#999999");
    m_ivCoin = new ImageView(QRectF(94, 65, 16, 16));
    m_ivCoin->setImage(Image::named(QStringLiteral("qa_space_coin")));
    card->addSubview(m_ivCoin);
    m_lblCoin = qaSpaceLabel(card, QRectF(114, 63, 150, 20), 13, "#f07d32");
    // The coins open the store: their control lies under the icon and the text, which let
    // touches through.
    m_btnStore = new Button(QRectF(90, 60, 180, 26));
    m_btnStore->setAccessibilityLabel(QStringLiteral("金币商城"));
    // Index 0 places the control behind the card's other subviews, including the icon and label
    // added before it.
    card->insertSubview(m_btnStore, 0);
    // The block may outlive the screen, so it holds a guarded pointer that turns null on
    // destruction instead of a bare this.
    const QPointer<IndividualCenterController> self(this);
    m_btnStore->addTarget(this, Control::TouchUpInside, [self](Control *) {
        if (self)
            self->actionStore();
    });

    auto *rule = new View(QRectF(16, 96, 343, 0.5));
    rule->setBackgroundColor(qaSpaceColor("#e5e5e5"));
    card->addSubview(rule);
    // The two counters split the card into halves, 0 to 187 and 188 to 375, with each number
    // centred over its caption.
    m_lblLikeCount = qaSpaceLabel(card, QRectF(0, 104, 187, 22), 17, "#333333", Qt::AlignCenter);
    qaSpaceLabel(card, QRectF(0, 126, 187, 16), 12, "#999999", Qt::AlignCenter)->setText(QStringLiteral("获赞"));
    m_lblAnswerCount = qaSpaceLabel(card, QRectF(188, 104, 187, 22), 17, "#333333", Qt::AlignCenter);
    qaSpaceLabel(card, QRectF(188, 126, 187, 16), 12, "#999999", Qt::AlignCenter)->setText(QStringLiteral("回答"));
    // Zeros stand here until a summary arrives; the stored user details carry no counts for these
    // two labels.
    m_lblLikeCount->setText(QStringLiteral("0"));
    m_lblAnswerCount->setText(QStringLiteral("0"));
    return header;
}

// Header and rows have to exist before setupView, which writes captions into the rows and may hide
// the coin views.
void IndividualCenterController::viewDidLoad()
{
    TableViewController::viewDidLoad();
    TableView *table = tableView();
    table->setAccessibilityLabel(QStringLiteral("个人空间"));
    table->setBackgroundColor(qaSpaceColor("#f0f0f0"));
    table->setRowHeight(50);
    table->setTableHeaderView(buildHeader());
    const struct
    {
        // A reference is enough here because it binds to the class's static strings, which outlive
        // this local array.
        const QString &segue;
        const char *picture;
    } entries[] = {{segueAllTimeLine, "qa_space_timeline"}, {segueMyQuestion, "qa_space_question"}, {segueMyAnswer, "qa_space_answer"}};
    for (const auto &entry : entries) {
        // The reuse identifier doubles as the segue name: didSelectRow passes it on unchanged, so
        // renaming it here breaks the navigation.
        auto *cell = new TableViewCell(TableViewCell::CellStyle::Default, entry.segue);
        cell->setAccessoryType(TableViewCell::AccessoryType::DisclosureIndicator);
        cell->setSelectionStyle(TableViewCell::SelectionStyle::Gray);
        cell->imageView()->setImage(Image::named(QString::fromLatin1(entry.picture)));
        cell->textLabel()->setFont(Font::systemFont(15));
        cell->textLabel()->setTextColor(qaSpaceColor("#333333"));
        m_entries.append(cell);
    }
    // The stored details fill the header first, so that a summary delivered at once (from
    // the answer cache) is not overwritten by them.
    setupView();
    loadData();
}

// Adapts the finished views to the account. It relies on isOwnSpace for the captions, the message
// button and the coins, and fills the header from the stored user just for one's own space,
// because that data describes nobody else.
void IndividualCenterController::setupView()
{
    ViewControllerAutoBackBarItem::enableAutoBack(this);
    const bool own = isOwnSpace();
    const QString whose = own ? QStringLiteral("我的") : QStringLiteral("TA的");
    // Indexed by row, in the order of the entries built in viewDidLoad. A fourth entry there needs
    // a fourth caption here, or the loop reads past the array.
    const QString captions[] = {QStringLiteral("足迹"), QStringLiteral("提问"), QStringLiteral("回答")};
    for (int i = 0; i < m_entries.size(); ++i) {
        if (TableViewCell *cell = m_entries.at(i)) {
            cell->textLabel()->setText(whose + captions[i]);
            cell->setAccessibilityLabel(whose + captions[i]);
        }
    }
    if (own) {
        const QPointer<IndividualCenterController> self(this);
        auto *messages = new BarButtonItem(QStringLiteral("消息"), BarButtonItem::Style::Plain, this, [self](BarButtonItem *) {
            if (self)
                self->actionMessage();
        });
        navigationItem()->setRightBarButtonItem(messages);
        if (const UserModel::Ptr user = UserModel::currentUser())
            updateUserWithUserInfo(*user);
    } else {
        // Hiding the button along with the icon and text matters: it is a separate view, and left
        // visible it would still take touches where the coins were.
        navigationItem()->setRightBarButtonItem(nullptr);
        m_ivCoin->setHidden(true);
        m_lblCoin->setHidden(true);
        m_btnStore->setHidden(true);
    }
}

// Requests the summary for accountID. The success block drops a null summary and an answer that
// arrives after the screen is gone. On failure the header keeps what setupView put there, and the
// message shown is empty if no error object came.
void IndividualCenterController::loadData()
{
    const QPointer<IndividualCenterController> self(this);
    PersonalModel::getPersoanlDataWithAccountID(
        accountID,
        [self](const PersonalModel::Ptr &summary) {
            if (self && summary)
                self->updateUserInfoViewWithPersonalModel(*summary);
        },
        [](RequestOperation *, const ErrorInfoPtr &error) { VXProgressHUD::showErrorWithStatus(error ? error->message : QString()); });
}

// Replaces the header's contents with the summary, including the values taken from the stored
// details. For another user's space the coin text is written too but stays unseen, as setupView
// hid its label. A gold value of 25 reads "25金币".
void IndividualCenterController::updateUserInfoViewWithPersonalModel(const PersonalModel &summary)
{
    ImageViewLoading::setImageWithURL(m_igvHead, summary.header_url, QString());
    m_lblName->setText(summary.staff_name);
    m_lblCoin->setText(QStringLiteral("%1金币").arg(summary.gold));
    m_lblLikeCount->setText(QString::number(summary.like_cnt_all));
    m_lblAnswerCount->setText(QString::number(summary.answer_cnt_all));
    m_lblDepName->setText(summary.department_name);
}

// Fills the header from the session's user without a request. Without a detail record it leaves
// the labels untouched, and in either case it leaves the like and answer counters to the summary.
void IndividualCenterController::updateUserWithUserInfo(const UserModel &user)
{
    if (!user.userDetail)
        return;
    const UserDetailResInfo &detail = *user.userDetail;
    ImageViewLoading::setImageWithURL(m_igvHead, detail.header_url, QString());
    m_lblName->setText(detail.person_name);
    m_lblCoin->setText(QStringLiteral("%1金币").arg(detail.gold));
    m_lblDepName->setText(detail.dept_name);
}

ImageView *IndividualCenterController::igvHead() const
{
    return m_igvHead;
}

Label *IndividualCenterController::lblName() const
{
    return m_lblName;
}

Label *IndividualCenterController::lblDepName() const
{
    return m_lblDepName;
}

Label *IndividualCenterController::lblCoin() const
{
    return m_lblCoin;
}

ImageView *IndividualCenterController::ivCoin() const
{
    return m_ivCoin;
}

Button *IndividualCenterController::btnStore() const
{
    return m_btnStore;
}

Label *IndividualCenterController::lblLikeCount() const
{
    return m_lblLikeCount;
}

Label *IndividualCenterController::lblAnswerCount() const
{
    return m_lblAnswerCount;
}

// This and the next two getters find their label by row position. They return null until
// viewDidLoad has built the entries, or once the cell is gone.
Label *IndividualCenterController::lblTimeLine() const
{
    return m_entries.size() > 0 && m_entries.at(0) ? m_entries.at(0)->textLabel() : nullptr;
}

Label *IndividualCenterController::lblQuestion() const
{
    return m_entries.size() > 1 && m_entries.at(1) ? m_entries.at(1)->textLabel() : nullptr;
}

Label *IndividualCenterController::lblAnswer() const
{
    return m_entries.size() > 2 && m_entries.at(2) ? m_entries.at(2)->textLabel() : nullptr;
}

int IndividualCenterController::numberOfRows(TableView *, int section)
{
    return section == 0 ? int(m_entries.size()) : 0;
}

// Hands out the prebuilt cells instead of dequeuing them. The bounds check also serves
// didSelectRow, which calls this method to turn a path into an entry and does nothing on null.
TableViewCell *IndividualCenterController::cellForRow(TableView *, const IndexPath &indexPath)
{
    if (indexPath.section != 0 || indexPath.row < 0 || indexPath.row >= m_entries.size())
        return nullptr;
    return m_entries.at(indexPath.row);
}

void IndividualCenterController::didSelectRow(TableView *table, const IndexPath &indexPath)
{
    table->deselectRow(indexPath, true);
    if (TableViewCell *cell = cellForRow(table, indexPath))
        StoryboardSegue::performSegueWithIdentifier(this, cell->reuseIdentifier(), cell);
}

// Sets the account by property name, so the three destinations need no common type. The name has
// to match a property they declare, since Qt otherwise stores an unrelated dynamic property
// without an error. Other segues pass through untouched.
void IndividualCenterController::prepareForSegue(StoryboardSegue &segue, QObject *)
{
    const QString identifier = segue.identifier();
    if (identifier == segueAllTimeLine || identifier == segueMyQuestion || identifier == segueMyAnswer)
        segue.destinationViewController()->setProperty("accountID", accountID);
}

// Opens the messages with status 1 and this space's account, whereas the question board opens the
// same screen with status 0. Both values are set before the push.
void IndividualCenterController::actionMessage()
{
    NavigationController *stack = navigationController();
    if (!stack)
        return;
    MessageController *messages = MessageController::loadFromSB();
    messages->accountID = accountID;
    messages->status = 1;
    stack->pushViewController(messages, true);
}

// The store screen comes from a hook that may be unset or may return null; in both cases, or
// without a stack, the tap has no effect. The stack is tested first, so no store is created that
// could not be shown.
void IndividualCenterController::actionStore()
{
    NavigationController *stack = navigationController();
    const auto &open = QAScreenHooks::shared().store;
    if (ViewController *store = stack && open ? open() : nullptr)
        stack->pushViewController(store, true);
}
