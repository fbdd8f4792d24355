#include "player/screens/PlayerScreenHooks.h"

PlayerScreenHooks &PlayerScreenHooks::shared()
{
    static PlayerScreenHooks hooks;
    return hooks;
}
