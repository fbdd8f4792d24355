/*
 * Runs a chat screen whose messages live in memory, with a table above an input bar. Messages and
 * their times sit in two parallel lists, so an entry must be added to both before the table is
 * told of it. Text arrives from the bar's send block, and pictures come by way of the camera
 * button, an action sheet and the image picker. The row number decides a message's side and
 * whether its time is shown.
 */
#include "blog/screens/chat/ChatBubbleController.h"

#include "blog/screens/chat/ChatBubbleCell.h"
#include "blog/screens/chat/ChatInputBar.h"
#include "blog/screens/chat/ChatSounds.h"
#include "platform/controllers/ActionSheet.h"
#include "platform/controllers/ImagePicker.h"
#include "platform/ui/Application.h"
#include "platform/ui/TextField.h"
#include "platform/ui/table/TableView.h"
#include "toolkit/controller/ViewControllerAutoBackBarItem.h"

namespace {

const QString bubbleIdentifier = QStringLiteral("ChatBubbleCell");
constexpr double chatScreenHeight = 603;

// Rows 0, 3, 6 and so on show their time. Both the height and the cell ask this function; if they
// disagreed, the bubble would not fit its row.
bool timestampShownAt(int row)
{
    return row % 3 == 0;
}

} // namespace

ChatBubbleController::ChatBubbleController(QObject *parent)
    : ViewController(parent)
{
    m_sounds = new ChatSounds(this);
}

ChatBubbleController::~ChatBubbleController() = default;

// Creates the table and the bar that viewDidLoad() goes on to use. The table takes the height left
// above the bar.
void ChatBubbleController::loadView()
{
    auto *root = new View(QRectF(0, 0, 375, chatScreenHeight));
    root->setBackgroundColor(Qt::white);
    m_tableView = new TableView(QRectF(0, 0, 375, chatScreenHeight - ChatInputBar::height));
    m_tableView->setAccessibilityLabel(QStringLiteral("聊天记录"));
    m_tableView->setSeparatorStyle(TableView::SeparatorStyle::None);
    m_tableView->setAutoresizingMask(View::FlexibleWidth | View::FlexibleHeight);
    root->addSubview(m_tableView);
    m_inputBar = new ChatInputBar(QRectF(0, chatScreenHeight - ChatInputBar::height, 375, ChatInputBar::height));
    // The flexible top margin keeps the bar at the bottom edge when the root view grows, while the
    // table takes up the extra height.
    m_inputBar->setAutoresizingMask(View::FlexibleWidth | View::FlexibleTopMargin);
    root->addSubview(m_inputBar);
    setView(root);
}

void ChatBubbleController::viewDidLoad()
{
    ViewController::viewDidLoad();
    setTitle(QStringLiteral("与 xxx 聊天中..."));
    // Laid out below the bars, as on every system version from 7 on.
    setEdgesForExtendedLayout(EdgeNone);
    // Both lists are emptied together, since one row number indexes both.
    m_messageArray.clear();
    m_timestamps.clear();
    // Registered before the data source is set, so the identifier is known by the time
    // cellForRow() asks for a cell.
    m_tableView->registerNib(TableView::nibOfClass<ChatBubbleCell>(), bubbleIdentifier);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    // The blocks are stored in the bar and hold a QPointer instead of this, so a call after the
    // controller's destruction does nothing.
    QPointer<ChatBubbleController> self(this);
    m_inputBar->setSendBlock([self](const QString &text) {
        if (self)
            self->didSendText(text);
    });
    m_inputBar->setCameraBlock([self] {
        if (self)
            self->didPressCamera();
    });
    ViewControllerAutoBackBarItem::enableAutoBack(this);
}

// Without the check an empty conversation would ask for row -1.
void ChatBubbleController::scrollToBottom(bool animated)
{
    if (!m_messageArray.isEmpty())
        m_tableView->scrollToRow(IndexPath::forRow(int(m_messageArray.size()) - 1, 0), TableView::ScrollPosition::Bottom,
                                 animated);
}

// The lists are extended first, because the reload reads them and the scroll aims at the row just
// added.
void ChatBubbleController::didSendText(const QString &text)
{
    m_messageArray.append({{QStringLiteral("Text"), text}});
    m_timestamps.append(QDateTime::currentDateTime());
    m_sounds->play(m_messageArray.size() % 2 == 0 ? ChatSounds::Sound::Sent : ChatSounds::Sound::Received);
    m_inputBar->finishSend();
    m_tableView->reloadData();
    scrollToBottom(false);
}

void ChatBubbleController::didPressCamera()
{
    // Takes the focus from the text field before the sheet goes up.
    m_inputBar->textField()->resignFirstResponder();
    auto *sheet = new ActionSheet(QString(), QStringLiteral("取消"), QString(), {QStringLiteral("拍照"), QStringLiteral("相册")});
    ActionSheet::Delegate delegate;
    QPointer<ChatBubbleController> self(this);
    // The choice is made by the button's title and not its index, so the order of the buttons does
    // not matter. Cancel matches neither title and nothing further happens. The titles here must
    // stay the same as those given to the sheet.
    delegate.clickedButtonAtIndex = [self](ActionSheet *panel, int index) {
        if (!self)
            return;
        const QString title = panel->buttonTitleAtIndex(index);
        if (title == QStringLiteral("拍照"))
            self->openPicker(int(ImagePicker::SourceType::Camera));
        else if (title == QStringLiteral("相册"))
            self->openPicker(int(ImagePicker::SourceType::PhotoLibrary));
    };
    sheet->setDelegate(this, delegate);
    m_cameraSheet = sheet;
    sheet->showInView(view());
}

void ChatBubbleController::openPicker(int sourceType)
{
    const auto source = ImagePicker::SourceType(sourceType);
    // Without a camera (or a library folder) nothing opens.
    if (!ImagePicker::isSourceTypeAvailable(source))
        return;
    auto *picker = new ImagePicker;
    picker->setSourceType(source);
    picker->setAllowsEditing(true);
    ImagePicker::Delegate delegate;
    QPointer<ChatBubbleController> self(this);
    delegate.didFinishPickingMediaWithInfo = [self](ImagePicker *, const ImagePicker::MediaInfo &info) {
        // Editing is allowed, so the edited image is preferred; the original is used when there is
        // no edited one.
        if (self)
            self->didPickPicture(info.editedImage.isNull() ? info.originalImage : info.editedImage);
    };
    // The picker was presented by this controller, which therefore also dismisses it on cancel.
    delegate.didCancel = [self](ImagePicker *) {
        if (self)
            self->dismissViewControllerAnimated(true);
    };
    picker->setDelegate(this, delegate);
    presentViewController(picker, true);
}

void ChatBubbleController::didPickPicture(const Image &picture)
{
    m_willSendImage = picture;
    // Taken before the append, so it is the index of the new entry: with four messages stored the
    // picture becomes row 4.
    const int row = int(m_messageArray.size());
    m_messageArray.append({{QStringLiteral("Image"), QVariant::fromValue(picture)}});
    m_timestamps.append(QDateTime::currentDateTime());
    // The entry is already in the list, so numberOfRows() returns the count that the insertion
    // leads to.
    m_tableView->beginUpdates();
    m_tableView->insertRows({IndexPath::forRow(row, 0)}, TableView::RowAnimation::Bottom);
    m_tableView->endUpdates();
    m_sounds->play(ChatSounds::Sound::Sent);
    scrollToBottom(true);
    // Dismisses the picker, and does nothing when the picture came without a presented screen.
    if (presentedViewController())
        dismissViewControllerAnimated(true);
}

int ChatBubbleController::numberOfRows(TableView *, int)
{
    return int(m_messageArray.size());
}

std::optional<double> ChatBubbleController::heightForRow(TableView *, const IndexPath &indexPath)
{
    // A message has either a "Text" or an "Image" key. The missing one reads as an empty string or
    // a null image, which is how the cell tells the two kinds apart; a row out of range yields an
    // empty map.
    const QVariantMap message = m_messageArray.value(indexPath.row);
    return ChatBubbleCell::heightForMessage(message.value(QStringLiteral("Text")).toString(),
                                            message.value(QStringLiteral("Image")).value<Image>(),
                                            timestampShownAt(indexPath.row));
}

TableViewCell *ChatBubbleController::cellForRow(TableView *table, const IndexPath &indexPath)
{
    auto *cell = static_cast<ChatBubbleCell *>(table->dequeueReusableCell(bubbleIdentifier, indexPath));
    const int row = indexPath.row;
    const QVariantMap message = m_messageArray.value(row);
    // Sides alternate by row and not by sender: row 0 is outgoing, row 1 incoming. A picture
    // follows the same rule.
    const bool outgoing = row % 2 == 0;
    std::optional<QDateTime> time;
    // Left empty for the other rows, which makes the cell hide its time label.
    if (timestampShownAt(row))
        time = m_timestamps.value(row);
    cell->setMessage(outgoing ? ChatBubbleCell::Side::Outgoing : ChatBubbleCell::Side::Incoming,
                     message.value(QStringLiteral("Text")).toString(),
                     message.value(QStringLiteral("Image")).value<Image>(),
                     Image::named(outgoing ? QStringLiteral("chat_avatar_me") : QStringLiteral("chat_avatar_other")), time);
    return cell;
}

// The sheet from the latest didPressCamera() call; another press replaces it.
ActionSheet *ChatBubbleController::cameraSheet() const
{
    return m_cameraSheet;
}
