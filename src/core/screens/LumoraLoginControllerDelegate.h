#pragma once

#include "core/net/BaseRequestInfo.h"

#include <QVariant>

class LumoraLoginController;

// What the login screen tells the object that shows it. Every operation is optional; the
// screen itself only ever reports a successful login.
class LumoraLoginControllerDelegate
{
public:
    virtual ~LumoraLoginControllerDelegate() = default;

    // `object` is always empty.
    virtual void loginSucc(LumoraLoginController *controller, const QVariant &object) {}
    virtual void loginError(LumoraLoginController *controller, const ErrorInfoPtr &error) {}
    virtual void lumoraLoginControllerCancel(LumoraLoginController *controller) {}
};
