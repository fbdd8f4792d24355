/*
 * Keeps one result block per screen in SideStorage and runs it when the screen finishes. The
 * finish functions fetch the block through onResult and pass it the cancelled flag with the data;
 * confirm and back are the same calls with an empty QVariant.
 */
#include "toolkit/controller/ViewControllerCallback.h"

#include "platform/controllers/ViewController.h"
#include "platform/ui/SideStorage.h"

namespace {

const QString resultKey = QStringLiteral("toolkit.controller.onResult");

} // namespace

namespace ViewControllerCallback {

ResultBlock onResult(const ViewController *controller)
{
    if (auto *block = SideStorage::find<ResultBlock>(controller, resultKey))
        return *block;
    return {};
}

void setOnResult(ViewController *controller, ResultBlock block)
{
    if (controller)
        SideStorage::setValue(controller, resultKey, std::move(block));
}

void finishOK(ViewController *controller, const QVariant &data)
{
    // onResult hands out a copy, so the running block stays alive even if it replaces the stored
    // one.
    if (ResultBlock block = onResult(controller))
        block(false, data);
}

void finishCancel(ViewController *controller, const QVariant &data)
{
    if (ResultBlock block = onResult(controller))
        block(true, data);
}

void actionConfirm(ViewController *controller)
{
    finishOK(controller);
}

void actionBack(ViewController *controller)
{
    finishCancel(controller);
}

} // namespace ViewControllerCallback
