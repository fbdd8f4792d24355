/*
 * Turns calls from the screens into list and add requests and hands the typed answers back. Each
 * call creates a fresh request, copies its arguments into it, turns the cache off, sets both
 * blocks and only then starts it. The success wrappers convert the generic answer to models before
 * calling the caller's block.
 */
#include "exam/data/ScenarioManager.h"

#include "core/net/ResponseObject.h"
#include "exam/data/ScenarioAddResInfo.h"
#include "exam/data/ScenarioModel.h"
#include "exam/data/requests/ScenarioAddReqInfo.h"
#include "exam/data/requests/ScenarioListReqInfo.h"

#include <QCoreApplication>
#include <QPointer>

LUMORA_REGISTER_MODEL(ScenarioManager)

namespace {

ScenarioManager *scenarioShared = nullptr;

} // namespace

ScenarioManager::ScenarioManager() = default;

ScenarioManager::~ScenarioManager() = default;

ScenarioManager *ScenarioManager::shareInstance()
{
    if (!scenarioShared) {
        scenarioShared = new ScenarioManager;
        if (QCoreApplication *app = QCoreApplication::instance()) {
            // Clearing the pointer after the delete keeps a later call from returning a freed
            // object. Without an application object at first use, this hook is not set and the
            // instance stays.
            QObject::connect(app, &QObject::destroyed, [] {
                delete scenarioShared;
                scenarioShared = nullptr;
            });
        }
    }
    return scenarioShared;
}

void ScenarioManager::fetchScenarioList(qint64 courseId, qint64 passLevel, qint64 lastItemId, ListSuccess onSucc,
                                        Error onError)
{
    auto request = ScenarioListReqInfo::create();
    request->setUseCache(false);
    request->courseId = courseId;
    request->passLevel = passLevel;
    request->lastItemId = lastItemId;
    // Read at the time of the call: a later setPageCount affects only the requests made after it.
    request->pageCount = m_pageCount;
    request->setSuccBlock([onSucc](RequestOperation *operation, const ResponseObject &answer) {
        // An empty block is allowed; the answer is then dropped without being converted.
        if (onSucc)
            onSucc(operation, answer.listOf<ScenarioModel>());
    });
    request->setErrorBlock(std::move(onError));
    request->start();
}

void ScenarioManager::addScenario(qint64 courseId, qint64 passLevel, const QString &content, const QStringList &images,
                                  AddSuccess onSucc, Error onError)
{
    auto request = ScenarioAddReqInfo::create();
    request->setUseCache(false);
    request->courseId = courseId;
    request->passLevel = passLevel;
    request->content = content;
    request->images = images;
    request->setSuccBlock([onSucc](RequestOperation *operation, const ResponseObject &answer) {
        if (onSucc)
            onSucc(operation, answer.as<ScenarioAddResInfo>());
    });
    request->setErrorBlock(std::move(onError));
    request->start();
}
