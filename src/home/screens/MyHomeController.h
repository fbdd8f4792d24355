#pragma once

#include "toolkit/list/PlaceholderListController.h"

// The home screen, root of the main scene's first tab.
class MyHomeController : public PlaceholderListController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MyHomeController)

public:
    explicit MyHomeController(QObject *parent = nullptr);
    ~MyHomeController() override;

    static MyHomeController *loadFromSB();
};
