/*
 * Puts the server's sample users and newest version back after a test, and lets tests look at what
 * the server holds, what it has received and which action sheet is showing. SetUp takes the copies
 * that TearDown writes back, so an override has to call both. The helpers look things up afresh on
 * each call, so their results fit the moment of the call only.
 */
#include "PersonalFixture.h"

#include "DevServer.h"
#include "core/hooks/CourseHooks.h"
#include "core/hooks/ScreenHooks.h"
#include "endpoints/PersonalDevData.h"

#include "../platform/ui/UiTestSupport.h"

#include "platform/controllers/ActionSheet.h"
#include "platform/ui/Button.h"

#include <QApplication>
#include <QJsonDocument>

#include <gtest/gtest.h>

void PersonalTest::SetUp()
{
    HomeTest::SetUp();
    m_users = server().state().users;
    m_newestVersion = server().state().newestVersion;
}

void PersonalTest::TearDown()
{
    server().state().users = m_users;
    server().state().newestVersion = m_newestVersion;
    // The hooks are shared by the whole process; left set, they would lead the next test to this
    // one's controllers.
    ScreenHooks::shared().drawerController = nullptr;
    ScreenHooks::shared().centerTabVC = nullptr;
    CourseHooks::shared() = {};
    HomeTest::TearDown();
}

std::shared_ptr<PersonalDevData> PersonalTest::personalData()
{
    return PersonalDevData::of(server());
}

QJsonObject PersonalTest::lastAccountBody(const QString &path) const
{
    const DevServer::Received *request = testServer().lastReceived(QStringLiteral("account"), path);
    // With no request yet, or a body that is not a JSON object, the result is an empty object, so
    // a caller's check fails without a crash.
    return request ? QJsonDocument::fromJson(request->body).object() : QJsonObject();
}

bool PersonalTest::waitForAccount(const QString &path, int count)
{
    return waitUntil([&] { return received(path) >= count; });
}

QJsonObject PersonalTest::profileOf(qint64 userId)
{
    const DevUser *user = server().state().userById(userId);
    return user ? user->profile : QJsonObject();
}

ActionSheet *PersonalTest::shownSheet()
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        for (ActionSheet *sheet : top->findChildren<ActionSheet *>()) {
            // A sheet can stay in the widget tree while it is not showing, so finding one is not
            // enough.
            if (sheet->isShowing())
                return sheet;
        }
    }
    return nullptr;
}

void PersonalTest::chooseSheetButton(const QString &title)
{
    ActionSheet *sheet = shownSheet();
    // A fatal failure leaves this helper only; the calling test runs on.
    ASSERT_TRUE(sheet);
    for (int i = 0; i < sheet->numberOfButtons(); ++i) {
        if (sheet->buttonTitleAtIndex(i) == title) {
            UiTest::click(sheet->buttonAtIndex(i));
            return;
        }
    }
    FAIL() << "no button " << title.toStdString();
}
