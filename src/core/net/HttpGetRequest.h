#pragma once

#include "core/net/MockRequest.h"

// A GET through the service manager, answered from the cache first unless `useCache` is off.
// A continuation page (page above 1, or a cursor) never answers from the cache.
class HttpGetRequest : public MockRequest
{
    Q_GADGET

public:
    HttpGetRequest();
    RequestOperation *start() override;

    // Whether the parameters ask for a page after the first.
    virtual bool isContinuationPage();
};

// A POST with a JSON body. Never answers from the cache.
class HttpPostRequest : public MockRequest
{
    Q_GADGET

public:
    HttpPostRequest();
    RequestOperation *start() override;

protected:
    // The JSON body: the parameters as an object unless the endpoint sends something else.
    virtual QJsonValue jsonBody();
};

// A multipart POST: the parameters as form fields, then the parts the body block appends.
// It lives only as long as its owner holds it, and is never mocked.
class HttpPostFileRequest : public BaseRequestInfo
{
    Q_GADGET

public:
    using BodyBlock = std::function<void(MultipartFormData &)>;

    HttpPostFileRequest();
    void setBlock(BodyBlock block) { m_block = std::move(block); }
    const BodyBlock &block() const { return m_block; }
    RequestOperation *start() override;

private:
    BodyBlock m_block;
};

// A paged list GET: `pageCount` rows a page (10 unless the feature sets it), sent as
// "page_count"; subclasses add their keys beside it.
class ListReqInfo : public HttpGetRequest
{
    Q_GADGET

public:
    ListReqInfo();
    qint64 pageCount() const { return m_pageCount; }
    void setPageCount(qint64 count) { m_pageCount = count; }

protected:
    QVariantMap makeParams() override;

private:
    qint64 m_pageCount = 10;
};
