/*
 * Shows the link of one download task as read-only text. The text view is built once, when the
 * view loads, and filled at each appearance, so a changed task shows at the next one.
 */
#include "course/screens/KvTaskInfoController.h"

#include "platform/ui/TextView.h"

KvTaskInfoController::KvTaskInfoController(QObject *parent)
    : ViewController(parent)
{
}

KvTaskInfoController::~KvTaskInfoController() = default;

void KvTaskInfoController::viewDidLoad()
{
    ViewController::viewDidLoad();
    View *root = view();
    root->setBackgroundColor(Qt::white);
    m_txvUrl = new TextView(root->bounds().adjusted(12, 12, -12, -12));
    m_txvUrl->setEditable(false);
    m_txvUrl->setAutoresizingMask(View::FlexibleWidth | View::FlexibleHeight);
    root->addSubview(m_txvUrl);
}

void KvTaskInfoController::viewWillAppear(bool animated)
{
    ViewController::viewWillAppear(animated);
    // Without a task the text is cleared, so an earlier link does not linger.
    if (m_txvUrl)
        m_txvUrl->setText(m_task ? m_task->linkDownload : QString());
}
