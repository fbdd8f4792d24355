#pragma once

#include "platform/controllers/NavigationController.h"

#include <QHash>
#include <QPointer>
#include <QString>

// A navigation stack that keeps at most one pushed screen of each class: pushing a second
// returns to the first instead. The root given at creation is not counted.
class KvNavigationController : public NavigationController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(KvNavigationController)

public:
    explicit KvNavigationController(ViewController *rootViewController = nullptr, QObject *parent = nullptr);
    ~KvNavigationController() override;

    // A screen whose class has a screen on the stack is not pushed (and, having no other
    // owner, is deleted at the next turn); the stack pops back to the one there.
    void pushViewController(ViewController *controller, bool animated) override;
    ViewController *popViewControllerAnimated(bool animated) override;
    QList<ViewController *> popToViewController(ViewController *controller, bool animated) override;
    QList<ViewController *> popToRootViewControllerAnimated(bool animated) override;
    // The top screen gives way to `controller`, always without animation.
    void replaceViewController(ViewController *controller, bool animated);

    // The key of each pushed screen still remembered.
    QHash<QString, ViewController *> viewCtrlMapping() const;

protected:
    void loadView() override;

private:
    QHash<QString, QPointer<ViewController>> m_viewCtrlMapping;
};
