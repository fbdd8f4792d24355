/*
 * Routes the Q&A GET and POST requests to the training service and turns picture records into JSON
 * objects for request fields.
 */
#include "qa/data/requests/QARequest.h"

#include "core/account/AttachmentModel.h"
#include "core/config/AppEnvironment.h"
#include "core/model/JRNJSONAdapter.h"
#include "core/net/QZHttpManager.h"

HttpManager *QAGetRequest::httpManager() const
{
    return AppEnvironment::httpMgrTraining();
}

HttpManager *QAPostRequest::httpManager() const
{
    return AppEnvironment::httpMgrTraining();
}

// Null entries are skipped, so the list can be shorter than the input: {a, null, b} gives two
// objects, a before b.
QVariantList QARequestValues::attachmentObjects(const QList<std::shared_ptr<AttachmentModel>> &attachments)
{
    QVariantList objects;
    for (const auto &attachment : attachments) {
        if (attachment)
            objects.append(JRNJSONAdapter::JSONDictionaryFromModel(*attachment).toVariantMap());
    }
    return objects;
}
