#pragma once

#include <QRectF>
#include <QString>

#include <functional>
#include <initializer_list>

class QObject;
class View;

// The grey bar under a composer's text: one picture button a tool (camera, album, @…), 50
// points apart, each read out by its title.
namespace ComposerToolBar {

struct Tool
{
    QString title;
    QString image;
    std::function<void()> action;
};

// The bar in `frame`; the actions run while `context` lives.
View *make(const QRectF &frame, QObject *context, std::initializer_list<Tool> tools);

} // namespace ComposerToolBar
