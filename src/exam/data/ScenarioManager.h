#pragma once

#include "core/model/BaseModel.h"
#include "core/net/BaseRequestInfo.h"

#include <QStringList>

#include <functional>

class ScenarioAddResInfo;
class ScenarioModel;

// Fetches and posts the records of scenario-use tasks on the training service. It keeps no
// list and no paging state: the screen keeps both. Every request goes to the network.
class ScenarioManager : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(ScenarioManager)
    Q_PROPERTY(qint64 pageCount MEMBER m_pageCount)

public:
    using Error = BaseRequestInfo::ErrorBlock;
    using ListSuccess = std::function<void(RequestOperation *, const QList<std::shared_ptr<ScenarioModel>> &)>;
    using AddSuccess = std::function<void(RequestOperation *, const std::shared_ptr<ScenarioAddResInfo> &)>;

    static constexpr qint64 defaultPageCount = 20;

    ScenarioManager();
    ~ScenarioManager() override;

    // Made on first use; freed with the application.
    static ScenarioManager *shareInstance();

    qint64 pageCount() const { return m_pageCount; }
    void setPageCount(qint64 count) { m_pageCount = count; }

    // `lastItemId` 0 asks for the first page.
    void fetchScenarioList(qint64 courseId, qint64 passLevel, qint64 lastItemId, ListSuccess onSucc, Error onError);
    void addScenario(qint64 courseId, qint64 passLevel, const QString &content, const QStringList &images,
                     AddSuccess onSucc, Error onError);

private:
    qint64 m_pageCount = defaultPageCount;
};
