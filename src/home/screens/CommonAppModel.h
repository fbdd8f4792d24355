#pragma once

#include "core/model/BaseModel.h"

#include <functional>

class ViewController;

// A function tile: its caption, the name of its icon and what makes the screen it opens
// (none for a tile that opens nothing).
class CommonAppModel : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(CommonAppModel)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString icon MEMBER icon)

public:
    QString title;
    QString icon;
    std::function<ViewController *()> createViewControllerBlock;

    static Ptr tile(const QString &title, const QString &icon, std::function<ViewController *()> make = {});
};
