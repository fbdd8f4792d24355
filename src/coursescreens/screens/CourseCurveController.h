#pragma once

#include "course/data/records/MemoryTaskModel.h"
#include "toolkit/html5/HtmlBaseController.h"

// The memory curve drawn by the bundle's page, inside the memory-curve row: the page is told
// the review point being worked on and the height it has.
class CourseCurveController final : public HtmlBaseController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CourseCurveController)

public:
    static constexpr int kCurveHeight = 182;

    explicit CourseCurveController(QObject *parent = nullptr);
    ~CourseCurveController() override;

    MemoryTaskModel::Ptr task() const { return m_task; }
    void setTask(const MemoryTaskModel::Ptr &task) { m_task = task; }

    // {"number": last_point, "height": 182}; empty without a task.
    QVariantMap paramFromTask() const;
    // Takes the task and refreshes the page with it.
    void configWithMemoryModel(const MemoryTaskModel::Ptr &task);
    // Calls the page's "pageRefresh" with the parameters; nothing without any.
    void pageRefresh(const QVariantMap &param);

    std::optional<QVariantMap> h5Param() override;

protected:
    void viewDidLoad() override;

private:
    MemoryTaskModel::Ptr m_task;
};
