/*
 * Drives the chat screens as a user would: opening the list, entering a conversation, sending text
 * and a photo, and choosing people to chat with. The fixture puts the chat list inside a
 * navigation controller on a test stage, and each test goes on from there by pushing or presenting
 * further screens. Transitions are followed by a settle before the resulting screen is inspected.
 * Two tests also save a picture of the main window.
 */
#include "blog/BlogFixture.h"

#include "blog/screens/AddressBookController.h"
#include "blog/screens/chat/ChatBubbleCell.h"
#include "blog/screens/chat/ChatBubbleController.h"
#include "blog/screens/chat/ChatController.h"
#include "blog/screens/chat/ChatInputBar.h"
#include "blog/screens/chat/ChatSounds.h"
#include "blog/screens/chat/ChooseContactsController.h"
#include "blog/screens/chat/MessageCell.h"
#include "blog/screens/chat/PersonnelChatCell.h"
#include "platform/controllers/ActionSheet.h"
#include "platform/controllers/ControllerTestSupport.h"
#include "platform/controllers/ImagePicker.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "platform/ui/UiTestSupport.h"
#include "platform/ui/table/TableView.h"
#include "toolkit/tree/TZTreeView.h"

#include <QImage>
#include <QWidget>

using ControllerTest::Stage;

namespace {

class Chat : public BlogTest
{
protected:
    // Fills both members below. Tests that use the navigation controller have to call this first,
    // as the pointers are null until then.
    ChatController *open(Stage &stage)
    {
        list = ChatController::loadFromSB();
        navigation = new NavigationController(list);
        stage.setRoot(navigation);
        stage.settle();
        return list;
    }

    // Goes through the text field and the send button, so the trimming and clearing done on
    // sending are covered too.
    void send(ChatBubbleController *chat, const QString &text)
    {
        chat->inputBar()->textField()->setText(text);
        UiTest::click(chat->inputBar()->sendButton());
    }

    ChatController *list = nullptr;
    NavigationController *navigation = nullptr;
};

using Sound = ChatSounds::Sound;

} // namespace

TEST_F(Chat, ListOpensConversationsAndTheAddressBook)
{
    Stage stage;
    ChatController *chats = open(stage);
    EXPECT_EQ(chats->title(), QStringLiteral("聊天"));
    TableView *table = chats->tableView();
    table->layoutIfNeeded();
    ASSERT_EQ(table->numberOfRows(0), 6);
    for (int row = 0; row < 6; ++row) {
        auto *cell = qobject_cast<MessageCell *>(table->cellForRow(IndexPath::forRow(row, 0)));
        ASSERT_TRUE(cell) << row;
        // The badge shows the row's own number, 0 to 5, which tells the six rows apart.
        EXPECT_EQ(cell->badgeView()->text(), QString::number(row));
    }
    chats->actionAddressBook();
    stage.settle();
    auto *presented = qobject_cast<NavigationController *>(chats->presentedViewController());
    ASSERT_TRUE(presented);
    EXPECT_TRUE(qobject_cast<AddressBookController *>(presented->topViewController()));
    // The address book has to be closed before a row is selected, so that the conversation is
    // pushed with nothing presented over the list.
    chats->dismissViewControllerAnimated(false);
    stage.settle();

    chats->didSelectRow(table, IndexPath::forRow(2, 0));
    stage.settle();
    auto *chat = qobject_cast<ChatBubbleController *>(navigation->topViewController());
    ASSERT_TRUE(chat);
    EXPECT_TRUE(chat->hidesBottomBarWhenPushed());
    EXPECT_EQ(chat->title(), QStringLiteral("与 xxx 聊天中..."));
}

TEST_F(Chat, BubblesAlternateSidesWithATimeEveryThirdRow)
{
    Stage stage;
    open(stage);
    auto *chat = new ChatBubbleController;
    navigation->pushViewController(chat, false);
    stage.settle();
    for (const char *text : {"你好", "  在吗  ", "下午开会", "好的"})
        send(chat, QString::fromUtf8(text));
    ASSERT_EQ(chat->messageArray().size(), 4);
    EXPECT_EQ(chat->messageArray().at(1).value(QStringLiteral("Text")).toString(), QStringLiteral("在吗"));
    EXPECT_TRUE(chat->inputBar()->textField()->text().isEmpty());
    // The sounds alternate starting with Received, although the first bubble is drawn as outgoing,
    // so a sound does not tell the side of its bubble.
    EXPECT_EQ(chat->sounds()->played(), (QList<Sound>{Sound::Received, Sound::Sent, Sound::Received, Sound::Sent}));
    // Spaces alone are trimmed to nothing, so no message is added.
    send(chat, QStringLiteral("   "));
    EXPECT_EQ(chat->messageArray().size(), 4) << "nothing to send";

    TableView *table = chat->tableView();
    table->layoutIfNeeded();
    // Rows with an even index are outgoing.
    const bool outgoing[] = {true, false, true, false};
    // A time is shown where the row index divides by three, so on rows 0 and 3 of these four.
    const bool timed[] = {true, false, false, true};
    for (int row = 0; row < 4; ++row) {
        // Each row is brought into view and laid out before its cell is read.
        table->scrollToRow(IndexPath::forRow(row, 0), TableView::ScrollPosition::Top, false);
        table->layoutIfNeeded();
        auto *cell = qobject_cast<ChatBubbleCell *>(table->cellForRow(IndexPath::forRow(row, 0)));
        ASSERT_TRUE(cell) << row;
        EXPECT_EQ(cell->side() == ChatBubbleCell::Side::Outgoing, outgoing[row]) << row;
        EXPECT_EQ(!cell->lblTimestamp()->isHidden(), timed[row]) << row;
    }

    // The camera sheet: "取消" opens nothing, nor does "拍照" without a camera.
    for (const QString &choice : {QStringLiteral("取消"), QStringLiteral("拍照")}) {
        chat->didPressCamera();
        // Fetched again on each pass, after the camera button has been pressed for that pass.
        ActionSheet *sheet = chat->cameraSheet();
        ASSERT_TRUE(sheet);
        // Gathered in button order, which both checks the order and gives the index of the button
        // to click.
        QStringList titles;
        for (int i = 0; i < sheet->numberOfButtons(); ++i)
            titles << sheet->buttonTitleAtIndex(i);
        EXPECT_EQ(titles, (QStringList{QStringLiteral("拍照"), QStringLiteral("相册"), QStringLiteral("取消")}));
        UiTest::click(sheet->buttonAtIndex(int(titles.indexOf(choice))));
        stage.settle();
        EXPECT_EQ(chat->presentedViewController(), nullptr) << choice.toStdString();
    }

    // With a camera the photo becomes a picture bubble on its row's side.
    QImage photo(90, 60, QImage::Format_RGB32);
    photo.fill(Qt::darkGreen);
    // The camera image is shared by all pickers, so it is set before the sheet is used and cleared
    // again below; otherwise later tests would find a camera.
    ImagePicker::setStandInCamera(photo);
    chat->didPressCamera();
    // Button 0 is "拍照", as the titles checked above show.
    UiTest::click(chat->cameraSheet()->buttonAtIndex(0));
    stage.settle();
    auto *picker = qobject_cast<ImagePicker *>(chat->presentedViewController());
    ASSERT_TRUE(picker);
    picker->takePicture();
    ImagePicker::setStandInCamera(QImage());
    stage.settle();
    ASSERT_EQ(chat->messageArray().size(), 5);
    // The 90 by 60 photo is turned into a square with the length of its shorter side, 60.
    EXPECT_EQ(chat->willSendImage().size(), QSizeF(60, 60));
    // The photo is the fifth message and plays Sent, where alternating on from the four texts
    // would have given Received.
    EXPECT_EQ(chat->sounds()->played().last(), Sound::Sent);
    EXPECT_EQ(chat->presentedViewController(), nullptr);
    table->scrollToRow(IndexPath::forRow(4, 0), TableView::ScrollPosition::Bottom, false);
    table->layoutIfNeeded();
    auto *pictureCell = qobject_cast<ChatBubbleCell *>(table->cellForRow(IndexPath::forRow(4, 0)));
    ASSERT_TRUE(pictureCell);
    EXPECT_FALSE(pictureCell->ivPicture()->isHidden());
    // Row 4 has an even index, so pictures follow the same side rule as text.
    EXPECT_EQ(pictureCell->side(), ChatBubbleCell::Side::Outgoing);
    // Fails only if the picture cannot be written; its contents are not compared.
    EXPECT_TRUE(Application::shared()->mainWidget()->grab().toImage().save(UiTest::screenFile(QStringLiteral("chat_conversation.png"))));
}

TEST_F(Chat, ChooserCountsCheckedPeopleAndConfirmCloses)
{
    Stage stage;
    ChatController *chats = open(stage);
    chats->actionChooseToChat();
    stage.settle();
    auto *presented = qobject_cast<NavigationController *>(chats->presentedViewController());
    ASSERT_TRUE(presented);
    auto *chooser = qobject_cast<ChooseContactsController *>(presented->topViewController());
    ASSERT_TRUE(chooser);
    EXPECT_EQ(chooser->title(), QStringLiteral("发起聊天"));
    TableView *rows = chooser->treeView()->tableView();
    rows->layoutIfNeeded();
    // The top department, two departments, seven people.
    ASSERT_EQ(rows->numberOfRows(0), 10);
    // People are recognised by their cell type, because department rows sit between them and the
    // positions are not fixed here.
    QList<int> people;
    for (int row = 0; row < 10; ++row) {
        if (qobject_cast<PersonnelChatCell *>(rows->cellForRow(IndexPath::forRow(row, 0))))
            people << row;
    }
    ASSERT_EQ(people.size(), 7);
    // Selections go through the table's delegate and act as a toggle: two different people make 2,
    // and selecting the first again brings it back to 1.
    rows->delegate()->didSelectRow(rows, IndexPath::forRow(people.at(0), 0));
    rows->delegate()->didSelectRow(rows, IndexPath::forRow(people.at(1), 0));
    EXPECT_EQ(chooser->vCheckedFooter()->lblHint()->text(), QStringLiteral("已选中2人"));
    auto *checked = qobject_cast<PersonnelChatCell *>(rows->cellForRow(IndexPath::forRow(people.at(1), 0)));
    ASSERT_TRUE(checked);
    // The second person's cell must show the check mark as well as being counted.
    EXPECT_TRUE(checked->vChecked()->isSelected());
    rows->delegate()->didSelectRow(rows, IndexPath::forRow(people.at(0), 0));
    EXPECT_EQ(chooser->vCheckedFooter()->lblHint()->text(), QStringLiteral("已选中1人"));
    EXPECT_EQ(chooser->arrCheckedPeoples().size(), 1);
    stage.settle();
    EXPECT_TRUE(Application::shared()->mainWidget()->grab().toImage().save(UiTest::screenFile(QStringLiteral("chat_choose_contacts.png"))));

    // Confirming closes the whole presented navigation controller, so the chat list has nothing
    // presented afterwards.
    UiTest::click(chooser->vCheckedFooter()->btnConfirm());
    stage.settle();
    EXPECT_EQ(chats->presentedViewController(), nullptr);
}
