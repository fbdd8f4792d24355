#pragma once

#include "toolkit/container/KvTabBarController.h"

// The personal screen, root of the main scene's third tab: until the personal centre exists,
// a top-tab container whose first page lists the screens built so far.
class MyViewController : public KvTabBarController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MyViewController)

public:
    explicit MyViewController(QObject *parent = nullptr);
    ~MyViewController() override;

    static MyViewController *loadFromSB();
};
