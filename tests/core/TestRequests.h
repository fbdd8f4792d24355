/*
 * Supplies GET, POST, upload and paged requests that a test steers by assigning members before it
 * sends them. The virtual getters read those members at the time of the call. Request data such as
 * name or caption is declared as properties, while steering members such as route and manager are
 * not, so the meta-object does not list them. Another request carries its own canned answer.
 */
#pragma once

#include "TestModels.h"

#include "core/config/AppEnvironment.h"
#include "core/net/HttpGetRequest.h"
#include "core/net/QZHttpManager.h"

// Requests to the test routes of the colleague-circle service.
class TestGetReqInfo : public HttpGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(TestGetReqInfo)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(qint64 count MEMBER count)
    Q_PROPERTY(bool flag MEMBER flag)
    Q_PROPERTY(QVariant optional MEMBER optional)

public:
    QString name;
    qint64 count = 0;
    bool flag = false;
    // Invalid until assigned, which keeps "not given" apart from a given zero or empty text.
    QVariant optional;

    QString route = QStringLiteral("test/answer");
    // Held as a plain pointer and not deleted here; null means the request names no response
    // class.
    const ModelClass *modelClass = nullptr;
    QString keyPath;

    QString requestPath() const override { return route; }
    const ModelClass *responseInfoClass() const override { return modelClass; }
    QString responseInfoPath() const override { return keyPath; }
    HttpManager *httpManager() const override { return AppEnvironment::httpMgrColleaguecircle(); }
};

class TestPostReqInfo : public HttpPostRequest
{
    Q_GADGET
    LUMORA_REQUEST(TestPostReqInfo)
    Q_PROPERTY(QString text MEMBER text)

public:
    QString text;
    QString route = QStringLiteral("test/answer");

    QString requestPath() const override { return route; }
    const ModelClass *responseInfoClass() const override { return nullptr; }
    HttpManager *httpManager() const override { return AppEnvironment::httpMgrColleaguecircle(); }
};

class TestUploadReqInfo : public HttpPostFileRequest
{
    Q_GADGET
    LUMORA_REQUEST(TestUploadReqInfo)
    Q_PROPERTY(QString caption MEMBER caption)

public:
    QString caption;
    QString route = QStringLiteral("test/upload");
    // Borrowed, not owned: it has to stay alive for as long as httpManager() may hand it out.
    HttpManager *manager = nullptr;

    QString requestPath() const override { return route; }
    const ModelClass *responseInfoClass() const override { return nullptr; }
    HttpManager *httpManager() const override
    {
        // The fallback is asked for on each call and not kept, so managers that were reset between
        // two calls leave no stale pointer here.
        return manager ? manager : AppEnvironment::httpMgrColleaguecircle();
    }
};

// page is no property, so makeParams() has to add it by hand.
class TestPagedReqInfo : public ListReqInfo
{
    Q_GADGET
    LUMORA_REQUEST(TestPagedReqInfo)

public:
    qint64 page = 1;

    QString requestPath() const override { return QStringLiteral("test/answer"); }
    const ModelClass *responseInfoClass() const override { return nullptr; }
    HttpManager *httpManager() const override { return AppEnvironment::httpMgrColleaguecircle(); }

protected:
    QVariantMap makeParams() override
    {
        QVariantMap params = ListReqInfo::makeParams();
        // Inserted after the base has filled the map, so this value replaces a "page" entry the
        // base may have made; with page = 3 the map ends with page 3.
        params.insert(QStringLiteral("page"), page);
        return params;
    }
};

// Answers from canned data when mocking is on.
class TestMockReqInfo : public HttpGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(TestMockReqInfo)

public:
    // Read by mock_ifSucc(); setting it to false changes the reported outcome but not the body
    // mock_SucResponse() returns.
    bool succeed = true;

    QString requestPath() const override { return QStringLiteral("test/answer"); }
    const ModelClass *responseInfoClass() const override { return ModelClass::of<SampleChapter>(); }
    QString responseInfoPath() const override { return QStringLiteral("data"); }
    HttpManager *httpManager() const override { return AppEnvironment::httpMgrColleaguecircle(); }
    bool mock_enable() const override { return true; }
    std::optional<QJsonValue> mock_SucResponse() const override
    {
        // The record sits under "data", the path responseInfoPath() names, and its chapter_id
        // matches the property of SampleChapter. Changing one of the three means changing the
        // others.
        return QJsonValue(QJsonObject{{QStringLiteral("data"),
                                       QJsonObject{{QStringLiteral("chapter_id"), 77}}}});
    }
    bool mock_ifSucc() const override { return succeed; }
};
