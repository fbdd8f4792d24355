#pragma once

#include "platform/controllers/ViewController.h"
#include "platform/ui/Image.h"
#include "platform/ui/table/TableViewDataSource.h"
#include "platform/ui/table/TableViewDelegate.h"

#include <QDateTime>
#include <QPointer>
#include <QVariantMap>

class ActionSheet;
class ChatInputBar;
class ChatSounds;
class TableView;

// A conversation on this device only: what the user types or picks shows as bubbles,
// alternately outgoing and incoming, with the time above every third one.
class ChatBubbleController : public ViewController, public TableViewDataSource, public TableViewDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ChatBubbleController)

public:
    explicit ChatBubbleController(QObject *parent = nullptr);
    ~ChatBubbleController() override;

    // Each message holds exactly one key: "Text" or "Image".
    const QList<QVariantMap> &messageArray() const { return m_messageArray; }
    const QList<QDateTime> &timestamps() const { return m_timestamps; }
    Image willSendImage() const { return m_willSendImage; }
    TableView *tableView() const { return m_tableView; }
    ChatInputBar *inputBar() const { return m_inputBar; }
    ChatSounds *sounds() const { return m_sounds; }
    // The camera button's sheet while it is up.
    ActionSheet *cameraSheet() const;

    void didSendText(const QString &text);
    void didPressCamera();
    void didPickPicture(const Image &picture);

    int numberOfRows(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    std::optional<double> heightForRow(TableView *tableView, const IndexPath &indexPath) override;

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    void openPicker(int sourceType);
    void scrollToBottom(bool animated);

    QList<QVariantMap> m_messageArray;
    QList<QDateTime> m_timestamps;
    Image m_willSendImage;
    TableView *m_tableView = nullptr;
    ChatInputBar *m_inputBar = nullptr;
    ChatSounds *m_sounds = nullptr;
    QPointer<ActionSheet> m_cameraSheet;
};
