/*
 * Holds the single shared hook table, created on first use.
 */
#include "downloads/screens/DownloadScreenHooks.h"

DownloadScreenHooks &DownloadScreenHooks::shared()
{
    static DownloadScreenHooks hooks;
    return hooks;
}
