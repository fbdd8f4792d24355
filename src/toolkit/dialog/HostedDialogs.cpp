/*
 * Stores a guarded pointer per host and key in SideStorage and leaves the owning to Ownership, so
 * the name of a destroyed dialog reads as null.
 */
#include "toolkit/dialog/HostedDialogs.h"

#include "platform/controllers/Ownership.h"
#include "platform/controllers/ViewController.h"
#include "platform/ui/SideStorage.h"

#include <QPointer>

namespace HostedDialogs {

ViewController *held(const ViewController *host, const QString &key)
{
    if (auto *stored = SideStorage::find<QPointer<ViewController>>(host, key))
        return stored->data();
    return nullptr;
}

void hold(ViewController *host, const QString &key, ViewController *dialog, bool (*stillShown)(ViewController *))
{
    if (!host || !dialog)
        return;
    ViewController *previous = held(host, key);
    SideStorage::setValue(host, key, QPointer<ViewController>(dialog));
    Ownership::adopt(dialog, host);
    // Holding the same dialog again must not release it, as it is the one just adopted.
    if (previous && previous != dialog && !(stillShown && stillShown(previous)))
        Ownership::release(previous, host);
}

void closed(ViewController *host, const QString &key, ViewController *dialog, bool forget)
{
    if (!host || !dialog)
        return;
    if (held(host, key) == dialog) {
        // Still named and not to be forgotten: the host keeps it for another showing.
        if (!forget)
            return;
        SideStorage::remove(host, key);
    }
    Ownership::release(dialog, host);
}

} // namespace HostedDialogs
