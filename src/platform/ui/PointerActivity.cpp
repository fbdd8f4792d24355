#include "platform/ui/PointerActivity.h"

#include "platform/ui/Application.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

PointerActivity::PointerActivity(QObject *parent)
    : QObject(parent)
{
    if (QCoreApplication *application = QCoreApplication::instance())
        application->installEventFilter(this);
}

PointerActivity::~PointerActivity()
{
    if (QCoreApplication *application = QCoreApplication::instance())
        application->removeEventFilter(this);
}

bool PointerActivity::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin:
        break;
    default:
        return false;
    }
    // Once per move or press: as the window receives it, before it reaches a widget (which
    // may not track the mouse at all, or be the web engine's own).
    auto *window = qobject_cast<QWindow *>(watched);
    Application *application = Application::existing();
    if (!window || !application)
        return false;
    QWidget *main = application->mainWidget();
    if (!main || window != main->windowHandle())
        return false;
    if (event->type() == QEvent::MouseMove) {
        const QPointF at = static_cast<QMouseEvent *>(event)->globalPosition();
        if (m_lastMove == at)
            return false;
        m_lastMove = at;
    }
    Q_EMIT acted();
    return false;
}
