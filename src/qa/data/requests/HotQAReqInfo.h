#pragma once

#include "qa/data/requests/QARequest.h"

// The hot questions of the day, week or month.
class HotQAReqInfo : public QAGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(HotQAReqInfo)
    Q_PROPERTY(QString type MEMBER type)

public:
    QString type;

    quint64 hotQAType() const { return m_hotQAType; }
    // 0 day, 1 week, 2 month; any other kind leaves `type` as it was.
    void setHotQAType(quint64 kind);

    QString requestPath() const override { return QStringLiteral("question/top"); }
    const ModelClass *responseInfoClass() const override;

private:
    quint64 m_hotQAType = 0;
};
