#pragma once

#include "toolkit/list/PlaceholderListController.h"

// The personal screen, root of the main scene's third tab.
class MyViewController : public PlaceholderListController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MyViewController)

public:
    explicit MyViewController(QObject *parent = nullptr);
    ~MyViewController() override;

    static MyViewController *loadFromSB();
};
