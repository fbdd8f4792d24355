#include "player/screens/ViewController2.h"

#include "platform/controllers/Storyboard.h"
#include "platform/ui/Button.h"
#include "platform/ui/View.h"
#include "player/screens/ElearningBrowserController.h"
#include "player/screens/VideoUnitProcessor.h"

namespace {

const bool kSceneRegistered = [] {
    Storyboard::registerScene(QStringLiteral("Main"), QStringLiteral("ViewController2"), [] { return new ViewController2; });
    return true;
}();

} // namespace

ViewController2::ViewController2(QObject *parent)
    : ViewController(parent)
{
}

ViewController2::~ViewController2() = default;

ViewController2 *ViewController2::loadSB()
{
    auto *screen = qobject_cast<ViewController2 *>(
        Storyboard::storyboardWithName(QStringLiteral("Main")).instantiateViewControllerWithIdentifier(QStringLiteral("ViewController2")));
    return screen ? screen : new ViewController2;
}

void ViewController2::viewDidLoad()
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
    m_processButton->setTitle(QStringLiteral("Video"));
    m_processButton->setAccessibilityLabel(QStringLiteral("Video"));
    m_processButton->setTitleColor(QColor(0x28, 0x9b, 0x62));
    root->addSubview(m_processButton);
    // No course and no courseware: the processor has nothing to show.
    m_processButton->addTarget(this, Control::TouchUpInside, [this](Control *) {
        if (m_browser)
            m_browser->processUnit(new VideoUnitProcessor);
    });
}
