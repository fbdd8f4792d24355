#pragma once

#include "platform/controllers/NavigationController.h"

#include <QPointer>

class NavigationInteractiveTransition;
class PanGestureRecognizer;

// A navigation stack that adds the swipe's pan when its view loads, with the admission rule
// but without an action; popRecognizer and navT are never set. Nothing creates one.
class Nav : public NavigationController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Nav)

public:
    explicit Nav(ViewController *rootViewController = nullptr, QObject *parent = nullptr);
    ~Nav() override;

    PanGestureRecognizer *popRecognizer() const;
    NavigationInteractiveTransition *navT() const { return m_navT; }

protected:
    void loadView() override;

private:
    QPointer<PanGestureRecognizer> m_popRecognizer;
    NavigationInteractiveTransition *m_navT = nullptr;
};
