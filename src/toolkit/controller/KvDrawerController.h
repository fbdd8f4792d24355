#pragma once

#include "platform/controllers/DrawerController.h"

#include <QList>

#include <functional>

// The main scene's drawer: others can follow which side is open.
class KvDrawerController : public DrawerController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(KvDrawerController)

public:
    using OpenSideCallback = std::function<void(Side side, KvDrawerController *drawer)>;

    explicit KvDrawerController(ViewController *center, ViewController *leftDrawer = nullptr,
                                ViewController *rightDrawer = nullptr, QObject *parent = nullptr);
    ~KvDrawerController() override;

    // Every callback runs on every change of side, in the order of adding; none is removed.
    void addOpenSideObserve(OpenSideCallback callback);
    int observerCount() const { return int(m_arrCallbacks.size()); }

    void setOpenSide(Side side) override;

private:
    QList<OpenSideCallback> m_arrCallbacks;
};
