/*
 * Gives screens a loadData hook that is run from viewDidAppear.
 */
#include "toolkit/controller/KvBaseViewController.h"

KvBaseViewController::KvBaseViewController(QObject *parent)
    : ViewController(parent)
{
}

KvBaseViewController::~KvBaseViewController() = default;

void KvBaseViewController::loadData()
{
}

void KvBaseViewController::versionCompatible()
{
}

void KvBaseViewController::viewDidAppear(bool animated)
{
    ViewController::viewDidAppear(animated);
    static bool loaded = false;
    if (loaded)
        return;
    // Set before the call, so an appearance that happens during loadData does not run the hook a
    // second time.
    loaded = true;
    loadData();
}
