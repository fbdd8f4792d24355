/*
 * Runs the personal tab: a profile card on top, grouped menu rows below it and a settings button
 * in the bar. viewDidLoad builds the rows and registers their actions once, while each appearance
 * asks again for the experience figures and the unread state. The answers are written into the
 * views that buildRows created, so building must come before any loading. Taps go from
 * didSelectRow to the registered actions, except for the welfare row, which is handled there
 * directly.
 */
#include "mine/screens/MyViewController.h"

#include "blog/data/UniqueBlogModel.h"
#include "blog/data/requests/HasUnReadBlogOrNoticeResInfo.h"
#include "blog/screens/ColleagueBlogController.h"
#include "core/account/UserExperienceResInfo.h"
#include "core/net/ResponseObject.h"
#include "core/session/UserModel.h"
#include "downloads/screens/PackDownloadController.h"
#include "exam/screens/RankingController.h"
#include "exam/screens/TrainMapController.h"
#include "home/screens/CommonSettingController.h"
#include "home/screens/PersonalParts.h"
#include "home/screens/UserViewController.h"
#include "mine/screens/InspireRuleController.h"
#include "mine/screens/JournalViewController.h"
#include "mine/screens/MineParts.h"
#include "mine/screens/WelfareController.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/controllers/TabBarItem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/table/TableView.h"
#include "platform/ui/table/TableViewCell.h"
#include "toolkit/controller/StoryboardFast.h"
#include "toolkit/image/ImageViewLoading.h"
#include "toolkit/photo/PhotoBrowserInputs.h"
#include "toolkit/view/BarButtonItemImage.h"
#include "toolkit/view/ViewRoundCorner.h"
#include "training/screens/OpenCourseCollectionController.h"

namespace {

// The card starts with this picture, returns to it when the user has no photo address, and passes
// it along as the placeholder when a photo is loaded.
const QString kMyPhotoPlaceholder = QStringLiteral("user_default_avatar2");
constexpr double kMyHeaderHeight = 150;

// One menu row as data. The identifier ties the row to its action, and buildRows also compares it
// to find the row that gets the unread dot.
struct MyRow
{
    QString identifier;
    QString icon;
    QString caption;
};

// The rows below the header, grouped as the tab shows them.
const QList<QList<MyRow>> &myRowSections()
{
    // Built on the first call and kept, so the returned reference stays valid for the life of the
    // program.
    static const QList<QList<MyRow>> sections{
        {{MyModelColleague, QStringLiteral("my_colleague"), QStringLiteral("同事圈")},
         {MyModelDownLoad, QStringLiteral("my_download"), QStringLiteral("下载管理")},
         {MyModelCollection, QStringLiteral("my_collection"), QStringLiteral("我的收藏")}},
        {{MyModelStudyTrack, QStringLiteral("my_study_track"), QStringLiteral("学习排行")},
         {MyModelStudyMap, QStringLiteral("my_study_map"), QStringLiteral("学习地图")},
         {MyModelJournal, QStringLiteral("my_journal"), QStringLiteral("企业期刊")}},
        {{MyModelWelfare, QStringLiteral("my_welfare"), QStringLiteral("我的福利")}},
    };
    return sections;
}

} // namespace

MyViewController::MyViewController(QObject *parent)
    : MenuTableController(parent)
{
    setTitle(QStringLiteral("我的"));
    // The tab item is complete from construction, before viewDidLoad has run.
    tabBarItem()->setTitle(QStringLiteral("我的"));
    tabBarItem()->setImage(Image::named(QStringLiteral("bottom_icon_my_normal")));
    tabBarItem()->setSelectedImage(Image::named(QStringLiteral("bottom_icon_my_press")));
}

MyViewController::~MyViewController() = default;

MyViewController *MyViewController::loadFromSB()
{
    StoryboardFast::registerScene<MyViewController>(QStringLiteral("MyViewController"));
    // The leading :: is needed because this static method hides the global template of the same
    // name. The scene is registered just before under the name that is looked up here.
    return ::loadFromSB<MyViewController>(QStringLiteral("MyViewController"));
}

void MyViewController::viewDidLoad()
{
    MenuTableController::viewDidLoad();
    // With nobody signed in there is no user object, and the request is skipped.
    if (const UserModel::Ptr user = UserModel::currentUser())
        user->loadCustomFieldData();
    const Image setting = Image::named(QStringLiteral("My_Setting"));
    QPointer<MyViewController> self(this);
    auto *settings = BarButtonItemImage::barItemWithImage(setting, setting, this, [self](Control *) {
        if (self)
            self->actionSetting();
    });
    settings->customView()->setAccessibilityLabel(QStringLiteral("设置"));
    navigationItem()->setRightBarButtonItem(settings);
    buildRows();
    // This must follow buildRows, which creates the photo view.
    ViewRoundCorner::enableRoundCornerWithBorderColor(m_ivPhoto, QStringLiteral("#FFFFFF"), 1.5);
    m_ivPhoto->setContentMode(View::ContentMode::ScaleAspectFill);
    registAllModel();
}

// Creates the card as section 0 and the menu groups after it, and sets the view fields that the
// loading methods fill later. No user data is written here, only captions and starting values.
void MyViewController::buildRows()
{
    TableView *table = tableView();
    table->setBackgroundColor(MineParts::tableBackground());
    table->setAccessibilityLabel(title());

    auto *header = new TableViewCell;
    header->setFrame(QRectF(0, 0, 375, kMyHeaderHeight));
    header->contentView()->setBackgroundColor(QColor(0x28, 0x9b, 0x62));
    header->setAccessibilityLabel(QStringLiteral("个人资料"));
    // The card is remembered because nameCard rewrites its spoken label after each experience
    // answer.
    m_cardRow = header;
    m_ivPhoto = new ImageView(QRectF(20, 30, 70, 70));
    m_ivPhoto->setImage(Image::named(kMyPhotoPlaceholder));
    m_lblUname = MineParts::label(QRectF(105, 28, 160, 24), 18, Qt::white, true);
    m_lblLevel = MineParts::label(QRectF(105, 56, 120, 18), 13, Qt::white);
    Label *goldCaption = MineParts::label(QRectF(225, 56, 40, 18), 13, Qt::white);
    goldCaption->setText(QStringLiteral("金币:"));
    m_lblGoldValue = MineParts::label(QRectF(262, 56, 90, 18), 13, QColor(0xff, 0xd5, 0x4f), true);
    m_pvLevel = new ProgressBar(QRectF(105, 84, 250, 4));
    m_pvLevel->setProgressTintColor(QColor(0xff, 0xd5, 0x4f));
    m_pvLevel->setTrackTintColor(QColor(255, 255, 255, 90));
    // Four labels read as one sentence: caption, missing experience, caption, next level. Their
    // boxes touch, 105 + 52 = 157, 157 + 50 = 207 and 207 + 40 = 247, so changing one width means
    // moving those after it.
    Label *nextCaption = MineParts::label(QRectF(105, 96, 52, 16), 12, Qt::white);
    nextCaption->setText(QStringLiteral("升级还需"));
    m_lblNextExpValue = MineParts::label(QRectF(157, 96, 50, 16), 12, QColor(0xff, 0xd5, 0x4f));
    m_lblNextExpValue->setText(QStringLiteral("0"));
    Label *toCaption = MineParts::label(QRectF(207, 96, 40, 16), 12, Qt::white);
    toCaption->setText(QStringLiteral("经验到"));
    m_lblNextLevel = MineParts::label(QRectF(247, 96, 110, 16), 12, Qt::white);
    m_btnHowReward = new Button(QRectF(250, 118, 115, 26));
    m_btnHowReward->setTitle(QStringLiteral("如何获得奖励?"));
    m_btnHowReward->setTitleColor(Qt::white);
    m_btnHowReward->setAccessibilityLabel(QStringLiteral("如何获得奖励?"));
    QPointer<MyViewController> self(this);
    m_btnHowReward->addTarget(this, Control::TouchUpInside, [self](Control *) {
        if (self)
            self->actionHowReward();
    });
    for (View *part : QList<View *>{m_ivPhoto, m_lblUname, m_lblLevel, goldCaption, m_lblGoldValue, m_pvLevel,
                                    nextCaption, m_lblNextExpValue, toCaption, m_lblNextLevel, m_btnHowReward})
        header->contentView()->addSubview(part);
    // The card carries an identifier like the menu rows, so a tap on it finds its action in the
    // same way.
    addStaticRow(0, header)->setReuseIdentifier(MyModelPersonalHomePage);

    const QList<QList<MyRow>> &sections = myRowSections();
    for (int section = 0; section < sections.size(); ++section) {
        for (const MyRow &row : sections.at(section)) {
            // The card occupies section 0, so group 0 becomes section 1 and the third group
            // section 3. An empty group would end the search in indexPathOfModel early.
            TableViewCell *cell = addMenuRow(section + 1, row.identifier, row.icon, row.caption);
            // The unread dot belongs to the colleague row alone. It starts hidden, and
            // loadColleagueMessage reveals it.
            if (row.identifier == MyModelColleague) {
                m_ivTipsIcon = new ImageView(QRectF(300, 18, 10, 10));
                m_ivTipsIcon->setImage(Image::named(QStringLiteral("my_unread_dot")));
                m_ivTipsIcon->setAccessibilityLabel(QStringLiteral("有新消息"));
                m_ivTipsIcon->setHidden(true);
                cell->contentView()->addSubview(m_ivTipsIcon);
            }
        }
    }
}

// Connects the identifiers used in buildRows to their screens. The welfare row gets no entry,
// because didSelectRow opens it itself.
void MyViewController::registAllModel()
{
    QPointer<MyViewController> self(this);
    // The profile keeps the bottom bar, as the tab's own page.
    registModel(MyModelPersonalHomePage, [self] {
        // This action is written out because pushing() goes through showModel, which would hide
        // the bottom bar. The stack is checked before the profile is created, so there is nothing
        // to clean up when it is missing.
        if (!self || !self->navigationController())
            return;
        UserViewController *profile = UserViewController::loadFromSB();
        profile->setAccountId(PersonalParts::currentUserIdText());
        profile->setHidesBottomBarWhenPushed(false);
        self->navigationController()->pushViewController(profile, true);
    });
    // The remaining rows share pushing(), so their screens are created at the tap and pushed with
    // the bottom bar hidden.
    registModel(MyModelColleague, pushing([] { return ColleagueBlogController::loadFromSB(); }));
    registModel(MyModelDownLoad, pushing([] { return PackDownloadController::loadFromSB(); }));
    registModel(MyModelCollection, pushing([] { return new OpenCourseCollectionController; }));
    registModel(MyModelStudyTrack, pushing([] { return new RankingController; }));
    registModel(MyModelStudyMap, pushing([] { return new TrainMapController; }));
    registModel(MyModelJournal, pushing([] { return JournalViewController::loadFromSB(); }));
}

// Both requests are repeated on each appearance, so figures and unread state that changed on
// another screen are picked up on return.
void MyViewController::viewWillAppear(bool animated)
{
    MenuTableController::viewWillAppear(animated);
    loadData();
    loadColleagueMessage();
}

// Refreshes the card from the service. Without a signed-in user nothing is asked, and a failed
// request leaves the card as it stands.
void MyViewController::loadData()
{
    const UserModel::Ptr user = UserModel::currentUser();
    if (!user)
        return;
    QPointer<MyViewController> self(this);
    user->fetchExperienceInfo(
        [self](RequestOperation *, const UserExperienceResInfo::Ptr &experience) {
            // The name label stands for the whole card here, since buildRows creates the card's
            // parts together.
            if (!self || !experience || !self->m_lblUname)
                return;
            self->m_lblUname->setText(experience->person_name);
            // Without an address the placeholder is put back, so a photo shown earlier does not
            // stay on the card.
            if (experience->header_url.isEmpty()) {
                ImageViewLoading::clear(self->m_ivPhoto);
                self->m_ivPhoto->setImage(Image::named(kMyPhotoPlaceholder));
            } else {
                ImageViewLoading::setImageWithURL(self->m_ivPhoto, PhotoBrowserInputs::thumb154(experience->header_url),
                                                  kMyPhotoPlaceholder);
            }
            self->m_lblLevel->setText(experience->level_name);
            self->m_lblGoldValue->setText(QString::number(experience->gold));
            // At the top level there is no next level: the bar is full and the missing
            // experience keeps its last text.
            if (experience->max_exp == 0) {
                // The emptied next level also tells nameCard to leave out the sentence about the
                // next level, so the old missing-experience text is not read aloud.
                self->m_lblNextLevel->setText(QString());
                self->m_pvLevel->setProgress(1.0);
            } else {
                // With exp 150 and max_exp 600 the card shows 450 still missing and the bar stands
                // at 0.25. The division is done in floats, as whole numbers would give 0.
                self->m_lblNextExpValue->setText(QString::number(experience->max_exp - experience->exp));
                self->m_lblNextLevel->setText(experience->next_level_name);
                self->m_pvLevel->setProgress(double(float(experience->exp) / float(experience->max_exp)));
            }
            // This comes last because nameCard reads its wording from the labels set above.
            self->nameCard();
        },
        [](RequestOperation *, const ErrorInfoPtr &) {});
}

// Joins the card's texts into one spoken label. Parts without text are left out, so with no level
// name the title and user name are followed directly by the gold.
void MyViewController::nameCard()
{
    if (!m_cardRow)
        return;
    QStringList said{QStringLiteral("个人资料")};
    // data() turns the guarded pointers into plain ones for the list; each is checked again
    // because a label may no longer exist.
    for (const Label *label : {m_lblUname.data(), m_lblLevel.data()}) {
        if (label && !label->text().trimmed().isEmpty())
            said << label->text().trimmed();
    }
    if (m_lblGoldValue && !m_lblGoldValue->text().isEmpty())
        said << QStringLiteral("金币:%1").arg(m_lblGoldValue->text());
    // The next level's name decides whether this part is said at all. Both values go into a single
    // arg call, which fills them in one pass, so a "%" sequence in the first is not taken for a
    // placeholder.
    if (m_lblNextLevel && !m_lblNextLevel->text().isEmpty())
        said << QStringLiteral("升级还需%1经验到%2").arg(m_lblNextExpValue->text(), m_lblNextLevel->text());
    m_cardRow->setAccessibilityLabel(said.join(QLatin1Char(' ')));
}

// Decides whether the colleague row shows its unread dot. It needs m_ivTipsIcon, so buildRows must
// have run.
void MyViewController::loadColleagueMessage()
{
    // The dot is hidden before asking, so a request that fails leaves no mark from an earlier
    // visit.
    m_ivTipsIcon->setHidden(true);
    QPointer<MyViewController> self(this);
    UniqueBlogModel::shareInstance()->fetchHasUnReadBlogOrNotice(
        [self](RequestOperation *, const ResponseObject &answer) {
            // The dot appears only when the answer converts to the expected type and reports
            // something unread; otherwise it stays hidden.
            const auto unread = answer.as<HasUnReadBlogOrNoticeResInfo>();
            if (self && self->m_ivTipsIcon)
                self->m_ivTipsIcon->setHidden(!(unread && unread->hasUnread));
        },
        nullptr);
}

void MyViewController::actionSetting()
{
    showModel(CommonSettingController::loadFromSB());
}

void MyViewController::actionHowReward()
{
    showModel(InspireRuleController::loadFromSB());
}

// Opens the welfare page directly and passes other rows to the base class, which runs their
// registered actions.
void MyViewController::didSelectRow(TableView *tableView, const IndexPath &indexPath)
{
    const TableViewCell *cell = staticCell(indexPath);
    const QString identifier = cell ? cell->reuseIdentifier() : QString();
    // The welfare row is the layout's own link to the welfare page, not an action in code.
    if (identifier == MyModelWelfare) {
        // The early return skips the base method, so the deselection it would have done is
        // repeated here.
        tableView->deselectRow(indexPath, true);
        auto *welfare = WelfareController::loadFromSB();
        welfare->setHidesBottomBarWhenPushed(true);
        // The page already exists at this point, so without a navigation stack to take it, it has
        // to be deleted.
        if (navigationController())
            navigationController()->pushViewController(welfare, true);
        else
            delete welfare;
        return;
    }
    MenuTableController::didSelectRow(tableView, indexPath);
}
