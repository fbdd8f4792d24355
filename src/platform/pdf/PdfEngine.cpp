#include "platform/pdf/PdfEngine.h"

#include "platform/ModuleLoader.h"

PdfEngine *PdfEngine::shared()
{
    static PdfEngine *const engine = ModuleLoader::load<PdfEngine>("platform_pdf", "lumoraPdfEngine");
    return engine;
}
