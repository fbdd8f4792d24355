#pragma once

#include <QString>

#include <memory>

class BirthStaffModel;
class SendBlessController;

// Sends the text the wish dialog hands over, and closes the dialog when it went out.
class SendBlessControllerDelegate
{
public:
    virtual ~SendBlessControllerDelegate() = default;

    virtual void sendBlessController(SendBlessController *controller, const std::shared_ptr<BirthStaffModel> &staff,
                                     const QString &content) = 0;
};
