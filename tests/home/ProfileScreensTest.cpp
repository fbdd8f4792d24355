/*
 * Drives the profile page, the signature editor and the older user pages on a test window while
 * the development server answers and records. A test logs in, pushes a page on a navigation stack,
 * acts through buttons, rows or direct action calls, and waits for the answer before it compares
 * labels, pictures, frames and request counts. Server state, the answer cache, the reachability
 * flag and the photo folder are shared between tests. Cases that edit a profile therefore clear
 * the cache before the page or login reads it, and those that change reachability or the photo
 * folder set them back.
 */
#include "PersonalFixture.h"

#include "../platform/controllers/ControllerTestSupport.h"
#include "../platform/ui/UiTestSupport.h"

#include "DevServer.h"
#include "blog/data/HomeNotifications.h"
#include "core/config/AppConfig.h"
#include "core/hooks/ScreenHooks.h"
#include "core/net/AnswerCache.h"
#include "core/session/UserStateObserver.h"
#include "endpoints/PersonalDevData.h"
#include "exam/screens/GoldDetailController.h"
#include "home/screens/ExStoreController.h"
#include "home/screens/PersonalSignEditController.h"
#include "home/screens/UserController.h"
#include "home/screens/UserDetailController.h"
#include "home/screens/UserViewController.h"
#include "home/screens/UserWealsController.h"
#include "mine/screens/LevelListViewController.h"
#include "mine/screens/MineScreensStartup.h"
#include "platform/NotificationCenter.h"
#include "platform/VXProgressHUD.h"
#include "platform/controllers/ActionSheet.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/ImagePicker.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextView.h"
#include "platform/ui/Window.h"
#include "platform/ui/table/TableView.h"

#include <QBuffer>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using ControllerTest::Stage;

namespace {

const QString kProfileDetailPath = QStringLiteral("account/getHomePageDetailInfo");

// One flat colour survives cropping and scaling, so a single pixel is enough later to tell which
// picture is shown.
QImage filledPicture(const QSize &size, const QColor &colour)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

// Types through the inner Qt editor, so the text view hears of the change as it would from a
// keyboard. Selecting everything first makes the insertion replace the old text; otherwise it
// would be added to it.
void typeIntoTextView(TextView *text, const QString &typed)
{
    auto *editor = qobject_cast<QPlainTextEdit *>(text->editorWidget());
    ASSERT_TRUE(editor);
    editor->selectAll();
    editor->insertPlainText(typed);
}

class ProfilePages : public PersonalTest
{
protected:
    // The level row opens the incentive subsystem's ledger, handed over at start-up.
    void SetUp() override
    {
        PersonalTest::SetUp();
        installMineScreenHooks();
    }
    // The other pages' tests expect no welfare page.
    void TearDown() override
    {
        // PersonalTest::TearDown clears the drawer and tab hooks but does not touch this one,
        // which the hooks installed in SetUp would leave behind.
        ScreenHooks::shared().welfare = nullptr;
        PersonalTest::TearDown();
    }

    // The profile of the id pushed on a stack, once the detail answer has been shown.
    UserViewController *open(Stage &stage, const QString &accountId)
    {
        auto *page = UserViewController::loadFromSB();
        // The id goes in before the push, so the page already knows whose profile to ask for when
        // it comes on the stack.
        page->setAccountId(accountId);
        m_navigation = push(stage, page);
        // The account label is empty until a detail answer has been shown, which makes it the sign
        // to wait for. A stored answer can fill it too, before the network's has come.
        EXPECT_TRUE(waitUntil([page] { return !page->lblAccount()->text().isEmpty(); }));
        return page;
    }

    // The stack made by the last open(), null before that. Tests use it to see which page an
    // action led to and to go back.
    NavigationController *m_navigation = nullptr;
};

} // namespace

TEST_F(ProfilePages, OwnAndSomeoneElsesRowsButtonsAndLabels)
{
    const UserModel::Ptr user = loginLi();
    // The tenant's caption arrives separately from the login itself. Opening the page before it is
    // there could leave the post row with another caption than the one checked below.
    ASSERT_TRUE(waitUntil([&] { return user->post_name_tab == QStringLiteral("岗位名称"); }));
    Stage stage;
    UserViewController *own = open(stage, QStringLiteral("10001"));
    TableView *table = own->tableView();
    EXPECT_EQ(own->title(), QStringLiteral("详细信息"));
    EXPECT_EQ(table->numberOfSections(), 3);
    EXPECT_EQ(table->numberOfRows(0), 3);
    EXPECT_EQ(table->numberOfRows(1), 1);
    EXPECT_EQ(table->numberOfRows(2), 7);
    // These three open the photo choice, the level page and the signature editor, and they work on
    // the user's own page only; the same three are checked as disabled further down.
    for (Button *button : {own->btnUpload(), own->btnLevel(), own->btnSign()})
        EXPECT_TRUE(button->isEnabled());
    EXPECT_EQ(own->lblSign()->text(), QStringLiteral("每天进步一点点"));
    EXPECT_EQ(own->lblLevel()->text(), QStringLiteral("学习达人"));
    EXPECT_EQ(own->lblGold()->text(), QStringLiteral("88"));
    EXPECT_EQ(own->lblUserName()->text(), QStringLiteral("李雷"));
    EXPECT_EQ(own->lblSex()->text(), QStringLiteral("男"));
    EXPECT_EQ(own->lblBirthday()->text(), QStringLiteral("05-12"));
    EXPECT_EQ(own->lblAccount()->text(), QStringLiteral("A10001"));
    EXPECT_EQ(own->lblDept()->text(), QStringLiteral("研发中心"));
    EXPECT_EQ(own->lblPost()->text(), QStringLiteral("工程师"));
    EXPECT_EQ(own->lblPostTab()->text(), QStringLiteral("岗位名称")) << "the tenant's caption";
    EXPECT_EQ(own->lblPositionTab()->text(), QStringLiteral("职务"));
    // Where the own page has these views is the baseline for the shifts measured on someone else's
    // page.
    const QRectF photo = own->ivUserPhoto()->frame();
    const QRectF level = own->lblLevel()->frame();
    const QRectF sign = own->lblSign()->frame();
    stage.settle();
    EXPECT_TRUE(stage.window()->screenshot().save(UiTest::screenFile(QStringLiteral("home_profile.png"))));

    // The level, coin and signature rows lead on.
    own->btnLevel()->activate();
    stage.settle();
    EXPECT_TRUE(qobject_cast<LevelListViewController *>(m_navigation->topViewController()));
    // Popping without animation puts the profile back on top at once, ready for the next tap.
    m_navigation->popViewControllerAnimated(false);
    tapRow(table, IndexPath::forRow(0, 1));
    stage.settle();
    EXPECT_TRUE(qobject_cast<GoldDetailController *>(m_navigation->topViewController()));
    m_navigation->popViewControllerAnimated(false);
    own->btnSign()->activate();
    stage.settle();
    auto *editor = qobject_cast<PersonalSignEditController *>(m_navigation->topViewController());
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->sign(), QStringLiteral("每天进步一点点"));
    m_navigation->popViewControllerAnimated(false);

    // Someone else's page, told twice (the stored answer, then the network's, which differs):
    // the photo and the two labels move once from where they were laid out.
    auto *earlier = UserViewController::loadFromSB();
    earlier->setAccountId(QStringLiteral("10003"));
    m_navigation->pushViewController(earlier, false);
    ASSERT_TRUE(waitUntil([earlier] { return !earlier->lblAccount()->text().isEmpty(); }));
    m_navigation->popViewControllerAnimated(false);
    // The change is made on the server only, so the stored answer still has the old level. Waiting
    // for the new text below guarantees that the network's answer has been shown before frames are
    // measured.
    personalData()->colleagues[PersonalDevData::kZhang].insert(QStringLiteral("level_name"), QStringLiteral("进阶"));
    const int asked = received(kProfileDetailPath);
    auto *other = UserViewController::loadFromSB();
    other->setAccountId(QStringLiteral("10003"));
    m_navigation->pushViewController(other, false);
    ASSERT_TRUE(waitUntil([&] { return other->lblLevel()->text() == QStringLiteral("进阶"); }));
    // The stored answer costs no request, so the second visit adds exactly one.
    EXPECT_EQ(received(kProfileDetailPath), asked + 1);
    EXPECT_EQ(other->tableView()->numberOfRows(0), 3);
    EXPECT_EQ(other->tableView()->numberOfRows(1), 0) << "no coins on someone else's page";
    EXPECT_EQ(other->tableView()->numberOfRows(2), 7);
    for (Button *button : {other->btnUpload(), other->btnLevel(), other->btnSign()})
        EXPECT_FALSE(button->isEnabled());
    // The page has been filled twice by now. Moving on each answer would put the photo 34 to the
    // right and the labels 30; the shifts have to be 17 and 15.
    EXPECT_EQ(other->ivUserPhoto()->frame(), photo.translated(17, 0));
    EXPECT_EQ(other->lblLevel()->frame(), level.translated(15, 0));
    EXPECT_EQ(other->lblSign()->frame(), sign.translated(15, 0));
    // An empty signature reads differently here than on the own page, where the text invites the
    // user to edit it.
    EXPECT_EQ(other->lblSign()->text(), QStringLiteral("这家伙很懒什么也没留下..."));
}

TEST_F(ProfilePages, SexBirthdayAndEmptySignatureAsTheyRead)
{
    loginLi();
    // Sex "0" reads 女 and "1" reads 男; any other value listed leaves the label empty. A birthday
    // shows as month and day only if it is a real date written with hyphens: 1990-05-17 gives
    // 05-17, while the slashed form and month 13 give nothing.
    const struct
    {
        QString sex;
        QString birthday;
        QString shownSex;
        QString shownBirthday;
    } cases[] = {
        {QStringLiteral("2"), QStringLiteral("1990-05-17"), QString(), QStringLiteral("05-17")},
        {QStringLiteral("0"), QStringLiteral("1990/05/17"), QStringLiteral("女"), QString()},
        {QStringLiteral("1"), QStringLiteral("1990-13-40"), QStringLiteral("男"), QString()},
        // A value the service never writes reads as not given.
        {QStringLiteral("7"), QString(), QString(), QString()},
    };
    for (const auto &c : cases) {
        // A reference into the server's own state, so the edits below are what the next answer is
        // made from. The fixture puts the users back afterwards.
        QJsonObject &profile = server().state().userById(10001)->profile;
        profile.insert(QStringLiteral("sex"), c.sex);
        profile.insert(QStringLiteral("birthday"), c.birthday);
        profile.insert(QStringLiteral("personal_signature"), QString());
        // Without this, the page could fill from the previous round's stored profile, and open()
        // would return on those old values.
        AnswerCache::clear();
        Stage stage;
        UserViewController *page = open(stage, QStringLiteral("10001"));
        EXPECT_EQ(page->lblSex()->text(), c.shownSex) << c.sex.toStdString();
        EXPECT_EQ(page->lblBirthday()->text(), c.shownBirthday) << c.birthday.toStdString();
        EXPECT_EQ(page->lblSign()->text(), QStringLiteral("点击编辑签名"));
    }
}

TEST_F(ProfilePages, NewPhotoIsUploadedAt160AndTakenEverywhereAtOnce)
{
    const UserModel::Ptr user = loginLi();
    QTemporaryDir pictures;
    // The picture is wider than high on purpose: of 400 × 300 only a 300 × 300 square can be kept,
    // which is then reduced to 160 × 160.
    ASSERT_TRUE(filledPicture(QSize(400, 300), Qt::magenta).save(pictures.filePath(QStringLiteral("me.png"))));
    ImagePicker::setPhotoLibraryFolder(pictures.path());
    Stage stage;
    UserViewController *page = open(stage, QStringLiteral("10001"));
    QList<QImage> noticed;
    // Declared after the list it fills, so it is destroyed before that list when the test ends.
    QObject listener;
    NotificationCenter::defaultCenter()->observe(&listener, QZNotiUserPhotoChanged, [&](const Notification &notice) {
        noticed.append(notice.userInfo.value(QStringLiteral("photo")).value<QImage>());
    });

    // No camera here: the choice says so and nothing opens.
    page->btnUpload()->activate();
    chooseSheetButton(QStringLiteral("拍照"));
    stage.settle();
    EXPECT_EQ(VXProgressHUD::lastErrorStatus(), QStringLiteral("您的手机暂不支持此功能"));
    EXPECT_FALSE(page->presentedViewController());

    const QString upload = QStringLiteral("account/uploadPhoto");
    page->btnUpload()->activate();
    chooseSheetButton(QStringLiteral("从手机相册选择"));
    stage.settle();
    auto *picker = qobject_cast<ImagePicker *>(page->presentedViewController());
    ASSERT_TRUE(picker);
    picker->pickPhotoAt(0);
    // The picture is read in the background; the picker closes once it has come.
    ASSERT_TRUE(waitUntil([&] {
        // Settling inside the condition lets the picker's dismissal go forward on each round of
        // the wait.
        stage.settle();
        return !page->presentedViewController();
    }));
    ASSERT_TRUE(waitForAccount(upload, 1));
    // The server has the request before the page has handled its answer, so the notice needs a
    // wait of its own.
    ASSERT_TRUE(waitUntil([&] { return noticed.size() == 1; }));
    EXPECT_FALSE(page->presentedViewController());

    // One PNG part of 160 × 160: the picture's centred square, redrawn.
    const DevServer::Received *sent = testServer().lastReceived(QStringLiteral("account"), upload);
    ASSERT_TRUE(sent);
    EXPECT_TRUE(sent->body.contains("name=\"file\""));
    // Attachment ids are handed out upwards, so the one just stored is the next id less one. This
    // holds as long as nothing else is uploaded in between.
    const QImage stored = QImage::fromData(server().state().attachments.value(server().state().nextAttachmentId - 1).data);
    EXPECT_EQ(stored.size(), QSize(160, 160));
    EXPECT_EQ(stored.pixelColor(80, 80), QColor(Qt::magenta));
    EXPECT_EQ(noticed.first().size(), QSize(160, 160));
    EXPECT_EQ(page->ivUserPhoto()->image().toImage().size(), QSize(160, 160));
    EXPECT_TRUE(user->userDetail->header_url.toString().contains(QStringLiteral("attachment/download")));

    // Offline: nothing goes.
    AppConfig::sharedConfig()->setIsReachAble(false);
    // Handing the picture over directly skips the sheet and the picker and starts at the upload
    // step.
    page->updateUserAvatarWithImage(Image(filledPicture(QSize(160, 160), Qt::green)));
    EXPECT_EQ(VXProgressHUD::lastErrorStatus(), QStringLiteral("网络不可用，请检查网络设置"));
    AppConfig::sharedConfig()->setIsReachAble(true);
    stage.settle();
    // Counted after settling, so a request that was wrongly started would have had time to arrive.
    EXPECT_EQ(received(upload), 1);

    // A refused upload brings back the photo the user had.
    answerAccount("POST", upload, 500, QJsonObject{{"message", "上传失败"}, {"errorCode", 500}});
    // Green differs from the magenta photo uploaded before, so the colour alone tells the new
    // picture from the old one.
    page->updateUserAvatarWithImage(Image(filledPicture(QSize(160, 160), Qt::green)));
    ASSERT_TRUE(waitUntil([] { return VXProgressHUD::lastErrorStatus() == QStringLiteral("上传失败"); }));
    ASSERT_TRUE(waitUntil([&] { return page->ivUserPhoto()->image().toImage().pixelColor(5, 5) == QColor(Qt::magenta); }));
    // Still the one notice from the successful upload: a refused photo is not announced to other
    // pages.
    EXPECT_EQ(noticed.size(), 1);
    // The folder is a static setting, and the temporary one is deleted when this test ends.
    ImagePicker::setPhotoLibraryFolder(QString());
}

TEST_F(ProfilePages, SignatureEditorCountsChecksAndSaves)
{
    loginLi();
    const QString path = QStringLiteral("account/addSignature");
    Stage stage;
    UserViewController *profile = open(stage, QStringLiteral("10001"));
    profile->actionSign();
    stage.settle();
    auto *editor = qobject_cast<PersonalSignEditController *>(m_navigation->topViewController());
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->title(), QStringLiteral("签名内容"));
    EXPECT_EQ(editor->tvContent()->text(), QStringLiteral("每天进步一点点"));
    EXPECT_EQ(editor->tvContent()->placeholder(), QStringLiteral("输入签名内容..."));
    // Sharing to the microblog is switched on from the start, which the last save below relies on.
    EXPECT_TRUE(editor->btn2Blog()->isSelected());
    // The layout is forced here so that the table's content is in place before the counter label
    // is fetched from it.
    editor->tableView()->layoutIfNeeded();
    Label *counter = editor->lblRestWordCount();
    ASSERT_TRUE(counter);
    // The limit is 30 and the current signature has 7 characters, which leaves 23.
    EXPECT_EQ(counter->text(), QStringLiteral("还能输入 23 字"));

    // The limit only takes effect on saving: typing past it is allowed and the count turns
    // negative. At 30 the rest is 0 and the colour still grey; the 31st character makes it -1 and
    // red.
    const struct
    {
        int length;
        QString counted;
        QString colour;
    } counts[] = {{29, QStringLiteral("还能输入 1 字"), QStringLiteral("#cdcdcd")},
                  {30, QStringLiteral("还能输入 0 字"), QStringLiteral("#cdcdcd")},
                  {31, QStringLiteral("还能输入 -1 字"), QStringLiteral("#e84e4c")}};
    for (const auto &c : counts) {
        typeIntoTextView(editor->tvContent(), QString(c.length, QChar(u'学')));
        EXPECT_EQ(counter->text(), c.counted);
        EXPECT_EQ(counter->textColor(), QColor(c.colour));
    }
    stage.settle();
    EXPECT_TRUE(stage.window()->screenshot().save(UiTest::screenFile(QStringLiteral("home_sign_editor.png"))));

    // 31 is refused; only outer blanks changed closes the editor; neither sends anything.
    editor->saveButton()->trigger();
    EXPECT_EQ(VXProgressHUD::lastErrorStatus(), QStringLiteral("签名内容最多输入30个字"));
    // Without its outer blanks this is the signature already saved, so there is nothing to send
    // and the page just closes.
    typeIntoTextView(editor->tvContent(), QStringLiteral("  每天进步一点点 \n"));
    editor->saveButton()->trigger();
    stage.settle();
    EXPECT_EQ(m_navigation->topViewController(), profile);
    EXPECT_EQ(received(path), 0);

    // A refusal keeps the text and gives the button back.
    profile->actionSign();
    stage.settle();
    // The earlier editor has left the stack and this is a new page, so the pointer has to be
    // fetched again before use.
    editor = qobject_cast<PersonalSignEditController *>(m_navigation->topViewController());
    ASSERT_TRUE(editor);
    answerAccount("POST", path, 400, QJsonObject{{"message", "保存失败"}, {"errorCode", 1}});
    // Thirty characters are the longest text accepted, and they differ from the saved signature,
    // so this save really sends a request.
    typeIntoTextView(editor->tvContent(), QString(30, QChar(u'学')));
    editor->saveButton()->trigger();
    EXPECT_FALSE(editor->saveButton()->isEnabled()) << "no second request while one is out";
    ASSERT_TRUE(waitUntil([] { return VXProgressHUD::lastErrorStatus() == QStringLiteral("保存失败"); }));
    // The error callback has to enable the button again, or the user could not retry without
    // leaving the page.
    EXPECT_TRUE(editor->saveButton()->isEnabled());
    EXPECT_EQ(editor->tvContent()->text(), QString(30, QChar(u'学')));
    EXPECT_EQ(lastAccountBody(path).value(QStringLiteral("content")).toString(), QString(30, QChar(u'学')));
    // The refusing answer stays in force until the routes are put back; the next save needs the
    // real one.
    restoreAccountRoutes();

    // Emptied, it goes unshared even with the toggle on; the profile takes it without a reload.
    EXPECT_TRUE(editor->btn2Blog()->isSelected());
    typeIntoTextView(editor->tvContent(), QStringLiteral("   "));
    // Compared after the save, this number shows that the profile took the new text without asking
    // the server again.
    const int asked = received(kProfileDetailPath);
    editor->saveButton()->trigger();
    ASSERT_TRUE(waitUntil([&] { return m_navigation->topViewController() == profile; }));
    // Comparing the whole object also rules out extra keys. The three blanks are sent as an empty
    // text, and sharing is false although the toggle is selected.
    EXPECT_EQ(lastAccountBody(path), (QJsonObject{{"content", ""}, {"is_share_blog", false}}));
    EXPECT_EQ(profile->lblSign()->text(), QStringLiteral("点击编辑签名"));
    EXPECT_EQ(received(kProfileDetailPath), asked);
}

TEST_F(ProfilePages, OlderUserPagesFollowLoginsAndChangeTheirAvatars)
{
    Stage stage;
    // The page is built before anyone logs in, because it fills itself from the login and does not
    // ask for a profile when opened.
    auto *header = new UserController;
    NavigationController *navigation = push(stage, header);
    EXPECT_EQ(header->title(), QStringLiteral("用户"));
    EXPECT_TRUE(header->lblName()->text().isEmpty()) << "shows only what a login tells it";

    // Each login shows its profile; a sex the page does not know keeps the icon.
    const struct
    {
        QString sex;
        QString icon;
    } logins[] = {{QStringLiteral("0"), QStringLiteral("leftIcon_gender_woman")},
                  {QStringLiteral("2"), QStringLiteral("leftIcon_gender_woman")},
                  {QStringLiteral("1"), QStringLiteral("leftIcon_gender_man")}};
    for (const auto &c : logins) {
        server().state().userById(10001)->profile.insert(QStringLiteral("sex"), c.sex);
        // Makes the login fetch the profile just changed and not meet the stored one with the
        // previous round's sex.
        AnswerCache::clear();
        const UserModel::Ptr user = loginLi();
        EXPECT_EQ(header->lblName()->text(), QStringLiteral("李雷"));
        EXPECT_EQ(header->ivGender()->image().toImage(), Image::named(c.icon).toImage()) << c.sex.toStdString();
        // Logging out makes the next round a real login, which is what updates the page.
        logout(user);
    }
    const UserModel::Ptr user = loginLi();
    // The avatar the login shows arrives on its own: the one to come back is that, once drawn.
    const QImage placeholder = Image::named(QStringLiteral("user_default_avatar2")).toImage();
    ASSERT_TRUE(waitUntil([&] { return header->vUserIcon()->image().toImage() != placeholder; }));
    // Taken after the wait above, since a copy of the placeholder would make both comparisons
    // below check against the wrong picture.
    const QImage before = header->vUserIcon()->image().toImage();
    AppConfig::sharedConfig()->setIsReachAble(false);
    header->updateUserAvatarWithImage(Image(filledPicture(QSize(160, 160), Qt::green)));
    EXPECT_EQ(VXProgressHUD::lastErrorStatus(), QStringLiteral("网络不可用，请检查网络设置"));
    // Offline, the picture is not even changed for a moment, unlike the refused upload below,
    // which shows the new one until the answer comes.
    EXPECT_EQ(header->vUserIcon()->image().toImage(), before);
    AppConfig::sharedConfig()->setIsReachAble(true);
    answerAccount("POST", QStringLiteral("account/uploadPhoto"), 500, QJsonObject{{"message", "上传失败"}, {"errorCode", 500}});
    header->updateUserAvatarWithImage(Image(filledPicture(QSize(160, 160), Qt::green)));
    EXPECT_EQ(header->vUserIcon()->image().toImage().pixelColor(5, 5), QColor(Qt::green)) << "shown at once";
    ASSERT_TRUE(waitUntil([] { return VXProgressHUD::lastErrorStatus() == QStringLiteral("上传失败"); }));
    // The message and the picture's return are waited for one after the other, so the test does
    // not depend on which of them comes first.
    EXPECT_TRUE(waitUntil([&] { return header->vUserIcon()->image().toImage() == before; }))
        << "the previous avatar comes back";
    restoreAccountRoutes();

    // The detail page changes its picture only on the screen, and logs out without asking.
    QTemporaryDir pictures;
    // Picked at 90 × 90 and shown at 60 × 60, so the size alone tells that the chosen picture has
    // been taken over and reduced.
    ASSERT_TRUE(filledPicture(QSize(90, 90), Qt::blue).save(pictures.filePath(QStringLiteral("p.png"))));
    ImagePicker::setPhotoLibraryFolder(pictures.path());
    auto *detail = UserDetailController::loadFromSB();
    navigation->pushViewController(detail, false);
    stage.settle();
    detail->avatarTakePicture(nullptr);
    EXPECT_FALSE(detail->presentedViewController()) << "no camera: nothing happens";
    detail->avatarChooseAlbum(nullptr);
    stage.settle();
    auto *picker = qobject_cast<ImagePicker *>(detail->presentedViewController());
    ASSERT_TRUE(picker);
    picker->pickPhotoAt(0);
    ASSERT_TRUE(waitUntil([&] {
        // Picking reads the picture in the background, so the stage is settled on each try until
        // the avatar has the new size.
        stage.settle();
        return detail->vUserAvatar()->image().toImage().size() == QSize(60, 60);
    }));
    stage.settle();
    EXPECT_EQ(detail->vUserAvatar()->image().toImage().pixelColor(30, 30), QColor(Qt::blue));
    // The offline attempt never left, and the detail page's new picture stays local, so the count
    // is still 1.
    EXPECT_EQ(received(QStringLiteral("account/uploadPhoto")), 1) << "only the refused one";
    ImagePicker::setPhotoLibraryFolder(QString());
    detail->actionLogout();
    EXPECT_FALSE(UserModel::currentUser());
    // The pointer held since the login keeps the user object alive, so it can be asked about its
    // own state after it has stopped being the current user.
    EXPECT_FALSE(user->isLogined());

    auto *store = ExStoreController::loadFromSB();
    navigation->pushViewController(store, false);
    stage.settle();
    EXPECT_EQ(store->title(), QStringLiteral("Tavenor商城"));
    // The sections share one pattern, a first row 25 high and a second 60 high. The heights are
    // read from the laid-out rows, hence the settling before.
    for (int section = 0; section < store->tableView()->numberOfSections(); ++section) {
        EXPECT_EQ(store->tableView()->rectForRow(IndexPath::forRow(0, section)).height(), 25);
        EXPECT_EQ(store->tableView()->rectForRow(IndexPath::forRow(1, section)).height(), 60);
    }
    auto *weals = UserWealsController::loadFromSB();
    navigation->pushViewController(weals, false);
    stage.settle();
    EXPECT_EQ(weals->title(), QStringLiteral("我的福利"));
    // The icon view has to exist once the page has been loaded and shown; what it displays is left
    // open.
    EXPECT_TRUE(weals->vUserIcon());
}
