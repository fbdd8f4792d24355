#pragma once

#include "platform/ui/table/KWRadioGroupController.h"

// The choice list of the forms' radio group, with the app's back button.
class QZRadioGroupController : public KWRadioGroupController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(QZRadioGroupController)

public:
    explicit QZRadioGroupController(KWRadioGroup *radioGroup, QObject *parent = nullptr);
    ~QZRadioGroupController() override;

protected:
    void viewDidLoad() override;
};
