#pragma once

#include "platform/controllers/ViewController.h"

// A blue page with nothing else, kept from the magazine layouts for trying media out.
class MediaTestViewController : public ViewController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MediaTestViewController)

public:
    explicit MediaTestViewController(QObject *parent = nullptr);
    ~MediaTestViewController() override;

protected:
    void viewDidLoad() override;
};
