#pragma once

#include "platform/ui/Image.h"

#include <QList>
#include <QString>

class NewQAController;

// Takes what the compose screen hands over and posts it; it closes the screen.
class NewQAControllerDelegate
{
public:
    virtual ~NewQAControllerDelegate() = default;
    // The text as typed, the share-to-microblog flag (always off), the pictures in grid
    // order and the invited colleagues' account ids in the order chosen.
    virtual void newQAController(NewQAController *controller, const QString &text, bool syncToBlog,
                                 const QList<Image> &attachments, const QList<qint64> &receivers) = 0;
    virtual void newQAControllerCancelAddNewQA(NewQAController *controller) = 0;
};
