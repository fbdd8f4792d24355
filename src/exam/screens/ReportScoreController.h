#pragma once

#include "toolkit/html5/HtmlBaseController.h"

// The report of the staff's overall score ranking, with a help button that explains it.
class ReportScoreController final : public HtmlBaseController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ReportScoreController)

public:
    explicit ReportScoreController(QObject *parent = nullptr);
    ~ReportScoreController() override;

    // Shows the explanation over the navigation stack.
    void help();

protected:
    void viewDidLoad() override;
};
