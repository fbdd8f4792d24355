/*
 * Declares a page that holds one task and the text view showing its link.
 */
#pragma once

#include "course/data/download/CDDownloadTask.h"
#include "platform/controllers/ViewController.h"

class TextView;

// The address of one download record, in a text view.
class KvTaskInfoController : public ViewController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(KvTaskInfoController)

public:
    explicit KvTaskInfoController(QObject *parent = nullptr);
    ~KvTaskInfoController() override;

    CDDownloadTask::Ptr task() const { return m_task; }
    // Does not touch the text: a page already on screen keeps the old link until it next appears.
    void setTask(const CDDownloadTask::Ptr &task) { m_task = task; }
    TextView *txvUrl() const { return m_txvUrl; }

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    CDDownloadTask::Ptr m_task;
    // Null until viewDidLoad creates it.
    TextView *m_txvUrl = nullptr;
};
