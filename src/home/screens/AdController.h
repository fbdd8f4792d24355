#pragma once

#include "platform/controllers/ViewController.h"

#include <QPointer>

// The start-up advertisement, full screen without the status bar. It has nothing to show
// yet, so it closes as soon as it has appeared.
class AdController : public ViewController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AdController)

public:
    explicit AdController(QObject *parent = nullptr);
    ~AdController() override;

    static AdController *loadFromSB();

    // Held weakly; told when the advertisement has closed when it is an AdControllerDelegate.
    void setDelegate(QObject *delegate) { m_delegate = delegate; }
    QObject *delegate() const { return m_delegate; }

    // Shows the status bar again and tells the delegate; once.
    void closeAd();
    bool isClosed() const { return m_closed; }

protected:
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;

private:
    QPointer<QObject> m_delegate;
    bool m_closed = false;
};
