#pragma once

#include "toolkit/container/KvTabBarController.h"
#include "toolkit/controller/ViewControllerAutoBackBarItem.h"

// "学习任务": the courses in progress and the completed ones as two pages under a tab bar.
// A page asked for with `defaultIndex` is shown shortly after the tab appears, once.
class CourseTabController final : public KvTabBarController, public AutoBackScreen
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CourseTabController)

public:
    // The pause after appearing before the asked page is shown.
    static constexpr double kDefaultIndexDelay = 0.15;

    explicit CourseTabController(QObject *parent = nullptr);
    ~CourseTabController() override;

    qint64 defaultIndex() const { return m_defaultIndex; }
    void setDefaultIndex(qint64 index) { m_defaultIndex = index; }

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

private:
    qint64 m_defaultIndex = 0;
};
