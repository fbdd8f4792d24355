/*
 * Loads the engine once and keeps the result, null included.
 */
#include "platform/pdf/PdfEngine.h"

#include "platform/ModuleLoader.h"

PdfEngine *PdfEngine::shared()
{
    static PdfEngine *const engine = ModuleLoader::load<PdfEngine>(library, "lumoraPdfEngine");
    return engine;
}
