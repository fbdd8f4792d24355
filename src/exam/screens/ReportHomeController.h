#pragma once

#include "toolkit/html5/HtmlBaseController.h"

#include <functional>

// The report home "报表查询": the page lists the reports, and a report's code opens its
// screen. Once a report has been opened, coming back shows the page as it was.
class ReportHomeController final : public HtmlBaseController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ReportHomeController)

public:
    // What the page asks of the subsystems that build the reports and keep the to-do list,
    // filled by them at start-up. An empty screen hook opens nothing; an empty to-do hook
    // marks nothing done.
    struct ReportHooks
    {
        std::function<ViewController *()> monthlyReport;
        std::function<ViewController *()> studentSelector;
        std::function<ViewController *()> recentLoginTime;
        std::function<ViewController *()> studentSelector2;
        // Marks the weekly study-report to-do done: the reports were looked at.
        std::function<void()> finishReportTodo;
    };
    static ReportHooks &reportHooks();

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
