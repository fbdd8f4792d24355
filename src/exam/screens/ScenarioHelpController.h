#pragma once

#include "toolkit/dialog/MaskController.h"

class Label;

// What scenario training is and how a record counts, laid over the list; a tap outside the
// panel closes it.
class ScenarioHelpController final : public MaskController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ScenarioHelpController)

public:
    explicit ScenarioHelpController(QObject *parent = nullptr);
    ~ScenarioHelpController() override;

    Label *lblTitle();
    Label *lblText();

protected:
    void loadView() override;

private:
    Label *m_lblTitle = nullptr;
    Label *m_lblText = nullptr;
};
