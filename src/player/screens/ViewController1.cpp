#include "player/screens/ViewController1.h"

#include "platform/controllers/Storyboard.h"
#include "platform/ui/Button.h"
#include "platform/ui/View.h"
#include "player/screens/ElearningBrowserController.h"
#include "player/screens/PDFUnitProcessor.h"

namespace {

const bool kSceneRegistered = [] {
    Storyboard::registerScene(QStringLiteral("Main"), QStringLiteral("ViewController1"), [] { return new ViewController1; });
    return true;
}();

} // namespace

ViewController1::ViewController1(QObject *parent)
    : ViewController(parent)
{
}

ViewController1::~ViewController1() = default;

ViewController1 *ViewController1::loadSB()
{
    auto *screen = qobject_cast<ViewController1 *>(
        Storyboard::storyboardWithName(QStringLiteral("Main")).instantiateViewControllerWithIdentifier(QStringLiteral("ViewController1")));
    return screen ? screen : new ViewController1;
}

void ViewController1::viewDidLoad()
{
    ViewController::viewDidLoad();
    View *root = view();
    root->setBackgroundColor(Qt::white);
    m_browser = new ElearningBrowserController;
    addChildViewController(m_browser);
    root->addSubview(m_browser->view());
    m_browser->view()->setFrame(root->bounds().adjusted(0, 0, 0, -50));
    m_browser->didMoveToParentViewController(this);
    m_processButton = new Button(QRectF(20, root->bounds().height() - 46, root->bounds().width() - 40, 40));
    m_processButton->setTitle(QStringLiteral("PDF"));
    m_processButton->setAccessibilityLabel(QStringLiteral("PDF"));
    m_processButton->setTitleColor(QColor(0x28, 0x9b, 0x62));
    root->addSubview(m_processButton);
    // No course and no courseware: the processor has nothing to show.
    m_processButton->addTarget(this, Control::TouchUpInside, [this](Control *) {
        if (m_browser)
            m_browser->processUnit(new PDFUnitProcessor);
    });
}
