#pragma once

#include "blog/data/StaffModel.h"

class EditSelectUserController;

// Told when the invitee chooser is done or cancelled; the chooser never closes itself.
class EditSelectUserControllerDelegate
{
public:
    virtual ~EditSelectUserControllerDelegate() = default;
    virtual void editSelectUserController(EditSelectUserController *controller, const QList<StaffModel::Ptr> &staffs) = 0;
    virtual void editSelectUserControllerDidCancel(EditSelectUserController *controller) = 0;
};
