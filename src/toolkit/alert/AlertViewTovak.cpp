/*
 * Builds a one-button alert around the message and asks it to show before returning it to the
 * caller.
 */
#include "toolkit/alert/AlertViewTovak.h"

#include "platform/controllers/AlertView.h"

namespace AlertViewTovak {

AlertView *alert(const QString &message)
{
    auto *view = new AlertView(QString(QLatin1String("")), message, {}, {QStringLiteral("确定")});
    view->show();
    return view;
}

} // namespace AlertViewTovak
