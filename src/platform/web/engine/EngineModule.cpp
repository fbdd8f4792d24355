/*
 * Hands the caller one shared module object, built on the first call, whose factory method makes
 * engine-backed page hosts owned through their parent.
 */
#include "platform/web/WebEngineModule.h"
#include "platform/web/engine/EnginePageHost.h"

namespace {

class EngineModule final : public WebEngineModule
{
public:
    WebPageHost *createPage(WebPageHost::Kind kind, QWidget *parent) override
    {
        return new EnginePageHost(kind, parent);
    }
};

} // namespace

extern "C" Q_DECL_EXPORT WebEngineModule *lumoraWebEngineModule()
{
    static EngineModule module;
    return &module;
}
