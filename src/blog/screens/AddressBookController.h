#pragma once

#include "toolkit/container/KvTabBarController.h"

// The address book: the organisation tree and the two group tabs.
class AddressBookController : public KvTabBarController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AddressBookController)

public:
    explicit AddressBookController(QObject *parent = nullptr);
    ~AddressBookController() override;

protected:
    void viewDidLoad() override;
};
