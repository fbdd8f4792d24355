#include "core/session/SessionHooks.h"

SessionHooks &SessionHooks::shared()
{
    // Plain callbacks without resources of their own, so outliving the application is harmless.
    static SessionHooks hooks;
    return hooks;
}
