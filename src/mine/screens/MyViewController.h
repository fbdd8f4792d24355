#pragma once

#include "platform/controllers/ViewController.h"

// The personal screen, root of the main scene's third tab.
class MyViewController : public ViewController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MyViewController)

public:
    explicit MyViewController(QObject *parent = nullptr);
    ~MyViewController() override;

    static MyViewController *loadFromSB();
};
