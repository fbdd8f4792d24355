#pragma once

#include "platform/controllers/ViewController.h"

// A base screen with hooks of its own.
class KvBaseViewController : public ViewController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(KvBaseViewController)

public:
    explicit KvBaseViewController(QObject *parent = nullptr);
    ~KvBaseViewController() override;

    // Runs at the first appearance of any such screen, once for the whole process.
    virtual void loadData();
    // Never called.
    virtual void versionCompatible();

protected:
    void viewDidAppear(bool animated) override;
};
