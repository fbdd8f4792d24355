#pragma once

#include "blog/screens/chat/ChooseContactsController.h"
#include "platform/ui/table/TableViewController.h"

// "聊天": six demo conversations; a row opens a conversation. The bar opens the address book
// and the chooser for a new chat.
class ChatController : public TableViewController, public ChooseContactsControllerDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ChatController)

public:
    static constexpr int rowCount = 6;

    explicit ChatController(QObject *parent = nullptr);
    ~ChatController() override;
    static ChatController *loadFromSB() { return new ChatController; }

    void actionAddressBook();
    void actionChooseToChat();

    int numberOfRows(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    std::optional<double> heightForRow(TableView *tableView, const IndexPath &indexPath) override;
    void didSelectRow(TableView *tableView, const IndexPath &indexPath) override;

    void chooseContactsController(ChooseContactsController *chooser, const ModelList &chosen) override;
    void chooseContactsControllerDidCancel(ChooseContactsController *chooser) override;

protected:
    void viewDidLoad() override;
};
