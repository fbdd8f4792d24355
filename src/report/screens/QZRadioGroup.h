#pragma once

#include "platform/ui/table/KWRadioGroup.h"

// The forms' radio group: every row of the form is as high as the kit's cell class says for
// its object, and the choice list it opens has the app's back button.
class QZRadioGroup : public KWRadioGroup
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(QZRadioGroup)

public:
    explicit QZRadioGroup(ViewController *controller = nullptr);
    ~QZRadioGroup() override;

    std::optional<double> heightForRow(TableView *tableView, const IndexPath &indexPath) override;

protected:
    KWRadioGroupController *newChoicesController() override;
};
