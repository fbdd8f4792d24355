#pragma once

#include "platform/controllers/ViewController.h"

// Each employee's latest login.
class RecentLoginTimeController : public ViewController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RecentLoginTimeController)

public:
    explicit RecentLoginTimeController(QObject *parent = nullptr);
    ~RecentLoginTimeController() override;

};
