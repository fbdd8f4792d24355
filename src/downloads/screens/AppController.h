#pragma once

#include "toolkit/container/KvTabBarController.h"

// "应用", the training hub: the modules page, the course page and the related courses as
// pages under a top bar.
class AppController final : public KvTabBarController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AppController)

public:
    explicit AppController(QObject *parent = nullptr);

private:
    void setupStuff();
};
