/*
 * Shows a user's question-and-answer home page: a header with photo, name, level, signature and
 * two counts, above three rows that lead to the user's questions, answers and followed questions.
 * accountId drives the page: it selects what loadData fetches, is passed on to the lists, and
 * makes isOwnPage decide about captions, signature editing and notices. It has to be set before
 * the view loads. viewDidLoad builds the views first, then fetches; the answer goes through
 * showHomePageInfo, and pulling the table down fetches again. Later changes to the user's own
 * photo or signature arrive as notifications.
 */
#include "qa/screens/PersonalHomePageViewController.h"

#include "blog/data/HomeNotifications.h"
#include "blog/screens/ProfileScreenHooks.h"
#include "core/net/CommonErrorResInfo.h"
#include "platform/VXProgressHUD.h"
#include "platform/controllers/NavigationBar.h"
#include "platform/NotificationCenter.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/table/RefreshView.h"
#include "qa/data/HomePageModel.h"
#include "qa/data/HomtPageManager.h"
#include "qa/data/QACurrentUser.h"
#include "qa/screens/MyAnswersTableViewController.h"
#include "qa/screens/MyFollowQuestionsTableViewController.h"
#include "qa/screens/MyQuestionTableViewController.h"
#include "toolkit/color/AppColor.h"
#include "toolkit/controller/ViewControllerAutoBackBarItem.h"
#include "toolkit/image/ImageViewLoading.h"
#include "toolkit/list/TableViewZBRefreshExtend.h"
#include "toolkit/photo/PhotoBrowserInputs.h"
#include "toolkit/view/ViewMetrics.h"
#include "toolkit/view/ViewRoundCorner.h"

#include <QImage>

#include <algorithm>

namespace {

// The green top takes 180 and the counts 60, which leaves a strip of 10 between them and the first
// row.
constexpr double homePageHeaderHeight = 250;
constexpr double homePageEntryHeight = 50;

// Adds the label to its parent at once, so the order of calls decides what lies on top. The label
// is returned for the caller to keep or to fill.
Label *homePageLabel(View *parent, const QRectF &frame, double size, const QColor &color,
                     Qt::Alignment alignment = Qt::AlignHCenter | Qt::AlignVCenter)
{
    auto *label = new Label(frame);
    label->setFont(Font::systemFont(size));
    label->setTextColor(color);
    label->setTextAlignment(alignment);
    parent->addSubview(label);
    return label;
}

// A count shown exactly as received; one the service left out shows nothing.
QString homePageCountText(const QVariant &count)
{
    // A received 0 shows as "0"; an invalid or null value gives an empty text, so an absent count
    // is not mistaken for none.
    return count.isValid() && !count.isNull() ? QString::number(count.toLongLong()) : QString();
}

} // namespace

PersonalHomePageViewController::PersonalHomePageViewController(QObject *parent)
    : TableViewController(TableView::Style::Plain, parent)
{
    setTitle(QStringLiteral("问答主页"));
}

PersonalHomePageViewController::~PersonalHomePageViewController()
{
    // Takes back the observers that observeUserPhotoNotfi registered under this object.
    NotificationCenter::defaultCenter()->removeObserver(this);
}

PersonalHomePageViewController *PersonalHomePageViewController::loadFromSB()
{
    return new PersonalHomePageViewController;
}

void PersonalHomePageViewController::showHomePage(NavigationController *stack, const QString &accountId)
{
    if (!stack)
        return;
    PersonalHomePageViewController *home = loadFromSB();
    // Goes before the push, because viewDidLoad already fetches with the account id.
    home->accountId = accountId;
    stack->pushViewController(home, true);
}

HomtPageManager *PersonalHomePageViewController::homePageManager() const
{
    return HomtPageManager::shareInstance();
}

bool PersonalHomePageViewController::isOwnPage() const
{
    const qint64 own = QACurrentUser::idNumber();
    // An id of 0 counts as having no current user. Without that test an empty or non-numeric
    // accountId, which toLongLong turns into 0, would pass for the user's own page.
    return own != 0 && own == accountId.toLongLong();
}

// Creates the header and fills the label, photo and button members that the rest of the page
// writes to. All frames assume a width of 375; only the name and the level are placed again once
// their texts are known.
View *PersonalHomePageViewController::buildHeader()
{
    const QColor green = AppColor::colorWithHexString(QStringLiteral("#289b62"));
    const QColor pale = AppColor::colorWithHexString(QStringLiteral("#999999"));
    auto *header = new View(QRectF(0, 0, 375, homePageHeaderHeight));
    auto *top = new View(QRectF(0, 0, 375, 180));
    top->setBackgroundColor(green);
    header->addSubview(top);
    // The button callbacks hold a guarded pointer, so one that runs after the page is gone finds
    // null and does nothing.
    const QPointer<PersonalHomePageViewController> self(this);

    auto *back = new Button(QRectF(5, 20, 50, 34));
    back->setTitle(QStringLiteral("返回"));
    back->setTitleColor(Qt::white);
    back->setAccessibilityLabel(QStringLiteral("返回"));
    // The navigation bar is hidden on this page, so this button takes the place of its back item.
    NavigationBar::markAsBack(back);
    back->addTarget(this, Control::TouchUpInside, [self](Control *) {
        if (self)
            self->actionBack();
    });
    top->addSubview(back);
    Label *title = homePageLabel(top, QRectF(90, 20, 195, 34), 17, Qt::white);
    title->setText(this->title());

    m_ivPhoto = new ImageView(QRectF(152, 56, 70, 70));
    m_ivPhoto->setImage(Image::named(QStringLiteral("user_default_avatar2")));
    m_ivPhoto->setAccessibilityLabel(QStringLiteral("头像"));
    top->addSubview(m_ivPhoto);
    // The photo and the name open the user's details.
    auto *details = new Button(QRectF(112, 56, 150, 70));
    // The button reaches 40 points past the photo on either side: 112 to 262 against 152 to 222.
    details->setAccessibilityLabel(QStringLiteral("详细信息"));
    details->addTarget(this, Control::TouchUpInside, [self](Control *) {
        if (self)
            self->actionUserDetail();
    });
    // Added after the photo so that it lies above it and receives the tap.
    top->addSubview(details);
    m_lblName = homePageLabel(top, QRectF(0, 130, 375, 22), 16, Qt::white);
    m_lblName->setFont(Font::boldSystemFont(16));
    m_lblLevel = homePageLabel(top, QRectF(268, 132, 100, 18), 12, Qt::white, Qt::AlignLeft | Qt::AlignVCenter);
    m_btnSign = new Button(QRectF(20, 152, 335, 24));
    m_btnSign->setAccessibilityLabel(QStringLiteral("个性签名"));
    // Stays off until showHomePageInfo has the signature and knows whose page it is. An editor
    // opened earlier would start from a text that has not arrived yet.
    m_btnSign->setEnabled(false);
    m_btnSign->addTarget(this, Control::TouchUpInside, [self](Control *) {
        if (self)
            self->actionSign();
    });
    top->addSubview(m_btnSign);
    m_lblSign = homePageLabel(top, QRectF(20, 152, 335, 24), 13, Qt::white);
    // The label covers the button exactly and is drawn over it. It must not take touches, or the
    // tap would never reach the button.
    m_lblSign->setUserInteractionEnabled(false);

    auto *counts = new View(QRectF(0, 180, 375, 60));
    counts->setBackgroundColor(Qt::white);
    header->addSubview(counts);
    // Each count has half the width, 187 points, with a hairline divider between the halves.
    m_lblAnswerCount = homePageLabel(counts, QRectF(0, 8, 187, 24), 17, green);
    homePageLabel(counts, QRectF(0, 32, 187, 18), 12, pale)->setText(QStringLiteral("回答"));
    auto *divider = new View(QRectF(187, 14, 0.5, 32));
    divider->setBackgroundColor(AppColor::colorWithHexString(QStringLiteral("#e5e5e5")));
    counts->addSubview(divider);
    m_lblLikeCount = homePageLabel(counts, QRectF(188, 8, 187, 24), 17, green);
    homePageLabel(counts, QRectF(188, 32, 187, 18), 12, pale)->setText(QStringLiteral("获赞"));
    return header;
}

void PersonalHomePageViewController::setupUI()
{
    TableView *table = tableView();
    table->setBackgroundColor(QColor::fromRgbF(235 / 255.0, 235 / 255.0, 241 / 255.0, 1));
    table->setAccessibilityLabel(QStringLiteral("问答主页"));
    table->setRowHeight(homePageEntryHeight);
    // buildHeader creates m_ivPhoto, so the header has to be built before the photo's border and
    // content mode are set.
    table->setTableHeaderView(buildHeader());
    ViewRoundCorner::enableRoundCornerWithBorderColor(m_ivPhoto, QStringLiteral("#B6CACD"), 1.5);
    m_ivPhoto->setContentMode(View::ContentMode::ScaleAspectFill);

    const QColor dark = AppColor::colorWithHexString(QStringLiteral("#333333"));
    const QString captions[] = {QStringLiteral("我的提问"), QStringLiteral("我的回答"), QStringLiteral("我的关注")};
    // The three arrays run in step: index i gives the caption, the caption label and the count
    // label of row i. didSelectRow relies on the same order of questions, answers and follows, so
    // a new or moved row has to be changed there too.
    QPointer<Label> *tabs[] = {&m_lblQuestionTab, &m_lblAnswerTab, &m_lblFocusTab};
    QPointer<Label> *numbers[] = {&m_lblMyQuestionCount, &m_lblMyAnswerCount, &m_lblMyFocusCount};
    for (int i = 0; i < 3; ++i) {
        auto *cell = new TableViewCell(TableViewCell::CellStyle::Default, QStringLiteral("HomePageEntry%1").arg(i));
        cell->setAccessoryType(TableViewCell::AccessoryType::DisclosureIndicator);
        cell->setSelectionStyle(TableViewCell::SelectionStyle::Gray);
        *tabs[i] = homePageLabel(cell->contentView(), QRectF(16, 0, 200, homePageEntryHeight), 15, dark,
                                 Qt::AlignLeft | Qt::AlignVCenter);
        (*tabs[i])->setText(captions[i]);
        *numbers[i] = homePageLabel(cell->contentView(), QRectF(220, 0, 110, homePageEntryHeight), 15,
                                    AppColor::colorWithHexString(QStringLiteral("#999999")), Qt::AlignRight | Qt::AlignVCenter);
        cell->setAccessibilityLabel(captions[i]);
        // The position in m_entries is the row number that cellForRow looks up.
        m_entries.append(cell);
    }

    const QPointer<PersonalHomePageViewController> self(this);
    // The header keeps spinning until the answer (or the failure) ends it.
    m_refreshHeader = TableViewZBRefreshExtend::addHeaderOnCallback(table, [self] {
        if (self)
            self->loadData();
    });
}

void PersonalHomePageViewController::viewDidLoad()
{
    TableViewController::viewDidLoad();
    // The views have to exist before loadData, which rewrites captions and whose answer writes
    // into the labels.
    setupUI();
    ViewControllerAutoBackBarItem::enableAutoBack(this);
    loadData();
    observeUserPhotoNotfi();
}

void PersonalHomePageViewController::viewWillAppear(bool animated)
{
    TableViewController::viewWillAppear(animated);
    // The header brings its own title and back button, so the bar would show both twice.
    if (NavigationController *stack = navigationController())
        stack->setNavigationBarHidden(true, animated);
}

void PersonalHomePageViewController::viewWillDisappear(bool animated)
{
    TableViewController::viewWillDisappear(animated);
    // Brings the bar back for the screen that comes next, whether it is pushed on top or uncovered
    // by going back.
    if (NavigationController *stack = navigationController())
        stack->setNavigationBarHidden(false, animated);
}

void PersonalHomePageViewController::loadData()
{
    // setupUI has already written the captions for the user's own page, so only another user's
    // page needs new ones. The cell's accessibility label changes along with the visible text.
    if (!isOwnPage()) {
        const QString captions[] = {QStringLiteral("TA的提问"), QStringLiteral("TA的回答"), QStringLiteral("TA的关注")};
        const QPointer<Label> tabs[] = {m_lblQuestionTab, m_lblAnswerTab, m_lblFocusTab};
        for (int i = 0; i < 3; ++i) {
            if (tabs[i])
                tabs[i]->setText(captions[i]);
            if (i < m_entries.size() && m_entries.at(i))
                m_entries.at(i)->setAccessibilityLabel(captions[i]);
        }
    }
    // The answer may come after the page has been closed; both callbacks check this pointer before
    // touching a member.
    const QPointer<PersonalHomePageViewController> self(this);
    homePageManager()->fetchHomePageInfo(
        accountId,
        [self](RequestOperation *, const std::shared_ptr<HomePageModel> &info) {
            if (!self)
                return;
            // An answer without a model leaves the page as it is, but the spinner below still has
            // to be stopped.
            if (info)
                self->showHomePageInfo(*info);
            if (self->m_refreshHeader)
                self->m_refreshHeader->endRefreshing();
        },
        // A refresh that fails keeps what the page shows, without a word. A page that has
        // shown nothing yet (someone the server does not know, a profile it cannot give)
        // would stay blank: the server's message says why.
        [self](RequestOperation *, const ErrorInfoPtr &error) {
            if (!self)
                return;
            // Stops the spinner whether or not a message follows.
            if (self->m_refreshHeader)
                self->m_refreshHeader->endRefreshing();
            // m_hasShownInfo turns true with the first model shown. From then on a failed refresh
            // stays silent, while a failure before that shows the server's message if there is
            // one.
            if (!self->m_hasShownInfo && error && !error->message.isEmpty())
                VXProgressHUD::showErrorNowWithStatus(error->message);
        });
}

void PersonalHomePageViewController::showHomePageInfo(const HomePageModel &info)
{
    // Set on the first successful answer and not reset, so the failure callback can tell a blank
    // page from a filled one.
    m_hasShownInfo = true;
    m_lblName->setText(info.person_name);
    m_lblLevel->setText(info.level_name);
    // Measures both texts, so it has to follow the two setText calls above.
    placeNameAndLevel();
    m_lblAnswerCount->setText(homePageCountText(info.answer_count));
    m_lblLikeCount->setText(homePageCountText(info.liked_count));
    m_lblMyQuestionCount->setText(homePageCountText(info.my_question_count));
    m_lblMyAnswerCount->setText(homePageCountText(info.my_answer_count));
    m_lblMyFocusCount->setText(homePageCountText(info.my_focus_count));
    // Without an address no thumbnail address is formed; the empty URL goes along with the name of
    // the default avatar.
    const QUrl photo = info.header_url.isEmpty() ? QUrl() : PhotoBrowserInputs::thumb154(info.header_url);
    ImageViewLoading::setImageWithURL(m_ivPhoto, photo, QStringLiteral("user_default_avatar2"));
    // showSign reads this member, and actionSign hands it to the editor, so it is stored before
    // either can use it.
    sign = info.personal_signature;
    showSign();
    // Only now can the signature be tapped, and only on the user's own page.
    m_btnSign->setEnabled(isOwnPage());
}

void PersonalHomePageViewController::placeNameAndLevel()
{
    // The name is centred under the photo whatever its length; the level follows it on the
    // right and is cut at the edge before it would push the name aside.
    constexpr double edge = 10;
    constexpr double gap = 8;
    // The photo spans 152 to 222, so the centre is 187. The name may then grow to 2 * (187 - 10) =
    // 354 points, which keeps it centred and 10 away from the left edge.
    const double centre = ViewMetrics::left(m_ivPhoto) + ViewMetrics::width(m_ivPhoto) / 2;
    const double nameRoom = 2 * (centre - edge);
    // The huge width lets the label report the length of the text on one line, uncut; the room
    // available then caps it.
    const double nameWidth =
        std::min(nameRoom, m_lblName->sizeThatFits(QSizeF(1e6, ViewMetrics::height(m_lblName))).width());
    ViewMetrics::setWidth(m_lblName, nameWidth);
    ViewMetrics::setLeft(m_lblName, centre - nameWidth / 2);
    // Read after the name has its new width and position, since the level starts from the name's
    // right edge. A name 100 wide runs from 137 to 237, so the level starts at 245 and has up to
    // 120 points before the margin at 365.
    const double levelLeft = ViewMetrics::right(m_lblName) + gap;
    const double levelWidth = m_lblLevel->sizeThatFits(QSizeF(1e6, ViewMetrics::height(m_lblLevel))).width();
    ViewMetrics::setLeft(m_lblLevel, levelLeft);
    // With the longest name, ending at 364, the level would start at 372 and have 375 - 10 - 372 =
    // -7 points. The lower bound turns that into a width of 0, so the level disappears.
    ViewMetrics::setWidth(m_lblLevel, std::max(0.0, std::min(levelWidth, 375 - edge - levelLeft)));
}

void PersonalHomePageViewController::showSign()
{
    if (!m_lblSign)
        return;
    if (!sign.isEmpty())
        m_lblSign->setText(sign);
    else
        m_lblSign->setText(isOwnPage() ? QStringLiteral("点击编辑签名") : QStringLiteral("这家伙很懒什么也没留下..."));
    // The visible text belongs to the label, so the button, which is what gets tapped, has to be
    // given it for accessibility.
    m_btnSign->setAccessibilityLabel(m_lblSign->text());
}

void PersonalHomePageViewController::observeUserPhotoNotfi()
{
    NotificationCenter *center = NotificationCenter::defaultCenter();
    const QPointer<PersonalHomePageViewController> self(this);
    center->observe(this, QZNotiUserPhotoChanged, [self](const Notification &notice) {
        // The notice is taken to be about the current user, so a page showing someone else keeps
        // its photo.
        if (!self || !self->isOwnPage() || !self->m_ivPhoto)
            return;
        const QVariant photo = notice.userInfo.value(QStringLiteral("photo"));
        // The photo may come as the platform's Image or as a QImage; the second form is wrapped
        // first.
        self->m_ivPhoto->setImage(photo.canConvert<Image>() ? photo.value<Image>() : Image(photo.value<QImage>()));
    });
    center->observe(this, PersonalSignChangedNotification, [self](const Notification &notice) {
        if (!self || !self->isOwnPage())
            return;
        // A notice without a "sign" entry gives an empty string, and showSign then invites the
        // user to write one. The new text is also what the editor opens with next time.
        self->sign = notice.userInfo.value(QStringLiteral("sign")).toString();
        self->showSign();
    });
}

void PersonalHomePageViewController::actionBack()
{
    if (NavigationController *stack = navigationController())
        stack->popViewControllerAnimated(true);
}

void PersonalHomePageViewController::actionUserDetail()
{
    NavigationController *stack = navigationController();
    if (!stack)
        return;
    // The details screen is created by a hook set elsewhere, so this page does not depend on its
    // class. If no hook is set, or it returns nothing, the tap has no effect.
    const auto &open = ProfileScreenHooks::shared().userDetail;
    if (ViewController *details = open ? open(accountId) : nullptr)
        stack->pushViewController(details, true);
}

void PersonalHomePageViewController::actionSign()
{
    NavigationController *stack = navigationController();
    // The button is already disabled on other users' pages; the test here covers a direct call as
    // well.
    if (!stack || !isOwnPage())
        return;
    // Works like the details hook, but the editor is given the current signature instead of the
    // account.
    const auto &open = ProfileScreenHooks::shared().signEditor;
    if (ViewController *editor = open ? open(sign) : nullptr)
        stack->pushViewController(editor, true);
}

int PersonalHomePageViewController::numberOfRows(TableView *, int section)
{
    // The rows sit in section 0; another section is reported as empty.
    return section == 0 ? int(m_entries.size()) : 0;
}

TableViewCell *PersonalHomePageViewController::cellForRow(TableView *, const IndexPath &indexPath)
{
    // Checks the bounds first, because QList::at must not be called with an index outside the
    // list.
    if (indexPath.section != 0 || indexPath.row < 0 || indexPath.row >= m_entries.size())
        return nullptr;
    return m_entries.at(indexPath.row);
}

void PersonalHomePageViewController::didSelectRow(TableView *table, const IndexPath &indexPath)
{
    // Done before anything can return early, so the row does not stay highlighted when no list
    // opens.
    table->deselectRow(indexPath, true);
    NavigationController *stack = navigationController();
    if (!stack)
        return;
    ViewController *list = nullptr;
    // The cases follow the row order set up in setupUI. Each list gets the account before it is
    // pushed, so it is there by the time the list loads its view.
    switch (indexPath.row) {
    case 0: {
        auto *questions = MyQuestionTableViewController::loadFromSB();
        questions->accountID = accountId;
        list = questions;
        break;
    }
    case 1: {
        auto *answers = MyAnswersTableViewController::loadFromSB();
        answers->accountID = accountId;
        list = answers;
        break;
    }
    case 2: {
        auto *follows = MyFollowQuestionsTableViewController::loadFromSB();
        follows->accoundID = accountId;
        list = follows;
        break;
    }
    default:
        return;
    }
    // Set before the push, since it governs how the list is brought in.
    list->setHidesBottomBarWhenPushed(true);
    stack->pushViewController(list, true);
}

// This getter and those below return what buildHeader and setupUI created. They do not load the
// view themselves, so they are of use only after viewDidLoad has run.
ImageView *PersonalHomePageViewController::ivPhoto() const
{
    return m_ivPhoto;
}

Label *PersonalHomePageViewController::lblName() const
{
    return m_lblName;
}

Label *PersonalHomePageViewController::lblLevel() const
{
    return m_lblLevel;
}

Label *PersonalHomePageViewController::lblAnswerCount() const
{
    return m_lblAnswerCount;
}

Label *PersonalHomePageViewController::lblLikeCount() const
{
    return m_lblLikeCount;
}

Label *PersonalHomePageViewController::lblSign() const
{
    return m_lblSign;
}

Button *PersonalHomePageViewController::btnSign() const
{
    return m_btnSign;
}

// The three row counts are made in the loop of setupUI and stay blank until the first answer
// arrives.
Label *PersonalHomePageViewController::lblMyQuestionCount() const
{
    return m_lblMyQuestionCount;
}

Label *PersonalHomePageViewController::lblMyAnswerCount() const
{
    return m_lblMyAnswerCount;
}

Label *PersonalHomePageViewController::lblMyFocusCount() const
{
    return m_lblMyFocusCount;
}

// The row captions start with the wording for the user's own page; loadData replaces it when the
// account is someone else's.
Label *PersonalHomePageViewController::lblQuestionTab() const
{
    return m_lblQuestionTab;
}

Label *PersonalHomePageViewController::lblAnswerTab() const
{
    return m_lblAnswerTab;
}

Label *PersonalHomePageViewController::lblFocusTab() const
{
    return m_lblFocusTab;
}
