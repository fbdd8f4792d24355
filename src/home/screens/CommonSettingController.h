#pragma once

#include "home/screens/StaticTableController.h"

#include <QPointer>

class Label;
class Switch;

// "设置": the update check at launch and automatic download on Wi-Fi, the app's name and
// version with a silent check for a newer build on every opening, and rows (by row number)
// to the product introduction, the password change, the manual check, feedback, sharing the
// app's text and logging out. The switches show what their owners hold when the page opens.
class CommonSettingController : public StaticTableController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CommonSettingController)

public:
    enum Row : int {
        ProductIntroductionRow = 0,
        PasswordRow = 1,
        NameRow = 2,
        CheckUpdateRow = 3,
        FeedbackRow = 4,
        ShareRow = 5,
        LogoutRow = 6,
    };

    explicit CommonSettingController(QObject *parent = nullptr);
    ~CommonSettingController() override;
    static CommonSettingController *loadFromSB() { return new CommonSettingController; }

    Switch *updateCheckSwitch() const;
    Switch *swhWifiAutoDownload() const;
    Label *versionLabel() const;
    Label *lblName() const;
    Label *lblNewVersion() const;

    void swithUpdatCheckOnLaunck(bool on);
    void switchWifiAutoDownload(bool on);
    void checkUpdateAuto();
    void checkUpdateManual();
    void showShareActivity();
    void actionLogout();
    void setupVersionInfo();
    void setupNameInfo();

    void didSelectRow(TableView *tableView, const IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;

private:
    View *buildSwitches();
    Switch *switchRow(View *group, double top, const QString &caption);
    void showNewVersion(bool hasNewVersion, const QString &version);
    void push(ViewController *screen);

    QPointer<Switch> m_updateCheckSwitch;
    QPointer<Switch> m_swhWifiAutoDownload;
    QPointer<Label> m_versionLabel;
    QPointer<Label> m_lblName;
    QPointer<Label> m_lblNewVersion;
};
