/*
 * Sets the title and, once the base class has loaded its view, paints that view blue; there is no
 * other behaviour.
 */
#include "mine/screens/MediaTestViewController.h"

#include "platform/ui/View.h"

MediaTestViewController::MediaTestViewController(QObject *parent)
    : ViewController(parent)
{
    setTitle(QStringLiteral("MediaTest"));
}

MediaTestViewController::~MediaTestViewController() = default;

void MediaTestViewController::viewDidLoad()
{
    ViewController::viewDidLoad();
    view()->setBackgroundColor(Qt::blue);
}
