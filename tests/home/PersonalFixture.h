#pragma once

#include "HomeFixture.h"

#include "DevState.h"

#include <QJsonObject>
#include <QList>

#include <memory>

class ActionSheet;
class PersonalDevData;

// A personal-pages test: the home test's fresh state, the personal endpoints' sample data as
// shipped, and the sample users' profiles and passwords put back afterwards.
class PersonalTest : public HomeTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    std::shared_ptr<PersonalDevData> personalData();
    // The JSON body of the last request of the account service to the path.
    QJsonObject lastAccountBody(const QString &path) const;
    // Waits until the account service has heard of the path `count` times in all.
    bool waitForAccount(const QString &path, int count);
    // The profile of a sample user as the back end holds it now.
    QJsonObject profileOf(qint64 userId);
    // The action sheet on screen, in whichever window it is, if any.
    static ActionSheet *shownSheet();
    // Taps the button of that title on the sheet on screen.
    static void chooseSheetButton(const QString &title);

private:
    QList<DevUser> m_users;
    QJsonObject m_newestVersion;
};
