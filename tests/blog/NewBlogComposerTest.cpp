#include "blog/BlogFixture.h"

#include "blog/data/AddressBookManager.h"
#include "blog/screens/NewBlogController.h"
#include "blog/screens/NewBlogTextController.h"
#include "platform/VXProgressHUD.h"
#include "platform/controllers/AlertOverlay.h"
#include "platform/controllers/AlertView.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/ControllerTestSupport.h"
#include "platform/controllers/ImagePicker.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/KeyboardFocus.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextView.h"
#include "platform/ui/UiTestSupport.h"
#include "platform/ui/table/CollectionView.h"
#include "platform/ui/table/TableView.h"
#include "toolkit/dialog/ConfirmController.h"
#include "toolkit/dialog/MaskController.h"
#include "toolkit/picker/NewBlogPictureCell.h"
#include "toolkit/picker/XPAssetsPickerController.h"

#include <QAccessible>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPlainTextEdit>
#include <QTest>
#include <QWidget>

using ControllerTest::Stage;

namespace {

// Stands where the screen that opened the composer would. It only records: cancelBlog() closes
// nothing, so a composer that has cancelled or sent stays on the stage and the same test can go on
// using it.
class Host : public QObject, public NewBlogDelegate
{
public:
    QList<QVariantMap> sent;
    int cancels = 0;
    void sendNewBlog(const QVariantMap &blog) override { sent << blog; }
    void cancelBlog() override { ++cancels; }
};

class Composer : public BlogTest
{
protected:
    // The base fixture comes first, and the HUD record is emptied so that an error left by an
    // earlier test cannot satisfy a check on lastErrorStatus(). The delegate is in place before
    // the composer is put on the stage.
    void SetUp() override
    {
        BlogTest::SetUp();
        VXProgressHUD::resetRecord();
        composer = NewBlogController::loadFromSB();
        composer->setDelegate(&host);
        navigation = new NavigationController(composer);
        stage.setRoot(navigation);
        stage.settle();
    }
    // Focus is given up while the composer still exists. The shared address book is dropped
    // because picking a colleague adds to its newlyStaffs list, which would otherwise reach the
    // next test.
    void TearDown() override
    {
        if (View *responder = Application::shared()->firstResponder())
            responder->resignFirstResponder();
        AddressBookManager::dropShared();
        BlogTest::TearDown();
    }

    TextView *text() { return composer->blogTextController()->txBlogText(); }
    NewBlogPictureController *grid() { return composer->blogPictureController(); }
    BarButtonItem *send() { return composer->navigationItem()->rightBarButtonItem(); }

    // As the user types: the text view tells its delegate.
    void type(const QString &typed)
    {
        // The edit goes to the inner Qt editor and not through a setter of the TextView, because a
        // setter need not report the change the way typing does.
        auto *editor = qobject_cast<QPlainTextEdit *>(text()->editorWidget());
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(editor);
        // With everything selected, the insertion replaces the whole text. type() therefore sets
        // the content rather than appending to it, and an empty string clears it.
        editor->selectAll();
        editor->insertPlainText(typed);
        stage.settle();
    }

    // Adds `count` camera photos of the given size and waits until they are in.
    void addPhotos(int count, const QSize &size = QSize(120, 80))
    {
        // Photos go in one after another, so their order in the grid is the order of the loop. A
        // count of 0 adds nothing, which the table of Escape cases relies on.
        for (int i = 0; i < count; ++i) {
            QImage photo(size, QImage::Format_RGB32);
            // Each step turns the hue by 37 degrees (0, 37, 74 and so on), so neighbouring photos
            // can be told apart in a screenshot.
            photo.fill(QColor::fromHsv((i * 37) % 360, 180, 220));
            bool done = false;
            // The callback writes to a local of this loop pass, so the pass has to wait for it
            // before `done` goes out of scope.
            grid()->addImage(Image(photo), [&] { done = true; });
            ASSERT_TRUE(waitUntil([&] { return done; }));
        }
    }

    // Writes a file into the test's home directory and wraps it as an album asset. An unreadable
    // asset still claims to be a photo of the given size, so the trouble shows only when its bytes
    // are decoded. The checks are EXPECT and not ASSERT because ASSERT cannot be used in a
    // function that returns a value.
    XPAssetPtr assetOf(const QString &name, const QSize &size, bool readable = true)
    {
        const QString path = QDir(m_home.path()).filePath(name);
        if (readable) {
            QImage image(size, QImage::Format_RGB32);
            image.fill(Qt::darkCyan);
            EXPECT_TRUE(image.save(path, "JPEG"));
        } else {
            QFile file(path);
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("not a picture");
        }
        return std::make_shared<XPAsset>(XPAsset::Type::Photo, path, QDateTime::currentDateTime(), size, 0.0);
    }

    Stage stage;
    Host host;
    // The fixture never deletes these two pointers itself. The navigation controller is built
    // around the composer and is what goes on the stage.
    NewBlogController *composer = nullptr;
    NavigationController *navigation = nullptr;
};

} // namespace

// Follows one composer through the refusals first (too long, then blank) and the accepted
// hand-over last, so host.sent has to stay empty until the single entry arrives.
TEST_F(Composer, CounterAndTheChecksBeforeTheHandOver)
{
    EXPECT_EQ(composer->title(), QStringLiteral("发微博"));
    EXPECT_EQ(text()->placeholder(), QStringLiteral("分享点什么吧..."));
    // The table is laid out before the counter is asked for, since the label sits in the table's
    // content and is checked for null below.
    composer->blogTextController()->tableView()->layoutIfNeeded();
    Label *counter = composer->blogTextController()->lblRestWordCount();
    ASSERT_TRUE(counter);
    EXPECT_EQ(counter->text(), QStringLiteral("140字"));

    // The counter shows 140 minus the length. 140 characters give 0, which is still allowed and
    // keeps the grey colour; one more gives -1 and turns it red.
    type(QString(140, QChar(u'字')));
    EXPECT_EQ(counter->text(), QStringLiteral("0字"));
    EXPECT_EQ(counter->textColor(), QColor(QStringLiteral("#cdcdcd")));
    type(QString(141, QChar(u'字')));
    EXPECT_EQ(counter->text(), QStringLiteral("-1字"));
    EXPECT_EQ(counter->textColor(), QColor(QStringLiteral("#e84e4c")));
    // Text over the limit is not handed over. A confirm dialog comes up as a mask on the
    // navigation controller, not on the composer, so that is where it is looked up.
    composer->actionSend();
    stage.settle();
    EXPECT_TRUE(qobject_cast<ConfirmController *>(ViewControllerMask::maskViewController(navigation)));
    EXPECT_TRUE(host.sent.isEmpty());
    // The dialog is closed here so that the following sends do not run with it still up.
    ViewControllerMask::maskViewController(navigation)->closeMask();

    // Spaces alone count as no content. This refusal is a HUD error rather than a dialog, and it
    // is recorded before actionSend() returns, so nothing is settled first.
    type(QStringLiteral("   "));
    composer->actionSend();
    EXPECT_EQ(VXProgressHUD::lastErrorStatus(), QStringLiteral("请输入内容或插入图片"));
    EXPECT_TRUE(host.sent.isEmpty());

    // Spaces with a picture go as typed, with the colleagues picked.
    auto staff = StaffModel::create();
    // The staff id (1003) and the account id (5003) differ, so the check on userId further down
    // shows that the receiver carries the account id.
    staff->staff_id = 1003;
    staff->staff_name = QStringLiteral("张娜");
    staff->account_id = 5003;
    staff->account_name = QStringLiteral("user1003");
    // The mention is added behind the three spaces already typed, and a space follows the name.
    // The picker argument may be null here.
    composer->chooseToAtController(nullptr, staff);
    EXPECT_EQ(text()->text(), QStringLiteral("   @张娜 "));
    // A picked colleague also goes to the front of the recently used ones.
    EXPECT_EQ(AddressBookManager::defaultManager()->newlyStaffs.first()->staff_id, 1003);
    addPhotos(1);
    composer->actionSend();
    ASSERT_EQ(host.sent.size(), 1);
    const QVariantMap handOver = host.sent.first();
    // The content is not trimmed: the three leading spaces and the one after the name are all
    // handed over.
    EXPECT_EQ(handOver.value(NewBlogDelegate::BlogContent).toString(), QStringLiteral("   @张娜 "));
    const QVariantList receivers = handOver.value(NewBlogDelegate::BlogReceivers).toList();
    ASSERT_EQ(receivers.size(), 1);
    // Receivers travel inside the QVariant as pointers to the model base class, so they have to be
    // cast back before their fields can be read.
    const auto receiver = std::dynamic_pointer_cast<Receiver>(receivers.first().value<ModelPtr>());
    ASSERT_TRUE(receiver);
    EXPECT_EQ(receiver->userId, 5003);
    EXPECT_EQ(receiver->userName, QStringLiteral("user1003"));
    EXPECT_EQ(handOver.value(NewBlogDelegate::BlogImages).toList().size(), 1);
    // Sending switches the button off, and it stays off until resetSendButton() is called. Whoever
    // takes the hand-over must call that if the user is to send again.
    EXPECT_FALSE(send()->isEnabled());
    composer->resetSendButton();
    EXPECT_TRUE(send()->isEnabled());

    // Refused words are masked in any letter case.
    type(QStringLiteral("Spam spam 好"));
    // Every letter of a refused word becomes one asterisk, so the four letters of "Spam" give
    // four, while the spaces and "好" stay as they were.
    composer->clearContentWithKeywordArray({QStringLiteral("SPAM")});
    EXPECT_EQ(text()->text(), QStringLiteral("**** **** 好"));
    // Called directly, actionCancel() tells the delegate at once, although text and a picture are
    // present. The question before discarding belongs to the Escape key, checked in the last test.
    composer->actionCancel();
    EXPECT_EQ(host.cancels, 1);
}

TEST_F(Composer, ThePicturesStayWholeOnScreenAfterTheOverLengthDialog)
{
    // With the keyboard up, as when the user has just typed: the pictures must still show
    // after the dialog, each whole inside the window, and still take taps.
    addPhotos(4);
    // The text view takes the keyboard only after the photos are in, so the layout under test is
    // the one with both.
    ASSERT_TRUE(text()->becomeFirstResponder());
    type(QString(141, QChar(u'字')));
    composer->actionSend();
    stage.settle();
    ASSERT_TRUE(qobject_cast<ConfirmController *>(ViewControllerMask::maskViewController(navigation)));
    ViewControllerMask::maskViewController(navigation)->closeMask();
    // Closing the dialog can move the views again, so positions are read only after the stage has
    // settled.
    stage.settle();
    QWidget *window = Application::shared()->mainWidget();
    CollectionView *collection = grid()->collectionView();
    for (int item = 0; item < 4; ++item) {
        // The braces take the section first and then the item, whereas IndexPath::forRow() takes
        // the row first. Both forms name cells of section 0 in these tests.
        auto *cell = qobject_cast<NewBlogPictureCell *>(collection->cellForItem(IndexPath{0, item}));
        ASSERT_TRUE(cell) << item;
        EXPECT_TRUE(cell->isVisible()) << item;
        // The cell's rectangle is moved into window coordinates, so contains() fails as soon as
        // one edge of the cell is cut off.
        const QRect onWindow(cell->mapTo(window, QPoint()), cell->size());
        EXPECT_TRUE(window->rect().contains(onWindow)) << item << " lies at " << onWindow.x() << "," << onWindow.y();
        // childAt() returns the innermost visible widget at that point. It may be a child of the
        // cell, such as its image, hence the ancestor check; a mask left lying over the grid would
        // be returned instead and fail it.
        QWidget *shown = window->childAt(onWindow.center());
        EXPECT_TRUE(shown && (shown == cell || cell->isAncestorOf(shown))) << item;
    }
    auto *fourth = qobject_cast<NewBlogPictureCell *>(collection->cellForItem(IndexPath{0, 3}));
    ASSERT_TRUE(fourth);
    stage.settle();
    // The click is given as a point and not as a button, so it depends on the button being where
    // the layout says. One of four pictures goes, which leaves three.
    UiTest::clickOnScreen(fourth->btnDelete()->convertPointTo(fourth->btnDelete()->bounds().center(), nullptr));
    EXPECT_EQ(grid()->arrayOfPictures().size(), 3);
}

TEST_F(Composer, PictureGridAndItsLimits)
{
    TableView *table = composer->blogTextController()->tableView();
    // The height of the text row depends on whether there are pictures: 200 without any, 115 once
    // one is held and adjustLayout() has run.
    EXPECT_EQ(table->rectForRow(IndexPath::forRow(0, 0)).height(), 200);
    addPhotos(1, QSize(300, 100));
    composer->blogTextController()->adjustLayout();
    table->layoutIfNeeded();
    EXPECT_EQ(table->rectForRow(IndexPath::forRow(0, 0)).height(), 115);
    // Thumbnails are square whatever the photo's shape: one of 300 by 100 still gives 140 by 140.
    EXPECT_EQ(grid()->arrayOfThumbnailPictures().first().size(), QSizeF(140, 140));

    // Album assets go after the pictures held, in the picker's order; an unreadable one
    // adds nothing; a large one is at most 640 on its longer side.
    bool done = false;
    grid()->loadAssets({assetOf(QStringLiteral("a.jpg"), QSize(2000, 1000)),
                        assetOf(QStringLiteral("broken.jpg"), QSize(10, 10), false),
                        assetOf(QStringLiteral("b.jpg"), QSize(50, 90))},
                       [&] { done = true; });
    ASSERT_TRUE(waitUntil([&] { return done; }));
    // One picture was held and two of the three assets can be read, which makes three. Pictures
    // and thumbnails must stay equally long, as they are matched by position.
    ASSERT_EQ(grid()->arrayOfPictures().size(), 3);
    ASSERT_EQ(grid()->arrayOfThumbnailPictures().size(), 3);
    // 2000 by 1000 is scaled by 640/2000 to 640 by 320. The 50 by 90 picture is already below the
    // limit and is not enlarged.
    EXPECT_EQ(grid()->arrayOfPictures().at(1).size(), QSizeF(640, 320));
    EXPECT_EQ(grid()->arrayOfPictures().at(2).size(), QSizeF(50, 90));
    CollectionView *collection = grid()->collectionView();
    collection->layoutIfNeeded();
    EXPECT_EQ(collection->numberOfItems(0), 3);

    // Deleting the first renumbers the delete buttons.
    auto *first = qobject_cast<NewBlogPictureCell *>(collection->cellForItem(IndexPath::forRow(0, 0)));
    ASSERT_TRUE(first);
    // This removes the 300 by 100 photo, so the former items 1 and 2 become 0 and 1 and the 640 by
    // 320 picture moves to the front.
    UiTest::click(first->btnDelete());
    collection->layoutIfNeeded();
    ASSERT_EQ(grid()->arrayOfPictures().size(), 2);
    for (int i = 0; i < 2; ++i) {
        auto *cell = qobject_cast<NewBlogPictureCell *>(collection->cellForItem(IndexPath::forRow(i, 0)));
        ASSERT_TRUE(cell);
        // The tag ties a delete button to a position in the picture list, so a tag left from
        // before the deletion would point at the wrong picture.
        EXPECT_EQ(cell->btnDelete()->tag(), i);
    }
    EXPECT_EQ(grid()->arrayOfPictures().first().size(), QSizeF(640, 320));

    addPhotos(2);
    composer->blogTextController()->adjustLayout();
    stage.settle();
    // The screenshot is for looking at; the check fails only if it cannot be saved.
    EXPECT_TRUE(Application::shared()->mainWidget()->grab().toImage().save(UiTest::screenFile(QStringLiteral("new_blog_composer.png"))));

    // With four, the album offers five more.
    composer->actionPhotoAlbum();
    stage.settle();
    auto *picker = qobject_cast<XPAssetsPickerController *>(composer->presentedViewController());
    ASSERT_TRUE(picker);
    // Two pictures were left and two were added, so four of the nine places are taken and the
    // picker may offer 9 - 4 = 5.
    EXPECT_EQ(picker->maximumNumberOfSelection(), 5);
    composer->dismissViewControllerAnimated(false);
    stage.settle();

    // At nine the camera refuses.
    addPhotos(5);
    composer->actionTakephotos();
    EXPECT_EQ(VXProgressHUD::lastErrorStatus(), QStringLiteral("最多只能上传9张图片"));
}

TEST_F(Composer, CameraAddsItsPhotoOnlyWhereTheMachineHasOne)
{
    // No video input here: the camera button does nothing.
    composer->actionTakephotos();
    stage.settle();
    EXPECT_EQ(composer->presentedViewController(), nullptr);

    QImage fixture(300, 200, QImage::Format_RGB32);
    fixture.fill(Qt::darkMagenta);
    ImagePicker::setStandInCamera(fixture);
    composer->actionTakephotos();
    stage.settle();
    auto *picker = qobject_cast<ImagePicker *>(composer->presentedViewController());
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->sourceType(), ImagePicker::SourceType::Camera);
    picker->takePicture();
    // Removed before the ASSERTs below, which would leave the test on failure and skip a later
    // reset.
    ImagePicker::setStandInCamera(QImage());
    stage.settle();
    // The photo reaches the grid some turns after takePicture(), so the stage is settled again on
    // each poll.
    ASSERT_TRUE(waitUntil([&] {
        stage.settle();
        return grid()->arrayOfPictures().size() == 1;
    }));
    // The 300 by 200 photo is cut to a square on its shorter side, 200 by 200.
    EXPECT_EQ(grid()->arrayOfPictures().first().size(), QSizeF(200, 200)) << "the edited square";
    EXPECT_EQ(composer->presentedViewController(), nullptr);

    // At nine the camera refuses before it opens.
    addPhotos(8);
    // With a camera present again and 1 + 8 = 9 pictures held, the refusal can only come from the
    // count.
    ImagePicker::setStandInCamera(fixture);
    composer->actionTakephotos();
    ImagePicker::setStandInCamera(QImage());
    EXPECT_EQ(VXProgressHUD::lastErrorStatus(), QStringLiteral("最多只能上传9张图片"));
    EXPECT_EQ(composer->presentedViewController(), nullptr);
}

namespace {

// What a reader hears for a stop of the keyboard: a text input's editor is read as its input.
QString nameOfStop(QWidget *stop)
{
    // Focus sits in the inner editor of a text input, while the accessible name is held by the
    // input around it.
    QWidget *read = KeyboardFocus::textInputOf(stop) ? KeyboardFocus::textInputOf(stop) : stop;
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(read);
    // A stop without an accessible interface gives an empty string, which then shows up as a
    // mismatch in the list of stops.
    return face ? face->text(QAccessible::Name) : QString();
}

// Finds a toolbar button by its accessibility label, so changing a label means changing the tests
// too. Returns the first match, or null if there is none.
Button *toolButton(NewBlogController *composer, const QString &name)
{
    for (Button *button : composer->toolBar()->findChildren<Button *>()) {
        if (button->accessibilityLabel() == name)
            return button;
    }
    return nullptr;
}

// Returns the first alert among the overlay's panels. Null means that no question is open, which
// the Escape cases use as a result and not as an error.
AlertView *shownAlert()
{
    for (View *panel : AlertOverlay::panels()) {
        if (auto *alert = qobject_cast<AlertView *>(panel))
            return alert;
    }
    return nullptr;
}

} // namespace

// The composer has the keyboard as it opens, in its text; every stop of its Tab ring says what
// it is. Escape leaves an empty composer as "取消" does, but asks before throwing away what was
// written or picked; the album picker, cancelled, gives the focus back to "相册".
TEST_F(Composer, TheKeyboardIsInTheComposerAndEscapeAsksBeforeThrowingItsTextAway)
{
    QWidget *main = Application::shared()->mainWidget();
    main->show();
    main->activateWindow();
    // Qt reports a focus widget only while one of the application's windows is active, so the
    // focus checks below cannot start earlier.
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    ASSERT_TRUE(waitUntil([&] {
        stage.settle();
        return QApplication::focusWidget() == text()->editorWidget();
    }));
    QStringList stops;
    for (QWidget *stop : KeyboardFocus::chain())
        stops << nameOfStop(stop);
    // The order counts as well as the names: the two bar buttons, then the text, then the tools
    // from left to right.
    EXPECT_EQ(stops, (QStringList{QStringLiteral("取消"), QStringLiteral("发送"), QStringLiteral("微博内容"),
                                  QStringLiteral("拍照"), QStringLiteral("相册"), QStringLiteral("@")}));

    // The album picker, cancelled by Escape: back on "相册".
    Button *album = toolButton(composer, QStringLiteral("相册"));
    ASSERT_TRUE(album);
    album->setFocus(Qt::TabFocusReason);
    QTest::keyClick(album, Qt::Key_Return);
    // It is not enough that the picker is presented. The focus must also have left the album
    // button, because Escape is sent to whichever widget holds it.
    ASSERT_TRUE(waitUntil([&] {
        stage.settle();
        return qobject_cast<XPAssetsPickerController *>(composer->presentedViewController())
               && QApplication::focusWidget() && QApplication::focusWidget() != album;
    }));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] {
        stage.settle();
        return !composer->presentedViewController() && QApplication::focusWidget() == album;
    })) << "the focus is on " << (QApplication::focusWidget() ? nameOfStop(QApplication::focusWidget()).toStdString() : "nothing");

    struct Case
    {
        const char *what;
        QString typed;
        int photos;
        bool asks;
    };
    // The order of the cases matters, since pictures are never removed between them: the one that
    // adds a photo has to be last. A single space already asks, although the same text would be
    // refused for sending. In the last case the text is empty, so the photo alone raises the
    // question.
    for (const Case &c : {Case{"empty", QString(), 0, false}, Case{"a space", QStringLiteral(" "), 0, true},
                          Case{"a picture", QString(), 1, true}}) {
        SCOPED_TRACE(c.what);
        host.cancels = 0;
        type(c.typed);
        addPhotos(c.photos);
        // Escape goes to a toolbar button and not to the text, so it has to work from a stop other
        // than the editor.
        QTest::keyClick(album, Qt::Key_Escape);
        stage.settle();
        AlertView *question = shownAlert();
        EXPECT_EQ(question != nullptr, c.asks);
        // Either the delegate is told at once or the question is up and nothing has been cancelled
        // yet, never both.
        EXPECT_EQ(host.cancels, c.asks ? 0 : 1);
        if (!question)
            continue;
        EXPECT_EQ(question->message(), QStringLiteral("放弃编辑的内容？"));
        // Escape again is the question's "取消": the text stays.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        stage.settle();
        EXPECT_EQ(host.cancels, 0);
        EXPECT_EQ(text()->text(), c.typed);
        // The first question was turned down, so a second Escape has to raise it afresh. Return
        // then accepts it, and only now does the count go from 0 to 1.
        QTest::keyClick(album, Qt::Key_Escape);
        stage.settle();
        ASSERT_TRUE(shownAlert());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        stage.settle();
        EXPECT_EQ(host.cancels, 1) << "\"放弃\" cancels the composer";
    }
}
