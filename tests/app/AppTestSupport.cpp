/*
 * Drives a login through the form on screen and waits for the main scene. A failed assertion
 * leaves only this helper, so the calling test carries on after it.
 */
#include "app/AppTestSupport.h"

#include "toolkit/controller/KvDrawerController.h"

void AppTest::loginToMain(const QString &tenant, const QString &name, const QString &password)
{
    auto *login = rootAs<LumoraLoginController>();
    ASSERT_NE(login, nullptr) << "the login screen is not shown";
    submitLogin(login, tenant, name, password);
    ASSERT_TRUE(waitForMain())
        << "the main scene never came; the window shows " << (root() ? root()->metaObject()->className() : "nothing")
        << ", the alert says " << (shownAlert() ? shownAlert()->message().toStdString() : std::string("nothing"))
        << ", the box says " << boxText().toStdString();
}
