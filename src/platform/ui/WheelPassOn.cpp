#include "platform/ui/WheelPassOn.h"

#include <QChildEvent>
#include <QCoreApplication>
#include <QWheelEvent>
#include <QWidget>

void WheelPassOn::install(QWidget *content)
{
    if (content && !content->findChild<WheelPassOn *>(QString(), Qt::FindDirectChildrenOnly))
        new WheelPassOn(content);
}

WheelPassOn::WheelPassOn(QWidget *content)
    : QObject(content)
    , m_content(content)
{
    watch(content);
}

void WheelPassOn::watch(QWidget *widget)
{
    widget->installEventFilter(this);
    for (QWidget *child : widget->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        watch(child);
}

bool WheelPassOn::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::ChildAdded) {
        if (auto *child = qobject_cast<QWidget *>(static_cast<QChildEvent *>(event)->child()))
            watch(child);
        return false;
    }
    if (event->type() != QEvent::Wheel || !m_content)
        return false;
    // Qt passes a wheel the receiver ignores on to its parents only when the wheel came from the
    // window system: the turn is offered to each holder in turn here, until one takes it.
    const auto *wheel = static_cast<QWheelEvent *>(event);
    for (QWidget *holder = m_content->parentWidget(); holder; holder = holder->parentWidget()) {
        QWheelEvent passed(holder->mapFromGlobal(wheel->globalPosition()), wheel->globalPosition(), wheel->pixelDelta(),
                           wheel->angleDelta(), wheel->buttons(), wheel->modifiers(), wheel->phase(),
                           wheel->inverted(), wheel->source());
        passed.accept();
        QCoreApplication::sendEvent(holder, &passed);
        if (passed.isAccepted() || holder->isWindow())
            break;
    }
    return true;
}
