#pragma once

#include <functional>

class ViewController;

// The screens and services of later subsystems that the exam pages ask for: the reports the
// report home opens and the to-do list's report item. Each is filled at start-up by the
// subsystem that builds it; an empty screen hook opens nothing, an empty to-do hook marks
// nothing done.
struct ExamScreenHooks
{
    // The reports of codes 2, 3, 6 and 7 of the report home.
    std::function<ViewController *()> monthlyReport;
    std::function<ViewController *()> studentSelector;
    std::function<ViewController *()> recentLoginTime;
    std::function<ViewController *()> studentSelector2;
    // Marks the weekly study-report to-do done: the reports were looked at.
    std::function<void()> finishReportTodo;

    static ExamScreenHooks &shared();
};
