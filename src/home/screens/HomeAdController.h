#pragma once

#include "home/screens/AdViewDelegate.h"
#include "platform/controllers/ViewController.h"

#include <QJsonObject>
#include <QPointer>

class AdView;
class Button;

// The home banner: the banner advertisements in a looping carousel (the stored list while the
// request fails), each opening its link (a web page, the lottery, a training class or an open
// course), with the day's sign-in in its corner until the user has signed in.
class HomeAdController : public ViewController, public AdViewDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HomeAdController)

public:
    static constexpr double kBannerHeight = 160;
    static constexpr double kSignFadeDuration = 0.7;

    explicit HomeAdController(QObject *parent = nullptr);
    ~HomeAdController() override;

    static HomeAdController *loadFromSB() { return new HomeAdController; }

    AdView *adView() const;
    Button *btnSign() const;

    void loadAdData();
    void loadSignState();
    // Rebuilds the carousel from the stored banner list; an empty list leaves it as it is.
    void setupAdView();
    // The sign-in button's action.
    void actionSignIn();

    // The message of the alert after signing in: "奖励 ", then "<exp>经验 " and "<gold>金币 "
    // for the figures the answer holds, numbers or texts, as whole numbers.
    static QString signInMessage(const QJsonObject &answer);

    void adView(AdView *adView, int index) override;

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    QPointer<AdView> m_adView;
    QPointer<Button> m_btnSign;
    bool m_signing = false;
};
