#pragma once

#include "toolkit/html5/HtmlBaseController.h"

// The report home "报表查询": the page lists the reports, and a report's code opens its
// screen. Once a report has been opened, coming back shows the page as it was.
class ReportHomeController final : public HtmlBaseController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ReportHomeController)

public:
    explicit ReportHomeController(QObject *parent = nullptr);
    ~ReportHomeController() override;

    bool needToRefresh() const { return m_needToRefresh; }

    void registNativeHandlers() override;
    // Codes 1 to 7; any other opens nothing.
    void onReportClick(const QVariant &code);
    // The screen of a report code, or none.
    static ViewController *reportScreen(qint64 code);

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    bool m_needToRefresh = true;
};
