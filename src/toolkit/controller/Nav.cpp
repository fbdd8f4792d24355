#include "toolkit/controller/Nav.h"

#include "platform/ui/PanGestureRecognizer.h"
#include "platform/ui/View.h"
#include "toolkit/controller/NavigationControllerPrivateMethod.h"

Nav::Nav(ViewController *rootViewController, QObject *parent)
    : NavigationController(rootViewController, parent)
{
}

Nav::~Nav() = default;

PanGestureRecognizer *Nav::popRecognizer() const
{
    return m_popRecognizer;
}

void Nav::loadView()
{
    NavigationController::loadView();
    auto *pan = new PanGestureRecognizer;
    pan->setMaximumNumberOfTouches(1);
    GestureRecognizer::Delegate admission;
    admission.shouldBegin = [this](GestureRecognizer *recognizer) {
        return NavigationControllerPrivateMethod::gestureRecognizerShouldBegin(this, recognizer);
    };
    pan->setDelegate(this, admission);
    // The pan is added as the design has it; the stack's own links to it stay empty.
    view()->addGestureRecognizer(pan);
}
