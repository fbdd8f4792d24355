#pragma once

#include "platform/controllers/ViewController.h"

// "我的经验": the user's experience records. Until the personal centre's records land it
// says what it is.
class MyExpListController final : public ViewController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MyExpListController)

public:
    explicit MyExpListController(QObject *parent = nullptr);

    static MyExpListController *loadFromSB() { return new MyExpListController; }

protected:
    void loadView() override;
    void viewDidLoad() override;
};
