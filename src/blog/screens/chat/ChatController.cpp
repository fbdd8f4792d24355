/*
 * Fills a plain table with rowCount demo rows that differ only in their badge number, and leads on
 * to three screens: a tapped row pushes a conversation onto the navigation stack, while the left
 * and right bar buttons present the address book and the contact chooser. Cells come from the
 * reuse queue under one identifier, which viewDidLoad registers before any row can be built. The
 * chooser reports back through the two delegate methods at the end, and both of them close it.
 */
#include "blog/screens/chat/ChatController.h"

#include "blog/screens/AddressBookController.h"
#include "blog/screens/chat/ChatBubbleController.h"
#include "blog/screens/chat/MessageCell.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/controllers/TabBarItem.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/table/TableView.h"
#include "toolkit/controller/NavigationControllerTvk.h"
#include "toolkit/controller/ViewControllerAutoBackBarItem.h"
#include "toolkit/controller/ViewControllerBackground.h"

namespace {

const QString messageRowIdentifier = QStringLiteral("MessageCell");

} // namespace

ChatController::ChatController(QObject *parent)
    : TableViewController(TableView::Style::Plain, parent)
{
    setTitle(QStringLiteral("聊天"));
    setTabBarItem(new TabBarItem(QStringLiteral("聊天"), Image::named(QStringLiteral("tabIcon_chat")), {}, this));
}

ChatController::~ChatController() = default;

void ChatController::viewDidLoad()
{
    TableViewController::viewDidLoad();
    TableView *table = tableView();
    table->setAccessibilityLabel(QStringLiteral("聊天"));
    table->setBackgroundView(ViewControllerBackground::backgroundImageView(this));
    table->registerNib(TableView::nibOfClass<MessageCell>(), messageRowIdentifier);
    // The button handlers hold a QPointer, which turns null when the controller is destroyed, so a
    // late tap does nothing instead of reaching a dead object.
    QPointer<ChatController> self(this);
    navigationItem()->setRightBarButtonItem(
        new BarButtonItem(QStringLiteral("发起聊天"), BarButtonItem::Style::Plain, this, [self](BarButtonItem *) {
            if (self)
                self->actionChooseToChat();
        }));
    navigationItem()->setLeftBarButtonItem(
        new BarButtonItem(QStringLiteral("通讯录"), BarButtonItem::Style::Plain, this, [self](BarButtonItem *) {
            if (self)
                self->actionAddressBook();
        }));
}

int ChatController::numberOfRows(TableView *, int)
{
    return rowCount;
}

std::optional<double> ChatController::heightForRow(TableView *, const IndexPath &)
{
    return MessageCell::height;
}

TableViewCell *ChatController::cellForRow(TableView *table, const IndexPath &indexPath)
{
    // The static cast is unchecked and relies on viewDidLoad having registered MessageCell under
    // this identifier.
    auto *cell = static_cast<MessageCell *>(table->dequeueReusableCell(messageRowIdentifier, indexPath));
    // The badge is the zero-based row index: the first row reads 0 and the last, with rowCount at
    // 6, reads 5.
    cell->badgeView()->setText(QString::number(indexPath.row));
    cell->vMsgIcon()->setImage(Image::named(QStringLiteral("chat_avatar_me")));
    cell->setAccessibilityLabel(cell->lblMsgTitle()->text());
    return cell;
}

void ChatController::didSelectRow(TableView *, const IndexPath &)
{
    // Checked before the conversation is allocated, because without a navigation controller
    // nothing would take it over.
    if (!navigationController())
        return;
    auto *conversation = new ChatBubbleController;
    // Set ahead of the push, so the value is in place when the transition starts.
    conversation->setHidesBottomBarWhenPushed(true);
    navigationController()->pushViewController(conversation, true);
}

void ChatController::actionAddressBook()
{
    presentViewController(embedInNavi(new AddressBookController), true);
}

void ChatController::actionChooseToChat()
{
    auto *chooser = new ChooseContactsController;
    // The chooser only reports its outcome and does not close itself, so without this delegate
    // neither cancel nor confirm would dismiss it.
    chooser->setChooseDelegate(this);
    presentViewController(embedInNavi(chooser), true);
}

void ChatController::chooseContactsController(ChooseContactsController *, const ModelList &)
{
    // A confirmed choice closes the chooser at once, while a cancel closes it with animation.
    dismissViewControllerAnimated(false);
}

void ChatController::chooseContactsControllerDidCancel(ChooseContactsController *)
{
    dismissViewControllerAnimated(true);
}
