/*
 * Puts a course browser above a single button, and each press makes a new processor with the given
 * function and hands it to the browser. The views are built once the screen loads, so browser()
 * and processButton() give null before that.
 */
#include "player/screens/ProcessorDemoController.h"

#include "platform/ui/Button.h"
#include "platform/ui/View.h"
#include "player/screens/BaseUnitProcessor.h"
#include "player/screens/ElearningBrowserController.h"

ProcessorDemoController::ProcessorDemoController(const QString &buttonTitle,
                                                 std::function<BaseUnitProcessor *()> makeProcessor, QObject *parent)
    : ViewController(parent)
    , m_buttonTitle(buttonTitle)
    , m_makeProcessor(std::move(makeProcessor))
{
}

ProcessorDemoController::~ProcessorDemoController() = default;

ElearningBrowserController *ProcessorDemoController::browser() const
{
    return m_browser;
}

void ProcessorDemoController::viewDidLoad()
{
    ViewController::viewDidLoad();
    View *root = view();
    root->setBackgroundColor(Qt::white);
    m_browser = new ElearningBrowserController;
    addChildViewController(m_browser);
    root->addSubview(m_browser->view());
    // The bottom 50 points are left to the button. In a root 480 high the browser ends at 430 and
    // the button spans 434 to 474.
    m_browser->view()->setFrame(root->bounds().adjusted(0, 0, 0, -50));
    m_browser->didMoveToParentViewController(this);
    m_processButton = new Button(QRectF(20, root->bounds().height() - 46, root->bounds().width() - 40, 40));
    m_processButton->setTitle(m_buttonTitle);
    m_processButton->setAccessibilityLabel(m_buttonTitle);
    m_processButton->setTitleColor(QColor(0x28, 0x9b, 0x62));
    root->addSubview(m_processButton);
    // No course and no courseware: the processor has nothing to show.
    m_processButton->addTarget(this, Control::TouchUpInside, [this](Control *) {
        if (m_browser && m_makeProcessor)
            m_browser->processUnit(m_makeProcessor());
    });
}
