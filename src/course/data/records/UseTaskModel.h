/*
 * Adds a remark to the common task and inherits the base advance, which counts nothing.
 */
#pragma once

#include "course/data/records/NewTaskModel.h"

// Scenario training.
class UseTaskModel : public NewTaskModel
{
    Q_GADGET
    LUMORA_MODEL(UseTaskModel)
    Q_PROPERTY(QString remark MEMBER remark)

public:
    QString remark;

    UseTaskModel();
};
