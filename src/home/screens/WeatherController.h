#pragma once

#include "platform/controllers/ViewController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

#include <QPointer>

// The welcome header: the user's name (at most 144 points wide) with "欢迎您" after it,
// today's date, and a sign-in button shown while the user has not signed in today. It asks
// for the name and the sign-in state at every appearance.
class WeatherController : public ViewController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WeatherController)

public:
    static constexpr double kNameMaxWidth = 144;
    static constexpr double kWelcomeGap = 5;

    explicit WeatherController(QObject *parent = nullptr);
    ~WeatherController() override;

    void setupUserInfo();
    void actionSignIn();
    // The alert's message for a sign-in answer.
    static QString rewardMessage(const QVariantMap &answer);

    Label *lblUserName() const { return m_lblUserName; }
    Label *lblDate() const { return m_lblDate; }
    Label *lblWelcome() const { return m_lblWelcome; }
    Button *btnSign() const { return m_btnSign; }

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    QPointer<Label> m_lblUserName;
    QPointer<Label> m_lblDate;
    QPointer<Label> m_lblWelcome;
    QPointer<Button> m_btnSign;
};
