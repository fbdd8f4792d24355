#pragma once

#include "home/screens/AdViewDelegate.h"
#include "platform/controllers/ViewController.h"

#include <QPointer>

class AdView;
class Button;

// The start-up advertisement, full screen without the status bar, between the login and the
// main scene. It shows the start-up advertisements (the stored list when the request fails or
// is slow) in a looping carousel until the user presses "关闭"; with none it closes by itself.
// A tap on an advertisement with a web link opens the page over it.
class AdController : public ViewController, public AdViewDelegate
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

    AdView *adView() const;
    Button *btnClose() const;

    // The stored start-up list in the carousel, or closing when there is none.
    void showAdView();
    // The close button's action: the carousel closes, then the delegate is told, once.
    void closeAd();
    bool isClosed() const { return m_closed; }

    void didCloseAdView(AdView *adView) override;
    void didEndLoopAdView(AdView *adView) override;
    void adView(AdView *adView, int index) override;

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    // Asks the account service for the start-up list and shows it when it differs.
    void fetchFreshAds();

    QPointer<QObject> m_delegate;
    QPointer<AdView> m_adView;
    QPointer<Button> m_btnClose;
    bool m_closed = false;
};
