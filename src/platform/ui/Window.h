#pragma once

#include "platform/ui/View.h"

#include <QPointer>

// A full-size layer of the application's one top-level window. Windows stack by level, then
// by the order they came forward. A window starts hidden; it is shown by makeKeyAndVisible or
// by unhiding it, and destroying it takes it away. With user interaction off, touches pass
// through it to the windows below.
class Window : public View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Window)

public:
    static constexpr double levelNormal = 0;
    static constexpr double levelAlert = 1;
    static constexpr double levelHUD = 2;
    static constexpr double levelStatusBar = 3;

    // A window over the whole screen unless another frame is given.
    Window();
    explicit Window(const QRectF &frame);
    ~Window() override;

    double windowLevel() const { return m_level; }
    void setWindowLevel(double level);

    // The screen shown in the window: its widget fills the window, which owns it. A replaced
    // root leaves the window, hidden, and is the caller's again.
    QWidget *rootViewController() const { return m_rootViewController; }
    void setRootViewController(QWidget *controller);

    // Unhides the window, brings it to the front of its level and makes it key.
    void makeKeyAndVisible();
    void makeKeyWindow();
    void resignKeyWindow();
    bool isKeyWindow() const;

    void setVisible(bool visible) override;

    // Set by Application.
    quint64 forwardOrder() const { return m_forwardOrder; }
    void setForwardOrder(quint64 order) { m_forwardOrder = order; }

protected:
    void boundsDidChange(const QRectF &old) override;
    void layoutSubviews() override;

private:
    void fitRoot();

    double m_level = levelNormal;
    QPointer<QWidget> m_rootViewController;
    quint64 m_forwardOrder = 0;
};
