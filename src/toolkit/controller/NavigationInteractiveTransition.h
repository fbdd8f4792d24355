#pragma once

#include <QObject>
#include <QPointer>

#include <memory>

class NavigationController;
class PanGestureRecognizer;
class PercentDrivenInteractiveTransition;

// Drives the pop of a navigation stack by a pan anywhere on the pushed screen. It becomes
// the stack's delegate: pops use PopAnimation, driven by the pan while one is under way.
class NavigationInteractiveTransition final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NavigationInteractiveTransition)

public:
    explicit NavigationInteractiveTransition(NavigationController *navigation);
    ~NavigationInteractiveTransition() override;

    NavigationController *vc() const;
    // The pop under way, or none.
    std::shared_ptr<PercentDrivenInteractiveTransition> interactivePopTransition() const { return m_interactivePopTransition; }

    void handleControllerPop(PanGestureRecognizer *recognizer);

private:
    QPointer<NavigationController> m_vc;
    std::shared_ptr<PercentDrivenInteractiveTransition> m_interactivePopTransition;
};
